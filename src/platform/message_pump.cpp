/*
 * Keeps one process-wide hook through which long computations let messages through.
 * KeepMessagesFlowing thins out the calls, PassMessagesWhenDue checks the clock, and then the pass
 * runs, or PumpMessages without one.
 */
#include "platform/message_pump.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace vanzo {

namespace {
using PumpClock = std::chrono::steady_clock;

// The one process-wide hook: installed once at start-up by the program's
// shell, not program state.
struct Pump {
    std::function<void()> pump;
    std::function<void()> pass;
    std::thread::id owner;
    std::atomic<PumpClock::rep> last{0};
};

Pump& ThePump() {
    static Pump p;
    return p;
}

// False without a pump, so a pass set alone is not run.
bool OnPumpThread(const Pump& p) {
    return p.pump && std::this_thread::get_id() == p.owner;
}
} // namespace

void SetMessagePump(std::function<void()> pump) {
    Pump& p = ThePump();
    p.pump = std::move(pump);
    p.pass = nullptr;
    p.owner = std::this_thread::get_id();
}

void PumpMessages() {
    Pump& p = ThePump();
    if (OnPumpThread(p)) {
        // Stamped before the pump runs, so a nested MessagePumpDue finds the period just begun.
        p.last = PumpClock::now().time_since_epoch().count();
        p.pump();
    }
}

bool MessagePumpDue() {
    const Pump& p = ThePump();
    if (!OnPumpThread(p))
        return false;
    const auto since = PumpClock::now().time_since_epoch() - PumpClock::duration(p.last.load());
    return since >= std::chrono::milliseconds(MessagePumpPeriodMs);
}

void SetMessagePass(std::function<void()> pass) {
    ThePump().pass = std::move(pass);
}

void KeepMessagesFlowing() {
    thread_local unsigned calls = 0;
    if ((++calls & 1023) == 0)
        PassMessagesWhenDue();
}

void PassMessagesWhenDue() {
    if (!MessagePumpDue())
        return;
    Pump& p = ThePump();
    // Only PumpMessages renews the time stamp: after a pass that does not call it, the pump is
    // still due.
    if (p.pass)
        p.pass();
    else
        PumpMessages();
}

} // namespace vanzo
