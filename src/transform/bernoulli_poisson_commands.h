// The definitions of Network > Create Random Network > Bernoulli/Poisson
// and of the ERDREN macro row. The items fix the kind (a
// BernoulliPoissonKind, the line's number) and ask the number of vertices, the average
// degree and, for the kinds of two sets, the first set's size in one dialog;
// the degree and the size are kept after a network was made. A macro line
// runs with its values, the generator refusing a degree it cannot give;
// while a macro is played it asks the dialog again, proposing them.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/bernoulli_poisson.h"

namespace vanzo {

// values: n, d, the first set's size, the kind.
bool RunBernoulliPoisson(CommandRun& r, std::span<const double> values);
// values: n, d, the kind, the first set's size (the kinds of one set).
bool RunBernoulliPoissonOneSet(CommandRun& r, std::span<const double> values);
// The dialog of the asked values: n and d, and the first set's size when it
// is asked too; a played line's values are all four, in RunBernoulliPoisson's
// order.
bool AskBernoulliPoissonValues(Session& s, std::span<double> values, bool replayed);

namespace bernoulli_poisson_params {

inline constexpr CommandParam VertexCount{.kind = ParamKind::Whole,
                                          .prompt = "Number of Vertices",
                                          .ranged = false,
                                          .lineArg = 0,
                                          .proposed = 1000};
inline constexpr CommandParam Degree{.kind = ParamKind::Real,
                                     .prompt = "Average Degree of Vertices",
                                     .ranged = false,
                                     .lineArg = 1,
                                     .kept = "r:BernoulliPoissonDegree",
                                     .keptDecimals = 6,
                                     .runsTyped = true};
inline constexpr CommandParam FirstSetSize{.kind = ParamKind::Whole,
                                           .prompt = "Number of Vertices in the First Mode",
                                           .ranged = false,
                                           .lineArg = 3,
                                           .kept = "r:BernoulliPoissonFirstMode"};
inline constexpr CommandParam Kind{.kind = ParamKind::Whole, .ranged = false, .lineArg = 2};

inline constexpr CommandParam TwoSetsParams[] = {VertexCount, Degree, FirstSetSize, Kind};
inline constexpr CommandParam OneSetParams[] = {VertexCount, Degree, Kind, FirstSetSize};

} // namespace bernoulli_poisson_params

inline constexpr CommandDefinition BernoulliPoissonNetworkCommand{
    .code = BernoulliPoissonCode,
    .grammar = "int real byte int",
    .caption = "Bernoulli/Poisson Random Network",
    .params = bernoulli_poisson_params::TwoSetsParams,
    .run = &RunBernoulliPoisson,
    .result = CommandResult::NewNetworkAndPartition,
    .asksWhenPlayed = true,
    .asks = &AskBernoulliPoissonValues,
    .keptWhenRun = true};
// The items of the kinds of one set: the first set's size is not asked (the
// line logs the kept one). A twin of the same code, not a macro row of its
// own.
inline constexpr CommandDefinition BernoulliPoissonOneSetCommand{
    .code = BernoulliPoissonCode,
    .grammar = "int real byte int",
    .caption = "Bernoulli/Poisson Random Network",
    .params = bernoulli_poisson_params::OneSetParams,
    .run = &RunBernoulliPoissonOneSet,
    .result = CommandResult::NewNetwork,
    .asks = &AskBernoulliPoissonValues,
    .keptWhenRun = true};

} // namespace vanzo
