// The definitions of Network > Info > Indices and Network > Acyclic Network >
// Info, and the NETINDICES1 and NETINDICES macro rows: reports on the
// current network that ask nothing; without a network the items end without
// a word.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunNetworkIndices(CommandRun& r, std::span<const double> values);
bool RunAcyclicInfo(CommandRun& r, std::span<const double> values);

namespace network_index_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

} // namespace network_index_params

inline constexpr CommandDefinition NetworkIndicesInfoCommand{.code = Netindices1NCode,
                                                             .grammar = "net",
                                                             .needs =
                                                                 network_index_params::NetworkNeeds,
                                                             .run = &RunNetworkIndices};
inline constexpr CommandDefinition AcyclicNetworkInfoCommand{.code = NetindicesNCode,
                                                             .grammar = "net",
                                                             .needs =
                                                                 network_index_params::NetworkNeeds,
                                                             .run = &RunAcyclicInfo};

} // namespace vanzo
