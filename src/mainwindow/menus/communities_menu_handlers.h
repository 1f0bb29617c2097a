// Network > Create Partition > Communities (Louvain method, VOS clustering),
// their signed twins under Network > Signed Network > Create Partition, the
// quality Info items: Operations > Network + Partition > Info > Modularity
// and VOS Quality, Network > Signed Network > Info > Signed Modularity; and
// Operations > Network + Permutation > Numbering* > Travelling Salesman.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Modularity1Click(TForm1& f, MenuItem& item);
void SignedModularity1Click(TForm1& f, MenuItem& item);
void rUN3Click(TForm1& f, MenuItem& item);
void Diagonal1Click(TForm1& f, MenuItem& item);
void AdditionalVertices01Click(TForm1& f, MenuItem& item);
void ValueofAdditionalvertice1Click(TForm1& f, MenuItem& item);
void ChangeLinrValue0to01Click(TForm1& f, MenuItem& item);

} // namespace vanzo
