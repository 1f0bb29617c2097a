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
// Operations > Network + Partition, + VertexID, + Hierarchy > Shrink Network.
void Partition1Click(TForm1& f, MenuItem& item);
void ShrinkvidClick(TForm1& f, MenuItem& item);
void Hierarchy2Click(TForm1& f, MenuItem& item);
// Networks > Shrink Cooordinates (First to Second) > Partition, Hierarchy.
void Partition4Click(TForm1& f, MenuItem& item);
void Hierarchy5Click(TForm1& f, MenuItem& item);
// Operations > Network + Partition > Identify, Transform > Remove Lines,
// Transform > Direction.
void Identify1Click(TForm1& f, MenuItem& item);
void RemoveLinesInsideClusters1Click(TForm1& f, MenuItem& item);
void LinesBetweenClusters1Click(TForm1& f, MenuItem& item);
void Arcs2Click(TForm1& f, MenuItem& item);
void Edges2Click(TForm1& f, MenuItem& item);
void EarlierLater1Click(TForm1& f, MenuItem& item);
void HigherLower1Click(TForm1& f, MenuItem& item);
// Networks menu: unions, intersections (the rule in the item's Tag),
// differences, the extended network.
void Fuse1Click(TForm1& f, MenuItem& item);
void Add1Click(TForm1& f, MenuItem& item);
void CrossIntersectionClick(TForm1& f, MenuItem& item);
void RelationIntersectionClick(TForm1& f, MenuItem& item);
void CrossDifference1Click(TForm1& f, MenuItem& item);
void Difference1Click(TForm1& f, MenuItem& item);
void NetworkShrink1Click(TForm1& f, MenuItem& item);
// Network > 2-Mode Network > 2-Mode to 1-Mode > Rows=Cols, Cols=0, Normalize
// 1-Mode; Transform > 1-Mode to 2-Mode, Incidence Network.
void IncidenceNetwork1Click(TForm1& f, MenuItem& item);
void N1Modeto2Mode1Click(TForm1& f, MenuItem& item);
void RowsCols1Click(TForm1& f, MenuItem& item);
void Cols01Click(TForm1& f, MenuItem& item);
void Geo1Click(TForm1& f, MenuItem& item);
void Input20Click(TForm1& f, MenuItem& item);
void Output21Click(TForm1& f, MenuItem& item);
void Min2Click(TForm1& f, MenuItem& item);
void Max3Click(TForm1& f, MenuItem& item);
void MinDir1Click(TForm1& f, MenuItem& item);
void MaxDir1Click(TForm1& f, MenuItem& item);
// Add Source and Sink, Replace Loops with Duplicates of Vertices, Sibling Edges.
void Addsourcesink1Click(TForm1& f, MenuItem& item);
void DuplicateonlyVertices1Click(TForm1& f, MenuItem& item);
void DupplicatealsoIncidentLines1Click(TForm1& f, MenuItem& item);
void Input18Click(TForm1& f, MenuItem& item);
void Output19Click(TForm1& f, MenuItem& item);
// Reduction > Degree, Subdivisions, Design (McCabe), Hierarchy; Expand
// Reduction; Hierarchy > Make Network.
void Input3Click(TForm1& f, MenuItem& item);
void Output4Click(TForm1& f, MenuItem& item);
void All5Click(TForm1& f, MenuItem& item);
void Betweenness1Click(TForm1& f, MenuItem& item);
void McCabe1Click(TForm1& f, MenuItem& item);
void Hierarchy3Click(TForm1& f, MenuItem& item);
void Reduction1Click(TForm1& f, MenuItem& item);
void MakeNetwork1Click(TForm1& f, MenuItem& item);
// Operations > Vector + Permutation > Reorder Vector.
void Vector4Click(TForm1& f, MenuItem& item);
// Vector > Make Cluster > Vertices with Vector Value lower than, higher than.
void lowerthan2Click(TForm1& f, MenuItem& item);
void higherthan2Click(TForm1& f, MenuItem& item);
// Network > Create Random Network, Network > Create New Network > Empty
// Network and Complete Network.
void General2Click(TForm1& f, MenuItem& item);
void General3Click(TForm1& f, MenuItem& item);
void Acyclic2Click(TForm1& f, MenuItem& item);
void Bipartite1Click(TForm1& f, MenuItem& item);
void Bipartite2Click(TForm1& f, MenuItem& item);
void AcyclicBipartite1Click(TForm1& f, MenuItem& item);
void N2Mode1Click(TForm1& f, MenuItem& item);
void Undirected3Click(TForm1& f, MenuItem& item);
void Directed2Click(TForm1& f, MenuItem& item);
void Acyclic3Click(TForm1& f, MenuItem& item);
void SmallWorld1Click(TForm1& f, MenuItem& item);
void ExtendedModel1Click(TForm1& f, MenuItem& item);
void NoofLines1Click(TForm1& f, MenuItem& item);
void VertexDegree1Click(TForm1& f, MenuItem& item);
void EmptyNetwork1Click(TForm1& f, MenuItem& item);
void Undio1Click(TForm1& f, MenuItem& item);
void Directed4Click(TForm1& f, MenuItem& item);
// Partition > Make Network, Partitions > Make Random Network.
void Input4Click(TForm1& f, MenuItem& item);
void Output5Click(TForm1& f, MenuItem& item);
void Undirected4Click(TForm1& f, MenuItem& item);
void ExixtedClassesOnly1Click(TForm1& f, MenuItem& item);
void All33Click(TForm1& f, MenuItem& item);
void MakeRandomNetwork2Click(TForm1& f, MenuItem& item);
// Network > Acyclic Network > Transform > Preprint Transformation, the
// flow-graph reduction, Operations > Network + Partition > Petri.
void PreprintTransformation1Click(TForm1& f, MenuItem& item);
void Structuralflowgraph1Click(TForm1& f, MenuItem& item);
void RandomExecution1Click(TForm1& f, MenuItem& item);
void Complete1Click(TForm1& f, MenuItem& item);

