// Network > Create Partition > Default Labels Partition.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Defaultlabelspartition1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
