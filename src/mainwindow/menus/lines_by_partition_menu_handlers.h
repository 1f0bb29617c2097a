// Operations > Network + Partition > Identify, Transform > Remove Lines and
// Transform > Direction.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Identify1Click(TForm1& f, MenuItem& item);
void RemoveLinesInsideClusters1Click(TForm1& f, MenuItem& item);
void LinesBetweenClusters1Click(TForm1& f, MenuItem& item);
void Arcs2Click(TForm1& f, MenuItem& item);
void Edges2Click(TForm1& f, MenuItem& item);
void EarlierLater1Click(TForm1& f, MenuItem& item);
void HigherLower1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