// Partitions, permutations, VertexIDs, clusters and vectors with partitions
// (partition_ops_menu_handlers.cpp).
void CreateNullPartition1Click(TForm1& f, MenuItem& item);
void CreateIdentityPartition1Click(TForm1& f, MenuItem& item);
void N1Mode3Click(TForm1& f, MenuItem& item);
void N2Mode7Click(TForm1& f, MenuItem& item);
void Binarize1Click(TForm1& f, MenuItem& item);
void asd1Click(TForm1& f, MenuItem& item);
void CanonicalPartitionDecreasingfrequencies1Click(TForm1& f, MenuItem& item);
void FuseClusters1Click(TForm1& f, MenuItem& item);
void MakePermutation1Click(TForm1& f, MenuItem& item);
void MakeVector1Click(TForm1& f, MenuItem& item);
void MakeVertexID1Click(TForm1& f, MenuItem& item);
void PutRepresentativestoCluster1Click(TForm1& f, MenuItem& item);
void MinMaxVector1Click(TForm1& f, MenuItem& item);
void CramersV1Click(TForm1& f, MenuItem& item);
void SpearmanRank1Click(TForm1& f, MenuItem& item);
void ExtractSecondFromFirst1Click(TForm1& f, MenuItem& item);
void AddPartitions1Click(TForm1& f, MenuItem& item);
void Min5Click(TForm1& f, MenuItem& item);
void Max6Click(TForm1& f, MenuItem& item);
void Intersection2Click(TForm1& f, MenuItem& item);
void Coverwith2Click(TForm1& f, MenuItem& item);
void Coverwith1Click(TForm1& f, MenuItem& item);
void Fuse2Click(TForm1& f, MenuItem& item);
void ExpandFirstAccordingtoSecondShrink1Click(TForm1& f, MenuItem& item);
void CurrentAccordingtoFirstandSecondExtract1Click(TForm1& f, MenuItem& item);
void PartitionPartition1Click(TForm1& f, MenuItem& item);
void Identity1Click(TForm1& f, MenuItem& item);
void N1Mode4Click(TForm1& f, MenuItem& item);
void Random2Mode1Click(TForm1& f, MenuItem& item);
void Inverse1Click(TForm1& f, MenuItem& item);
void Mirror1Click(TForm1& f, MenuItem& item);
void IntoGivenNumberofClusters1Click(TForm1& f, MenuItem& item);
void Orbits1Click(TForm1& f, MenuItem& item);
void MakeVector2Click(TForm1& f, MenuItem& item);
void PermutationPermutation1Click(TForm1& f, MenuItem& item);
void FusePermutations1Click(TForm1& f, MenuItem& item);
void DefaultVertexID1Click(TForm1& f, MenuItem& item);
void MakePartition6Click(TForm1& f, MenuItem& item);
void ExpandVertexIDtoPartition1Click(TForm1& f, MenuItem& item);
void MakePartition1Click(TForm1& f, MenuItem& item);
void Partition3Click(TForm1& f, MenuItem& item);
void PermutationPartition1Click(TForm1& f, MenuItem& item);
void PartitionPermutation1Click(TForm1& f, MenuItem& item);
void BinarizePartition1Click(TForm1& f, MenuItem& item);
void Extract2Click(TForm1& f, MenuItem& item);
void Sum2Click(TForm1& f, MenuItem& item);
void a1Click(TForm1& f, MenuItem& item);
void Min3Click(TForm1& f, MenuItem& item);
void Max4Click(TForm1& f, MenuItem& item);
void Median2Click(TForm1& f, MenuItem& item);
void VectorPartition1Click(TForm1& f, MenuItem& item);
void VectorPermutation1Click(TForm1& f, MenuItem& item);
void ExtractSubclusteraccordingtoPartition1Click(TForm1& f, MenuItem& item);
void Permutation2Click(TForm1& f, MenuItem& item);
void Continue1Click(TForm1& f, MenuItem& item);
void Heuristic1Click(TForm1& f, MenuItem& item);
void Beckersheuristics1Click(TForm1& f, MenuItem& item);
void byTruncating1Click(TForm1& f, MenuItem& item);
void MakePermutation2Click(TForm1& f, MenuItem& item);

