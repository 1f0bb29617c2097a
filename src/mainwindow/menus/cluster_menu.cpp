// The Cluster menu.
#include "core/frame/log_codes.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/object_menu_handlers.h"
#include "mainwindow/menus/partition_ops_menu_handlers.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "CreateEmptyCluster1", "Create Empty Cluster")
        .Runs(&CreateEmptyCluster1Click, EmptyClsCode),
    Item(1, "CreateCompleteCluster1", "Create Complete Cluster")
        .Runs(&CreateCompleteCluster1Click, ComClsCode),
    Item(1, "CreateRandomCluster1", "Create Random Cluster")
        .Runs(&CreateRandomCluster1Click, RandomClsCode)
        .Tag(10)
        .Hint("100"),
    Item(1, "MakePartition1", "Make Partition").Runs(&MakePartition1Click, MParCode),
    Item(1, "Info8", "Info").Runs(&Info8Click, InfoClsCode),
};

} // namespace

std::span<const MenuRow> ClusterMenuRows() {
    return Rows;
}

} // namespace vanzo
