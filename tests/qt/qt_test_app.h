// The one QApplication of a Qt test program (offscreen platform, set by the
// test runner's environment).
#pragma once

#include <QApplication>

namespace vanzo {

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "tests_qt";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace vanzo
