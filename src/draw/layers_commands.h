// The Layers menu's layer layouts and their LAYERS lines: the vertices in
// layers by their cluster in the current partition, in y or in z, ordered or
// at random in a layer. The line's code word tells the variant (LAYERS, "R"
// random or "N", "Y" or "Z": in y unless "Z") and names the partition drawn,
// or 0 for none: the current partition is laid out and the window no longer
// draws with it. The items need the window to draw with the partition. The
// layout refuses without a word a partition of another size.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunLayersLayout(CommandRun& r, std::span<const double> values);

inline constexpr CommandParam LayersParams[] = {
    // Random positions in a layer.
    {.kind = ParamKind::Flag, .ranged = false, .lineLetter = 'R', .lineLetterAt = 6},
    // Layers in y (in z when not).
    {.kind = ParamKind::Flag,
     .ranged = false,
     .lineLetter = 'Z',
     .lineLetterAt = 7,
     .lineLetterSaysNo = true},
    // The partition named (not 0: the window draws with it).
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 0},
};

inline constexpr CommandDefinition LayersCommand{.code = LayersECode,
                                                 .grammar = "part0",
                                                 .params = LayersParams,
                                                 .run = &RunLayersLayout,
                                                 .result = CommandResult::LayoutRedrawn,
                                                 .prefixLength = 6};

} // namespace vanzo
