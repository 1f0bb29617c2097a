// The definitions of Network > Create Permutation > Depth First and Breadth
// First (Strong, Weak), and the NUMB macro row: the items give the search's
// kind and strength, the line carries them; and of Reverse Cuthill-McKee and
// the RCM row, whose starting vertex is 0 (a random one) or a vertex.
#pragma once

#include "analysis/numberings.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the kind and the strength; false, without a word, for a kind or
// strength that is not known.
bool RunSearchNumbering(CommandRun& r, std::span<const double> values);
// values: the starting vertex, 0 for a random one.
bool RunCuthillMcKee(CommandRun& r, std::span<const double> values);
// A line's starting vertex must be 0 or a vertex of the network.
std::optional<std::string> RefuseCuthillMcKeeStart(const Session& s,
                                                   std::span<const double> values);
double NetworkSize(const Session& s);

namespace numbering_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr CommandParam SearchParams[] = {{.ranged = false, .lineArg = 1},
                                                {.ranged = false, .lineArg = 2}};

// The dialog asks again without a word until the vertex is in range.
inline constexpr CommandParam StartParams[] = {{.prompt = "0 - Random vertex",
                                                .low = 0,
                                                .lineArg = 1,
                                                .lineUnranged = true,
                                                .highOf = &NetworkSize}};

} // namespace numbering_params

inline constexpr CommandDefinition SearchNumberingCommand{.code = SearchNumberingCode,
                                                          .grammar = "net byte byte",
                                                          .needs = numbering_params::NetworkNeeds,
                                                          .params = numbering_params::SearchParams,
                                                          .run = &RunSearchNumbering,
                                                          .result = CommandResult::NewPermutation};

inline constexpr CommandDefinition CuthillMcKeeCommand{.code = CuthillMcKeeCode,
                                                       .grammar = "net int",
                                                       .needs = numbering_params::NetworkNeeds,
                                                       .caption = "Starting vertex",
                                                       .params = numbering_params::StartParams,
                                                       .run = &RunCuthillMcKee,
                                                       .result = CommandResult::NewPermutation,
                                                       .dialog = CommandDialog::OneWholeNumber,
                                                       .lineRefusal = &RefuseCuthillMcKeeStart};

} // namespace vanzo
