// The Networks menu: the first network with the second.
#include "analysis/partition_index_commands.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/fragment_menu_handlers.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/product_menu_commands.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "partitionops/fragment_search.h"
#include "transform/shrink_coordinates_commands.h"
#include "transform/two_networks_commands.h"

namespace vanzo {

namespace {

// Binds the commands that combine a first and a second network to their menu lines. The constants
// before the table settle how a command gets its values: AsksAll leaves them to the user, Fixed
// has the item supply one. The table then lists the lines in menu order, and the leading number of
// a row is its depth, so a row of depth 2 belongs to the nearest row of depth 1 above it.
// NetworksMenuRows hands the finished table out; nothing here runs a command itself.
constexpr MenuCommand UnionOfLines = AsksAll(UnionOfLinesCommand);
constexpr MenuCommand UnionOfVertices = AsksAll(UnionOfVerticesCommand);
// The items of a submenu each give their combination of values, 1 Add .. 8 Second.
constexpr MenuCommand CrossIntersections[] = {
    Fixed(CrossIntersectionCommand, 1), Fixed(CrossIntersectionCommand, 2),
    Fixed(CrossIntersectionCommand, 3), Fixed(CrossIntersectionCommand, 4),
    Fixed(CrossIntersectionCommand, 5), Fixed(CrossIntersectionCommand, 6),
    Fixed(CrossIntersectionCommand, 7), Fixed(CrossIntersectionCommand, 8)};
// The index is one less than the value it fixes: entry 3, used by the Divide row, runs the command
// with 4. Reordering the entries would change what the rows do and still compile.
constexpr MenuCommand RelationIntersections[] = {
    Fixed(RelationIntersectionCommand, 1), Fixed(RelationIntersectionCommand, 2),
    Fixed(RelationIntersectionCommand, 3), Fixed(RelationIntersectionCommand, 4),
    Fixed(RelationIntersectionCommand, 5), Fixed(RelationIntersectionCommand, 6),
    Fixed(RelationIntersectionCommand, 7), Fixed(RelationIntersectionCommand, 8)};
// Has a command of its own, whereas the intersections share one command and tell their variants
// apart by the fixed value.
constexpr MenuCommand CrossDifferenceItem = AsksAll(CrossDifferenceCommand);
constexpr MenuCommand RelationDifferenceItem = AsksAll(RelationDifferenceCommand);
constexpr MenuCommand ExtendedNetworkItem = AsksAll(ExtendedNetworkCommand);
// This item and the one by hierarchy hang under one parent row, which has no command and carries
// the HideInLarge mark for the pair.
constexpr MenuCommand ShrinkCoordinatesByPartition = AsksAll(ShrinkCoordinatesByPartitionCommand);
constexpr MenuCommand ShrinkCoordinatesByHierarchy = AsksAll(ShrinkCoordinatesByHierarchyCommand);
constexpr MenuCommand MatchVertexLabelsItem = AsksAll(MatchVertexLabelsCommand);

// NetworksMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow NetworksMenuTable[] = {
    Item(1, "Fuse1", "Union of Lines").Runs(UnionOfLines),
    Item(1, "Add1", "Union of Vertices").Runs(UnionOfVertices),
    Item(1, "CrossIntersection1", "Cross-Intersection"),
    Item(2, "Add5", "Add").Runs(CrossIntersections[0]),
    Item(2, "Subtract3", "Subtract").Runs(CrossIntersections[1]),
    Item(2, "Multiply2", "Multiply").Runs(CrossIntersections[2]),
    Item(2, "Divide2", "Divide").Runs(CrossIntersections[3]),
    Item(2, "Min7", "Min").Runs(CrossIntersections[4]),
    Item(2, "MAx8", "Max").Runs(CrossIntersections[5]),
    Item(2, "First1", "First").Runs(CrossIntersections[6]),
    Item(2, "Second1", "Second").Runs(CrossIntersections[7]),
    Item(1, "IntersectionofMultipleRelationsNetworks1",
         "Intersection of Multiple Relations Networks"),
    Item(2, "Add6", "Add").Runs(RelationIntersections[0]),
    Item(2, "Subtract4", "Subtract").Runs(RelationIntersections[1]),
    Item(2, "Multiply3", "Multiply").Runs(RelationIntersections[2]),
    Item(2, "Divide3", "Divide").Runs(RelationIntersections[3]),
    Item(2, "Min8", "Min").Runs(RelationIntersections[4]),
    Item(2, "Max9", "Max").Runs(RelationIntersections[5]),
    Item(2, "First2", "First").Runs(RelationIntersections[6]),
    Item(2, "Second2", "Second").Runs(RelationIntersections[7]),
    Item(1, "CrossDifference1", "Cross-Difference").Runs(CrossDifferenceItem),
    Item(1, "Difference1", "Difference of Multiple Relations Networks")
        .Runs(RelationDifferenceItem),
    Item(1, "Labeledfragment1", "Fragment (First in Second)")
        .Runs(&Labeledfragment1Click, FragmentIndCode)
        .When(&OptionsConnected),
    Item(1, "MatchVertexLabels1", "Match Vertex Labels")
        .Shown(HideInLarge)
        .Runs(MatchVertexLabelsItem),
    Item(1, "ShrinkCooordinatesFirsttoSecond1", "Shrink Cooordinates (First to Second)")
        .Shown(HideInLarge),
    Item(2, "Partition4", "Partition").Runs(ShrinkCoordinatesByPartition),
    Item(2, "Hierarchy5", "Hierarchy").Runs(ShrinkCoordinatesByHierarchy),
    Item(1, "MultiplyFirstSecond1", "Multiply Networks").Runs(product_items::MultiplyNetworks),
    Item(1, "MultiplyNetworksDiagonalOnly1", "Multiply Networks - Get Loops only")
        .Runs(product_items::MultiplyLoops),
    Item(1, "NetworkShrink1", "Extended Network").Shown(HideAlways).Runs(ExtendedNetworkItem),
};

} // namespace

// The table is a constant at namespace scope, so the returned view stays valid for the whole run
// of the program and copying it copies no rows.
std::span<const MenuRow> NetworksMenuRows() {
    // The span takes its length from the array, so a row added to the table needs no count changed
    // here.
    return NetworksMenuTable;
}

} // namespace vanzo