// Draw menu and the Draw Network button (draw_menu_handlers.cpp).
bool DrawWindowConnected(const TForm1& f);
void Draw1Click(TForm1& f, MenuItem& item);
void DrawPartition1Click(TForm1& f, MenuItem& item);
void DrawVector1Click(TForm1& f, MenuItem& item);
void DrawVectors1Click(TForm1& f, MenuItem& item);
void DrawVectorPartition1Click(TForm1& f, MenuItem& item);
void DrawPartitionVectors1Click(TForm1& f, MenuItem& item);
void DrawSelectAll1Click(TForm1& f, MenuItem& item);
void NetButton1Click(TForm1& f);
// Network > Create Partition > Degree, Components, k-Core, Valued Core;
// Create Vector > Centrality > Degree; Acyclic Network > Create Partition,
// Create Permutation; Remove > Selected Vertices; Operations > Network +
// Partition > Extract, Network + Permutation > Reorder Network, Network +
// Cluster > Extract SubNetwork and Add Arcs.
// Paths between two vertices.
void Oneshortest1Click(TForm1& f, MenuItem& item);
void Allshortest1Click(TForm1& f, MenuItem& item);
void Porecje1Click(TForm1& f, MenuItem& item);
// Neighbourhoods, diameter and geodesics.
void Input2Click(TForm1& f, MenuItem& item);
void Output3Click(TForm1& f, MenuItem& item);
void All3Click(TForm1& f, MenuItem& item);
void Input29Click(TForm1& f, MenuItem& item);
void Output31Click(TForm1& f, MenuItem& item);
void All35Click(TForm1& f, MenuItem& item);
void LongestShortest1Click(TForm1& f, MenuItem& item);
void GeodesicsMatrix1Click(TForm1& f, MenuItem& item);
// Ring counts.
void Undirected2Click(TForm1& f, MenuItem& item);
void Out2Click(TForm1& f, MenuItem& item);
void Transitive1Click(TForm1& f, MenuItem& item);
void Cyclic1Click(TForm1& f, MenuItem& item);
void All23Click(TForm1& f, MenuItem& item);
void Cyclic2Click(TForm1& f, MenuItem& item);
void Diamond1Click(TForm1& f, MenuItem& item);
void Genealogical1Click(TForm1& f, MenuItem& item);
void Transitive2Click(TForm1& f, MenuItem& item);
void All32Click(TForm1& f, MenuItem& item);
void Shortcuts1Click(TForm1& f, MenuItem& item);
void Undirected5Click(TForm1& f, MenuItem& item);
// Pathfinder and degree assortativity.
void Pathfinder1Click(TForm1& f, MenuItem& item);
void InIn1Click(TForm1& f, MenuItem& item);
void InOut2Click(TForm1& f, MenuItem& item);
void OutputInput1Click(TForm1& f, MenuItem& item);
void OutputOutput1Click(TForm1& f, MenuItem& item);
// Search numberings, bicomponents, maximum flows and distributions of distances.
void Strong4Click(TForm1& f, MenuItem& item);
void Weak4Click(TForm1& f, MenuItem& item);
void Strong5Click(TForm1& f, MenuItem& item);
void Weak5Click(TForm1& f, MenuItem& item);
void ReverseCuthillMcKee1Click(TForm1& f, MenuItem& item);
void Bicomponents2Click(TForm1& f, MenuItem& item);
void SelectedPair1Click(TForm1& f, MenuItem& item);
void PairsinCluster1Click(TForm1& f, MenuItem& item);
void AllVertices1Click(TForm1& f, MenuItem& item);
void FromVerticesinCluster1Click(TForm1& f, MenuItem& item);
void Weak1Click(TForm1& f, MenuItem& item);
void Strong1Click(TForm1& f, MenuItem& item);
void StrongPeriodic1Click(TForm1& f, MenuItem& item);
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
// Network > Create Vector > Centrality > Closeness, Betweenness, Proximity
// Prestige.
void Input17Click(TForm1& f, MenuItem& item);
void Output18Click(TForm1& f, MenuItem& item);
void All21Click(TForm1& f, MenuItem& item);
void Betweenness2Click(TForm1& f, MenuItem& item);
void Input19Click(TForm1& f, MenuItem& item);
void Output20Click(TForm1& f, MenuItem& item);
void All22Click(TForm1& f, MenuItem& item);
// Centers, Laplace, Hubs-Authorities, Clustering Coefficients, Structural
// Holes, Important Vertices, Triadic Census, Brokerage Roles.
void Input30Click(TForm1& f, MenuItem& item);
void Output32Click(TForm1& f, MenuItem& item);
void All36Click(TForm1& f, MenuItem& item);
void Centers1Click(TForm1& f, MenuItem& item);
void C11Click(TForm1& f, MenuItem& item);
void C21Click(TForm1& f, MenuItem& item);
void HubsAuyhorities1Click(TForm1& f, MenuItem& item);
void ImportantVertices1Click(TForm1& f, MenuItem& item);
void StructuralHoles1Click(TForm1& f, MenuItem& item);
void TriadicCensus1Click(TForm1& f, MenuItem& item);
void BrokerageRoles1Click(TForm1& f, MenuItem& item);
void Network2Click(TForm1& f, MenuItem& item);
void Cluster3Click(TForm1& f, MenuItem& item);
void ArcsfromVertextoCluster1Click(TForm1& f, MenuItem& item);
void ArcsfromClustertoVertex1Click(TForm1& f, MenuItem& item);
// Operations > Network + Partition > Leader Partition, Count Neighbour
// Clusters, Internal/External Cluster, E-I Index; Network > Signed Network >
// Info > Zeleny Indices, Signed E-I Indices; Networks > Match Vertex Labels.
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
// Operations > Network + Cluster > Dissimilarity*.
void Input11Click(TForm1& f, MenuItem& item);
void Output12Click(TForm1& f, MenuItem& item);
void All14Click(TForm1& f, MenuItem& item);
void Input12Click(TForm1& f, MenuItem& item);
void Output13Click(TForm1& f, MenuItem& item);
void All15Click(TForm1& f, MenuItem& item);
void Input14Click(TForm1& f, MenuItem& item);
void Output15Click(TForm1& f, MenuItem& item);
void All18Click(TForm1& f, MenuItem& item);
void Input13Click(TForm1& f, MenuItem& item);
void Output14Click(TForm1& f, MenuItem& item);
void All16Click(TForm1& f, MenuItem& item);
void d51Click(TForm1& f, MenuItem& item);
void CorrectedManhattan1Click(TForm1& f, MenuItem& item);
void euclidClick(TForm1& f, MenuItem& item);
void ManhattanClick(TForm1& f, MenuItem& item);
void CanberrausingVectorsinCluster1Click(TForm1& f, MenuItem& item);
void N1cos2usingVectorsinCluster1Click(TForm1& f, MenuItem& item);
void amongconn1Click(TForm1& f, MenuItem& item);
// Network > Create Hierarchy > Clustering*, the RUN of the Options window's
// dendrogram page, and the clustering dialog they and the dissimilarities
// end in.
void Clustering1Click(TForm1& f, MenuItem& item);
void DendrogramRunClick(TForm1& f);
// File > Hierarchy > Export as Dendrogram to > EPS, SVG + PDF: the same page
// in modes 0 and 1.
void EPS2Click(TForm1& f, MenuItem& item);
void SVGPDF1Click(TForm1& f, MenuItem& item);
void HierarchicalClusteringCommand(TForm1& f);
// Network > Create Hierarchy > Symmetric-Acyclic.
void AcyclicSymmetric1Click(TForm1& f, MenuItem& item);
// Network > Create Hierarchy > Clustering with Relational Constraint: Run
// (the Options window's page), its RUN, and the cuts of the tree.
void Run4Click(TForm1& f, MenuItem& item);
// Networks > Fragment (First in Second) and the page's Find button.
void Labeledfragment1Click(TForm1& f, MenuItem& item);
void FragmentFindClick(TForm1& f);
void RelationalConstraintRunClick(TForm1& f);
void Threshold1Click(TForm1& f, MenuItem& item);
void SizeofCluster1Click(TForm1& f, MenuItem& item);
void MakeHierarchy2Click(TForm1& f, MenuItem& item);
// Depth Partition > Genealogical, Generational; Refine Partition > Layers;
// Extract > to GEDCOM.
void Genealogy21Click(TForm1& f, MenuItem& item);
void DAGWuad2Click(TForm1& f, MenuItem& item);
void Layers1Click(TForm1& f, MenuItem& item);
void toGEDCOM1Click(TForm1& f, MenuItem& item);

