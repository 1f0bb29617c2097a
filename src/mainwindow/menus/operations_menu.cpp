// The Operations menu: a network with another object, and object pairs.
#include "analysis/dissimilarities.h"
#include "analysis/dissimilarity_commands.h"
#include "analysis/distance_commands.h"
#include "analysis/distance_distribution.h"
#include "analysis/ei_index_commands.h"
#include "analysis/genealogies.h"
#include "analysis/genealogy_commands.h"
#include "analysis/island_commands.h"
#include "analysis/islands.h"
#include "analysis/neighbourhood_commands.h"
#include "analysis/partition_index_commands.h"
#include "analysis/triadic_census.h"
#include "analysis/vertex_index_commands.h"
#include "communities/quality.h"
#include "communities/quality_commands.h"
#include "communities/travelling_salesman_commands.h"
#include "core/frame/log_codes.h"
#include "core/model/degree_counts.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/communities_menu_handlers.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/dissimilarity_items.h"
#include "mainwindow/menus/dissimilarity_menu_handlers.h"
#include "mainwindow/menus/genealogy_menu_handlers.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_questions.h"
#include "mainwindow/menus/network_vector_menu_commands.h"
#include "mainwindow/menus/vector_network_change_items.h"
#include "partitionops/cluster_selection_commands.h"
#include "partitionops/loop_commands.h"
#include "partitionops/network_partitions.h"
#include "partitionops/network_times_vector_commands.h"
#include "partitionops/network_vectors.h"
#include "partitionops/object_pair_commands.h"
#include "partitionops/seriation.h"
#include "partitionops/vector_network_changes.h"
#include "temporal/multiple_relations.h"
#include "temporal/networks_in_time.h"
#include "temporal/relation_commands.h"
#include "temporal/time_interval_commands.h"
#include "transform/hierarchy_reduction_commands.h"
#include "transform/lines_by_partition.h"
#include "transform/lines_by_partition_commands.h"
#include "transform/petri_commands.h"
#include "transform/shrink_commands.h"
#include "transform/subnetwork_commands.h"
#include "transform/vertex_renumbering_commands.h"

