// The indices of a network by a partition: Operations > Network + Partition
// > + Cluster > Info > E-I Index; Network > Signed Network > Info > Signed
// E-I Indices.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void EIIndex1Click(TForm1& f, MenuItem& item);
void SeignedEIIndices1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
