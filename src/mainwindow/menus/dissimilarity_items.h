// The menu items of Operations > Network + Cluster > Dissimilarity* >
// Network based (analysis/dissimilarity_commands.h): each item fixes its
// measure and direction, which becomes the direction mode first; d5 and d6
// ask p before anything is checked, the others run with p = 1. Among all
// linked Vertices only picks the lines' twin (DISSIMLINE): it needs vertex
// records and asks whether to make a new network, except for d5 and d6,
// which always make one. Otherwise the cluster's vertices (DISS) give a new
// network, which hierarchical clustering takes at once.
#pragma once

#include "analysis/dissimilarity_commands.h"
#include "core/model/degree_counts.h"
#include "mainwindow/menus/clustering_menu_handlers.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/dissimilarity_menu_handlers.h"

namespace vanzo::dissimilarity_items {

constexpr MenuCommand ByMeasure(const CommandDefinition& d, std::span<const Need> needs,
                                int measure, int direction) {
    const MenuCommand c = measure == MeasureD5 || measure == MeasureD6
                              ? AskingBeforeNeeds({.definition = &d,
                                                   .asked = 1,
                                                   .fixed = {static_cast<double>(measure),
                                                             static_cast<double>(direction)},
                                                   .fixedCount = 2})
                              : Fixed(d, 1, measure, direction);
    return SettingDirection(WithOwnNeeds(c, needs), direction);
}

template <int Measure, int Direction>
inline constexpr MenuCommand ByLines = [] {
    const MenuCommand c = ByMeasure(LineDissimilarityCommand, dissimilarity_params::MenuLineNeeds,
                                    Measure, Direction);
    return Measure == MeasureD5 || Measure == MeasureD6 ? MakingNewNetwork(c) : c;
}();

template <int Measure, int Direction>
const MenuCommand& ByLinesWhenLinkedOnly(TForm1& f, const MenuCommand& given) {
    return AmongLinkedVerticesOnly(f) ? ByLines<Measure, Direction> : given;
}

template <int Measure, int Direction = AllMode>
inline constexpr MenuCommand NetworkBased =
    PicksItemFirst(GoesOnWith(ByMeasure(NetworkDissimilarityCommand,
                                        dissimilarity_params::MenuClusterNeeds, Measure, Direction),
                              &HierarchicalClusteringCommand),
                   &ByLinesWhenLinkedOnly<Measure, Direction>);

} // namespace vanzo::dissimilarity_items
