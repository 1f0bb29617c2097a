// The Hierarchy menu.
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/object_menu_handlers.h"
#include "mainwindow/menus/reduction_menu_commands.h"
#include "objects/hierarchy_conversion_commands.h"
#include "transform/hierarchy_reduction.h"

namespace vanzo {

namespace {

constexpr MenuCommand PartitionFromHierarchy = AsksAll(PartitionFromHierarchyCommand);
constexpr MenuCommand PermutationFromHierarchy = AsksAll(PermutationFromHierarchyCommand);

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "ExtractCluster1", "Extract Cluster").Runs(&ExtractCluster1Click, HieClsCode),
    Item(1, "MakePartition2", "Make Partition").Runs(PartitionFromHierarchy),
    Item(1, "MakePermutation3", "Make Permutation")
        .Runs(PermutationFromHierarchy)
        .Shown(HideInLarge),
    Item(1, "MakeNetwork1", "Make Network").Runs(reduction_items::MakeNetwork).Shown(HideInLarge),
    Item(1, "Hierarchy4", "Info").Runs(&Hierarchy4Click, InfoHieCode),
};

} // namespace

std::span<const MenuRow> HierarchyMenuRows() {
    return Rows;
}

} // namespace vanzo
