/*
 * Lets the user stop a macro when the current network exceeds a limit; a network exactly at the
 * limit passes without a question.
 */
#include "macro/size_warning_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"

namespace vanzo {

bool RunSizeWarning(CommandRun& r, std::span<const double> values) {
    const net1& n = *r.s.CurrentNetwork;
    // The result tells whether to go on, so the answer Yes to stopping is turned into false.
    if (static_cast<double>(n.dimen) > values[0])
        return !AskYesNo(r.s, "Network has " + IntToString(n.dimen) +
                                  " vertices. Stop macro execution?");
    return true;
}

} // namespace vanzo