namespace vanzo {

namespace {

// The partition with the permutation, cluster or vector; the vector with the
// permutation. The items that check the permutation test it after the objects.
constexpr MenuCommand VosQualityInfo = AsksAll(VosQualityInfoCommand);
// The braces pass an empty set of needs and the last argument asks for one value. The four rows
// under Options do not go through this item: they run TspOptionItem handlers, one for each kind of
// option.
constexpr MenuCommand TravellingSalesman = Asks(TravellingSalesmanCommand, {}, 1);
// Asks whatever its definition lists, unlike ModularityInfo in the same Info submenu, which names
// its own needs and a count of one.
constexpr MenuCommand EIIndexInfo = AsksAll(EIIndexCommand);
// The vector dissimilarities: the item fixes the measure and sets the
// direction mode to All first.
constexpr MenuCommand VectorDissimilarity(int measure) {
    // Read from the inside outwards: Fixed supplies the measure, WithOwnNeeds attaches the needs
    // of the menu line, and SettingDirection wraps the result. The four items below differ just in
    // the measure, so a change here reaches the whole Vector based submenu. The function has to
    // stay constexpr, because its results initialise constexpr constants.
    return SettingDirection(WithOwnNeeds(Fixed(VectorDissimilarityCommand, measure),
                                         dissimilarity_params::MenuVectorNeeds),
                            AllMode);
}
// Here the measure is a value inside the item. The Network based rows pick theirs by a template
// argument instead, such as NetworkBased<1, InputMode>, so a new measure is added differently in
// the two submenus.
constexpr MenuCommand EuclideanDissimilarity = VectorDissimilarity(MeasureEuclidean);
constexpr MenuCommand ManhattanDissimilarity = VectorDissimilarity(MeasureManhattan);
constexpr MenuCommand CanberraDissimilarity = VectorDissimilarity(MeasureCanberra);
// Its row is captioned (1-Cosine)/2. By that formula a cosine of 1 gives 0, a cosine of 0 gives
// 0.5 and a cosine of -1 gives 1, so vectors pointing the same way count as closest.
constexpr MenuCommand CosineDissimilarity = VectorDissimilarity(MeasureCosine);
// Modularity asks the resolution; alpha is the Options window's.
constexpr MenuCommand ModularityInfo =
    Asks(ModularityInfoCommand, quality_params::PlainModularityMenuNeeds, 1);
// Islands > Vertex Weights: the sizes asked, the simple form fixed.
constexpr MenuCommand VertexIslands = AsksThenFixed(VertexIslandsCommand, 2, 0);
// The shrink items offer a simple network first under a connection type; by
// a partition the item always makes the partition of the shrunk network,
// by VertexID it keeps no cluster and makes no partition.
constexpr MenuCommand ShrinkPartitionItem =
    AsksFirst(AsksThenFixed(ShrinkByPartitionCommand, 3, 1), &OfferSimpleNetwork);
// Written out field by field because two values are fixed here, while the AsksThenFixed calls in
// this table fix one. Two values are asked and two zeros follow them, four in all. fixedCount has
// to agree with the entries of fixed: both are zero, so the array alone could not tell a fixed
// zero from an unused place.
constexpr MenuCommand ShrinkVertexIdsItem = AsksFirst(
    {.definition = &ShrinkByVertexIdsCommand, .asked = 2, .fixed = {0, 0}, .fixedCount = 2},
    &OfferSimpleNetwork);
// Nothing is fixed here, in contrast to the shrinking by partition and by VertexID. The three
// share OfferSimpleNetwork, so a change to that question shows in every one of them.
constexpr MenuCommand ShrinkHierarchyItem =
    AsksFirst(AsksAll(ShrinkByHierarchyCommand), &OfferSimpleNetwork);
// The same command as VertexIslands with the same two sizes asked; just the last value differs, 1
// in place of 0. A change to the order of the command's values has to be made in both items.
constexpr MenuCommand SimpleVertexIslands = AsksThenFixed(VertexIslandsCommand, 2, 1);
// The count 0 means that the item asks no value. MenuValidPermutationNeeds is shared with the two
// compositions that follow, so the three items put the same demands on the current objects and a
// change to these needs affects them together.
constexpr MenuCommand ReorderPartition =
    Asks(ReorderPartitionCommand, pair_params::MenuValidPermutationNeeds, 0);
// Runs from the row named PermutationPartition1, whose caption reads Partition*Permutation. The
// row names of the two compositions read the other way round from their captions; the constants
// agree with the captions, so go by those when changing a row.
constexpr MenuCommand ComposePartitionPermutation =
    Asks(ComposePartitionPermutationCommand, pair_params::MenuValidPermutationNeeds, 0);
// The order of the operands is settled by the choice of command, not by a value passed to a common
// one. Exchanging the two constants in the table would therefore exchange the results behind the
// captions without any error from the compiler.
constexpr MenuCommand ComposePermutationPartition =
    Asks(ComposePermutationPartitionCommand, pair_params::MenuValidPermutationNeeds, 0);
// The one item of the Partition + Cluster submenu. It adds no needs and no fixed value, so what it
// asks follows from the command's definition alone.
constexpr MenuCommand BinarizeByCluster = AsksAll(BinarizeByClusterCommand);
// Its row is named VectorPartition1 and captioned Partition*Vector; as with the compositions
// above, the constant follows the caption.
constexpr MenuCommand ComposePartitionVector = AsksAll(ComposePartitionVectorCommand);
constexpr MenuCommand ExtractSubvector = AsksAll(ExtractSubvectorCommand);
// Built with AsksAll, so it does not carry the MenuValidPermutationNeeds of the partition
// compositions. The needs in force are those of the command's own definition, and a change to the
// shared menu needs does not reach this item.
constexpr MenuCommand ComposePermutationVector = AsksAll(ComposePermutationVectorCommand);
// Extract SubVertexIDs tests the sizes that its line does not.
constexpr MenuCommand ExtractSubVertexIds = {.definition = &ExtractSubVertexIdsCommand,
                                             .menuNeeds =
                                                 cluster_selection_params::SubVertexIdsMenuNeeds};
// The five Shrink Vector items run one command. The first value is asked and the second, fixed
// here, picks the method: 1 for the sum, 2 for the mean, 3 for the minimum, 4 for the maximum and
// 5 for the median. If the user gives 0, for example, this item passes 0 and 1, and the median
// item passes 0 and 5.
constexpr MenuCommand ShrinkBySum = AsksThenFixed(ShrinkVectorCommand, 1, 1);
constexpr MenuCommand ShrinkByMean = AsksThenFixed(ShrinkVectorCommand, 1, 2);
constexpr MenuCommand ShrinkByMin = AsksThenFixed(ShrinkVectorCommand, 1, 3);
constexpr MenuCommand ShrinkByMax = AsksThenFixed(ShrinkVectorCommand, 1, 4);
// The rows refer to these items by name and not by an index, so the rows may be moved freely. The
// numbers themselves have to stay in step with what ShrinkVectorCommand reads.
constexpr MenuCommand ShrinkByMedian = AsksThenFixed(ShrinkVectorCommand, 1, 5);
// Network + Cluster > Distribution of Distances from Vertices in Cluster*:
// above the Limit for Large Network the item asks before it computes.
constexpr MenuCommand ClusterDistanceDistribution =
    AsksFirst(AsksAll(ClusterDistanceDistributionCommand), &AllDistancesAccepted);

// Brokerage Roles: above the Limit for Large Network the item asks before it
// counts.
constexpr MenuCommand BrokerageRoles =
    AsksFirst(AsksAll(BrokerageRolesCommand), &BrokerageAccepted);

// Network + Cluster > Extract SubNetwork asks above the Limit for Large
// Network whether the result is a new network.
constexpr MenuCommand ExtractByCluster = AsksAll(ExtractByClusterCommand);

// Network + Partition > Extract: the union of the selected clusters and each
// of them apart.
constexpr MenuCommand ExtractByPartition = AsksAll(ExtractByPartitionCommand);
// A separate command, not a variant of ExtractByPartition with another fixed value. The two rows
// have neighbouring shortcuts, Ctrl+E for the union and Ctrl+F for this one, so a change meant for
// both has to be made in two definitions.
constexpr MenuCommand ExtractEachCluster = AsksAll(ExtractEachClusterCommand);

// Network + Partition > Identify and Transform > Remove Lines > Between
// Clusters.
constexpr MenuCommand Identify = AsksAll(IdentifyCommand);
// Removes lines by the partition alone. The neighbouring rows captioned Inside Clusters with value
// also look at a vector, and they run items from vector_network_items.
constexpr MenuCommand RemoveInsideClusters = AsksAll(RemoveInsideClustersCommand);
// Put Loops: the item fixes arcs or edges.
constexpr MenuCommand PutLoopsAsArcs = Fixed(PutLoopsCommand, 0);
// The fixed number is the only difference from PutLoopsAsArcs: 0 gives arcs and 1 gives edges.
// Both rows stand under Network + Vector > Transform in the table, although the items are defined
// here among those for partitions.
constexpr MenuCommand PutLoopsAsEdges = Fixed(PutLoopsCommand, 1);
constexpr MenuCommand RemoveBetweenClusters = AsksAll(RemoveBetweenClustersCommand);
// Arcs and edges have a command each, unlike Put Loops, where one command is told by a number
// which of the two to make. The Between Two Clusters row is just the parent of these two and runs
// nothing.
constexpr MenuCommand RemoveArcsBetweenTwo = AsksAll(RemoveArcsBetweenTwoCommand);
constexpr MenuCommand RemoveEdgesBetweenTwo = AsksAll(RemoveEdgesBetweenTwoCommand);
// Increasing goes with the caption Lower -> Higher in the Direction submenu and decreasing with
// Higher -> Lower.
constexpr MenuCommand DirectIncreasing = AsksAll(DirectIncreasingCommand);
// The same pair of captions appears again under Put Coordinate > Radius, with Ctrl+L and Ctrl+H,
// for items that set a coordinate. A search by caption finds both pairs, so use the row name:
// HigherLower1 is this one and HigherLower2 the radius.
constexpr MenuCommand DirectDecreasing = AsksAll(DirectDecreasingCommand);

// Network + Permutation > Reorder Network.
constexpr MenuCommand Reorder = AsksAll(ReorderNetworkCommand);
// Network + Partition > Extract > 2-Mode Network.
constexpr MenuCommand ExtractTwoMode = AsksAll(ExtractTwoModeCommand);
// Network + Cluster > Transform > Add Arcs.
constexpr MenuCommand ArcsFromVertex = AsksAll(ArcsFromVertexCommand);
// The direction lies in the command: ArcsFromVertex serves the row from the vertex to the cluster
// and this item the row from the cluster to the vertex. Neither fixes a value, so mixing them up
// would not show in the arguments.
constexpr MenuCommand ArcsToVertex = AsksAll(ArcsToVertexCommand);

// Make Multiple Relations Network asks whether the result is a new network.
constexpr MenuCommand PartitionRelations = AsksAll(PartitionRelationsCommand);
// The three items differ in the relation number for lines between different clusters. Going by the
// captions, a line from a vertex in cluster 2 to a vertex in cluster 5 gets relation 0 from
// PartitionRelations, 2 from this item and 5 from the one for the terminal vertex.
constexpr MenuCommand PartitionRelationsInitial = AsksAll(PartitionRelationsInitialCommand);
constexpr MenuCommand PartitionRelationsTerminal = AsksAll(PartitionRelationsTerminalCommand);
// Indices of the network by the partition that ask nothing.
constexpr MenuCommand InternalExternalMin = AsksAll(InternalExternalMinCommand);
// Minimum and maximum are two commands here, whereas the Shrink Vector items select between them
// by a fixed number.
constexpr MenuCommand InternalExternalMax = AsksAll(InternalExternalMaxCommand);
// The direction is an ordinary value of the command, so Fixed is enough and the item is not
// wrapped in SettingDirection as the vector dissimilarities are. As the item holds the direction,
// the rows need no Tag, unlike the Input, Output and All rows that run network_vector_items.
constexpr MenuCommand NeighbourClustersIn = Fixed(NeighbourClustersCommand, InputMode);
constexpr MenuCommand NeighbourClustersOut = Fixed(NeighbourClustersCommand, OutputMode);
constexpr MenuCommand NeighbourClustersAll = Fixed(NeighbourClustersCommand, AllMode);
// Strong and Weak in the same Refine Partition submenu come from network_vector_items and carry
// the tags 1 and 2. This item has a command of its own and its row has no tag.
constexpr MenuCommand Layers = AsksAll(RefineLayersCommand);
// k-Neighbours from the cluster's vertices: the item's direction, set first;
// the item asks whether the results are vectors, then the distance.
constexpr MenuCommand KNeighboursFromCluster(double direction) {
    // The 1 is the number of values asked, here the distance, and the direction goes along with
    // it. AsksWhich is the outer wrapper, which is why the kind of result is settled before the
    // distance. The mode constants arrive as double, the type of the parameter, so one function
    // builds the items for the three directions.
    return AsksWhich(AsksAfterDirection(KNeighboursFromClusterCommand, 1, direction),
                     &PickKNeighboursObjects);
}
// The call is evaluated while compiling, so this and the next two are finished constants. The
// direction is part of the item and does not depend on what another menu line chose before.
constexpr MenuCommand KNeighboursFromClusterIn = KNeighboursFromCluster(InputMode);
constexpr MenuCommand KNeighboursFromClusterOut = KNeighboursFromCluster(OutputMode);
constexpr MenuCommand KNeighboursFromClusterAll = KNeighboursFromCluster(AllMode);
// Asks no value, as the 0 says, but brings needs of its own for the menu line. Its row is named
// Median1 and captioned Leader Partition, so a search for the word leader among the row names does
// not find it.
constexpr MenuCommand Leader =
    Asks(LeaderPartitionCommand, partition_index_params::MenuRecordsNeeds, 0);

// Petri > Random: the current partition is the marking.
constexpr MenuCommand PetriRandom = AsksAll(PetriRandomCommand);
// The two Petri rows have no visibility mark themselves; HideInLarge stands on their parent row.
// Moving one of them to another submenu would leave that mark behind.
constexpr MenuCommand PetriComplete = AsksAll(PetriCompleteCommand);

// Expand Reduction: a hierarchy read from a file is refused.
constexpr MenuCommand ExpandReductionItem =
    Asks(ExpandReductionCommand, hierarchy_reduction_params::MenuExpandNeeds, 0);

// Add Time Intervals: the current partition with the second selector's.
constexpr MenuCommand AddTimeIntervals = AsksAll(AddTimeIntervalsCommand);
// Network * Vector asks the repetitions for a 1-mode network only.
constexpr MenuCommand NetworkTimesVectorOnce = Fixed(NetworkTimesVectorCommand, 1);
// Chooses between two existing items and returns a reference, so no item is copied. What it
// returns must outlive the call: NetworkTimesVectorOnce is a constant of this file, and given
// belongs to the caller. An item built inside the function could not be returned this way.
const MenuCommand& NetworkTimesVectorItem(TForm1& f, const MenuCommand& given) {
    // When the test holds, the item with the repetitions fixed at 1 is taken and no question
    // appears; otherwise the given item asks for them. Repeating needs a result as long as the
    // input: a 5 by 3 network times a vector of 3 values gives 5 values, which cannot be
    // multiplied by the same network again.
    return HasTwoModeNetworkOrNone(f.S()) ? NetworkTimesVectorOnce : given;
}
// The choice depends on the session, so it cannot be made in the constant. The item therefore
// holds the asking form together with the function that may replace it when the command is run,
// and the answer follows the network that is current at that moment.
constexpr MenuCommand NetworkTimesVector =
    PicksItem(AsksAll(NetworkTimesVectorCommand), &NetworkTimesVectorItem);

// OperationsMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow OperationsMenuTable[] = {
    Item(1, "NetworkPlusScalar1", "Network + Scalar"),
    Item(2, "LineValues5", "Line Values"),
    Item(3, "NetworkScalar1", "Multiply by Scalar")
        .Tag(1)
        .Runs(network_vector_items::MultiplyByScalar),
    Item(3, "NetworkScalar2", "Add Scalar").Tag(2).Runs(network_vector_items::AddScalar),
    Item(3, "SubtractNetworkScalar1", "Subtract Scalar")
        .Tag(3)
        .Runs(network_vector_items::SubtractScalar),
    Item(3, "DivideNetworkScalar1", "Divide by Scalar")
        .Tag(4)
        .Runs(network_vector_items::DivideByScalar),
    Item(3, "Scalar1", "Scalar"),
    Item(4, "MinNetworkScalar1", "Min").Tag(5).Runs(network_vector_items::MinWithScalar),
    Item(4, "MaxNetworkScalar1", "Max").Tag(6).Runs(network_vector_items::MaxWithScalar),
    Item(1, "NetworkPlusPartition1", "Network + Partition"),
    Item(2, "Extract1", "Extract"),
    Item(3, "Partition2", "SubNetwork Induced by Union of Selected Clusters")
        .Key("Ctrl+E")
        .Runs(ExtractByPartition),
    Item(3, "ExtractSubNetworksintoSeparateNetworks1",
         "SubNetworks Induced by Each Selected Cluster Separately")
        .Key("Ctrl+F")
        .Runs(ExtractEachCluster),
    Item(3, "toGEDCOM1", "to GEDCOM").Shown(HideInLarge).Runs(&toGEDCOM1Click),
    Item(3, "asTwo1", "2-Mode Network").Runs(ExtractTwoMode),
    Item(2, "Partition1", "Shrink Network").Runs(ShrinkPartitionItem),
    Item(2, "InternalExternalCluster1", "Internal/External Cluster"),
    Item(3, "Min10", "Min Line Value").Runs(InternalExternalMin),
    Item(3, "Max11", "Max Line Value").Runs(InternalExternalMax),
    Item(2, "ExpandPartition1", "Expand Partition"),
    Item(3, "GreedyPartition1", "Greedy Partition"),
    Item(4, "In1", "Input").Tag(0).Runs(network_vector_items::GreedyIn),
    Item(4, "Out1", "Output").Tag(1).Runs(network_vector_items::GreedyOut),
    Item(4, "All4", "All").Tag(2).Runs(network_vector_items::GreedyAll),
    Item(3, "InfluencePartition1", "Influence Partition"),
    Item(4, "Input16", "Input").Tag(0).Runs(network_vector_items::InfluenceIn),
    Item(4, "Output17", "Output").Tag(1).Runs(network_vector_items::InfluenceOut),
    Item(4, "All20", "All").Tag(2).Runs(network_vector_items::InfluenceAll),
    Item(3, "MakeMultipleRelationsNetwork1", "Make Multiple Relations Network"),
    Item(4, "DifferentClustersRelation01", "Different Clusters -> Relation := 0")
        .Runs(PartitionRelations),
    Item(4, "DifferentClustersRelationInitial1", "Different Clusters -> Relation := Initial")
        .Runs(PartitionRelationsInitial),
    Item(4, "DifferentClustersRelationTerminal1", "Different Clusters -> Relation := Terminal")
        .Runs(PartitionRelationsTerminal),
    Item(2, "Identify1", "Identify").Runs(Identify),
    Item(2, "RefinePartition1", "Refine Partition"),
    Item(3, "Strong3", "Strong").Tag(1).Runs(network_vector_items::RefineStrong),
    Item(3, "Weak3", "Weak").Tag(2).Runs(network_vector_items::RefineWeak),
    Item(3, "Layers1", "Layers").Runs(Layers),
    Item(2, "Median1", "Leader Partition").Shown(HideInLarge).Runs(Leader),
    Item(2, "BrokerageRoles1", "Brokerage Roles").Runs(BrokerageRoles),
    Item(2, "Petri1", "Petri").Shown(HideInLarge),
    Item(3, "RandomExecution1", "Random").Runs(PetriRandom),
    Item(3, "Complete1", "Complete").Runs(PetriComplete),
    Item(2, "Transform6", "Transform"),
    Item(3, "RemoveLines1", "Remove Lines"),
    Item(4, "RemoveLinesInsideClusters1", "Inside Clusters").Runs(RemoveInsideClusters),
    Item(4, "LinesBetweenClusters1", "Between Clusters").Runs(RemoveBetweenClusters),
    Item(4, "BetweenTwoClusters1", "Between Two Clusters"),
    Item(5, "Arcs2", "Arcs").Runs(RemoveArcsBetweenTwo),
    Item(5, "Edges2", "Edges").Runs(RemoveEdgesBetweenTwo),
    Item(4, "InsideClusterswithvalue1", "Inside Clusters with value"),
    Item(5, "lowerthanVector1", "lower than Vector value")
        .Runs(vector_network_items::RemoveLowerLinesByVector),
    Item(5, "higherthanVector1", "higher than Vector value")
        .Runs(vector_network_items::RemoveHigherLinesByVector),
    Item(3, "Direction1", "Direction"),
    Item(4, "EarlierLater1", "Lower -> Higher").Runs(DirectIncreasing),
    Item(4, "HigherLower1", "Higher -> Lower").Runs(DirectDecreasing),
    Item(3, "TimeintervalsdetermindebyPartitions1", "Add Time Intervals determined by Partitions")
        .Shown(HideInLarge)
        .Runs(AddTimeIntervals),
    Item(2, "PlusCluster1", "+ Cluster"),
    Item(3, "CountNeighbourClusters1", "Count Neighbour Clusters"),
    Item(4, "Input15", "Input").Runs(NeighbourClustersIn),
    Item(4, "Output16", "Output").Runs(NeighbourClustersOut),
    Item(4, "All19", "All").Runs(NeighbourClustersAll),
    Item(2, "PlusPermutation1", "+ Permutation").Shown(HideInLarge),
    Item(3, "Coloring1", "Coloring"),
    Item(4, "Permutation2", "Create New").Runs(network_vector_items::ColorVertices),
    Item(4, "Continue1", "Complete Old").Runs(network_vector_items::CompleteColoring),
    Item(2, "Info3", "Info"),
    Item(3, "Modularity1", "Modularity").Runs(ModularityInfo),
    Item(3, "VOSQuality1", "VOS Quality").Runs(VosQualityInfo),
    Item(3, "EIIndex1", "E-I Index").Runs(EIIndexInfo),
    Item(1, "NetworkPlusVector1", "Network + Vector"),
    Item(2, "NetworkVector1", "Network * Vector").Runs(NetworkTimesVector),
    Item(2, "Neighbours1", "Neighbours"),
    Item(3, "Sum5", "Sum"),
    Item(4, "Input6", "Input").Tag(0).Runs(network_vector_items::NeighboursSumIn),
    Item(4, "Output7", "Output").Tag(1).Runs(network_vector_items::NeighboursSumOut),
    Item(4, "All8", "All").Tag(2).Runs(network_vector_items::NeighboursSumAll),
    Item(3, "Min13", "Min"),
    Item(4, "Input7", "Input").Tag(0).Runs(network_vector_items::NeighboursMinIn),
    Item(4, "Output8", "Output").Tag(1).Runs(network_vector_items::NeighboursMinOut),
    Item(4, "All9", "All").Tag(2).Runs(network_vector_items::NeighboursMinAll),
    Item(3, "Max13", "Max"),
    Item(4, "Input8", "Input").Tag(0).Runs(network_vector_items::NeighboursMaxIn),
    Item(4, "Output9", "Output").Tag(1).Runs(network_vector_items::NeighboursMaxOut),
    Item(4, "All10", "All").Tag(2).Runs(network_vector_items::NeighboursMaxAll),
    Item(2, "Transform7", "Transform"),
    Item(3, "PutCoordinate1", "Put Coordinate").Shown(HideInLarge),
    Item(4, "x2", "x").Key("Ctrl+X").Tag(1).Runs(vector_network_items::PutX),
    Item(4, "y2", "y").Key("Ctrl+Y").Tag(2).Runs(vector_network_items::PutY),
    Item(4, "z2", "z").Key("Ctrl+Z").Tag(3).Runs(vector_network_items::PutZ),
    Item(4, "Radius1", "Radius"),
    Item(5, "Radius2", "Lower -> Higher")
        .Key("Ctrl+L")
        .Tag(4)
        .Runs(vector_network_items::PutRadiusLowerHigher),
    Item(5, "HigherLower2", "Higher -> Lower")
        .Key("Ctrl+H")
        .Tag(5)
        .Runs(vector_network_items::PutRadiusHigherLower),
    Item(4, "Angle1", "Angle").Runs(vector_network_items::PutAngle),
    Item(3, "VectorsToLineValues1", "Vector(s) -> Line Values"),
    Item(4, "Add4", "Add").Tag(1).Runs(network_vector_items::VectorsAdd),
    Item(4, "Subtract2", "Subtract").Tag(2).Runs(network_vector_items::VectorsSubtract),
    Item(4, "Multiply1", "Multiply").Tag(3).Runs(network_vector_items::VectorsMultiply),
    Item(4, "Divide1", "Divide").Tag(4).Runs(network_vector_items::VectorsDivide),
    Item(4, "Min12", "Min").Tag(5).Runs(network_vector_items::VectorsMin),
    Item(4, "Max12", "Max").Tag(6).Runs(network_vector_items::VectorsMax),
    Item(4, "Initial1", "Initial").Tag(7).Runs(network_vector_items::VectorsInitial),
    Item(4, "erminal1", "Terminal").Tag(8).Runs(network_vector_items::VectorsTerminal),
    Item(3, "PutLoops1", "Put Loops"),
    Item(4, "asArcs1", "as Arcs").Runs(PutLoopsAsArcs),
    Item(4, "asEdges1", "as Edges").Runs(PutLoopsAsEdges),
    Item(2, "PlusPartitionPlusPermutation1", "+ Partition + Permutation").Shown(HideInLarge),
    Item(3, "HarmonicFunction1", "Harmonic Function"),
    Item(4, "Input5", "Input").Tag(0).Runs(network_vector_items::HarmonicIn),
    Item(4, "Output6", "Output").Tag(1).Runs(network_vector_items::HarmonicOut),
    Item(4, "All11", "All").Tag(2).Runs(network_vector_items::HarmonicAll),
    Item(2, "PlusCluster2", "+ Cluster"),
    Item(3, "DiffusionPartition1", "Diffusion Partition")
        .Runs(network_vector_items::DiffusionPartition),
    Item(2, "VectorNetwork1", "Vector # Network"),
    Item(3, "Input21", "Input").Tag(0).Runs(vector_network_items::VectorTimesNetworkInput),
    Item(3, "Output22", "Output").Tag(1).Runs(vector_network_items::VectorTimesNetworkOutput),
    Item(2, "Islands2", "Islands"),
    Item(3, "VertexWeights1", "Vertex Weights").Runs(VertexIslands),
    Item(3, "VertexWeights21", "Vertex Weights [Simple]").Runs(SimpleVertexIslands),
    Item(2, "Info5", "Info"),
    Item(3, "Assortativity2", "Assortativity").Runs(network_vector_items::AssortativityByVectors),
    Item(1, "NetworkPlusPermutation1", "Network + Permutation").Shown(HideInLarge),
    Item(2, "Network2", "Reorder Network").Runs(Reorder),
    Item(2, "Numbering1", "Numbering*"),
    Item(3, "Negopy1", "R-Enumeration").Runs(network_vector_items::REnumeration),
    Item(3, "Seriation1", "Seriation"),
    Item(4, "N2Mode3", "2-Mode").Runs(network_vector_items::SeriationTwoMode),
    Item(4, "Mode1", "1-Mode").Runs(network_vector_items::SeriationOneMode),
    Item(3, "Clumping1", "Clumping"),
    Item(4, "N2Mode2", "2-Mode").Runs(network_vector_items::ClumpingTwoMode),
    Item(4, "N1Mode1", "1-Mode").Runs(network_vector_items::ClumpingOneMode),
    Item(3, "TravellingSalesman1", "Travelling Salesman"),
    Item(4, "rUN3", "Run").Runs(TravellingSalesman),
    Item(4, "Options1", "Options"),
    Item(5, "Diagonal1", "Diagonal Value: 10000").Runs(&TspOptionItem<TspOptionKind::Diagonal>),
    Item(5, "AdditionalVertices01", "Number of Additional Vertices: 0")
        .Runs(&TspOptionItem<TspOptionKind::AdditionalVertices>),
    Item(5, "ValueofAdditionalvertice1", "Value of Additional Lines: 10000")
        .Runs(&TspOptionItem<TspOptionKind::AdditionalValue>),
    Item(5, "ChangeLinrValue0to01", "Change Line Value 0 to: 0")
        .Runs(&TspOptionItem<TspOptionKind::ZeroValue>),
    Item(1, "NetworkPlusCluster1", "Network + Cluster"),
    Item(2, "Cluster3", "Extract SubNetwork").Runs(ExtractByCluster),
    Item(2, "kNeighboursfromVerticesinCluster1", "k-Neighbours from Vertices in Cluster"),
    Item(3, "Input29", "Input").Runs(KNeighboursFromClusterIn),
    Item(3, "Output31", "Output").Runs(KNeighboursFromClusterOut),
    Item(3, "All35", "All").Runs(KNeighboursFromClusterAll),
    Item(2, "Dissimilarity1", "Dissimilarity*").Shown(HideInLarge),
    Item(3, "Networkbased1", "Network based"),
    Item(4, "d11", "d1"),
    Item(5, "Input11", "Input").Runs(dissimilarity_items::NetworkBased<1, InputMode>),
    Item(5, "Output12", "Output").Runs(dissimilarity_items::NetworkBased<1, OutputMode>),
    Item(5, "All14", "All").Runs(dissimilarity_items::NetworkBased<1, AllMode>),
    Item(4, "d21", "d2"),
    Item(5, "Input12", "Input").Runs(dissimilarity_items::NetworkBased<2, InputMode>),
    Item(5, "Output13", "Output").Runs(dissimilarity_items::NetworkBased<2, OutputMode>),
    Item(5, "All15", "All").Runs(dissimilarity_items::NetworkBased<2, AllMode>),
    Item(4, "d31", "d3"),
    Item(5, "Input14", "Input").Runs(dissimilarity_items::NetworkBased<3, InputMode>),
    Item(5, "Output15", "Output").Runs(dissimilarity_items::NetworkBased<3, OutputMode>),
    Item(5, "All18", "All").Runs(dissimilarity_items::NetworkBased<3, AllMode>),
    Item(4, "d41", "d4"),
    Item(5, "Input13", "Input").Runs(dissimilarity_items::NetworkBased<4, InputMode>),
    Item(5, "Output14", "Output").Runs(dissimilarity_items::NetworkBased<4, OutputMode>),
    Item(5, "All16", "All").Runs(dissimilarity_items::NetworkBased<4, AllMode>),
    Item(4, "d51", "d5 - Corrected Euclidean").Runs(dissimilarity_items::NetworkBased<MeasureD5>),
    Item(4, "CorrectedManhattan1", "d6 - Corrected Manhattan")
        .Runs(dissimilarity_items::NetworkBased<MeasureD6>),
    Item(4, "DissimilarityOptions1", "Options"),
    Item(5, "Includevertexinitsneighourhood1", "Include Vertex to its Neigbourhood d1-d4")
        .Shows(&RememberedValues::DissimilarityIncludeVertex),
    Item(5, "amongconn1", "Among all linked Vertices only")
        .Shows(&RememberedValues::DissimilarityLinkedOnly)
        .Runs(&amongconn1Click),
    Item(5, "UpperTriangleonly1", "Undirected").Shows(&RememberedValues::DissimilarityUndirected),
    Item(5, "ReportMatrix1", "Report Matrix").Shows(&RememberedValues::DissimilarityReportMatrix),
    Item(5, "Normalized4d51", "Normalize d5-d6").Shows(&RememberedValues::DissimilarityNormalized),
    Item(3, "Vectorbased1", "Vector based"),
    Item(4, "euclid", "Euclidean").Runs(EuclideanDissimilarity),
    Item(4, "Manhattan", "Manhattan").Runs(ManhattanDissimilarity),
    Item(4, "CanberrausingVectorsinCluster1", "Canberra").Runs(CanberraDissimilarity),
    Item(4, "N1cos2usingVectorsinCluster1", "(1-Cosine)/2").Runs(CosineDissimilarity),
    Item(2, "Transform8", "Transform"),
    Item(3, "ArcsfromVertextoCluster1", "Add Arcs from Vertex to Cluster").Runs(ArcsFromVertex),
    Item(3, "ArcsfromClustertoVertex1", "Add Arcs from Cluster to Vertex").Runs(ArcsToVertex),
    Item(2, "FromVerticesinCluster1", "Distribution of Distances from Vertices in Cluster*")
        .Runs(ClusterDistanceDistribution),
    Item(1, "NetworkPlusHierarchy1", "Network + Hierarchy"),
    Item(2, "Hierarchy2", "Shrink Network").Runs(ShrinkHierarchyItem),
    Item(2, "Reduction1", "Expand Reduction").Shown(HideInLarge).Runs(ExpandReductionItem),
    Item(1, "NetworkPlusVertexID1", "Network + VertexID").Shown(HideInStandard),
    Item(2, "Shrinkvid", "Shrink Network").Runs(ShrinkVertexIdsItem),
    Item(1, "PartitionPlusPermutation1", "Partition + Permutation").Shown(HideInLarge),
    Item(2, "Partition3", "Reorder Partition").Runs(ReorderPartition),
    Item(2, "PermutationPartition1", "Functional Composition Partition*Permutation")
        .Runs(ComposePartitionPermutation),
    Item(2, "PartitionPermutation1", "Functional Composition Permutation*Partition")
        .Runs(ComposePermutationPartition),
    Item(1, "PartitionPlusCluster1", "Partition + Cluster"),
    Item(2, "BinarizePartition1", "Binarize Partition").Runs(BinarizeByCluster),
    Item(1, "VectorPlusPartition1", "Vector + Partition"),
    Item(2, "Extract2", "Extract  SubVector").Runs(ExtractSubvector),
    Item(2, "ShrinkVector1", "Shrink Vector"),
    Item(3, "Sum2", "Sum").Runs(ShrinkBySum),
    Item(3, "a1", "Mean").Runs(ShrinkByMean),
    Item(3, "Min3", "Min").Runs(ShrinkByMin),
    Item(3, "Max4", "Max").Runs(ShrinkByMax),
    Item(3, "Median2", "Median").Runs(ShrinkByMedian),
    Item(2, "VectorPartition1", "Functional Composition Partition*Vector")
        .Runs(ComposePartitionVector),
    Item(1, "VectorPlusPermutation1", "Vector + Permutation").Shown(HideInLarge),
    Item(2, "Vector4", "Reorder Vector").Runs(network_vector_items::ReorderVector),
    Item(2, "VectorPermutation1", "Functional Composition Permutation*Vector")
        .Runs(ComposePermutationVector),
    Item(1, "VertexIDPlusPartition1", "VertexID + Partition").Shown(HideInStandard),
    Item(2, "ExtractSubclusteraccordingtoPartition1", "Extract SubVertexIDs")
        .Runs(ExtractSubVertexIds),
};

} // namespace

// Gives access to the table, which is otherwise private to this file. The first number of a row is
// its depth, from 1 to 5, and a row belongs to the nearest row above it that is one level higher.
// Scalar at depth 3, for instance, holds Min and Max at depth 4. Moving a row without its children
// would hang them under whatever row then precedes them.
std::span<const MenuRow> OperationsMenuRows() {
    // The view points into the constant array, which lives as long as the program, and takes the
    // row count from the array type.
    return OperationsMenuTable;
}

} // namespace vanzo
