// The Permutation menu (hidden in the large editions).
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_handlers.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "Identity1", "Create Identity Permutation"),
    Item(1, "CreateRandomPermutation1", "Create Random Permutation"),
    Item(2, "N1Mode4", "1-Mode"),
    Item(2, "Random2Mode1", "2-Mode"),
    Item(1, "Inverse1", "Inverse Permutation"),
    Item(1, "Mirror1", "Mirror Permutation"),
    Item(1, "MakePartition4", "Make Partition"),
    Item(2, "IntoGivenNumberofClusters1", "Into Given Number of Clusters"),
    Item(2, "Orbits1", "Orbits"),
    Item(1, "MakeVector2", "Copy to Vector"),
    Item(1, "Info9", "Info").Runs(&Info9Click, {'P', "INFOPERM"}),
};

} // namespace

std::span<const MenuRow> PermutationMenuRows() {
    return Rows;
}

} // namespace vanzo
