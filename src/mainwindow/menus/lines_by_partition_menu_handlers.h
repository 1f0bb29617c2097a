// Operations > Network + Partition > Transform > Remove Lines > Inside
// Clusters and Between Two Clusters, and Transform > Direction.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void RemoveLinesInsideClusters1Click(TForm1& f, MenuItem& item);
void Arcs2Click(TForm1& f, MenuItem& item);
void Edges2Click(TForm1& f, MenuItem& item);
void EarlierLater1Click(TForm1& f, MenuItem& item);
void HigherLower1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
