// The Permutation menu (hidden in the large editions).
#include "analysis/object_info_commands.h"
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "partitionops/new_object_commands.h"
#include "partitionops/one_object_commands.h"

namespace vanzo {

namespace {

// The commands that make an object from one current object and ask nothing.
constexpr MenuCommand InversePermutation = AsksAll(InversePermutationCommand);
constexpr MenuCommand MirrorPermutation = AsksAll(MirrorPermutationCommand);
constexpr MenuCommand PermutationOrbits = AsksAll(PermutationOrbitsCommand);
constexpr MenuCommand PermutationToVector = AsksAll(PermutationToVectorCommand);
// The item ends without a word on an empty permutation.
constexpr MenuCommand PermutationInfo =
    Asks(InfoPermutationCommand, object_info_params::MenuPermutationNeeds, 0);

// The item asks the dimension alone in its own box; the first value is 1.
constexpr MenuCommand IdentityPermutation =
    AsksValues(Fixed(IdentityPermutationCommand, 0, 1), &AskIdentityPermutationDimension);
constexpr MenuCommand RandomPermutation = AsksAll(RandomPermutationCommand);
constexpr MenuCommand RandomTwoModePermutation = AsksAll(RandomTwoModePermutationCommand);
constexpr MenuCommand PartitionFromPermutation = AsksAll(PartitionFromPermutationCommand);

// PermutationMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow PermutationMenuTable[] = {
    Item(1, "Identity1", "Create Identity Permutation").Runs(IdentityPermutation),
    Item(1, "CreateRandomPermutation1", "Create Random Permutation"),
    Item(2, "N1Mode4", "1-Mode").Runs(RandomPermutation),
    Item(2, "Random2Mode1", "2-Mode").Runs(RandomTwoModePermutation),
    Item(1, "Inverse1", "Inverse Permutation").Runs(InversePermutation),
    Item(1, "Mirror1", "Mirror Permutation").Runs(MirrorPermutation),
    Item(1, "MakePartition4", "Make Partition"),
    Item(2, "IntoGivenNumberofClusters1", "Into Given Number of Clusters")
        .Runs(PartitionFromPermutation),
    Item(2, "Orbits1", "Orbits").Runs(PermutationOrbits),
    Item(1, "MakeVector2", "Copy to Vector").Runs(PermutationToVector),
    Item(1, "Info9", "Info").Runs(PermutationInfo),
};

} // namespace

std::span<const MenuRow> PermutationMenuRows() {
    return PermutationMenuTable;
}

} // namespace vanzo
