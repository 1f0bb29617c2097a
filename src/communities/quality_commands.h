// The definition of the VOS quality of the current partition: Operations >
// Network + Partition > Info > VOS Quality and the INFOVOSQUALITY macro row.
#pragma once

#include "communities/community_commands.h"
#include "communities/quality.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the resolution.
bool RunVosQualityInfo(CommandRun& r, std::span<const double> values);

namespace quality_params {

// The one-field box of a real; the resolution is kept with 10 decimals and
// the report gets it as typed.
inline constexpr CommandParam InfoResolution{.kind = ParamKind::Real,
                                             .prompt = "Real number between 0.00 and 1000000000.00",
                                             .low = 0,
                                             .high = community_params::MaxResolution,
                                             .refusal =
                                                 "Input Resolution Parameter [0.00..1000000000.00]",
                                             .lineArg = 2,
                                             .kept = "r:LouvainResolution",
                                             .keptDecimals = 10,
                                             .runsTyped = true};
inline constexpr CommandParam VosQualityParams[] = {InfoResolution};
inline constexpr Need InfoNeeds[] = {Needs::NetworkAndPartition};

} // namespace quality_params

inline constexpr CommandDefinition VosQualityInfoCommand{.code = VosQualityInfoCode,
                                                         .grammar = "net part real",
                                                         .needs = quality_params::InfoNeeds,
                                                         .caption = "Input Resolution Parameter",
                                                         .params = quality_params::VosQualityParams,
                                                         .run = &RunVosQualityInfo,
                                                         .dialog = CommandDialog::OneRealNumber};

} // namespace vanzo
