// The Networks menu: the first network with the second.
#include "analysis/partition_indices.h"
#include "mainwindow/menus/fragment_menu_handlers.h"
#include "mainwindow/menus/indices_menu_handlers.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/product_menu_handlers.h"
#include "mainwindow/menus/shrink_menu_handlers.h"
#include "mainwindow/menus/two_networks_menu_handlers.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "partitionops/fragment_search.h"
#include "temporal/network_products.h"
#include "transform/shrink_coordinates.h"
#include "transform/two_networks.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "Fuse1", "Union of Lines").Runs(&Fuse1Click, FuseCode),
    Item(1, "Add1", "Union of Vertices").Runs(&Add1Click, UnionOfVerticesCode),
    Item(1, "CrossIntersection1", "Cross-Intersection"),
    Item(2, "Add5", "Add").Tag(1).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(2, "Subtract3", "Subtract").Tag(2).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(2, "Multiply2", "Multiply").Tag(3).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(2, "Divide2", "Divide").Tag(4).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(2, "Min7", "Min").Tag(5).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(2, "MAx8", "Max").Tag(6).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(2, "First1", "First").Tag(7).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(2, "Second1", "Second").Tag(8).Runs(&CrossIntersectionClick, CrossIntersectCode),
    Item(1, "IntersectionofMultipleRelationsNetworks1",
         "Intersection of Multiple Relations Networks"),
    Item(2, "Add6", "Add").Tag(1).Runs(&RelationIntersectionClick, IntersectCode),
    Item(2, "Subtract4", "Subtract").Tag(2).Runs(&RelationIntersectionClick, IntersectCode),
    Item(2, "Multiply3", "Multiply").Tag(3).Runs(&RelationIntersectionClick, IntersectCode),
    Item(2, "Divide3", "Divide").Tag(4).Runs(&RelationIntersectionClick, IntersectCode),
    Item(2, "Min8", "Min").Tag(5).Runs(&RelationIntersectionClick, IntersectCode),
    Item(2, "Max9", "Max").Tag(6).Runs(&RelationIntersectionClick, IntersectCode),
    Item(2, "First2", "First").Tag(7).Runs(&RelationIntersectionClick, IntersectCode),
    Item(2, "Second2", "Second").Tag(8).Runs(&RelationIntersectionClick, IntersectCode),
    Item(1, "CrossDifference1", "Cross-Difference")
        .Runs(&CrossDifference1Click, CrossDifferenceCode),
    Item(1, "Difference1", "Difference of Multiple Relations Networks")
        .Runs(&Difference1Click, DifferenceCode),
    Item(1, "Labeledfragment1", "Fragment (First in Second)")
        .Runs(&Labeledfragment1Click, FragmentIndCode)
        .When(&OptionsConnected),
    Item(1, "MatchVertexLabels1", "Match Vertex Labels")
        .Shown(HideInLarge)
        .Runs(&MatchVertexLabels1Click, MatchVertexLabelsCode),
    Item(1, "ShrinkCooordinatesFirsttoSecond1", "Shrink Cooordinates (First to Second)")
        .Shown(HideInLarge),
    Item(2, "Partition4", "Partition").Runs(&Partition4Click, ShrinkCoordinatesByPartitionCode),
    Item(2, "Hierarchy5", "Hierarchy").Runs(&Hierarchy5Click, ShrinkCoordinatesByHierarchyCode),
    Item(1, "MultiplyFirstSecond1", "Multiply Networks")
        .Runs(&MultiplyFirstSecond1Click, MultiplyNetworksCode),
    Item(1, "MultiplyNetworksDiagonalOnly1", "Multiply Networks - Get Loops only")
        .Runs(&MultiplyNetworksDiagonalOnly1Click, MultiplyLoopsCode),
    Item(1, "NetworkShrink1", "Extended Network")
        .Shown(HideAlways)
        .Runs(&NetworkShrink1Click, ExtendedNetworkCode),
};

} // namespace

std::span<const MenuRow> NetworksMenuRows() {
    return Rows;
}

} // namespace vanzo
