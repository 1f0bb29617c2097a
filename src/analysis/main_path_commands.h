// The definitions of the main-path searches that ask at most a tolerance:
// Network > Acyclic Network > Create (Sub)Network > Main Paths > Local
// Search > Forward, Backward, Through Vertices in Cluster and Global Search >
// Standard, Through Vertices in Cluster, and the LOCALMAINPATHF,
// LOCALMAINPATHB, LOCALPATHCLUSTER, GLOBALMAINPATH and GLOBALPATHCLUSTER
// macro rows. Each needs a network with lines (a GLOBALMAINPATH line runs
// without); the marking of the input network is the check mark of "Mark
// Main Paths as Multirelational Network" on the menu, the line's last
// number on a macro line.
#pragma once

#include "analysis/critical_path.h"
#include "analysis/main_paths.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the tolerance (not for the global search), then the marking (1 or 0).
bool RunForwardLocalMainPath(CommandRun& r, std::span<const double> values);
bool RunBackwardLocalMainPath(CommandRun& r, std::span<const double> values);
bool RunLocalMainPathThroughCluster(CommandRun& r, std::span<const double> values);
bool RunGlobalMainPathThroughCluster(CommandRun& r, std::span<const double> values);
// values: the marking. False, without a word, when the network is not acyclic.
bool RunGlobalMainPath(CommandRun& r, std::span<const double> values);
// The key-route searches: the ranks in brackets (the local search's text, the
// global search's selection); values: the tolerance (local only), then the
// marking. A refused search warns why.
bool RunKeyRouteLocalMainPath(CommandRun& r, std::span<const double> values);
bool RunKeyRouteGlobalMainPath(CommandRun& r, std::span<const double> values);

bool HasNetworkWithLinesAndCluster(const Session& s);

namespace main_path_params {

// The menu items end without a word on a network without lines; a macro
// line says why it stops.
inline constexpr Need LinesNeeds[] = {{&HasNonEmptyNetwork, "", "Non-empty Network needed."}};
inline constexpr Need ClusterNeeds[] = {
    {&HasNetworkWithLinesAndCluster,
     "Network and Cluster containing interesting vertices needed."}};

// Kept with 5 decimals for the next dialog (the settings file does not keep
// it); the search gets the value as typed.
constexpr CommandParam Tolerance(std::size_t arg) {
    return {.kind = ParamKind::Real,
            .prompt = "Tolerance [0.00..1.00]",
            .low = 0,
            .high = 1,
            .refusal = "Tolerance must be a real number between 0 and 1",
            .lineArg = arg,
            .kept = "r:LocalTolerance",
            .keptDecimals = 5,
            .proposedDecimals = 5,
            .runsTyped = true};
}
constexpr CommandParam Marking(std::size_t arg) {
    return {.kind = ParamKind::Flag, .ranged = false, .lineArg = arg, .kept = "r:MarkMainPaths"};
}

inline constexpr CommandParam LocalParams[] = {Tolerance(1), Marking(2)};
inline constexpr CommandParam ClusterLocalParams[] = {Tolerance(2), Marking(3)};
inline constexpr CommandParam ClusterGlobalParams[] = {Marking(2)};
inline constexpr CommandParam GlobalParams[] = {Marking(1)};
inline constexpr Need NetworkNeeds[] = {Needs::Network};

// The key-route searches share the ranks, kept after a successful search;
// the local one asks them in its form before the tolerance.
inline constexpr CommandParam KeyRouteLocalParams[] = {Tolerance(2), Marking(3)};
inline constexpr CommandParam KeyRouteGlobalParams[] = {Marking(2)};
inline constexpr TextParam KeyRouteLocalRanks[] = {
    {.prompt = "Select rank numbers of key-routes\nExample: 1-3,6,10-15",
     .lineArg = 1,
     .inForm = true,
     .asSelection = true,
     .kept = "r:KeyRouteRanks"}};
inline constexpr SelectionParam KeyRouteGlobalRanks[] = {
    {.caption = "Key-Route Global Main Path Search",
     .prompt = "Select rank numbers of key-routes \nExample: 1-3,6,10-15",
     .lineArg = 1,
     .proposedFrom = "r:KeyRouteRanks",
     .storedBack = true}};

constexpr CommandDefinition Local(CommandCode code, std::string_view caption,
                                  bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net real one",
            .needs = LinesNeeds,
            .caption = caption,
            .params = LocalParams,
            .run = run,
            .result = CommandResult::NewNetworkAndPartition,
            .dialog = CommandDialog::OneRealNumber};
}

} // namespace main_path_params

inline constexpr CommandDefinition ForwardLocalMainPathCommand = main_path_params::Local(
    LocalMainPathForwardCode, "Forward Local Main Path", &RunForwardLocalMainPath);
inline constexpr CommandDefinition BackwardLocalMainPathCommand = main_path_params::Local(
    LocalMainPathBackwardCode, "Backward Local Main Path", &RunBackwardLocalMainPath);
inline constexpr CommandDefinition LocalMainPathThroughClusterCommand{
    .code = LocalPathClusterCode,
    .grammar = "net clu real one",
    .needs = main_path_params::ClusterNeeds,
    .caption = "Local Main Path through Cluster",
    .params = main_path_params::ClusterLocalParams,
    .run = &RunLocalMainPathThroughCluster,
    .result = CommandResult::NewNetworkAndPartition,
    .dialog = CommandDialog::OneRealNumber};
inline constexpr CommandDefinition GlobalMainPathThroughClusterCommand{
    .code = GlobalPathClusterCode,
    .grammar = "net clu one",
    .needs = main_path_params::ClusterNeeds,
    .params = main_path_params::ClusterGlobalParams,
    .run = &RunGlobalMainPathThroughCluster,
    .result = CommandResult::NewNetworkAndPartition};
// The standard global search: the menu item ends without a word on a network
// without lines (main_path_params::LinesNeeds) and warns of a cycle, a macro
// line says so in a plain message.
inline constexpr CommandDefinition GlobalMainPathCommand{
    .code = GlobalMainPathCode,
    .grammar = "net one",
    .needs = main_path_params::NetworkNeeds,
    .params = main_path_params::GlobalParams,
    .run = &RunGlobalMainPath,
    .result = CommandResult::NewNetworkAndPartition,
    .failedWarning = "Network is not acyclic.",
    .failedLineMessage = "Network is not acyclic!"};

// The key-route searches: the menu items end without a word on a network
// without lines (main_path_params::LinesNeeds), a macro line runs there and
// is refused by the ranks.
inline constexpr CommandDefinition KeyRouteLocalMainPathCommand{
    .code = LocalKeyRouteCode,
    .grammar = "net sel real one",
    .needs = main_path_params::NetworkNeeds,
    .caption = "Key-Route Local Main Path Search",
    .params = main_path_params::KeyRouteLocalParams,
    .run = &RunKeyRouteLocalMainPath,
    .result = CommandResult::NewNetworkAndPartition,
    .keptWhenRun = true,
    .texts = main_path_params::KeyRouteLocalRanks};
inline constexpr CommandDefinition KeyRouteGlobalMainPathCommand{
    .code = GlobalKeyRouteCode,
    .grammar = "net sel one",
    .needs = main_path_params::NetworkNeeds,
    .params = main_path_params::KeyRouteGlobalParams,
    .run = &RunKeyRouteGlobalMainPath,
    .result = CommandResult::NewNetworkAndPartition,
    .selections = main_path_params::KeyRouteGlobalRanks,
    .keptWhenRun = true};

} // namespace vanzo
