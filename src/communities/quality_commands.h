// The definitions of the quality of the current partition: Operations >
// Network + Partition > Info > VOS Quality and > Modularity, Network > Signed
// Network > Info > Signed Modularity, and the INFOVOSQUALITY and
// INFOMODULARITY macro rows.
#pragma once

#include "communities/community_commands.h"
#include "communities/quality.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the resolution.
bool RunVosQualityInfo(CommandRun& r, std::span<const double> values);
// values: the resolution, alpha (for a network with a negative line).
bool RunModularityInfo(CommandRun& r, std::span<const double> values);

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

// Modularity asks the resolution as VOS Quality does; alpha is the Options
// window's, which the signed item asks too.
inline constexpr CommandParam ModularityAlpha = [] {
    CommandParam p = community_params::Alpha(3);
    p.proposedDecimals = 6;
    p.runsTyped = true;
    return p;
}();
inline constexpr CommandParam ModularityParams[] = {InfoResolution, ModularityAlpha};
// The plain item refuses a network with a negative line.
inline constexpr Need NoNegativeLineForInfo{
    &HasNoNegativeLine,
    "There are some negative lines in a network.\nUse Info available for Signed networks."};
inline constexpr Need PlainModularityMenuNeeds[] = {NoNegativeLineForInfo};

// The signed item's form: the resolution any real, alpha in its range, both
// proposed with 6 decimals.
inline constexpr CommandParam SignedModularityParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "Resolution Parameter [0.00..1000000000.00]",
     .ranged = false,
     .refusal = "Input Resolution Parameter [0.00..1000000000.00]",
     .lineArg = 2,
     .kept = "r:LouvainResolution",
     .keptDecimals = 10,
     .proposedDecimals = 6,
     .runsTyped = true},
    ModularityAlpha};
inline constexpr Need SignedModularityNeeds[] = {Needs::NonEmptyNetworkAndPartition};

} // namespace quality_params

inline constexpr CommandDefinition VosQualityInfoCommand{.code = VosQualityInfoCode,
                                                         .grammar = "net part real",
                                                         .needs = quality_params::InfoNeeds,
                                                         .caption = "Input Resolution Parameter",
                                                         .params = quality_params::VosQualityParams,
                                                         .run = &RunVosQualityInfo,
                                                         .dialog = CommandDialog::OneRealNumber};

// The plain item asks the resolution alone (Asks(..., 1)).
inline constexpr CommandDefinition ModularityInfoCommand{.code = ModularityInfoCode,
                                                         .grammar = "net part real real",
                                                         .needs = quality_params::InfoNeeds,
                                                         .caption = "Input Resolution Parameter",
                                                         .params = quality_params::ModularityParams,
                                                         .run = &RunModularityInfo,
                                                         .dialog = CommandDialog::OneRealNumber};
// The signed item's twin of the same code and run: its own needs and form.
inline constexpr CommandDefinition SignedModularityInfoCommand{
    .code = ModularityInfoCode,
    .grammar = "net part real real",
    .needs = quality_params::SignedModularityNeeds,
    .caption = "Info on Signed Modularity",
    .params = quality_params::SignedModularityParams,
    .run = &RunModularityInfo};

} // namespace vanzo
