// The definitions of Tools > R > Send to R (WRITER, an N line) and Tools >
// SPSS > Send to SPSS (WRITESPSSNET, an N line, and WRITESPSSVECPAR, a V
// line). The menu items fix which objects they send (the current one, those
// the current cluster numbers, or all of their kinds) and of which kinds,
// and test those objects first; a line sends what its writer sent from the
// line's state, testing nothing. Each run gets the located R or SPSS.
#pragma once

#include "core/frame/command_definition.h"
#include "exchange/delimited_export_commands.h"
#include "exchange/r_exchange.h"
#include "exchange/spss_exchange.h"

namespace vanzo {

// The values: which objects (0 the current ones, 1 those the current
// cluster numbers, 2 all) and the kinds sent, added up from SentNetwork,
// SentPartitions and SentVectors (a current object of a kind, or none).
inline constexpr int SentNetwork = 1;
inline constexpr int SentPartitions = 2;
inline constexpr int SentVectors = 4;

bool RunSendToR(CommandRun& r, std::span<const double> values);
bool RunSendToSpss(CommandRun& r, std::span<const double> values);

// What the menu items test: a current network or vector, a current
// partition or vector.
bool HasNetworkOrVector(const Session& s);

namespace program_send_params {

// Neither value is on the line, which runs with these.
inline constexpr CommandParam Which(double which) {
    return {.kind = ParamKind::Whole, .ranged = false, .proposed = which, .offLine = true};
}
inline constexpr CommandParam Kinds(double kinds) {
    return {.kind = ParamKind::Whole, .ranged = false, .proposed = kinds, .offLine = true};
}
inline constexpr CommandParam AllNetworksAndVectors[] = {Which(2),
                                                         Kinds(SentNetwork + SentVectors)};
inline constexpr CommandParam CurrentNetwork[] = {Which(0), Kinds(SentNetwork)};
inline constexpr CommandParam AllPartitionsAndVectors[] = {Which(2),
                                                           Kinds(SentPartitions + SentVectors)};

// The menu items' needs besides those of the delimited exports: the
// network silently, the cluster first with a word, and a network or vector.
inline constexpr Need ClusterNetworkNeeds[] = {
    {&HasClusterWithMembers,
     "Put sequential numbers of Networks that you want to export to Cluster first."},
    Needs::Network};
inline constexpr Need NetworkOrVectorNeeds[] = {{&HasNetworkOrVector, ""}};

} // namespace program_send_params

// A program that was not started is no fault of the command: the writer
// has told the user, and the run goes on.
inline constexpr CommandDefinition SendToRCommand{.code = WriteRCode,
                                                  .grammar = "rest200",
                                                  .params =
                                                      program_send_params::AllNetworksAndVectors,
                                                  .run = &RunSendToR,
                                                  .startsProgram = OutsideProgram::R};
inline constexpr CommandDefinition SendNetworkToSpssCommand{.code = WriteSpssNetCode,
                                                            .grammar = "net rest200",
                                                            .params =
                                                                program_send_params::CurrentNetwork,
                                                            .run = &RunSendToSpss,
                                                            .startsProgram = OutsideProgram::Spss};
inline constexpr CommandDefinition SendPartitionsVectorsToSpssCommand{
    .code = WriteSpssVecParCode,
    .grammar = "rest200",
    .params = program_send_params::AllPartitionsAndVectors,
    .run = &RunSendToSpss,
    .startsProgram = OutsideProgram::Spss};

} // namespace vanzo
