/*
 * Turns the two answers, held as 1 for yes and 0 for no, into the flags of CriticalPathCommand.
 */
#include "analysis/critical_path_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"

namespace vanzo {

bool RunCriticalPath(CommandRun& r, std::span<const double> values) {
    // The answer says forget while the parameter says use, so 0 becomes true.
    return CriticalPathCommand(r.s, values[0] == 0, values[1] != 0, true, false);
}

bool AskCriticalPath(Session& s, std::span<double> values, bool) {
    values[0] = AskYesNo(s, "Forget values on lines?") ? 1 : 0;
    values[1] = s.CurrentNetwork->dimen > s.Options.LargeNetworkLimit &&
                        AskYesNo(s, "Network is large: Compute Critical Path only?")
                    ? 1
                    : 0;
    return true;
}

} // namespace vanzo
