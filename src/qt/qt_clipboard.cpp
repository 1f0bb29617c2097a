/*
 * Routes the program's clipboard reads and writes to Qt's clipboard, converting between
 * std::string and QString each way.
 */
#include "qt/qt_clipboard.h"

#include "platform/clipboard.h"
#include "qt/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vanzo {

void InstallQtClipboard() {
    SetClipboardHandler({
        [](const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); },
        [] { return FromQt(QGuiApplication::clipboard()->text()); },
    });
}

} // namespace vanzo
