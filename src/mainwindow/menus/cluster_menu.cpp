// The Cluster menu.
#include "analysis/object_info_commands.h"
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "objects/cluster_making_commands.h"
#include "objects/random_cluster_commands.h"
#include "partitionops/new_object_commands.h"

namespace vanzo {

namespace {

constexpr MenuCommand EmptyCluster = AsksAll(EmptyClusterCommand);
constexpr MenuCommand CompleteCluster = AsksAll(CompleteClusterCommand);
constexpr MenuCommand RandomCluster = AsksAll(RandomClusterCommand);
// The item ends without a word on an empty cluster.
constexpr MenuCommand ClusterInfo =
    Asks(InfoClusterCommand, object_info_params::MenuClusterNeeds, 0);

constexpr MenuCommand PartitionFromCluster = AsksAll(PartitionFromClusterCommand);

// ClusterMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow ClusterMenuTable[] = {
    Item(1, "CreateEmptyCluster1", "Create Empty Cluster").Runs(EmptyCluster),
    Item(1, "CreateCompleteCluster1", "Create Complete Cluster").Runs(CompleteCluster),
    Item(1, "CreateRandomCluster1", "Create Random Cluster").Runs(RandomCluster),
    Item(1, "MakePartition1", "Make Partition").Runs(PartitionFromCluster),
    Item(1, "Info8", "Info").Runs(ClusterInfo),
};

} // namespace

std::span<const MenuRow> ClusterMenuRows() {
    return ClusterMenuTable;
}

} // namespace vanzo
