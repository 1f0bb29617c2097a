// The Hierarchy menu.
#include "analysis/object_info_commands.h"
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/reduction_menu_commands.h"
#include "objects/cluster_making_commands.h"
#include "objects/hierarchy_conversion_commands.h"
#include "transform/hierarchy_reduction.h"

namespace vanzo {

namespace {

// The commands are constants declared ahead of the table, whose rows refer to them by name.
constexpr MenuCommand PartitionFromHierarchy = AsksAll(PartitionFromHierarchyCommand);
constexpr MenuCommand ClusterFromHierarchy = AsksAll(ClusterFromHierarchyCommand);
// On a hierarchy with vertices; the report asks the minimum frequency.
constexpr MenuCommand HierarchyInfo = {.definition = &InfoHierarchyCommand,
                                       .menuNeeds = object_info_params::MenuHierarchyNeeds,
                                       .asked = 0,
                                       .fixed = {-1},
                                       .fixedCount = 1};
// Its row is marked HideInLarge, as is Make Network; the other three rows carry no such mark.
constexpr MenuCommand PermutationFromHierarchy = AsksAll(PermutationFromHierarchyCommand);

// HierarchyMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow HierarchyMenuTable[] = {
    Item(1, "ExtractCluster1", "Extract Cluster").Runs(ClusterFromHierarchy),
    Item(1, "MakePartition2", "Make Partition").Runs(PartitionFromHierarchy),
    Item(1, "MakePermutation3", "Make Permutation")
        .Runs(PermutationFromHierarchy)
        .Shown(HideInLarge),
    Item(1, "MakeNetwork1", "Make Network").Runs(reduction_items::MakeNetwork).Shown(HideInLarge),
    Item(1, "Hierarchy4", "Info").Runs(HierarchyInfo),
};

} // namespace

// Gives the rows in the order of the table, all of them at level 1.
std::span<const MenuRow> HierarchyMenuRows() {
    // The table has static storage, so the returned span stays valid after the call. It views the
    // rows without copying them, and its length follows the table when a row is added or removed.
    return HierarchyMenuTable;
}

} // namespace vanzo
