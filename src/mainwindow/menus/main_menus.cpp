/*
 * Joins the menu tables to the live menu items of the main window. DeclareMainMenus has to run
 * first: it makes the items below each top-level item and binds their captions, visibility, check
 * state and clicks. EnableDeclaredItems then walks the same menus and sets Enabled from the form's
 * present state, so it can be repeated when that state changes. Both later lookups, RowOf and
 * ToggleCheck, rest on f.DeclaredItems, which is handed to the making of the items.
 */
#include "mainwindow/menus/main_menus.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "macro/object_selectors.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"

#include <stdexcept>

namespace vanzo {

std::span<const MenuDeclaration> MainMenuDeclarations() {
    // Static, so the table is built on the first call and the returned span stays valid
    // afterwards.
    static const MenuDeclaration declarations[] = {
        {"FileMenu", FileMenuRows()},
        {"NetworkMenu", NetworkMenuRows()},
        {"NetworksMenu", NetworksMenuRows()},
        {"OperationsMenu", OperationsMenuRows()},
        {"PartitionMenu", PartitionMenuRows()},
        {"PartitionsMenu", PartitionsMenuRows()},
        {"PermutationMenu", PermutationMenuRows()},
        {"PermutationsMenu", PermutationsMenuRows()},
        {"VertexIDMenu", VertexIDMenuRows()},
        {"ClusterMenu", ClusterMenuRows()},
        {"HierarchyMenu", HierarchyMenuRows()},
        {"VectorMenu", VectorMenuRows()},
        {"VectorsMenu", VectorsMenuRows()},
        {"OptionsMenu", OptionsMenuRows()},
        {"Draw", DrawMenuRows()},
        {"MacroMenu", MacroMenuRows()},
        {"Tools1", ToolsMenuRows()},
        {"InfoMenu", InfoMenuRows()},
        {"ExportasMatrixto1", MatrixExportMenuRows()},
    };
    return declarations;
}

namespace {

bool ShownInThisEdition(MenuShow show) {
    switch (show) {
    case ShowAlways:
        return true;
    case HideInLarge:
        return !LargeEdition;
    case HideInStandard:
        return LargeEdition;
    case HideAlways:
        return false;
    }
    // Reached only by a value outside the cases above; such an item is shown.
    return true;
}

void Bind(TForm1& f, MenuItem& item, const MenuRow& row) {
    item.Visible = ShownInThisEdition(row.show);
    if (LargeEdition && !row.largeCaption.empty())
        item.Caption = std::string(row.largeCaption);
    // A first setting by handler alone; the row's availability test is applied later, in
    // EnableBelow.
    item.Enabled = row.handler != nullptr;
    // A check item of a remembered option shows the field and sets it.
    if (row.shows != nullptr)
        item.Checked.Show([&f, flag = row.shows] { return f.Remembered.*flag; },
                          [&f, flag = row.shows](bool on) { f.Remembered.*flag = on; });
    if (row.handler != nullptr) {
        MenuHandler handler = row.handler;
        // A command that runs out of memory is undone and says so; the
        // selectors then show the lists as they are again. The program goes on.
        item.OnClick = [&f, &item, handler] {
            // The refresh is guarded too, since rebuilding the lists may itself run out of memory.
            // The click holds f and item by reference, so both must outlive it.
            if (!RunCatchingOutOfMemory(f.S(), [&] { handler(f, item); }))
                RunCatchingOutOfMemory(f.S(),
                                       [&] { RefreshObjectLists(f.S(), MainWindowSelectors(f)); });
        };
    }
}

} // namespace

void DeclareMainMenus(TForm1& f) {
    for (const MenuDeclaration& d : MainMenuDeclarations()) {
        // A missing top-level menu stops the setup here, whereas EnableDeclaredItems merely skips
        // it.
        MenuItem* top = f.FindMenuItem(std::string(d.menu));
        if (top == nullptr)
            throw std::logic_error("no top-level menu " + std::string(d.menu));
        MakeMenuItems(f, top, d.rows, f.DeclaredItems,
                      [&f](const MenuRow& row, MenuItem& item) { Bind(f, item, row); });
    }
}

namespace {

// Enables a declared leaf by its command and a submenu by its items; true
// when the item ends up enabled.
bool EnableBelow(TForm1& f, MenuItem& item) {
    if (item.Children().empty()) {
        // A leaf without a row keeps the Enabled state it has. Separators count as not enabled, so
        // they cannot keep a submenu enabled by themselves.
        const MenuRow* row = RowOf(f, item);
        if (row == nullptr)
            return item.Enabled && !item.IsSeparator();
        // A null available means no further condition. For example, Play has a handler but also
        // HasMacroEngine, so it stays disabled while f.Macro is null.
        item.Enabled = row->handler != nullptr && (row->available == nullptr || row->available(f));
        return item.Enabled;
    }
    bool any = false;
    // The recursive call stands left of the ||, so it runs for each child. With the operands
    // swapped, children after the first enabled one would be skipped and keep a stale state.
    for (MenuItem* c : item.Children())
        any = EnableBelow(f, *c) || any;
    // A submenu without a row keeps its own Enabled, but still reports its children's result
    // upwards.
    if (RowOf(f, item) != nullptr)
        item.Enabled = any;
    return any;
}

} // namespace

void EnableDeclaredItems(TForm1& f) {
    for (const MenuDeclaration& d : MainMenuDeclarations()) {
        // Starts at the children, so the top-level item's own Enabled is not changed.
        if (MenuItem* top = f.FindMenuItem(std::string(d.menu)))
            for (MenuItem* c : top->Children())
                EnableBelow(f, *c);
    }
}

const MenuRow* RowOf(const TForm1& f, const MenuItem& item) {
    return MadeRowOf(f.DeclaredItems, item);
}

void ToggleCheck(TForm1& f, MenuItem& item) {
    ToggleMadeItem(f.DeclaredItems, item);
}

} // namespace vanzo
