#include "mainwindow/menus/product_menu_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"

namespace vanzo::product_items {

const MenuCommand& MultipleLinesPicked(TForm1& f, const MenuCommand& valued) {
    if (!f.Remembered.TwoModeMultipleLines)
        return valued;
    Session& s = f.S();
    const bool rows = valued.fixed[0] != 0;
    if (s.CurrentPartition != nullptr && s.CurrentPartition->dimen == s.CurrentNetwork->dimen &&
        AskYesNo(s, "Generate Multi Relational Network?"))
        return rows ? RowsRelations : ColumnsRelations;
    return rows ? RowsLines : ColumnsLines;
}

} // namespace vanzo::product_items
