// The main window's menus, each declared in its own file, and the making of
// their items.
#pragma once

#include "mainwindow/menus/menu_row.h"

#include <span>

namespace vanzo {

class TForm1;

std::span<const MenuRow> FileMenuRows();
std::span<const MenuRow> NetworkMenuRows();
std::span<const MenuRow> NetworksMenuRows();
std::span<const MenuRow> OperationsMenuRows();
std::span<const MenuRow> PartitionMenuRows();
std::span<const MenuRow> PartitionsMenuRows();
std::span<const MenuRow> PermutationMenuRows();
std::span<const MenuRow> PermutationsMenuRows();
std::span<const MenuRow> VertexIDMenuRows();
std::span<const MenuRow> ClusterMenuRows();
std::span<const MenuRow> HierarchyMenuRows();
std::span<const MenuRow> VectorMenuRows();
std::span<const MenuRow> VectorsMenuRows();
std::span<const MenuRow> OptionsMenuRows();
std::span<const MenuRow> DrawMenuRows();
std::span<const MenuRow> MacroMenuRows();
std::span<const MenuRow> ToolsMenuRows();
std::span<const MenuRow> InfoMenuRows();
// File > Network > Export as Matrix to.
std::span<const MenuRow> MatrixExportMenuRows();

// Every declared menu, in the order of the menu bar.
std::span<const MenuDeclaration> MainMenuDeclarations();

// Makes the items of every declared menu below its top-level item, with
// their designer state, this edition's captions and hiding, and their clicks.
void DeclareMainMenus(TForm1& f);

// Enables each declared item whose command is built and available, and each
// submenu that holds an enabled item.
void EnableDeclaredItems(TForm1& f);

// The row an item was made from; null for items declared otherwise.
const MenuRow* RowOf(const TForm1& f, const MenuItem& item);

} // namespace vanzo
