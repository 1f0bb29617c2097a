/*
 * Gives a long layout one place to poll for events, stop requests and interrupts, and checks
 * matrix sizes before allocation. InterruptDue lets events through first, then asks for a stop,
 * and last compares the clock with the timer in LayoutMenus that RestartTimer sets.
 */
#include "layout/layout_run.h"

#include "core/frame/command_frame.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "layout/layout_menus.h"
#include "layout/layout_window.h"
#include "platform/clock.h"

#include <limits>

namespace vanzo {

LayoutRun::LayoutRun(LayoutWindow& w) : w_(w) {
    lastEvents_ = RunClock(w.S()).MonotonicMilliseconds();
}

Session& LayoutRun::S() const {
    return w_.S();
}

void LayoutRun::Redraw(bool show) const {
    if (!S().DrawWindowOff)
        w_.RedrawLayout(show);
}

void LayoutRun::LetEventsThrough() {
    const std::int64_t now = RunClock(S()).MonotonicMilliseconds();
    if (now - lastEvents_ < 100)
        return;
    // Stamped before the events are handled, so a nested call made by one of them returns at once.
    lastEvents_ = now;
    w_.LetLayoutEventsThrough();
}

bool LayoutRun::StopAsked() const {
    return w_.LayoutStopAsked();
}

bool LayoutRun::Ask(const std::string& question) const {
    return w_.AskLayoutQuestion(question);
}

bool LayoutRun::InterruptDue() {
    LetEventsThrough();
    if (StopAsked())
        return true;
    if (!w_.Layouts().InterruptsOn())
        return false;
    const std::int64_t now = RunClock(S()).MonotonicMilliseconds();
    // The period is in seconds: 30 is due after more than 30000 ms, and stays due until
    // RestartTimer.
    return now - w_.Layouts().InterruptTimer > w_.Layouts().InterruptPeriod * 1000;
}

void LayoutRun::RestartTimer() {
    w_.Layouts().InterruptTimer = RunClock(S()).MonotonicMilliseconds();
}

bool CheckLayoutMatrix(Session& s, std::int64_t rows, std::int64_t columns, std::int64_t bytesEach,
                       const std::string& what) {
    // Dividing avoids overflow in the test itself, and rows > 0 guards the division: 2^32 rows
    // allow at most 2^31 - 1 columns.
    const bool overflow = rows > 0 && columns > std::numeric_limits<std::int64_t>::max() / rows;
    const std::string message = "Not enough memory for " + what + " (" + IntToString(rows) + " x " +
                                IntToString(columns) + ").";
    if (overflow) {
        ShowWarning(s, message);
        return false;
    }
    return CheckMemoryFor(s, rows * columns, bytesEach, message);
}

} // namespace vanzo
