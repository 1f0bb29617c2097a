// The definition of Network > Info > Line -> Rank of its Value and its
// INFOLINERANK macro row (analysis/line_rank.h). The menu item needs a
// network with lines ("Select nonempty network first.") and asks the two
// vertices in the vertex dialog, proposing the last ones (the terminal one
// within the network); the line carries them and is not asked again.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunLineRank(CommandRun& r, std::span<const double> values);
// The vertex dialog of the rank of a line.
bool AskLineRankVertices(Session& s, std::span<double> values, bool replayed);

namespace line_rank_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuNeeds[] = {{&HasNonEmptyNetwork, "Select nonempty network first."}};
inline constexpr CommandParam Vertices[] = {
    {.prompt = "Initial Vertex", .ranged = false, .lineArg = 1, .kept = "r:LineRankInitialVertex"},
    {.prompt = "Terminal Vertex",
     .ranged = false,
     .lineArg = 2,
     .kept = "r:LineRankTerminalVertex"}};

} // namespace line_rank_params

// The code is matched on its 12 characters; the rest of the word is not read.
inline constexpr CommandDefinition LineRankCommandDefinition{
    .code = InfoLineRankCode,
    .grammar = "net sint sint",
    .needs = line_rank_params::NetworkNeeds,
    .caption = "Rank of line according to line value",
    .params = line_rank_params::Vertices,
    .run = &RunLineRank,
    .prefixLength = 12,
    .asks = &AskLineRankVertices};

} // namespace vanzo
