// The commands of citation networks and cohesion: Network > Acyclic Network
// (critical path and main paths), Network > Create Partition > Islands and
// Operations > Network + Vector > Islands.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void CPM1Click(TForm1& f, MenuItem& item);
void Global1Click(TForm1& f, MenuItem& item);
void Local1Click(TForm1& f, MenuItem& item);
void LineWeights1Click(TForm1& f, MenuItem& item);
void LineWeightsSimple1Click(TForm1& f, MenuItem& item);
void VertexWeights1Click(TForm1& f, MenuItem& item);
void VertexWeights21Click(TForm1& f, MenuItem& item);

} // namespace vanzo
