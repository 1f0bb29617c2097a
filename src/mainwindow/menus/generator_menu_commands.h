// The menu commands of the generators with a definition: Network > Create
// New Network > Empty Network and Complete Network, Create Random Network >
// Small World, Total No. of Arcs, Vertices Output Degree and Extended Model
// (the last three's items run the
// multiple-lines twin, whose question picks the simple one).
#pragma once

#include "mainwindow/menus/defined_command.h"
#include "transform/generator_commands.h"

namespace vanzo::generator_items {

inline constexpr MenuCommand EmptyNetwork = AsksAll(CreateEmptyNetworkCommand);
inline constexpr MenuCommand CompleteDirected = AsksAll(CompleteDirectedNetworkCommand);
inline constexpr MenuCommand CompleteUndirected = AsksAll(CompleteUndirectedNetworkCommand);
inline constexpr MenuCommand FixedArcs = AsksAll(FixedArcsCommand);
inline constexpr MenuCommand FixedOutDegree = AsksAll(FixedOutDegreeCommand);
inline constexpr MenuCommand ExtendedModel = AsksAll(ExtendedModelCommand);
inline constexpr MenuCommand SmallWorld = AsksAll(SmallWorldNetworkCommand);

} // namespace vanzo::generator_items
