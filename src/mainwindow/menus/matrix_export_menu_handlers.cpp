/*
 * Opens the matrix page of the Options window, and reports whether that window exists so the item
 * can be disabled.
 */
#include "mainwindow/menus/matrix_export_menu_handlers.h"

#include "mainwindow/main_window.h"
#include "mainwindow/options_openers.h"

namespace vanzo {

void Options6Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowMatrixPicturePage(*f.Options);
}

bool MatrixOptionsConnected(const TForm1& f) {
    return f.Options != nullptr;
}

} // namespace vanzo
