// The commands of the Partition, Partitions, Permutation, Permutations,
// VertexID and Cluster menus that make partitions, permutations, VertexIDs,
// clusters and vectors from one, two or three objects; of Operations >
// Partition + Permutation, Partition + Cluster, Vector + Partition, Vector +
// Permutation and VertexID + Partition; of the Network menu's numberings and
// of Vector > Make Partition and Make Permutation.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Identity1Click(TForm1& f, MenuItem& item);
void DefaultVertexID1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