// Citation networks and cohesion (citation_menu_handlers.cpp): Acyclic
// Network > traversal weights, probabilistic flow, critical path, main
// paths, genetic structure; Islands; Generalized Core; 2-Mode Network > Core.
void PathsCountMethod1Click(TForm1& f, MenuItem& item);
void SPLCMethod1Click(TForm1& f, MenuItem& item);
void SPNC1Click(TForm1& f, MenuItem& item);
void ProbabilisticFlow1Click(TForm1& f, MenuItem& item);
void CPM1Click(TForm1& f, MenuItem& item);
void Global2Click(TForm1& f, MenuItem& item);
void Global1Click(TForm1& f, MenuItem& item);
void hroughVerticesinCluster2Click(TForm1& f, MenuItem& item);
void Forward1Click(TForm1& f, MenuItem& item);
void Backward1Click(TForm1& f, MenuItem& item);
void Local1Click(TForm1& f, MenuItem& item);
void hroughVerticesinCluster1Click(TForm1& f, MenuItem& item);
void GeneticStructure1Click(TForm1& f, MenuItem& item);
void LineWeights1Click(TForm1& f, MenuItem& item);
void LineWeightsSimple1Click(TForm1& f, MenuItem& item);
void VertexWeights1Click(TForm1& f, MenuItem& item);
void VertexWeights21Click(TForm1& f, MenuItem& item);
void klici_pcore(TForm1& f, MenuItem& item);
void N2Mode6Click(TForm1& f, MenuItem& item);
void Value2Mode1Click(TForm1& f, MenuItem& item);
void N2ModeOverview1Click(TForm1& f, MenuItem& item);
void N2ModeBorder1Click(TForm1& f, MenuItem& item);

