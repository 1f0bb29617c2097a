// The Permutations menu (hidden in the large editions).
#include "core/frame/log_codes.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/partition_ops_menu_handlers.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "PermutationPermutation1", "Functional Composition First*Second")
        .Runs(&PermutationPermutation1Click, FunccomppermpermPCode),
    Item(1, "FusePermutations1", "Fuse Permutations").Runs(&FusePermutations1Click, FusePermCode),
};

} // namespace

std::span<const MenuRow> PermutationsMenuRows() {
    return Rows;
}

} // namespace vanzo
