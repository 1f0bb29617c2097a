// The Vector and Vectors menus' handlers take the vector menus' context; this
// adapter gives them the main window's selectors and parameter items.
#pragma once

#include "mainwindow/main_window.h"
#include "mainwindow/vector_menu_handlers.h"

namespace vanzo {

template <void (*Handler)(VectorMenuContext&)> void OnVectors(TForm1& f, MenuItem&) {
    VectorMenuContext c{f.S(), f.Vector, f.Clustering};
    Handler(c);
}

// The Options window's Missing Values page, once that window is connected.
inline bool OptionsConnected(const TForm1& f) {
    return f.Options != nullptr;
}
inline void OpenMissingValues(TForm1& f, MenuItem&) {
    f.MissingValues1Click();
}

} // namespace vanzo
