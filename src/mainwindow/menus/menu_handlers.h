// The click handlers of the main window's command menus that are built so
// far. Each follows the handlers' common pattern (command_pattern.h): check
// the objects it needs, ask its parameters, call one procedure, show the
// object it made. The rows of mainwindow/menus name them.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

// Network > Info, Network > 2-Mode Network > Info, Network > Acyclic Network > Info.
void General1Click(TForm1& f, MenuItem& item);
void Indices1Click(TForm1& f, MenuItem& item);
void LineRank1Click(TForm1& f, MenuItem& item);
void Info4Click(TForm1& f, MenuItem& item);
void RelinkingIndex1Click(TForm1& f, MenuItem& item);
// Network > Create New Network > Transform > Add > Vertices, Vertex Labels.
void CopyEnlarge1Click(TForm1& f, MenuItem& item);
void VerticesLabelsfromFile1Click(TForm1& f, MenuItem& item);
void VertexLabelsandDescriptionsfromFile1Click(TForm1& f, MenuItem& item);
// Network > Create New Network > Transform: Transpose 1-Mode, Edges->Arcs,
// Remove > all Edges, all Arcs, Lines with Value, Triangle; Network > 2-Mode
// Network > Transpose 2-Mode.
void N1Mode2Click(TForm1& f, MenuItem& item);
void N2Mode4Click(TForm1& f, MenuItem& item);
void EdgesArcs1Click(TForm1& f, MenuItem& item);
void Edges1Click(TForm1& f, MenuItem& item);
void Arcs1Click(TForm1& f, MenuItem& item);
void Lower1Click(TForm1& f, MenuItem& item);
void Upper1Click(TForm1& f, MenuItem& item);
void lowerthan1Click(TForm1& f, MenuItem& item);
void higherthan1Click(TForm1& f, MenuItem& item);
void withininterval1Click(TForm1& f, MenuItem& item);
// Remove > Loops, Multiple Lines; Arcs->Edges > All, Bidirected only;
// Bidirected Arcs -> Arc.
void Loops1Click(TForm1& f, MenuItem& item);
void SumValues1Click(TForm1& f, MenuItem& item);
void DonotSum1Click(TForm1& f, MenuItem& item);
void Min1Click(TForm1& f, MenuItem& item);
void Max2Click(TForm1& f, MenuItem& item);
void SingleLine1Click(TForm1& f, MenuItem& item);
void All6Click(TForm1& f, MenuItem& item);
void SumValues2Click(TForm1& f, MenuItem& item);
void MinValue1Click(TForm1& f, MenuItem& item);
void MaxValue1Click(TForm1& f, MenuItem& item);
void MinValue2Click(TForm1& f, MenuItem& item);
void MaxValue2Click(TForm1& f, MenuItem& item);
// Sort Lines; Line Values > Replace Arc Values with Ranks; Remove > all Arcs
// from each Vertex except.
void AroundVertices1Click(TForm1& f, MenuItem& item);
void Asc1Click(TForm1& f, MenuItem& item);
void Desc1Click(TForm1& f, MenuItem& item);
void Ascending3Click(TForm1& f, MenuItem& item);
void Descending3Click(TForm1& f, MenuItem& item);
void Ascending2Click(TForm1& f, MenuItem& item);
void Descending2Click(TForm1& f, MenuItem& item);
void Ascending1Click(TForm1& f, MenuItem& item);
void Descending1Click(TForm1& f, MenuItem& item);
// Add > Vertex Labels > Default, Add > Line Labels as Line Values, Create
// Partition > Default Labels Partition.
void StandardVertexLabels1Click(TForm1& f, MenuItem& item);
void PutLineValuestoLabels1Click(TForm1& f, MenuItem& item);
void Defaultlabelspartition1Click(TForm1& f, MenuItem& item);
// Transform > Line Values; Signed Network > Set All Positive Line Values to
// 1, Negative to -1.
void Multiplyby2Click(TForm1& f, MenuItem& item);
void Divideby2Click(TForm1& f, MenuItem& item);
void AddConstant1Click(TForm1& f, MenuItem& item);
void Min6Click(TForm1& f, MenuItem& item);
void Max7Click(TForm1& f, MenuItem& item);
void Power2Click(TForm1& f, MenuItem& item);
void Absolute1Click(TForm1& f, MenuItem& item);
void AbsoluteSqrt1Click(TForm1& f, MenuItem& item);
void Truncate2Click(TForm1& f, MenuItem& item);
void Exp2Click(TForm1& f, MenuItem& item);
void Ln2Click(TForm1& f, MenuItem& item);
void Sum3Click(TForm1& f, MenuItem& item);
void Max5Click(TForm1& f, MenuItem& item);
void SetAllLineValuesto11Click(TForm1& f, MenuItem& item);
void SetAllPositiveLineValuesto1Negativeto11Click(TForm1& f, MenuItem& item);

