// The Cluster menu.
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_handlers.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "CreateEmptyCluster1", "Create Empty Cluster")
        .Runs(&CreateEmptyCluster1Click, {'S', "EMPTYCLS"}),
    Item(1, "CreateCompleteCluster1", "Create Complete Cluster")
        .Runs(&CreateCompleteCluster1Click, {'S', "COMCLS"}),
    Item(1, "CreateRandomCluster1", "Create Random Cluster")
        .Runs(&CreateRandomCluster1Click, {'S', "RANDOMCLS"})
        .Tag(10)
        .Hint("100"),
    Item(1, "MakePartition1", "Make Partition").Runs(&MakePartition1Click, {'C', "MPAR"}),
    Item(1, "Info8", "Info").Runs(&Info8Click, {'S', "INFOCLS"}),
};

} // namespace

std::span<const MenuRow> ClusterMenuRows() {
    return Rows;
}

} // namespace vanzo