// Products of networks (product_menu_handlers.cpp): Networks > Multiply
// Networks, Multiply Networks - Get Loops only; Network > 2-Mode Network >
// 2-Mode to 1-Mode > Rows, Columns, Special.
void MultiplyFirstSecond1Click(TForm1& f, MenuItem& item);
void MultiplyNetworksDiagonalOnly1Click(TForm1& f, MenuItem& item);
void Rows1Click(TForm1& f, MenuItem& item);
void Columns1Click(TForm1& f, MenuItem& item);
void Rowsmin1Click(TForm1& f, MenuItem& item);
void Columnsmin1Click(TForm1& f, MenuItem& item);
void Rowsmax1Click(TForm1& f, MenuItem& item);
void Columnmax1Click(TForm1& f, MenuItem& item);

// Networks of multiple relations (relation_menu_handlers.cpp): Network >
// Multiple Relations Network; Operations > Network + Partition > Expand
// Partition > Make Multiple Relations Network.
void SelectNetwork1Click(TForm1& f, MenuItem& item);
void RemoveallRelationsexcept1Click(TForm1& f, MenuItem& item);
void CanonicalNumbering1Click(TForm1& f, MenuItem& item);
void LineValuesRelationNumber1Click(TForm1& f, MenuItem& item);
void RelationNumbersLineValues1Click(TForm1& f, MenuItem& item);
void ChangeRelationNumberLabel1Click(TForm1& f, MenuItem& item);
void Generate3ModeNetwork1Click(TForm1& f, MenuItem& item);
void DifferentClustersRelation01Click(TForm1& f, MenuItem& item);
void DifferentClustersRelationInitial1Click(TForm1& f, MenuItem& item);
void DifferentClustersRelationTerminal1Click(TForm1& f, MenuItem& item);
// Networks in time (temporal_menu_handlers.cpp): Network > Temporal Network
// > Generate in Time > All, Only Different, Interval, and Info; Operations >
// Network + Partition > Transform > Add Time Intervals determined by
// Partitions.
void All17Click(TForm1& f, MenuItem& item);
void OnlyDifferent1Click(TForm1& f, MenuItem& item);
void Interval1Click(TForm1& f, MenuItem& item);
void Info7Click(TForm1& f, MenuItem& item);
void TimeintervalsdetermindebyPartitions1Click(TForm1& f, MenuItem& item);
// Communities (communities_menu_handlers.cpp): the quality Info items.
void Modularity1Click(TForm1& f, MenuItem& item);
void SignedModularity1Click(TForm1& f, MenuItem& item);
void VOSQuality1Click(TForm1& f, MenuItem& item);
// Travelling Salesman > Run and its four options.
void rUN3Click(TForm1& f, MenuItem& item);
void Diagonal1Click(TForm1& f, MenuItem& item);
void AdditionalVertices01Click(TForm1& f, MenuItem& item);
void ValueofAdditionalvertice1Click(TForm1& f, MenuItem& item);
void ChangeLinrValue0to01Click(TForm1& f, MenuItem& item);

