// Operations > Network + Partition > Transform > Remove Lines > Inside
// Clusters and Between Two Clusters.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void RemoveLinesInsideClusters1Click(TForm1& f, MenuItem& item);
void Arcs2Click(TForm1& f, MenuItem& item);
void Edges2Click(TForm1& f, MenuItem& item);

} // namespace vanzo
