// The values the commands' dialogs propose the next time; those the settings
// file keeps go from one run to the next. A command's definition names each
// by its target in the settings file's key table ("r:LouvainResolution"); the
// main window holds the record, its menu items only show and change them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

// What the Options window's dendrogram page runs: the dendrogram of the
// current hierarchy as EPS or as SVG + PDF, or hierarchical clustering.
enum class DendrogramRun : unsigned char { Eps, SvgPdf, Clustering };

struct RememberedValues {
    // Community detection: the resolution as typed, the random restarts, the
    // levels of Louvain's multi-level refinement, the iterations of VOS
    // clustering and the repetitions in each level.
    std::string LouvainResolution = "1";
    int LouvainRestarts = 1;
    int LouvainLevels = 20;
    int VosIterations = 20;
    int LevelRepetitions = 50;
    // Zeleny Approach: the repetitions, the minimum and maximum number of
    // vertices in clusters and the kind (1 sum, 2 minimum of the scores).
    int MoraleRepetitions = 1000;
    int MoraleMinimum = 2;
    int MoraleMaximum = 4;
    int MoraleKind = 1;
    // The minimum sizes of weak, strong and strong-periodic components.
    int WeakComponentsSize = 1;
    int StrongComponentsSize = 1;
    int PeriodicComponentsSize = 1;
    // Main paths: the tolerance of the local searches as kept (5 decimals).
    std::string LocalTolerance = "0.00000";
    // Main paths: the ranks of the key-route arcs as last accepted by a
    // successful key-route search (both share them), for the run of the
    // program only; and "Mark Main Paths as Multirelational Network".
    std::string KeyRouteRanks = "1-10";
    bool MarkMainPaths = true;
    // Travelling Salesman's options as their items show them (whole
    // numbers): the diagonal value, the number of additional vertices, the
    // value of their lines and the value put for a line value of 0; the
    // settings file does not set them.
    std::string TspDiagonal = "10000";
    std::string TspAdditionalVertices = "0";
    std::string TspAdditionalValue = "10000";
    std::string TspZeroValue = "0";
    // Remove > Lines with Value: the threshold of lower than and higher than
    // as kept (4 decimals); the settings file does not keep it.
    std::string LineValueThreshold = "0";
    // Pathfinder: r as kept (5 decimals), 0 for infinity.
    std::string PathfinderR = "0";
    // Paths between two vertices: the initial and terminal vertices as last
    // accepted, for the run of the program only (0 at start).
    int PathInitialVertex = 0;
    int PathTerminalVertex = 0;
    // Maximum Flow between Two Vertices: the source and the sink as last
    // accepted, for the run of the program only (0 at start).
    int FlowSourceVertex = 0;
    int FlowSinkVertex = 0;
    // Islands: the minimum and maximum sizes of an island as last accepted,
    // for the run of the program only.
    int IslandMinimumSize = 1;
    int IslandMaximumSize = 2;
    // Line -> Rank of its Value: the initial and terminal vertices as last
    // accepted, for the run of the program only (0 at start).
    int LineRankInitialVertex = 0;
    int LineRankTerminalVertex = 0;
    // k-Neighbours: the vertex as last accepted, for the run of the program
    // only.
    int KNeighboursVertex = 0;
    // Hubs-Authorities and Important Vertices, for the run of the program
    // only: the counts of hubs (the first mode's) and of authorities (the
    // second mode's), whether loops are added, the valid decimal places.
    int HubsCount = 10;
    int AuthoritiesCount = 0;
    int HubsLoops = 0;
    int CentralityDecimals = 6;
    // Shrink Network: the minimum size of a shrunk cluster and the cluster
    // left unshrunk.
    int ShrinkMinimum = 1;
    int ShrinkKept = 0;
    // Bi-Connected Components: the minimum size of a bicomponent, for the
    // run of the program only.
    int BicomponentsMinimumSize = 3;
    // Reduction > Degree: the minimum degree of the Input, Output and All
    // items, and Vertices in Cluster only; the settings file does not keep
    // them.
    int DegreeReductionInput = 2;
    int DegreeReductionOutput = 2;
    int DegreeReductionAll = 2;
    bool DegreeReductionInClusterOnly = false;
    // The blockmodeling windows' start mode: on after Random Start, off after
    // Optimize Partition.
    bool BlockmodelRandomStart = false;
    // 2-mode cores: the minimum degrees of the first and the second mode of
    // 2-Mode Core and of 2-Mode Review, the thresholds of Valued 2-Mode Core
    // as kept (5 decimals).
    int TwoModeCoreFirst = 1;
    int TwoModeCoreSecond = 1;
    int TwoModeReviewFirst = 2;
    int TwoModeReviewSecond = 2;
    std::string ValuedTwoModeCoreFirst = "0";
    std::string ValuedTwoModeCoreSecond = "0";
    // Label propagation, its random start and its optimising form apart
    // (the signed forms share them): the maximum number of iterations, the
    // tie rule and the iteration from which loops count of the standard
    // form, the maximum of the fast one. The settings file keeps the tie
    // rules and the random start's loop iteration as tokens, the others as
    // whole numbers.
    int LabelPropagationIterations = 100;
    int LabelPropagationOptimizeIterations = 100;
    std::string LabelPropagationTie = "0";
    std::string LabelPropagationOptimizeTie = "0";
    std::string LabelPropagationLoops = "999";
    int LabelPropagationOptimizeLoops = 999;
    int FastLabelPropagationIterations = 100;
    int FastLabelPropagationOptimizeIterations = 100;
    // The check items' options, kept as "1" or "0": 2-Mode to 1-Mode's
    // Include Loops and Multiple Lines, the blockmodeling windows'
    // Restricted Options and Short Report.
    bool TwoModeIncludeLoops = false;
    bool TwoModeMultipleLines = false;
    // The network-based dissimilarities' options: Include Vertex to its
    // Neigbourhood d1-d4, Undirected, Report Matrix and Normalize d5-d6.
    bool DissimilarityIncludeVertex = false;
    bool DissimilarityUndirected = false;
    bool DissimilarityReportMatrix = false;
    bool DissimilarityNormalized = false;
    // Among all linked Vertices only: the dissimilarities are computed for
    // the lines' ends in place of the cluster's vertices.
    bool DissimilarityLinkedOnly = false;
    bool BlockmodelRestricted = true;
    bool BlockmodelShortReport = true;
    // The scale-free generator's Adding > Free: on, a new line's first end
    // is free; off, it is the newest vertex.
    bool ScaleFreeFree = true;
    // The scale-free generator's dialog, for the run of the program only:
    // the bounds on vertices and lines (0: none), the initial network's
    // vertices, and the average degree, the initial probability of lines,
    // alpha and beta as kept (6 decimals).
    int ScaleFreeVertices = 0;
    int ScaleFreeLines = 0;
    int ScaleFreeInitialVertices = 10;
    std::string ScaleFreeDegree = "2.0";
    std::string ScaleFreeProbability = "0.2";
    std::string ScaleFreeAlpha = ".25";
    std::string ScaleFreeBeta = "0.0";
    // The random networks, for the run of the program only: Total No. of
    // Arcs' number of vertices and of arcs (as typed), the least and the
    // largest number of arcs from a vertex of Vertices Output Degree.
    int FixedArcsVertices = 1000;
    // Bernoulli/Poisson: the average degree as kept (6 decimals) and the
    // first set's size, for the run of the program only.
    std::string BernoulliPoissonDegree = "1.0";
    int BernoulliPoissonFirstMode = 0;
    std::string FixedArcsCount = "0";
    int FixedOutDegreeMin = 1;
    int FixedOutDegreeMax = 2;
    // The extended model, for the run of the program only: the isolated
    // vertices to start with, the lines added in each step, the
    // probabilities to add and to rewire lines as kept (5 decimals).
    int ExtendedStartVertices = 3;
    int ExtendedStepLines = 2;
    std::string ExtendedAddProbability = "0.33333";
    std::string ExtendedRewireProbability = "0.33333";
    // Small World, for the run of the program only: the neighbours on each
    // side and the replacement probability as kept (6 decimals).
    int SmallWorldNeighbours = 2;
    std::string SmallWorldProbability = "0.5";
    // Remove > all Arcs from each Vertex except: also keep the arcs whose
    // value equals the k-th value; off at start, not kept by the settings
    // file.
    bool KeepTiesAtKthValue = false;
    // Selections as last accepted, for the run of the program only: the
    // clusters of both Extract items of Network + Partition (proposed, not
    // stored back, by the other commands that select clusters), the
    // vertices of Remove > Selected Vertices, and the clusters of the two
    // modes of Extract > 2-Mode Network.
    std::string ClusterSelection = "1-*";
    std::string RemovedVertices;
    std::string TwoModeRows;
    std::string TwoModeColumns;
    // Multiple relations, for the run of the program only: the relations of
    // Extract Relation(s) and of Select Relation(s) as last accepted, and
    // the old relations and the new number of Change Relation Number - Label.
    std::string RelationsExtracted;
    std::string RelationsKept;
    std::string RelationsChanged;
    int NewRelationNumber = 0;
    // Vector > Make Cluster: the threshold of lower than and higher than as
    // kept; the settings file does not keep it.
    std::string ClusterThreshold = "0";
    // Partition > Info: the minimum frequency and the highest/lowest count
    // and first rank its question proposes.
    int PartitionInfoMinFrequency = 1;
    // Macro > Repeat Last Command: the number of repetitions it proposes.
    int RepeatLastCommandCount = 0;
    int PartitionInfoCount = 0;
    int PartitionInfoFirst = 1;
    // Cluster > Create Random Cluster: the number of random vertices, and
    // the maximum value proposed without a network (a whole number as
    // text: the large editions' sizes pass 32 bits).
    int RandomClusterSize = 10;
    std::string RandomClusterMaximum = "100";
    // Vector > Create Constant Vector: the dimension proposed without a
    // network and the constant as kept (6 decimals); Vector > Create Scalar
    // > Select i-th Cell from Vector: the cell. For the run of the program
    // only.
    int ConstantVectorDimension = 100;
    std::string ConstantVectorValue = "1";
    int IthCell = 1;
    // The cuts of a clustering tree with relational constraint, for the run
    // of the program only: the threshold as kept (4 decimals; it starts
    // below every height), the size of clusters and the subtree's node (0:
    // the root is proposed).
    std::string ClusterTreeThreshold = "-1";
    int ClusterTreeSize = 2;
    int ClusterTreeNode = 0;
    // Export as Matrix to > Using Partition: the row and column clusters
    // shown in details, as last accepted by any of its four items, for the
    // run of the program only.
    int MatrixRowCluster = 0;
    int MatrixColumnCluster = 0;
    // The dendrogram page as its menu item last showed it.
    DendrogramRun DendrogramPage = DendrogramRun::Eps;
    // The new partitions' dialogs, for the run of the program only: Create
    // Constant Partition's dimension and constant, Create Random Partition >
    // 1-Mode's dimension and number of clusters, > 2-Mode's rows, row
    // clusters, columns and column clusters.
    int ConstantPartitionDimension = 100;
    int ConstantPartitionValue = 0;
    int RandomPartitionDimension = 100;
    int RandomPartitionClusters = 2;
    int RandomTwoModeRows = 50;
    int RandomTwoModeRowClusters = 2;
    int RandomTwoModeColumns = 50;
    int RandomTwoModeColumnClusters = 2;
    // Vertex Labels matching Regular Expression: the last accepted
    // pattern, for the run of the program only.
    std::string RegularExpression;
    // The options of the main window's check items: Valued Core's Use Max
    // instead of Sum, Islands' Generate Network with Islands (not kept by
    // the settings file) and Delimited File Properties' Add BOM to UTF8
    // files.
    bool ValuedCoreUseMax = false;
    bool IslandsNetwork = false;
    bool DelimitedBom = true;
    // Traversal Weights' Normalization of Weights: the marks of its four
    // radio items. A click leaves one on; a settings file sets those it
    // names, which may be more than one (Normalize - Flow alone when it
    // names none), and TraversalNormalization picks among them.
    bool NormalizeFlow = true;
    bool LogarithmicWeights = false;
    bool WithoutNormalization = false;
    bool NormalizeMax = false;
    // The outside programs' paths the Tools menu's Locate items choose:
    // the user's own, or one a settings file proposes, which the user
    // confirms before it is started. "Excel" and "Vanzo" name no program
    // of their own.
    std::string WebBrowserPath;
    std::string ExcelPath = "Excel";
    std::string VanzoPath = "Vanzo";
    std::string RPath;
    std::string SpssPath;
    std::string InkscapePath;
};

// The normalisation of the traversal weights the marks give: 1
// (Logarithmic Weights), 3 (Normalize - Max), 0 (Normalize - Flow) or 2
// (Without Normalization), the first whose mark is on, in the reverse of
// the order a settings file names them, so that of several the one named
// last counts; 3 when none is on. A definition reads it as
// "r:TraversalNormalization".
int TraversalNormalization(const RememberedValues& r);
// After a settings file is read: Normalize - Flow when it named none.
void MarkNormalizeFlowWhenNoneIs(RememberedValues& r);

// The field of a target "r:<name>", by its name; nullptr for another name.
std::string* RememberedTextField(RememberedValues& r, std::string_view name);
int* RememberedWholeField(RememberedValues& r, std::string_view name);
bool* RememberedFlagField(RememberedValues& r, std::string_view name);

// A remembered value's text by its target "r:<name>", and keeping one;
// nullopt / false for another target.
std::optional<std::string> RememberedText(RememberedValues& r, std::string_view target);
bool Remember(RememberedValues& r, std::string_view target, const std::string& text);

} // namespace vanzo