// Label propagation and the balance inconsistency
// (label_propagation_menu_handlers.cpp).
void RandomStart1Click(TForm1& f, MenuItem& item);
void OptimizePartition1Click(TForm1& f, MenuItem& item);
void RandomStart2Click(TForm1& f, MenuItem& item);
void OptimizePartition2Click(TForm1& f, MenuItem& item);
void RandomStart3Click(TForm1& f, MenuItem& item);
void OptimizePartition3Click(TForm1& f, MenuItem& item);
void RandomStart4Click(TForm1& f, MenuItem& item);
void OptimizePartition4Click(TForm1& f, MenuItem& item);
void Str1Click(TForm1& f, MenuItem& item);
void OptimizeMoraleIndex1Click(TForm1& f, MenuItem& item);
// Structural balance partitioning: the Options window's signed-network page
// and its RUN button.
void StructuralBalanceMethod1Click(TForm1& f, MenuItem& item);
void SignedPartitioningCommand(TForm1& f);

// Blockmodeling* > Random Start, Optimize Partition (blockmodeling_menu_handlers.cpp).
void Random3Click(TForm1& f, MenuItem& item);
void Partition5Click(TForm1& f, MenuItem& item);
bool HasBlockmodelingWindows(const TForm1& f);

} // namespace vanzo
