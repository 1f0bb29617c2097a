// The definitions of the transformations of the current network that ask
// nothing but whether the result is a new network: Network > Create New
// Network > Transform > Transpose 1-Mode, Edges->Arcs, Remove > all Edges,
// all Arcs, Triangle > Lower, Upper, Arcs->Edges > All, Bidirected only and
// Bidirected Arcs -> Arc, and the TRAN, ETOA, ATOE, REMEDG, REMARC, REMLOWER,
// REMUPPER, BATOESUM, BATOEMIN, BATOEMAX, BATOAMIN and BATOAMAX macro rows
// (in place or new).
#pragma once

#include "core/frame/command_definition.h"
#include "transform/bidirected_arcs.h"
#include "transform/edges_and_arcs.h"
#include "transform/remove_lines.h"
#include "transform/transpose.h"

namespace vanzo {

// values: 1 for a new network, 0 to change the current one.
bool RunTranspose(CommandRun& r, std::span<const double> values);
bool RunEdgesToArcs(CommandRun& r, std::span<const double> values);
bool RunArcsToEdges(CommandRun& r, std::span<const double> values);
bool RunRemoveEdges(CommandRun& r, std::span<const double> values);
bool RunRemoveArcs(CommandRun& r, std::span<const double> values);
bool RunRemoveLower(CommandRun& r, std::span<const double> values);
bool RunRemoveUpper(CommandRun& r, std::span<const double> values);
// Each pair of opposite arcs becomes an edge valued by the sum, the minimum
// or the maximum, or the arc of the smaller or the larger value stays.
bool RunBidirectedToEdgesSum(CommandRun& r, std::span<const double> values);
bool RunBidirectedToEdgesMin(CommandRun& r, std::span<const double> values);
bool RunBidirectedToEdgesMax(CommandRun& r, std::span<const double> values);
bool RunBidirectedToArcMin(CommandRun& r, std::span<const double> values);
bool RunBidirectedToArcMax(CommandRun& r, std::span<const double> values);

// values: the threshold (or the lower and upper limits), then 1 for a new
// network.
bool RunRemoveLowerThan(CommandRun& r, std::span<const double> values);
bool RunRemoveHigherThan(CommandRun& r, std::span<const double> values);
bool RunRemoveWithinInterval(CommandRun& r, std::span<const double> values);

bool HasOneModeNetwork(const Session& s);
// The threshold of the lines with value as kept for the next dialog.
std::string ThresholdText(const Session& s, double x);

namespace transform_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// The menu's Transpose 1-Mode leaves a two-mode network to Transpose 2-Mode.
inline constexpr Need OneModeNetwork{&HasOneModeNetwork,
                                     "Selected network is not a 1-Mode network."};

constexpr CommandDefinition InPlace(CommandCode code,
                                    bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedEveryTime};
}

// Bidirected Arcs -> Arc asks only above the Limit for Large Network.
constexpr CommandDefinition InPlaceWhenSmall(CommandCode code,
                                             bool (*run)(CommandRun&, std::span<const double>)) {
    CommandDefinition d = InPlace(code, run);
    d.newNetwork = NewNetworkChoice::AskedWhenLarge;
    return d;
}

// Remove > Lines with Value: lower than and higher than keep one threshold;
// the interval's limits are proposed as 0 each time.
inline constexpr CommandParam Threshold{.kind = ParamKind::Real,
                                        .prompt = "Input threshold value:",
                                        .ranged = false,
                                        .lineArg = 1,
                                        .kept = "r:LineValueThreshold",
                                        .proposedDecimals = 6,
                                        .runsTyped = true,
                                        .keptText = &ThresholdText};
inline constexpr CommandParam ThresholdParams[] = {Threshold};
inline constexpr CommandParam IntervalParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "Lower Limit",
     .ranged = false,
     .refusal = "Input Lower Limit.",
     .lineArg = 1,
     .proposedDecimals = 6},
    {.kind = ParamKind::Real,
     .prompt = "Upper Limit",
     .ranged = false,
     .refusal = "Input Upper Limit (larger or equal to Lower Limit).",
     .lineArg = 2,
     .proposedDecimals = 6,
     .notBelow = 0},
};

constexpr CommandDefinition ByValue(CommandCode code, std::string_view caption,
                                    bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net kreal",
            .needs = NetworkNeeds,
            .caption = caption,
            .params = ThresholdParams,
            .run = run,
            .result = CommandResult::Network,
            .dialog = CommandDialog::OneRealNumber,
            .newNetwork = NewNetworkChoice::AskedEveryTime};
}

} // namespace transform_params

inline constexpr CommandDefinition TransposeCommand =
    transform_params::InPlace(TransposeCode, &RunTranspose);
inline constexpr CommandDefinition EdgesToArcsCommand =
    transform_params::InPlace(EdgesToArcsCode, &RunEdgesToArcs);
inline constexpr CommandDefinition ArcsToEdgesCommand =
    transform_params::InPlace(ArcsToEdgesCode, &RunArcsToEdges);
inline constexpr CommandDefinition RemoveEdgesCommand =
    transform_params::InPlace(RemoveEdgesCode, &RunRemoveEdges);
inline constexpr CommandDefinition RemoveArcsCommand =
    transform_params::InPlace(RemoveArcsCode, &RunRemoveArcs);
inline constexpr CommandDefinition RemoveLowerCommand =
    transform_params::InPlace(RemoveLowerCode, &RunRemoveLower);
inline constexpr CommandDefinition RemoveUpperCommand =
    transform_params::InPlace(RemoveUpperCode, &RunRemoveUpper);
inline constexpr CommandDefinition BidirectedToEdgesSumCommand =
    transform_params::InPlace(BidirectedToEdgesSumCode, &RunBidirectedToEdgesSum);
inline constexpr CommandDefinition BidirectedToEdgesMinCommand =
    transform_params::InPlace(BidirectedToEdgesMinCode, &RunBidirectedToEdgesMin);
inline constexpr CommandDefinition BidirectedToEdgesMaxCommand =
    transform_params::InPlace(BidirectedToEdgesMaxCode, &RunBidirectedToEdgesMax);
inline constexpr CommandDefinition BidirectedToArcMinCommand =
    transform_params::InPlaceWhenSmall(BidirectedToArcMinCode, &RunBidirectedToArcMin);
inline constexpr CommandDefinition BidirectedToArcMaxCommand =
    transform_params::InPlaceWhenSmall(BidirectedToArcMaxCode, &RunBidirectedToArcMax);

// The twin a longer code word names by its rule word (characters 6 to 8:
// BATOESUM..., BATOAMAX...); nullptr for a word that names none (BATOA has
// no sum).
const CommandDefinition* BidirectedToEdgesByRuleWord(std::string_view code);
const CommandDefinition* BidirectedToArcByRuleWord(std::string_view code);

inline constexpr CommandDefinition RemoveLowerThanCommand = transform_params::ByValue(
    RemoveLowerThanCode, "Remove lines with low values", &RunRemoveLowerThan);
inline constexpr CommandDefinition RemoveHigherThanCommand = transform_params::ByValue(
    RemoveHigherThanCode, "Remove lines with high values", &RunRemoveHigherThan);
inline constexpr CommandDefinition RemoveWithinIntervalCommand{
    .code = RemoveWithinIntervalCode,
    .grammar = "net kreal kreal",
    .needs = transform_params::NetworkNeeds,
    .caption = "Remove Interval of Lines",
    .params = transform_params::IntervalParams,
    .run = &RunRemoveWithinInterval,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedEveryTime};

} // namespace vanzo
