// The definitions of disposing a network: File > Network > Dispose and its
// DN macro row, and the DN1 line that gives the number again.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

template <bool Lower> bool RunDisposeNetwork(CommandRun& r, std::span<const double> values);
// "Dispose network <title> ?"; true on Yes.
bool ConfirmNetworkDisposal(Session& s);

namespace network_disposal_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

} // namespace network_disposal_params

inline constexpr CommandDefinition NetworkDisposalCommand{.code = DnNCode,
                                                          .needs =
                                                              network_disposal_params::NetworkNeeds,
                                                          .run = &RunDisposeNetwork<false>};
inline constexpr CommandDefinition NetworkDisposalLoweringCommand{
    .code = Dn1NCode,
    .needs = network_disposal_params::NetworkNeeds,
    .run = &RunDisposeNetwork<true>};

} // namespace vanzo
