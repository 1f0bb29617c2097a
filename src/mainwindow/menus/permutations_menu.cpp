// The Permutations menu (hidden in the large editions).
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "partitionops/two_partition_commands.h"

namespace vanzo {

namespace {

// The items test each permutation after both are there.
constexpr MenuCommand FusePermutations =
    Asks(FusePermutationsCommand, two_partition_params::MenuValidPermutationsNeeds, 0);
constexpr MenuCommand ComposePermutations =
    Asks(ComposePermutationsCommand, two_partition_params::MenuValidPermutationsNeeds, 0);

// PermutationsMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow PermutationsMenuTable[] = {
    Item(1, "PermutationPermutation1", "Functional Composition First*Second")
        .Runs(ComposePermutations),
    Item(1, "FusePermutations1", "Fuse Permutations").Runs(FusePermutations),
};

} // namespace

std::span<const MenuRow> PermutationsMenuRows() {
    return PermutationsMenuTable;
}

} // namespace vanzo