// Network > Info > Line Values, Transform > Line Values > Recode, Multiple
// Relations Network > Info.
void LineValues1Click(TForm1& f, MenuItem& item);
void Recode1Click(TForm1& f, MenuItem& item);
void MultipleRelations1Click(TForm1& f, MenuItem& item);

// Partition menu.
void Clustering3Click(TForm1& f, MenuItem& item);
void MakeHierarchy1Click(TForm1& f, MenuItem& item);
void SelectClusters1Click(TForm1& f, MenuItem& item);
// Permutation and VertexID menus.
void Info9Click(TForm1& f, MenuItem& item);
void Info10Click(TForm1& f, MenuItem& item);
// Cluster menu.
void CreateEmptyCluster1Click(TForm1& f, MenuItem& item);
void CreateCompleteCluster1Click(TForm1& f, MenuItem& item);
void CreateRandomCluster1Click(TForm1& f, MenuItem& item);
void Info8Click(TForm1& f, MenuItem& item);
// Hierarchy menu.
void ExtractCluster1Click(TForm1& f, MenuItem& item);
void MakePartition2Click(TForm1& f, MenuItem& item);
void MakePermutation3Click(TForm1& f, MenuItem& item);
void Hierarchy4Click(TForm1& f, MenuItem& item);
// Operations > Vector + Permutation > Reorder Vector.
void Vector4Click(TForm1& f, MenuItem& item);
// Vector > Make Cluster > Vertices with Vector Value lower than, higher than.
void lowerthan2Click(TForm1& f, MenuItem& item);
void higherthan2Click(TForm1& f, MenuItem& item);
// Network > Create Partition > Degree, Components, k-Core, Valued Core;
// Create Vector > Centrality > Degree; Acyclic Network > Create Partition,
// Create Permutation; Remove > Selected Vertices; Operations > Network +
// Partition > Extract, Network + Permutation > Reorder Network, Network +
// Cluster > Extract SubNetwork and Add Arcs.
void Inout1Click(TForm1& f, MenuItem& item);
void Output1Click(TForm1& f, MenuItem& item);
void All1Click(TForm1& f, MenuItem& item);
void Input28Click(TForm1& f, MenuItem& item);
void Output30Click(TForm1& f, MenuItem& item);
void All34Click(TForm1& f, MenuItem& item);
void Weak1Click(TForm1& f, MenuItem& item);
void Strong1Click(TForm1& f, MenuItem& item);
void StrongPeriodic1Click(TForm1& f, MenuItem& item);
void Input1Click(TForm1& f, MenuItem& item);
void Output2Click(TForm1& f, MenuItem& item);
void All2Click(TForm1& f, MenuItem& item);
void Input9Click(TForm1& f, MenuItem& item);
void Output10Click(TForm1& f, MenuItem& item);
void All12Click(TForm1& f, MenuItem& item);
void Input10Click(TForm1& f, MenuItem& item);
void Output11Click(TForm1& f, MenuItem& item);
void All13Click(TForm1& f, MenuItem& item);
void Acyclic1Click(TForm1& f, MenuItem& item);
void StoreSourceVerticestoPartition1Click(TForm1& f, MenuItem& item);
void SelectSinkVertices1Click(TForm1& f, MenuItem& item);
void opologicalSort1Click(TForm1& f, MenuItem& item);
void selectedvertices1Click(TForm1& f, MenuItem& item);
void Partition2Click(TForm1& f, MenuItem& item);
void ExtractSubNetworksintoSeparateNetworks1Click(TForm1& f, MenuItem& item);
void asTwo1Click(TForm1& f, MenuItem& item);
void Network2Click(TForm1& f, MenuItem& item);
void Cluster3Click(TForm1& f, MenuItem& item);
void ArcsfromVertextoCluster1Click(TForm1& f, MenuItem& item);
void ArcsfromClustertoVertex1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
