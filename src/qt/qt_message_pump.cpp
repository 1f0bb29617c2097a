#include "qt/qt_message_pump.h"

#include "platform/message_pump.h"
#include "qt/qt_renderer.h"

#include <QCoreApplication>

namespace vanzo {

void InstallQtMessagePump(QtRenderer& renderer) {
    SetMessagePump([&renderer] {
        renderer.SyncAll();
        QCoreApplication::processEvents();
    });
}

} // namespace vanzo
