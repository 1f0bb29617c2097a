// The definitions of Network > Create New Network > Transform > Add > Vertex
// Labels > Default and Add > Line Labels as Line Values, with the
// DEFAULTLAB and VALTOLAB macro rows. The Default item needs a network with
// vertex records (label_params::MenuRecordsNeeds) and ends without a word
// without them; a macro line labels any network.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/labels.h"

namespace vanzo {

// values: 1 for a new network.
bool RunDefaultVertexLabels(CommandRun& r, std::span<const double> values);
bool RunLineValuesAsLabels(CommandRun& r, std::span<const double> values);

namespace label_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuRecordsNeeds[] = {{&HasNetworkWithRecords, ""}};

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

} // namespace vanzo
