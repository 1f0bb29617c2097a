/*
 * Passes the parameter values of the two maximum-flow commands on to the functions that do the
 * work, and supplies their vertex prompt and cluster precondition.
 */
#include "analysis/max_flow_commands.h"

#include "core/frame/session.h"
#include "platform/dialogs.h"

#include <string>

namespace vanzo {

bool RunPairsInClusterFlow(CommandRun& r, std::span<const double> values) {
    return ClusterFlowsCommand(r.s, values[0] != 0);
}

bool RunTwoVertexFlow(CommandRun& r, std::span<const double> values) {
    const std::string_view code = r.codeAsRead;
    // An empty code word skips the check. The length is tested before the letters are read, so
    // MAXFLN passes while MAXFXN is refused before any network is made.
    if (!code.empty() && (code.size() != 6 || (code[4] != 'L' && code[4] != '1') ||
                          (code[5] != 'C' && code[5] != 'N'))) {
        DialogsOf(r.s).ShowMessage("Unknown command: " + std::string(r.lineAsRead));
        return false;
    }
    MaximumFlowCommand(r.s, static_cast<vint>(values[0]), static_cast<vint>(values[1]),
                       values[2] != 0, values[3] != 0);
    return true;
}

bool AskTwoVertexFlow(Session& s, std::span<double> values, bool replayed) {
    return AskVerticesBetween(s, values, replayed, 3);
}

bool HasNetworkAndClusterOfTwo(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
           s.CurrentCluster->dimen >= 2;
}

} // namespace vanzo
