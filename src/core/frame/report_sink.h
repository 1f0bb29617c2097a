// The Report as the command frame writes it: the window that shows it, its
// lines, and the menu the window shows while a command frame is open. The
// Report window implements it.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace vanzo {

class ReportSink {
public:
    virtual ~ReportSink() = default;

    // The window: shown, captioned, redrawn and saved by the frame.
    virtual Form& ReportForm() = 0;
    // The text control whose lines are the Report.
    virtual Memo& ReportMemo() = 0;
    // While a frame is open the window offers "Stop and Exit" in place of
    // its File menu.
    virtual void ShowFrameMenu(bool frameOpen) = 0;
};

} // namespace vanzo
