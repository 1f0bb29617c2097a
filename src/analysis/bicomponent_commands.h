// The definitions of Network > Create New Network > with Bi-Connected
// Components stored as Relation Numbers and of its macro rows BIC (with a
// hierarchy) and BIC1 (without). The item asks the minimum size, whether
// the result is a new network and, above the Limit for Large Network only,
// whether a hierarchy is made too (else it always is); the line carries the
// size, tells the new network by its numbers and the hierarchy by its code
// word.
#pragma once

#include "analysis/bicomponents.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the minimum size, the hierarchy (1 made), the new network.
bool RunBicomponents(CommandRun& r, std::span<const double> values);
// The hierarchy is asked only for a network above the Limit for Large
// Network.
bool HierarchyAskedIn(const Session& s);

namespace bicomponent_params {

// The menu item ends without a word on a network without lines; a line
// runs there.
inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need LinesNeeds[] = {{&HasNonEmptyNetwork, ""}};

inline constexpr CommandParam MinimumSize{.kind = sizeof(vint) == 4 ? ParamKind::Whole32
                                                                    : ParamKind::Whole,
                                          .prompt = "Minimum Size",
                                          .ranged = false,
                                          .lineArg = 1,
                                          .kept = "r:BicomponentsMinimumSize"};
// The hierarchy: the line's code word tells it (BIC with, BIC1 without).
inline constexpr CommandParam Params[] = {MinimumSize,
                                          {.kind = ParamKind::YesNo,
                                           .prompt = "Create also Hierarchy as a result?",
                                           .ranged = false,
                                           .proposed = 1,
                                           .offLine = true,
                                           .askedIn = &HierarchyAskedIn}};
inline constexpr CommandParam OnlyParams[] = {MinimumSize,
                                              {.kind = ParamKind::YesNo,
                                               .prompt = "Create also Hierarchy as a result?",
                                               .ranged = false,
                                               .offLine = true}};

} // namespace bicomponent_params

inline constexpr CommandDefinition BicomponentsCommand{
    .code = BicomponentsCode,
    .grammar = "net int",
    .needs = bicomponent_params::NetworkNeeds,
    .caption = "Biconnected Components",
    .params = bicomponent_params::Params,
    .run = &RunBicomponents,
    .result = CommandResult::NetworkWithHierarchyPartitionAndVector,
    .dialog = CommandDialog::OneWholeNumber,
    .newNetwork = NewNetworkChoice::AskedEveryTime,
    .asksNewNetworkBeforeQuestions = true};

// The twin of the line without a hierarchy; the item runs BIC, whose answer
// No logs BIC1.
inline constexpr CommandDefinition BicomponentsOnlyCommand{
    .code = BicomponentsOnlyCode,
    .grammar = "net int",
    .needs = bicomponent_params::NetworkNeeds,
    .caption = "Biconnected Components",
    .params = bicomponent_params::OnlyParams,
    .run = &RunBicomponents,
    .result = CommandResult::NetworkWithHierarchyPartitionAndVector,
    .dialog = CommandDialog::OneWholeNumber,
    .newNetwork = NewNetworkChoice::AskedEveryTime,
    .asksNewNetworkBeforeQuestions = true};

} // namespace vanzo
