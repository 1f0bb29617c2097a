// Network > Info > Line Values and Transform > Line Values > Recode.
#include "mainwindow/menus/line_info_menu_handlers.h"

#include "analysis/line_value_info.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/main_window.h"

namespace vanzo {

// Mode 0 of the report. Its result is dropped and no selector is refreshed, unlike in
// Recode1Click.
void LineValues1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    s.LineBuffer.clear();
    int asNew = 1;
    ReportLineValuesInfo(s, 0, asNew);
}

void Recode1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    s.LineBuffer.clear();
    int asNew = 1;
    // Mode 1 makes this the recoding call. The combo is refreshed only on a true result, and asNew
    // is read after the call.
    if (ReportLineValuesInfo(s, 1, asNew))
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew == 1);
}

} // namespace vanzo
