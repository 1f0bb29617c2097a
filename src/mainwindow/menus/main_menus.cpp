#include "mainwindow/menus/main_menus.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "macro/object_selectors.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"

#include <stdexcept>
#include <vector>

namespace vanzo {

std::span<const MenuDeclaration> MainMenuDeclarations() {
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
    return true;
}

void Bind(TForm1& f, MenuItem& item, const MenuRow& row) {
    item.ShortCut = std::string(row.shortCut);
    item.Visible = ShownInThisEdition(row.show);
    if (LargeEdition && !row.largeCaption.empty())
        item.Caption = std::string(row.largeCaption);
    item.Checked = row.checked;
    item.Default = row.isDefault;
    item.Tag = row.tag;
    item.Hint = std::string(row.hint);
    item.Enabled = row.handler != nullptr;
    if (row.handler != nullptr) {
        MenuHandler handler = row.handler;
        // A command that runs out of memory is undone and says so; the
        // selectors then show the lists as they are again. The program goes on.
        item.OnClick = [&f, &item, handler] {
            if (!RunCatchingOutOfMemory(f.S(), [&] { handler(f, item); }))
                RunCatchingOutOfMemory(f.S(),
                                       [&] { RefreshObjectLists(f.S(), MainWindowSelectors(f)); });
        };
    }
}

} // namespace

void DeclareMainMenus(TForm1& f) {
    for (const MenuDeclaration& d : MainMenuDeclarations()) {
        MenuItem* top = f.FindMenuItem(std::string(d.menu));
        if (top == nullptr)
            throw std::logic_error("no top-level menu " + std::string(d.menu));
        // The last item made at each depth: the parent of the next deeper row.
        std::vector<MenuItem*> parents{top};
        for (const MenuRow& row : d.rows) {
            if (row.depth < 1 || row.depth > static_cast<int>(parents.size()))
                throw std::logic_error("menu row out of place: " + std::string(row.name));
            parents.resize(static_cast<std::size_t>(row.depth));
            DeclaredMenuItem& made = f.DeclaredItems.emplace_back(f, row, parents.back());
            Bind(f, made.item, row);
            parents.push_back(&made.item);
        }
    }
}

namespace {

// Enables a declared leaf by its command and a submenu by its items; true
// when the item ends up enabled.
bool EnableBelow(TForm1& f, MenuItem& item) {
    if (item.Children().empty()) {
        const MenuRow* row = RowOf(f, item);
        if (row == nullptr)
            return item.Enabled && !item.IsSeparator();
        item.Enabled = row->handler != nullptr && (row->available == nullptr || row->available(f));
        return item.Enabled;
    }
    bool any = false;
    for (MenuItem* c : item.Children())
        any = EnableBelow(f, *c) || any;
    if (RowOf(f, item) != nullptr)
        item.Enabled = any;
    return any;
}

} // namespace

void EnableDeclaredItems(TForm1& f) {
    for (const MenuDeclaration& d : MainMenuDeclarations()) {
        if (MenuItem* top = f.FindMenuItem(std::string(d.menu)))
            for (MenuItem* c : top->Children())
                EnableBelow(f, *c);
    }
}

const MenuRow* RowOf(const TForm1& f, const MenuItem& item) {
    for (const DeclaredMenuItem& d : f.DeclaredItems)
        if (&d.item == &item)
            return d.row;
    return nullptr;
}

void ToggleCheck(TForm1& f, MenuItem& item) {
    const MenuRow* row = RowOf(f, item);
    if (row == nullptr || !row->radio || item.Parent() == nullptr) {
        item.Checked = !item.Checked;
        return;
    }
    for (MenuItem* sibling : item.Parent()->Children()) {
        const MenuRow* r = RowOf(f, *sibling);
        if (r != nullptr && r->radio)
            sibling->Checked = sibling == &item;
    }
}

} // namespace vanzo
