// The Partition menu.
#include "analysis/object_info_commands.h"
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "objects/cluster_making_commands.h"
#include "objects/hierarchy_conversion_commands.h"
#include "partitionops/cluster_fusion_commands.h"
#include "partitionops/cluster_selection_commands.h"
#include "partitionops/min_max_commands.h"
#include "partitionops/new_object_commands.h"
#include "partitionops/one_object_commands.h"
#include "transform/networks_from_partitions_commands.h"

namespace vanzo {

namespace {

// The commands that make an object from one current object and ask nothing.
constexpr MenuCommand CanonicalByFrequency = AsksAll(CanonicalByFrequencyCommand);
constexpr MenuCommand ClusterFromPartition = AsksAll(ClusterFromPartitionCommand);
// Single vertices first, then the questions that pick the kind.
constexpr MenuCommand MakeHierarchy =
    AsksWhichLast(AsksAll(FlatHierarchyCommand), &PickedHierarchyKind);
constexpr MenuCommand PermutationFromPartition = AsksAll(PermutationFromPartitionCommand);
constexpr MenuCommand PartitionToVector = AsksAll(PartitionToVectorCommand);
constexpr MenuCommand VertexIdsFromPartition = AsksAll(VertexIdsFromPartitionCommand);
constexpr MenuCommand ClusterRepresentatives = AsksAll(ClusterRepresentativesCommand);
constexpr MenuCommand Binarize = AsksAll(BinarizePartitionCommand);
constexpr MenuCommand CanonicalPartition = AsksAll(CanonicalPartitionCommand);
// On a partition with vertices; asks in the report's dialog.
constexpr MenuCommand PartitionInfo =
    Asks(InfoPartitionCommand, object_info_params::MenuPartitionNeeds, 3);

// Make Network: the random networks ask whether the network is simple, then
// take the item's direction (1 output); the 2-mode network's items say
// whether only the clusters that occur get a vertex.
constexpr MenuCommand InputDegreesNetwork = AsksThenFixed(DegreesNetworkCommand, 1, 0);
constexpr MenuCommand OutputDegreesNetwork = AsksThenFixed(DegreesNetworkCommand, 1, 1);
constexpr MenuCommand UndirectedDegreesNetwork = AsksAll(UndirectedDegreesNetworkCommand);
constexpr MenuCommand TwoModeOfExistingClusters = Fixed(TwoModeFromPartitionCommand, 1);
constexpr MenuCommand TwoModeOfAllClusters = Fixed(TwoModeFromPartitionCommand, 0);

// The new partitions of an asked dimension.
constexpr MenuCommand ConstantPartition = AsksAll(ConstantPartitionCommand);
constexpr MenuCommand IdentityPartition = AsksAll(IdentityPartitionCommand);
constexpr MenuCommand RandomPartition = AsksAll(RandomPartitionCommand);
constexpr MenuCommand RandomTwoModePartition = AsksAll(RandomTwoModePartitionCommand);
constexpr MenuCommand FuseClusters = AsksAll(FuseClustersCommand);
// With the current vector when it has the partition's size.
constexpr MenuCommand CountMinMax = AsksWhich(AsksAll(CountByPartitionCommand), &CountOrMinMax);

// PartitionMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow PartitionMenuTable[] = {
    Item(1, "CreateNullPartition1", "Create Constant Partition").Runs(ConstantPartition),
    Item(1, "CreateIdentityPartition1", "Create Identity Partition").Runs(IdentityPartition),
    Item(1, "CreateRandomPartition1", "Create Random Partition"),
    Item(2, "N1Mode3", "1-Mode").Runs(RandomPartition),
    Item(2, "N2Mode7", "2-Mode").Runs(RandomTwoModePartition),
    Item(1, "Binarize1", "Binarize Partition").Runs(Binarize),
    Item(1, "CanonicalPartition1", "Canonical Partition"),
    Item(2, "asd1", "with Vertex 1 in Cluster 1").Runs(CanonicalPartition),
    Item(2, "CanonicalPartitionDecreasingfrequencies1", "with Decreasing Frequencies")
        .Runs(CanonicalByFrequency),
    Item(1, "FuseClusters1", "Fuse Clusters").Runs(FuseClusters),
    Item(1, "MakeNetwork2", "Make Network"),
    Item(2, "RandomNetwork1", "Random Network"),
    Item(3, "Input4", "Input").Runs(InputDegreesNetwork),
    Item(3, "Output5", "Output").Runs(OutputDegreesNetwork),
    Item(3, "Undirected4", "Undirected").Runs(UndirectedDegreesNetwork),
    Item(2, "N2ModeNetwork2", "2-Mode Network"),
    Item(3, "ExixtedClassesOnly1", "Existing Clusters only").Runs(TwoModeOfExistingClusters),
    Item(3, "All33", "All").Runs(TwoModeOfAllClusters),
    Item(1, "MakePermutation1", "Make Permutation")
        .Runs(PermutationFromPartition)
        .Key("F3")
        .Shown(HideInLarge),
    Item(1, "MakeVector1", "Copy to Vector").Runs(PartitionToVector).Key("F5"),
    Item(1, "MakeVertexID1", "Copy to VertexID").Runs(VertexIdsFromPartition).Shown(HideInStandard),
    Item(1, "MakeHierarchy1", "Make Hierarchy").Runs(MakeHierarchy),
    Item(1, "MakeCluster1", "Make Cluster"),
    Item(2, "PutRepresentativestoCluster1", "Random Representatives of each Cluster")
        .Runs(ClusterRepresentatives),
    Item(2, "SelectClusters1", "Vertices from selected Clusters").Runs(ClusterFromPartition),
    Item(1, "MinMaxVector1", "Count, Min-Max Vector").Runs(CountMinMax),
    Item(1, "Clustering3", "Info").Runs(PartitionInfo).Key("F8"),
};

} // namespace

std::span<const MenuRow> PartitionMenuRows() {
    return PartitionMenuTable;
}

} // namespace vanzo
