// The indices of a network by a partition: Operations > Network + Partition
// > Leader Partition, + Cluster > Count Neighbour Clusters, Internal/External
// Cluster and Info > E-I Index; Network > Signed Network > Info > Zeleny
// Indices and Signed E-I Indices; Networks > Match Vertex Labels.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Median1Click(TForm1& f, MenuItem& item);
void Input15Click(TForm1& f, MenuItem& item);
void Output16Click(TForm1& f, MenuItem& item);
void All19Click(TForm1& f, MenuItem& item);
void Min10Click(TForm1& f, MenuItem& item);
void Max11Click(TForm1& f, MenuItem& item);
void EIIndex1Click(TForm1& f, MenuItem& item);
void SeignedEIIndices1Click(TForm1& f, MenuItem& item);
void MoraleScores1Click(TForm1& f, MenuItem& item);
void MatchVertexLabels1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
