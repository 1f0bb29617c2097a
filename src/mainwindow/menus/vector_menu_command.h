// The menus' items that need the Options window: whether it is connected,
// and its Missing Values page.
#pragma once

#include "mainwindow/main_window.h"

namespace vanzo {

// The Options window's Missing Values page, once that window is connected.
inline bool OptionsConnected(const TForm1& f) {
    return f.Options != nullptr;
}
inline void OpenMissingValues(TForm1& f, MenuItem&) {
    f.MissingValues1Click();
}

} // namespace vanzo
