/*
 * Connects the line rank command to its two vertex values, which the dialog can replace before the
 * run reads them.
 */
#include "analysis/line_rank_commands.h"

#include "analysis/line_rank.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"

#include <algorithm>

namespace vanzo {

bool RunLineRank(CommandRun& r, std::span<const double> values) {
    LineRankCommand(r.s, static_cast<vint>(values[0]), static_cast<vint>(values[1]));
    return true;
}

bool AskLineRankVertices(Session& s, std::span<double> values, bool) {
    auto u = static_cast<vint>(values[0]);
    // The proposed terminal vertex is cut to the network's size: 12 becomes 8 in a network of 8
    // vertices.
    vint v = std::min<vint>(static_cast<vint>(values[1]), s.CurrentNetwork->dimen);
    if (!InputInitialTerminalVertex(s, 4, u, v))
        return false;
    // Written back only after the dialog is accepted, so cancelling keeps the old values.
    values[0] = static_cast<double>(u);
    values[1] = static_cast<double>(v);
    return true;
}

} // namespace vanzo
