// The definition of Network > Create Permutation > Depth First and Breadth
// First (Strong, Weak), and the NUMB macro row: the items give the search's
// kind and strength, the line carries them.
#pragma once

#include "analysis/numberings.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the kind and the strength; false, without a word, for a kind or
// strength that is not known.
bool RunSearchNumbering(CommandRun& r, std::span<const double> values);

namespace numbering_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr CommandParam SearchParams[] = {{.ranged = false, .lineArg = 1},
                                                {.ranged = false, .lineArg = 2}};

} // namespace numbering_params

inline constexpr CommandDefinition SearchNumberingCommand{.code = SearchNumberingCode,
                                                          .grammar = "net byte byte",
                                                          .needs = numbering_params::NetworkNeeds,
                                                          .params = numbering_params::SearchParams,
                                                          .run = &RunSearchNumbering,
                                                          .result = CommandResult::NewPermutation};

} // namespace vanzo
