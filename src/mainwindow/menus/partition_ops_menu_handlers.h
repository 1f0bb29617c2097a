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

void CreateNullPartition1Click(TForm1& f, MenuItem& item);
void CreateIdentityPartition1Click(TForm1& f, MenuItem& item);
void N1Mode3Click(TForm1& f, MenuItem& item);
void N2Mode7Click(TForm1& f, MenuItem& item);
void FuseClusters1Click(TForm1& f, MenuItem& item);
void MinMaxVector1Click(TForm1& f, MenuItem& item);
void CramersV1Click(TForm1& f, MenuItem& item);
void SpearmanRank1Click(TForm1& f, MenuItem& item);
void Identity1Click(TForm1& f, MenuItem& item);
void N1Mode4Click(TForm1& f, MenuItem& item);
void Random2Mode1Click(TForm1& f, MenuItem& item);
void IntoGivenNumberofClusters1Click(TForm1& f, MenuItem& item);
void DefaultVertexID1Click(TForm1& f, MenuItem& item);
void ExpandVertexIDtoPartition1Click(TForm1& f, MenuItem& item);
void MakePartition1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
