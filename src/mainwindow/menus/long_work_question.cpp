/*
 * Lets a long all-distances computation go ahead unasked up to the size limit, and leaves larger
 * networks to the user's answer.
 */
#include "mainwindow/menus/long_work_question.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"

namespace vanzo {

// Needs a current network; the caller checks for null.
bool AllDistancesAccepted(Session& s) {
    const vint n = s.CurrentNetwork->dimen;
    if (n <= s.Options.LargeNetworkLimit)
        return true;
    return AskYesNo(s, "The network has " + IntToString(n) +
                           " vertices: computing all distances may take long. Continue?");
}

} // namespace vanzo
