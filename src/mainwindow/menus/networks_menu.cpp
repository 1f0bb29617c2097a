// The Networks menu: the first network with the second.
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_handlers.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "Fuse1", "Union of Lines"),
    Item(1, "Add1", "Union of Vertices"),
    Item(1, "CrossIntersection1", "Cross-Intersection"),
    Item(2, "Add5", "Add"),
    Item(2, "Subtract3", "Subtract"),
    Item(2, "Multiply2", "Multiply"),
    Item(2, "Divide2", "Divide"),
    Item(2, "Min7", "Min"),
    Item(2, "MAx8", "Max"),
    Item(2, "First1", "First"),
    Item(2, "Second1", "Second"),
    Item(1, "IntersectionofMultipleRelationsNetworks1",
         "Intersection of Multiple Relations Networks"),
    Item(2, "Add6", "Add"),
    Item(2, "Subtract4", "Subtract"),
    Item(2, "Multiply3", "Multiply"),
    Item(2, "Divide3", "Divide"),
    Item(2, "Min8", "Min"),
    Item(2, "Max9", "Max"),
    Item(2, "First2", "First"),
    Item(2, "Second2", "Second"),
    Item(1, "CrossDifference1", "Cross-Difference"),
    Item(1, "Difference1", "Difference of Multiple Relations Networks"),
    Item(1, "Labeledfragment1", "Fragment (First in Second)"),
    Item(1, "MatchVertexLabels1", "Match Vertex Labels").Shown(HideInLarge),
    Item(1, "ShrinkCooordinatesFirsttoSecond1", "Shrink Cooordinates (First to Second)")
        .Shown(HideInLarge),
    Item(2, "Partition4", "Partition"),
    Item(2, "Hierarchy5", "Hierarchy"),
    Item(1, "MultiplyFirstSecond1", "Multiply Networks"),
    Item(1, "MultiplyNetworksDiagonalOnly1", "Multiply Networks - Get Loops only"),
    Item(1, "NetworkShrink1", "Extended Network").Shown(HideAlways),
};

} // namespace

std::span<const MenuRow> NetworksMenuRows() {
    return Rows;
}

} // namespace vanzo
