// The definitions of Network > Create New Network > Transform > Add > Vertex
// Labels > Default and Add > Line Labels as Line Values, with the
// DEFAULTLAB and VALTOLAB macro rows, and of Network > Create Partition >
// Default Labels Partition (DEFAULTVERTPART). The Default and the Default
// Labels Partition items need a network with vertex records
// (label_params::MenuRecordsNeeds) and end without a word without them; a
// macro line works on any network.
#pragma once

#include "core/frame/command_definition.h"
#include "objects/vector_making_commands.h"
#include "transform/labels.h"

#include <optional>
#include <string>

namespace vanzo {

// values: 1 for a new network.
bool RunDefaultVertexLabels(CommandRun& r, std::span<const double> values);
bool RunLineValuesAsLabels(CommandRun& r, std::span<const double> values);
// values: the dimension of the partition.
bool RunDefaultLabelsPartition(CommandRun& r, std::span<const double> values);
// The dimension the menu proposes: the current vector's, permutation's or
// partition's, else the network's.
std::optional<std::int64_t> DefaultLabelsDimension(const Session& s);
// A line's "?" dimension is asked in every mode, a number again while a
// macro is played; the letters P, C and V name the current objects' sizes
// (a line's "N" names none: 0, refused).
bool AskDefaultLabelsDimension(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>);

namespace label_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuRecordsNeeds[] = {{&HasNetworkWithRecords, ""}};
inline constexpr CommandParam PartitionDimensionParams[] = {
    {.prompt = "Dimension of Partition",
     .low = 1,
     .refusal = "Input Dimension of Partition [1..{high}].",
     .lineArg = 1,
     .proposed = 1,
     .sizedHigh = &LargestObjectDimension,
     .proposedBy = &DefaultLabelsDimension}};

} // namespace label_params

inline constexpr CommandDefinition DefaultVertexLabelsCommand{.code = DefaultVertexLabelsCode,
                                                              .grammar = "net",
                                                              .needs = label_params::NetworkNeeds,
                                                              .run = &RunDefaultVertexLabels,
                                                              .result = CommandResult::Network,
                                                              .newNetwork =
                                                                  NewNetworkChoice::AskedEveryTime};
inline constexpr CommandDefinition LineValuesAsLabelsCommand{.code = LineValuesAsLabelsCode,
                                                             .grammar = "net",
                                                             .needs = label_params::NetworkNeeds,
                                                             .run = &RunLineValuesAsLabels,
                                                             .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition DefaultLabelsPartitionCommand{
    .code = DefaultLabelsPartitionCode,
    .grammar = "net dim",
    .needs = label_params::NetworkNeeds,
    .caption = "Default Labels Partition",
    .params = label_params::PartitionDimensionParams,
    .run = &RunDefaultLabelsPartition,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber,
    .lineAsks = &AskDefaultLabelsDimension};

} // namespace vanzo
