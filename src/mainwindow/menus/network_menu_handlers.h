// The built commands of the Network menu: the Info reports and the Add
// commands of Transform.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void LineRank1Click(TForm1& f, MenuItem& item);
void CopyEnlarge1Click(TForm1& f, MenuItem& item);
void VerticesLabelsfromFile1Click(TForm1& f, MenuItem& item);
void VertexLabelsandDescriptionsfromFile1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
