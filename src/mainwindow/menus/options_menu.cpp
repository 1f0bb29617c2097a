// The Options menu of the main window: the pages of the Options window,
// colours and fonts of the main window, its icons and dialogs, and the
// refreshing of the object selectors.
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"

namespace vanzo {

namespace {

bool HasOptionsWindow(const TForm1& f) {
    return f.Options != nullptr;
}

// Each item calls the main window's handler of the same name.
#define VANZO_MAIN_WINDOW_HANDLER(name)                                                            \
    void name(TForm1& f, MenuItem&) {                                                              \
        f.name();                                                                                  \
    }
VANZO_MAIN_WINDOW_HANDLER(ReadOptions1Click)
VANZO_MAIN_WINDOW_HANDLER(Blockmodel1Click)
VANZO_MAIN_WINDOW_HANDLER(DropDownMenus1Click)
VANZO_MAIN_WINDOW_HANDLER(BackGroundEdit1Click)
VANZO_MAIN_WINDOW_HANDLER(Panels1Click)
VANZO_MAIN_WINDOW_HANDLER(DefaultColors1Click)
VANZO_MAIN_WINDOW_HANDLER(Selectfont1Click)
VANZO_MAIN_WINDOW_HANDLER(SelectMonospacedFont1Click)
VANZO_MAIN_WINDOW_HANDLER(UseDefaultFonts1Click)
VANZO_MAIN_WINDOW_HANDLER(MenuwithIcons1Click)
VANZO_MAIN_WINDOW_HANDLER(HideDrawingButtons1Click)
VANZO_MAIN_WINDOW_HANDLER(Windows71Click)
VANZO_MAIN_WINDOW_HANDLER(RefreshObjects1Click)
#undef VANZO_MAIN_WINDOW_HANDLER

constexpr MenuRow Rows[] = {
    Item(1, "ReadOptions1", "Read - Write").Runs(&ReadOptions1Click).When(&HasOptionsWindow),
    Item(1, "Blockmodel1", "Blockmodel - Shrink").Runs(&Blockmodel1Click).When(&HasOptionsWindow),
    Separator(1, "OptSep0"),
    Item(1, "BackgroundColors1", "&Background Colors"),
    Item(2, "DropDownMenus1", "&Displaying").Runs(&DropDownMenus1Click),
    Item(2, "BackGroundEdit1", "&Editing").Runs(&BackGroundEdit1Click),
    Item(2, "Panels1", "&Object Panels").Runs(&Panels1Click),
    Item(2, "DefaultColors1", "Default &Background Colors").Runs(&DefaultColors1Click),
    Item(1, "Font1", "&Font"),
    Item(2, "Selectfont1", "&Proportional Font").Runs(&Selectfont1Click),
    Item(2, "SelectMonospacedFont1", "&Monospaced Font").Runs(&SelectMonospacedFont1Click),
    Item(2, "UseDefaultFonts1", "&Default Fonts").Runs(&UseDefaultFonts1Click),
    Item(1, "MenuwithIcons1", "Menu &without Icons").Runs(&MenuwithIcons1Click),
    Item(1, "HideDrawingButtons1", "&Hide Drawing Icons").Runs(&HideDrawingButtons1Click),
    Item(1, "Windows71", "Use &Old Style Dialogs").Runs(&Windows71Click),
    Separator(1, "OptSep1"),
    Item(1, "RefreshObjects1", "&Refresh Objects").Runs(&RefreshObjects1Click),
};

} // namespace

std::span<const MenuRow> OptionsMenuRows() {
    return Rows;
}

} // namespace vanzo
