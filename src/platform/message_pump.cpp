#include "platform/message_pump.h"

#include <utility>

namespace vanzo {

namespace {
// The one process-wide hook: installed once at start-up by the program's
// shell, not program state.
std::function<void()>& Pump() {
    static std::function<void()> pump;
    return pump;
}
} // namespace

void SetMessagePump(std::function<void()> pump) {
    Pump() = std::move(pump);
}

void PumpMessages() {
    if (Pump()) {
        Pump()();
    }
}

} // namespace vanzo
