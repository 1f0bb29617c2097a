#include "qt/qt_message_pump.h"

#include "platform/message_pump.h"
#include "qt/qt_renderer.h"

#include <QCoreApplication>

#include <chrono>

namespace vanzo {

void InstallQtMessagePump(QtRenderer& renderer) {
    // A command may let messages through after every report line; bringing
    // the widgets up to the model (which compares whole texts) is done at
    // most every 50 ms, the events are processed every time.
    using Clock = std::chrono::steady_clock;
    SetMessagePump([&renderer, last = Clock::time_point()]() mutable {
        Clock::time_point now = Clock::now();
        if (now - last >= std::chrono::milliseconds(50)) {
            renderer.SyncAll();
            last = now;
        }
        QCoreApplication::processEvents();
    });
}

} // namespace vanzo
