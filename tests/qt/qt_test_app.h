// The one QApplication of a Qt test program (offscreen platform, set by the
// test runner's environment), made by whichever test needs it first.
#pragma once

#include <QApplication>

namespace vanzo {

inline void TestApp() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives for the whole test program
    }
}

// Model code's changes reach the widgets once the event loop turns.
inline void LetEventsThrough() {
    QApplication::processEvents();
}

} // namespace vanzo
