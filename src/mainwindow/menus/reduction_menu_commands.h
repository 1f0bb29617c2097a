// The menu items of Network > Create New Network > Transform > Reduction >
// Degree and of Hierarchy > Make Network. Each Degree item gives its
// direction and proposes its own minimum; with Vertices in Cluster only
// checked it runs its twin among the current cluster's vertices. Make
// Network's questions pick the network of the tree alone, with the units,
// or with the units labelled from the current network.
#pragma once

#include "mainwindow/menus/defined_command.h"
#include "transform/hierarchy_reduction_commands.h"
#include "transform/reduction_commands.h"

namespace vanzo::reduction_items {

// The twin among the cluster's vertices of the same direction, when
// Vertices in Cluster only is checked.
const MenuCommand& InClusterPicked(TForm1& f, const MenuCommand& given);
// Asks "Export also units not only clusters?" and, with a network,
// "Use labels of vertices from network?".
const MenuCommand& HierarchyNetworkPicked(TForm1& f, const MenuCommand& given);

constexpr MenuCommand DegreeItem(const CommandDefinition& d, double direction,
                                 std::string_view kept) {
    return {.definition = &d,
            .asked = 2,
            .fixed = {direction},
            .fixedCount = 1,
            .caption = "Minimum degree of vertices",
            .keptFirst = kept};
}

inline constexpr MenuCommand InClusterItems[] = {
    DegreeItem(DegreeReductionInClusterCommand, 0, "r:DegreeReductionInput"),
    DegreeItem(DegreeReductionInClusterCommand, 1, "r:DegreeReductionOutput"),
    DegreeItem(DegreeReductionInClusterCommand, 2, "r:DegreeReductionAll")};
inline constexpr MenuCommand Input =
    PicksItem(DegreeItem(DegreeReductionCommand, 0, "r:DegreeReductionInput"), &InClusterPicked);
inline constexpr MenuCommand Output =
    PicksItem(DegreeItem(DegreeReductionCommand, 1, "r:DegreeReductionOutput"), &InClusterPicked);
inline constexpr MenuCommand All =
    PicksItem(DegreeItem(DegreeReductionCommand, 2, "r:DegreeReductionAll"), &InClusterPicked);

// The needs of vertex records is the menu's: a line does nothing in the
// large editions.
inline constexpr Need RecordsNeeds[] = {{&HasVertexRecords, ""}};
inline constexpr MenuCommand TreeOnly = Fixed(HierarchyNetworkCommand, 0);
inline constexpr MenuCommand WithUnits = Fixed(HierarchyNetworkCommand, 1);
inline constexpr MenuCommand WithLabelledUnits = Fixed(HierarchyNetworkLabelsCommand, 1);
inline constexpr MenuCommand MakeNetwork = PicksItem(
    MenuCommand{.definition = &HierarchyNetworkCommand, .menuNeeds = RecordsNeeds, .asked = 0},
    &HierarchyNetworkPicked);

} // namespace vanzo::reduction_items
