// The Permutation menu (hidden in the large editions).
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_handlers.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "Identity1", "Create Identity Permutation").Runs(&Identity1Click, {'P', "IDPERM"}),
    Item(1, "CreateRandomPermutation1", "Create Random Permutation"),
    Item(2, "N1Mode4", "1-Mode").Runs(&N1Mode4Click, {'P', "RNDP"}),
    Item(2, "Random2Mode1", "2-Mode").Runs(&Random2Mode1Click, {'P', "RNDP2M"}),
    Item(1, "Inverse1", "Inverse Permutation").Runs(&Inverse1Click, {'P', "INVPERM"}),
    Item(1, "Mirror1", "Mirror Permutation").Runs(&Mirror1Click, {'P', "MIRRORPERM"}),
    Item(1, "MakePartition4", "Make Partition"),
    Item(2, "IntoGivenNumberofClusters1", "Into Given Number of Clusters")
        .Runs(&IntoGivenNumberofClusters1Click, {'C', "MAKEPERMPAR"}),
    Item(2, "Orbits1", "Orbits").Runs(&Orbits1Click, {'C', "ORBITS"}),
    Item(1, "MakeVector2", "Copy to Vector").Runs(&MakeVector2Click, {'V', "MAKEPERMVEC"}),
    Item(1, "Info9", "Info").Runs(&Info9Click, {'P', "INFOPERM"}),
};

} // namespace

std::span<const MenuRow> PermutationMenuRows() {
    return Rows;
}

} // namespace vanzo
