#include "qt/qt_message_pump.h"

#include "platform/message_pump.h"
#include "qt/qt_renderer.h"

#include <QCoreApplication>

#include <chrono>

namespace vanzo {

void InstallQtMessagePump(QtRenderer& renderer) {
    // A command may let messages through after every report line: the
    // widgets are brought up to the model and the pending events processed
    // at most every 20 ms, so that a long report costs time in proportion
    // to its lines, while the windows stay live.
    using Clock = std::chrono::steady_clock;
    SetMessagePump([&renderer, last = Clock::time_point()]() mutable {
        Clock::time_point now = Clock::now();
        if (now - last < std::chrono::milliseconds(20)) {
            return;
        }
        last = now;
        renderer.SyncAll();
        QCoreApplication::processEvents();
    });
}

} // namespace vanzo
