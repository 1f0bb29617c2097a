// The definitions of Network > Create Vector > Centrality > Hubs-Authorities
// and Network > 2-Mode Network > Important Vertices, and the HUBSAUTH and
// IMPVERT macro rows. Their counts range over the network's vertices (the
// hubs and authorities) or over each mode (the important vertices); both
// share the remembered counts and decimals. A line holds when the
// procedure refuses (weights all 0, a network of one mode).
#pragma once

#include "analysis/hubs_authorities.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the hubs, the authorities, 1 to add loops (else 0), the decimals.
bool RunHubsAuthorities(CommandRun& r, std::span<const double> values);
// values: the counts of the first and the second mode, the decimals.
bool RunImportantVertices(CommandRun& r, std::span<const double> values);

// The upper ends: the network's vertices, its first mode's and its second's.
double NetworkVertices(const Session& s);
double FirstModeVertices(const Session& s);
double SecondModeVertices(const Session& s);
// A line on a two-mode network is checked as the dialog checks it; on
// another the procedure refuses it.
std::optional<std::string> RefuseImportantVertices(const Session& s,
                                                   std::span<const double> values);

namespace hubs_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

inline constexpr CommandParam Decimals{.prompt = "Number of valid decimal places",
                                       .low = 1,
                                       .high = 10,
                                       .refusal =
                                           "Input number of valid decimal places needed [1..10].",
                                       .lineArg = 3,
                                       .kept = "r:CentralityDecimals"};

inline constexpr CommandParam HubsParams[] = {
    {.prompt = "Number of Hubs",
     .low = 1,
     .refusal = "Input Number of Hubs ",
     .lineArg = 1,
     .kept = "r:HubsCount",
     .highOf = &NetworkVertices},
    {.prompt = "Number of Authorities",
     .low = 1,
     .refusal = "Input Number of Authorities ",
     .lineArg = 2,
     .kept = "r:AuthoritiesCount",
     .highOf = &NetworkVertices},
    {.prompt = "0: Use Original Network; 1: Add Loops",
     .low = 0,
     .high = 1,
     .refusal = "0: Use original network as it is; 1: Add loops to all vertices.",
     .lineArg = 4,
     .kept = "r:HubsLoops"},
    Decimals};

// The line's counts are checked only on a two-mode network.
inline constexpr CommandParam ImportantParams[] = {
    {.prompt = "Number of Important Vertices from the First Mode",
     .low = 1,
     .refusal = "Input Number of Important Vertices from the First Mode ",
     .lineArg = 1,
     .kept = "r:HubsCount",
     .lineUnranged = true,
     .highOf = &FirstModeVertices},
    {.prompt = "Number of Important Vertices from the Second Mode",
     .low = 1,
     .refusal = "Input Number of Important Vertices from the Second Mode ",
     .lineArg = 2,
     .kept = "r:AuthoritiesCount",
     .lineUnranged = true,
     .highOf = &SecondModeVertices},
    {.prompt = Decimals.prompt,
     .low = 1,
     .high = 10,
     .refusal = Decimals.refusal,
     .lineArg = 3,
     .kept = Decimals.kept,
     .lineUnranged = true}};

} // namespace hubs_params

inline constexpr CommandDefinition HubsAuthoritiesCommand{.code = HubsAuthoritiesCode,
                                                          .grammar = "net int int int int",
                                                          .needs = hubs_params::NetworkNeeds,
                                                          .caption = "Hubs-Authorities",
                                                          .params = hubs_params::HubsParams,
                                                          .run = &RunHubsAuthorities,
                                                          .result =
                                                              CommandResult::NewPartitionAndVectors,
                                                          .lineHoldsWhenFailed = true};

inline constexpr CommandDefinition ImportantVerticesCommand{
    .code = ImportantVerticesCode,
    .grammar = "net int int int",
    .needs = hubs_params::NetworkNeeds,
    .caption = "Important Vertices",
    .params = hubs_params::ImportantParams,
    .run = &RunImportantVertices,
    .result = CommandResult::NewPartitionAndVectors,
    .lineHoldsWhenFailed = true,
    .lineRefusal = &RefuseImportantVertices};

} // namespace vanzo
