// The definitions of Network > Acyclic Network > Create Weighted Network +
// Vector > Traversal Weights (SPC, SPLC and SPNP) and the CITSPC, CITSPLC and
// CITSPNP macro rows. The menu items take the normalisation from the checked
// item of Normalization of Weights and end without a word on a network
// without lines (traversal_params::MenuLinesNeeds); a macro line runs there.
#pragma once

#include "analysis/traversal_weights.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the normalisation, then the choice (1 new, 0 in place). A network
// that is not acyclic gets "Network is not acyclic." and nothing; the line
// still holds.
bool RunSearchPathCount(CommandRun& r, std::span<const double> values);
bool RunSearchPathLinkCount(CommandRun& r, std::span<const double> values);
bool RunSearchPathNodePair(CommandRun& r, std::span<const double> values);

namespace traversal_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
// The normalisation (CitationNormalization) is the one the marks of
// Normalization of Weights give (TraversalNormalization).
inline constexpr CommandParam NormalizationParams[] = {
    {.low = NormalizeByFlow,
     .high = NormalizeByMax,
     .refusal = "Normalization of weights must be 0, 1, 2 or 3.",
     .lineArg = 1,
     .kept = "r:TraversalNormalization"}};

constexpr CommandDefinition Weights(CommandCode code,
                                    bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net byte byte",
            .needs = NetworkNeeds,
            .params = NormalizationParams,
            .run = run,
            .result = CommandResult::NetworksAndVectorsRefilled,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = 2};
}

} // namespace traversal_params

inline constexpr CommandDefinition SearchPathCountCommand =
    traversal_params::Weights(CitationSpcCode, &RunSearchPathCount);
inline constexpr CommandDefinition SearchPathLinkCountCommand =
    traversal_params::Weights(CitationSplcCode, &RunSearchPathLinkCount);
inline constexpr CommandDefinition SearchPathNodePairCommand =
    traversal_params::Weights(CitationSpnpCode, &RunSearchPathNodePair);

} // namespace vanzo
