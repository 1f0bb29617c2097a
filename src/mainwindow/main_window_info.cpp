// The Info menu: the child windows, the memory report and About.
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/macro_directives.h"
#include "core/report/report_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/memory_report.h"
#include "platform/memstatus.h"

namespace vanzo {

namespace {

// Places of the windows in ChildWindows.
constexpr int ReportIndex = 6;
// Counted from zero in the order given at ChildWindows, Draw, Options and the export options take
// places 7 to 9, so the two blockmodeling windows are 10 and 11. Reordering that array means
// changing these constants too.
constexpr int OneModeIndex = 10;
constexpr int TwoModeIndex = 11;

} // namespace

void TForm1::Show1Click() {
    if (Form* r = ChildWindows[ReportIndex]) {
        r->Show();
        r->Changed();
    }
}

void TForm1::Hide1Click() {
    if (Form* r = ChildWindows[ReportIndex]) {
        r->Hide();
        r->Changed();
    }
}

// Acts only on a window that exists and is already visible, so a blockmodeling window that is
// hidden stays hidden.
void TForm1::RestoreUp(Form* window) {
    if (window != nullptr && window->Visible) {
        window->Show();
        window->Changed();
    }
}

void TForm1::CloseChild(Form* window) {
    if (window != nullptr && window->Visible) {
        window->Close();
        window->Changed();
    }
}

void TForm1::RestoreUp1Click() {
    RestoreUp(ChildWindows[OneModeIndex]);
    RestoreUp(ChildWindows[TwoModeIndex]);
}

void TForm1::Close1Click() {
    CloseChild(ChildWindows[OneModeIndex]);
    CloseChild(ChildWindows[TwoModeIndex]);
}

void TForm1::MoveallChildWindowstoUpperLeftCorner1Click() {
    // The offset grows only after a window that is shown; a hidden one is moved but takes no step.
    // With only the network window (5) visible, windows 0 to 5 go to 0, the Report to 20 and the
    // later ones to 40.
    int d = 0;
    for (int i = 0; i < static_cast<int>(ChildWindows.size()); ++i) {
        Form* w = ChildWindows[static_cast<std::size_t>(i)];
        if (w == nullptr)
            continue;
        w->Left = d;
        w->Top = d;
        // The Report is always brought back.
        if (w->Visible || i == ReportIndex) {
            w->Show();
            d += 20;
        }
        w->Changed();
    }
}

void TForm1::ReportMemoryStatus() {
    // The count is read before the increment at the end. While it is 0, the lines are built but
    // neither reported nor logged.
    const int c = Item("Memory1").Tag;
    std::vector<std::string> lines = MemoryReportLines(c, Memory, QueryMemoryStatus());
    if (c > 0) {
        if (Form* r = ChildWindows[ReportIndex]) {
            r->Show();
            r->Changed();
        }
        for (const std::string& l : lines) {
            ReportLine(S(), l);
        }
        AppendLogLine(S(), MemoryStatusDirective);
    }
    ++Item("Memory1").Tag;
}

void TForm1::Memory1Click() {
    ReportMemoryStatus();
}

void TForm1::About1Click() {
    // The box is filled even when no ShowModal is set, so a run without modal windows still gets
    // its contents.
    if (FillAboutBox)
        FillAboutBox();
    if (AboutWindow != nullptr && ShowModal) {
        ShowModal(*AboutWindow);
    }
}

} // namespace vanzo
