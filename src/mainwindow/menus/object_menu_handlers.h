// The built commands of the Partition, Permutation, VertexID, Cluster and
// Hierarchy menus.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void CreateRandomCluster1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
