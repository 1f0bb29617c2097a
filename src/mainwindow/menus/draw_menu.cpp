// The Draw menu (hidden in the large editions).
#include "mainwindow/menus/draw_menu_commands.h"
#include "mainwindow/menus/main_menus.h"

namespace vanzo {

namespace {

// DrawMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow DrawMenuTable[] = {
    Item(1, "Draw1", "Network")
        .Key("Ctrl+G")
        .Runs(DrawItem<DrawnObjects::Network, SecondVectorSource::None>)
        .When(&DrawWindowConnected),
    Item(1, "DrawPartition1", "Network + First Partition")
        .Key("Ctrl+P")
        .Runs(DrawItem<DrawnObjects::Partition, SecondVectorSource::None>)
        .When(&DrawWindowConnected),
    Item(1, "DrawVector1", "Network + First Vector")
        .Key("Ctrl+U")
        .Runs(DrawItem<DrawnObjects::Vectors, SecondVectorSource::None>)
        .When(&DrawWindowConnected),
    Item(1, "DrawVectors1", "Network + First Vector + Second Vector")
        .Runs(DrawItem<DrawnObjects::Vectors, SecondVectorSource::Selector>)
        .When(&DrawWindowConnected),
    Item(1, "DrawVectorPartition1", "Network + First Partition + First Vector")
        .Key("Ctrl+Q")
        .Runs(DrawItem<DrawnObjects::PartitionAndVectors, SecondVectorSource::None>)
        .When(&DrawWindowConnected),
    Item(1, "DrawPartitionVectors1", "Network + First Partition + First Vector + Second Vector")
        .Runs(DrawItem<DrawnObjects::PartitionAndVectors, SecondVectorSource::Selector>)
        .When(&DrawWindowConnected),
    Item(1, "DrawSelectAll1", "Network + Create Null Partition")
        .Key("Ctrl+A")
        .Runs(DrawItem<DrawnObjects::NullPartition, SecondVectorSource::None, false>)
        .When(&DrawWindowConnected),
};

} // namespace

// The span refers to a constexpr table at namespace scope, so it stays valid for the whole run and
// the caller copies no rows. The rows differ in the template arguments of DrawItem: the drawn
// objects, the source of the second vector and whether the window is shown before the checks. The
// last row passes false for that third argument, so creating the null partition does not bring the
// window up ahead of its checks. A new row needs its combination instantiated beside SetsDrawView,
// or the program does not link.
std::span<const MenuRow> DrawMenuRows() {
    return DrawMenuTable;
}

} // namespace vanzo
