// The Draw menu (hidden in the large editions).
#include "draw/draw_codes.h"
#include "mainwindow/menus/draw_menu_handlers.h"
#include "mainwindow/menus/main_menus.h"

namespace vanzo {

namespace {

// DrawMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow DrawMenuTable[] = {
    Item(1, "Draw1", "Network")
        .Key("Ctrl+G")
        .Runs(&Draw1Click, DrawCode)
        .When(&DrawWindowConnected),
    Item(1, "DrawPartition1", "Network + First Partition")
        .Key("Ctrl+P")
        .Runs(&DrawPartition1Click, DrawCode)
        .When(&DrawWindowConnected),
    Item(1, "DrawVector1", "Network + First Vector")
        .Key("Ctrl+U")
        .Runs(&DrawVector1Click, DrawCode)
        .When(&DrawWindowConnected),
    Item(1, "DrawVectors1", "Network + First Vector + Second Vector")
        .Runs(&DrawVectors1Click, DrawCode)
        .When(&DrawWindowConnected),
    Item(1, "DrawVectorPartition1", "Network + First Partition + First Vector")
        .Key("Ctrl+Q")
        .Runs(&DrawVectorPartition1Click, DrawCode)
        .When(&DrawWindowConnected),
    Item(1, "DrawPartitionVectors1", "Network + First Partition + First Vector + Second Vector")
        .Runs(&DrawPartitionVectors1Click, DrawCode)
        .When(&DrawWindowConnected),
    Item(1, "DrawSelectAll1", "Network + Create Null Partition")
        .Key("Ctrl+A")
        .Runs(&DrawSelectAll1Click, DrawCode)
        .When(&DrawWindowConnected),
};

} // namespace

std::span<const MenuRow> DrawMenuRows() {
    return DrawMenuTable;
}

} // namespace vanzo
