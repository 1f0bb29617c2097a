// The definitions of the E-I indices of the current network by the current
// partition: Operations > Network + Partition > Info > E-I Index, Network >
// Signed Network > Info > Signed E-I Indices, and the INFOEIINDEX and
// SIGNEDINFOEIINDEX prefix rows. The line carries the item's Yes/No answer
// as the letter after the prefix ("U": unweighted).
#pragma once

#include "analysis/partition_indices.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: unweighted.
bool RunEIIndex(CommandRun& r, std::span<const double> values);
bool RunSignedEIIndices(CommandRun& r, std::span<const double> values);

namespace ei_index_params {

// The plain index refuses a network with a negative line.
inline constexpr Need NoNegativeLine{
    &HasNoNegativeLine,
    "There are some negative lines in a network.\nUse Info available for Signed networks."};
inline constexpr Need PlainNeeds[] = {Needs::NetworkAndPartition, NoNegativeLine};
inline constexpr Need SignedNeeds[] = {Needs::NetworkAndPartition};

inline constexpr CommandParam PlainUnweighted[] = {{.kind = ParamKind::YesNo,
                                                    .prompt = "Forget values on lines?",
                                                    .ranged = false,
                                                    .lineLetter = 'U',
                                                    .lineLetterAt = EIIndexCode.word.size()}};
inline constexpr CommandParam SignedUnweighted[] = {
    {.kind = ParamKind::YesNo,
     .prompt = "Treat all positive lines as +1, negative as -1?",
     .ranged = false,
     .lineLetter = 'U',
     .lineLetterAt = SignedEIIndicesCode.word.size()}};

} // namespace ei_index_params

inline constexpr CommandDefinition EIIndexCommand{.code = EIIndexCode,
                                                  .grammar = "net part",
                                                  .needs = ei_index_params::PlainNeeds,
                                                  .caption = "E-I Index",
                                                  .params = ei_index_params::PlainUnweighted,
                                                  .run = &RunEIIndex,
                                                  .prefixLength = EIIndexCode.word.size()};
inline constexpr CommandDefinition SignedEIIndicesCommand{
    .code = SignedEIIndicesCode,
    .grammar = "net part",
    .needs = ei_index_params::SignedNeeds,
    .caption = "Signed E-I Indices",
    .params = ei_index_params::SignedUnweighted,
    .run = &RunSignedEIIndices,
    .prefixLength = SignedEIIndicesCode.word.size()};

} // namespace vanzo
