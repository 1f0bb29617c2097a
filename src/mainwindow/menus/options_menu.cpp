// The Options menu of the main window: the pages of the Options window,
// colours and fonts of the main window, its icons and dialogs, and the
// refreshing of the object selectors.
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/main_window_handler.h"

namespace vanzo {

namespace {

// Lays out the Options menu as a constant table, which OptionsMenuRows hands out as a read-only
// span. Rows with Runs name a TForm1 method wrapped by MainWindowHandler, while the headings for
// background colours and fonts run nothing themselves. This predicate is attached through When to
// the first two rows, tying them to the form having its Options window.
bool HasOptionsWindow(const TForm1& f) {
    return f.Options != nullptr;
}

// Order and depth numbers together build the menu. BackgroundColors1 has depth 1 and the four
// depth 2 rows after it, DropDownMenus1 to DefaultColors1, form its submenu; a depth 1 row put
// among them would cut that submenu short.
constexpr MenuRow OptionsMenuTable[] = {
    Item(1, "ReadOptions1", "Read - Write")
        .Runs(&MainWindowHandler<&TForm1::ReadOptions1Click>)
        .When(&HasOptionsWindow),
    Item(1, "Blockmodel1", "Blockmodel - Shrink")
        .Runs(&MainWindowHandler<&TForm1::Blockmodel1Click>)
        .When(&HasOptionsWindow),
    Separator(1, "OptSep0"),
    Item(1, "BackgroundColors1", "&Background Colors"),
    Item(2, "DropDownMenus1", "&Displaying").Runs(&MainWindowHandler<&TForm1::DropDownMenus1Click>),
    Item(2, "BackGroundEdit1", "&Editing").Runs(&MainWindowHandler<&TForm1::BackGroundEdit1Click>),
    Item(2, "Panels1", "&Object Panels").Runs(&MainWindowHandler<&TForm1::Panels1Click>),
    Item(2, "DefaultColors1", "Default &Background Colors")
        .Runs(&MainWindowHandler<&TForm1::DefaultColors1Click>),
    Item(1, "Font1", "&Font"),
    Item(2, "Selectfont1", "&Proportional Font")
        .Runs(&MainWindowHandler<&TForm1::Selectfont1Click>),
    Item(2, "SelectMonospacedFont1", "&Monospaced Font")
        .Runs(&MainWindowHandler<&TForm1::SelectMonospacedFont1Click>),
    Item(2, "UseDefaultFonts1", "&Default Fonts")
        .Runs(&MainWindowHandler<&TForm1::UseDefaultFonts1Click>),
    Item(1, "MenuwithIcons1", "Menu &without Icons")
        .Runs(&MainWindowHandler<&TForm1::MenuwithIcons1Click>),
    Item(1, "HideDrawingButtons1", "&Hide Drawing Icons")
        .Runs(&MainWindowHandler<&TForm1::HideDrawingButtons1Click>),
    Item(1, "Windows71", "Use &Old Style Dialogs")
        .Runs(&MainWindowHandler<&TForm1::Windows71Click>),
    Separator(1, "OptSep1"),
    Item(1, "RefreshObjects1", "&Refresh Objects")
        .Runs(&MainWindowHandler<&TForm1::RefreshObjects1Click>),
};

} // namespace

std::span<const MenuRow> OptionsMenuRows() {
    // The table has static storage, so the span stays valid after the return.
    return OptionsMenuTable;
}

} // namespace vanzo
