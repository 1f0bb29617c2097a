// The definition of Add > Vertices and its NCOPY macro row: a copy of the
// current network with more vertices, made current. The menu item asks the
// number in the one-field box (0 proposed every time), asking again without
// a word until it is in 0..the most a network may get; a played line asks
// it again, proposing its own. A line's number out of range copies nothing,
// without a word.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunCopyNetworkAddingVertices(CommandRun& r, std::span<const double> values);

namespace network_copy_params {

// The most vertices the current network may get (0 without one).
double MostToAdd(const Session& s, std::span<const double>);

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr CommandParam AddedVertices[] = {{.prompt = "Number of additional vertices",
                                                  .low = 0,
                                                  .lineArg = 1,
                                                  .lineUnranged = true,
                                                  .highFor = &MostToAdd}};

} // namespace network_copy_params

inline constexpr CommandDefinition CopyNetworkAddingVerticesCommand{
    .code = NCopyCode,
    .grammar = "net int",
    .needs = network_copy_params::NetworkNeeds,
    .caption = "Add Vertices",
    .params = network_copy_params::AddedVertices,
    .run = &RunCopyNetworkAddingVertices,
    .result = CommandResult::NewNetworkWithItsObjects,
    .dialog = CommandDialog::OneWholeNumber,
    .asksWhenPlayed = true};

} // namespace vanzo
