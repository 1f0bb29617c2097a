#include "analysis/line_value_info_commands.h"

#include "core/frame/session.h"

namespace vanzo {

// A cancelled question ends the report; the command has done what it could.
bool RunLineValuesInfo(CommandRun& r, std::span<const double>) {
    r.s.LineBuffer = r.texts[0];
    int asNew = 1;
    ReportLineValuesInfo(r.s, 0, asNew);
    return true;
}

// The menu item asks whether to recode; a line recodes without asking. False when nothing was
// recoded.
bool RunRecodeLineValues(CommandRun& r, std::span<const double> values) {
    r.s.LineBuffer = r.texts[0];
    int asNew = values[0] != 0 ? 1 : 0;
    return ReportLineValuesInfo(r.s, r.fromMenu ? 1 : 2, asNew);
}

} // namespace vanzo
