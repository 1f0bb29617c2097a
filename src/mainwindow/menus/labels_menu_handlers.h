// The label commands of the Network menu: Transform > Add > Vertex Labels >
// Default, Add > Line Labels as Line Values, Create Partition > Default
// Labels Partition.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void StandardVertexLabels1Click(TForm1& f, MenuItem& item);
void PutLineValuestoLabels1Click(TForm1& f, MenuItem& item);
void Defaultlabelspartition1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
