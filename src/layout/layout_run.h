// What every long layout of the Draw window shares: the redraws it makes
// (none while DRAWWINDOW OFF is in force), the interrupt rule of Options >
// Interrupt, window events let through while it computes, and the size check
// of its matrices before they are allocated.
#pragma once

#include "core/base/edition.h"

#include <cstdint>
#include <string>

namespace vanzo {

class LayoutWindow;
struct Session;

class LayoutRun {
public:
    explicit LayoutRun(LayoutWindow& w);

    LayoutWindow& W() const { return w_; }
    Session& S() const;

    // A redraw, showing the window or not, unless DRAWWINDOW OFF holds.
    void Redraw(bool show) const;
    // Lets window events through at most every 100 milliseconds.
    void LetEventsThrough();
    // "#" typed in the Report (or the program closing) asks the layout to stop.
    bool StopAsked() const;
    // A question of the layout, asked through its window: true on Yes.
    bool Ask(const std::string& question) const;
    // More than the interrupt period since the interrupt timer (interrupts
    // "Every"), or a stop asked.
    bool InterruptDue();
    void RestartTimer();

private:
    LayoutWindow& w_;
    std::int64_t lastEvents_ = 0;
};

// True when rows x columns entries of bytesEach bytes may be allocated;
// otherwise the warning "Not enough memory for ..." and false.
[[nodiscard]] bool CheckLayoutMatrix(Session& s, std::int64_t rows, std::int64_t columns,
                                     std::int64_t bytesEach, const std::string& what);

} // namespace vanzo
