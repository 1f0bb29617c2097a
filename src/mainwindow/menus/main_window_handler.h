// A menu row's handler that calls a handler of the main window itself:
// &MainWindowHandler<&TForm1::Show1Click>.
#pragma once

#include "mainwindow/main_window.h"

namespace vanzo {

template <void (TForm1::*handler)()> void MainWindowHandler(TForm1& f, MenuItem&) {
    (f.*handler)();
}

} // namespace vanzo
