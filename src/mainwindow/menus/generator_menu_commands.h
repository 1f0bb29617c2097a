// The menu commands of the generators with a definition: Network > Create
// New Network > Empty Network and Complete Network, Create Random Network >
// Small World, Total No. of Arcs, Vertices Output Degree and Extended Model
// (the last three's items run the
// multiple-lines twin, whose question picks the simple one), and the
// Bernoulli/Poisson items, each fixing its kind (the kinds of one set run
// the twin that does not ask the first set's size).
#pragma once

#include "mainwindow/menus/defined_command.h"
#include "transform/bernoulli_poisson_commands.h"
#include "transform/generator_commands.h"
#include "transform/scale_free_commands.h"

namespace vanzo::generator_items {

inline constexpr MenuCommand EmptyNetwork = AsksAll(CreateEmptyNetworkCommand);
inline constexpr MenuCommand CompleteDirected = AsksAll(CompleteDirectedNetworkCommand);
inline constexpr MenuCommand CompleteUndirected = AsksAll(CompleteUndirectedNetworkCommand);
inline constexpr MenuCommand FixedArcs = AsksAll(FixedArcsCommand);
inline constexpr MenuCommand FixedOutDegree = AsksAll(FixedOutDegreeCommand);
inline constexpr MenuCommand ExtendedModel = AsksAll(ExtendedModelCommand);
inline constexpr MenuCommand SmallWorld = AsksAll(SmallWorldNetworkCommand);

constexpr MenuCommand BernoulliPoisson(BernoulliPoissonKind kind) {
    const double number = BernoulliPoissonNumber(kind);
    return HasTwoSets(kind) ? AsksThenFixed(BernoulliPoissonNetworkCommand, 3, number)
                            : AsksThenFixed(BernoulliPoissonOneSetCommand, 2, number);
}
inline constexpr MenuCommand BernoulliPoissonUndirected =
    BernoulliPoisson(BernoulliPoissonKind::Undirected);
inline constexpr MenuCommand BernoulliPoissonDirected =
    BernoulliPoisson(BernoulliPoissonKind::Directed);
inline constexpr MenuCommand BernoulliPoissonAcyclic =
    BernoulliPoisson(BernoulliPoissonKind::Acyclic);
inline constexpr MenuCommand BernoulliPoissonBipartiteUndirected =
    BernoulliPoisson(BernoulliPoissonKind::BipartiteUndirected);
inline constexpr MenuCommand BernoulliPoissonBipartiteDirected =
    BernoulliPoisson(BernoulliPoissonKind::BipartiteDirected);
inline constexpr MenuCommand BernoulliPoissonAcyclicBipartite =
    BernoulliPoisson(BernoulliPoissonKind::AcyclicBipartite);
inline constexpr MenuCommand BernoulliPoissonTwoMode =
    BernoulliPoisson(BernoulliPoissonKind::TwoMode);
inline constexpr MenuCommand ScaleFreeDirected = AsksAll(ScaleFreeDirectedCommand);
inline constexpr MenuCommand ScaleFreeUndirected = AsksAll(ScaleFreeUndirectedCommand);
inline constexpr MenuCommand ScaleFreeAcyclic = AsksAll(ScaleFreeAcyclicCommand);

} // namespace vanzo::generator_items
