/*
 * Turns the menu tables into the window's live items, applying each row's visibility, enabled
 * state and option before wiring its click.
 */
#include "draw/draw_menu_rows.h"

#include "draw/draw_window.h"

namespace vanzo {

std::span<const std::span<const DrawMenuRow>> DrawMenuDeclarations() {
    // Static storage keeps the returned span valid after the call.
    static const std::span<const DrawMenuRow> declarations[] = {
        DrawLayoutMenuRows(), DrawStepMenuRows(), DrawOptionsMenuRows(),
        DrawExportMenuRows(), DrawViewMenuRows(),
    };
    return declarations;
}

std::deque<MadeMenuItem<DrawMenuRow>> MakeDrawMenus(TForm8& w) {
    std::deque<MadeMenuItem<DrawMenuRow>> made;
    for (std::span<const DrawMenuRow> rows : DrawMenuDeclarations())
        MakeMenuItems(w, nullptr, rows, made, [&w](const DrawMenuRow& row, MenuItem& item) {
            item.Visible = row.visible;
            item.Enabled = row.enabled;
            ShowRowOption(row, item, w.Options);
            // The click holds references to window and item, so both must outlive it.
            if (row.handler != nullptr)
                item.OnClick = [&w, &item, handler = row.handler] { handler(w, item); };
        });
    return made;
}

} // namespace vanzo
