// Network > Create New Network > SubNetwork with Flows, Network > Create
// Vector > Distribution of Distances* and Operations > Network + Cluster >
// Distribution of Distances from Vertices in Cluster*.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void SelectedPair1Click(TForm1& f, MenuItem& item);
void PairsinCluster1Click(TForm1& f, MenuItem& item);
void AllVertices1Click(TForm1& f, MenuItem& item);
void FromVerticesinCluster1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
