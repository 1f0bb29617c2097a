// The Vector menu.
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_handlers.h"
#include "mainwindow/menus/network_vector_handlers.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "partitionops/vector_network_changes.h"

namespace vanzo {

namespace {

constexpr MenuRow Rows[] = {
    // Tag: the last dimension; Hint: the last constant.
    Item(1, "CreateNullVector1", "Create Constant Vector")
        .Runs(&OnVectors<CreateNullVector1Click>, {'V', "CONSTANTVEC"})
        .Tag(100)
        .Hint("1"),
    Item(1, "CreateScalar1", "Create Scalar"),
    Item(2, "Min9", "Min").Runs(&OnVectors<Min9Click>, {'V', "MINSCALAR"}),
    Item(2, "Max10", "Max").Runs(&OnVectors<Max10Click>, {'V', "MAXSCALAR"}),
    Item(2, "Number1", "Number").Runs(&OnVectors<Number1Click>, {'V', "NUMBERSCALAR"}),
    Item(2, "Sum4", "Sum").Runs(&OnVectors<Sum4Click>, {'V', "SUMSCALAR"}),
    Item(2, "Average1", "Arithmetic mean").Runs(&OnVectors<Average1Click>, {'V', "AVERAGESCALAR"}),
    Item(2, "Median3", "Median")
        .Runs(&OnVectors<Median3Click>, {'V', "MEDIANSCALAR"})
        .Shown(HideAlways),
    Item(2, "Standarddeviation1", "Standard deviation")
        .Runs(&OnVectors<Standarddeviation1Click>, {'V', "STDEVSCALAR"}),
    // Tag: the last cell number.
    Item(2, "Selectithvalue1", "Select i-th Cell from Vector")
        .Runs(&OnVectors<Selectithvalue1Click>, {'V', "ITHSCALAR"})
        .Tag(1),
    Separator(1, "VecMenuSep1"),
    Item(1, "MakePartition7", "Make Partition"),
    Item(2, "byIntervals1", "by Intervals"),
    Item(3, "FirstThresholdandStep1", "First Threshold and Step")
        .Runs(&OnVectors<FirstThresholdandStep1Click>, {'C', "MAKEVECPARSTEP"}),
    Item(3, "SelectedThresholds2", "Selected Thresholds")
        .Runs(&OnVectors<SelectedThresholds2Click>, {'C', "MAKEVECPAR"}),
    Item(2, "byTruncating1", "Copy to Partition by Truncating (Abs)")
        .Runs(&byTruncating1Click, {'C', "MAKETRUNCPAR"})
        .Key("F6"),
    Item(1, "MakePermutation2", "Make Permutation")
        .Runs(&MakePermutation2Click, {'P', "MAKEVECPERM"})
        .Shown(HideInLarge),
    // Hint: the last threshold of both items.
    Item(1, "MakeCluster2", "Make Cluster").Hint("0"),
    Item(2, "lowerthan2", "Vertices with Vector Value lower than")
        .Runs(&lowerthan2Click, {'S', "VECCLSLOWER"}),
    Item(2, "higherthan2", "Vertices with Vector Value higher than")
        .Runs(&higherthan2Click, {'S', "VECCLSHIGHER"}),
    Item(1, "Make2ModeNetwork1", "Make 2-Mode Network"),
    Item(2, "Row1", "Row").Tag(1).Runs(&MakeTwoModeNetworkClick, VectorToRowCode),
    Item(2, "col1", "Col").Tag(0).Runs(&MakeTwoModeNetworkClick, VectorToColumnCode),
    Separator(1, "VecMenuSep2"),
    Item(1, "Transform2", "Transform"),
    Item(2, "Multiplyby1", "Multiply by").Runs(&OnVectors<Multiplyby1Click>, {'V', "MUL1VEC"}),
    Item(2, "Divideby1", "Divide by").Runs(&OnVectors<Divideby1Click>, {'V', "DIV1VEC"}),
    Item(2, "AddConstant2", "Add Constant")
        .Runs(&OnVectors<AddConstant2Click>, {'V', "ADDCONSTVEC"}),
    Item(2, "Abs1", "Absolute").Runs(&OnVectors<Abs1Click>, {'V', "ABS1VEC"}),
    Item(2, "Sqrt1", "Absolute + Sqrt").Runs(&OnVectors<Sqrt1Click>, {'V', "SQRT1VEC"}),
    Item(2, "Truncate1", "Truncate").Runs(&OnVectors<Truncate1Click>, {'V', "TRUNC1VEC"}),
    Item(2, "Invert1", "Invert").Runs(&OnVectors<Invert1Click>, {'V', "INV1VEC"}),
    Item(2, "Cumulatives1", "Cumulatives").Runs(&OnVectors<Cumulatives1Click>, {'V', "CUMULVEC"}),
    Item(2, "Exp1", "Exp").Runs(&OnVectors<Exp1Click>, {'V', "EXP1VEC"}),
    Item(2, "Ln1", "Ln").Runs(&OnVectors<Ln1Click>, {'V', "LN1VEC"}),
    Item(2, "Power1", "Power").Runs(&OnVectors<Power1Click>, {'V', "POWER1VEC"}),
    Item(2, "Normalize1", "Normalize"),
    Item(3, "Sum1", "Sum").Runs(&OnVectors<Sum1Click>, {'V', "NORSUM1VEC"}),
    Item(3, "Max1", "Max").Runs(&OnVectors<Max1Click>, {'V', "NORMAX1VEC"}),
    Item(3, "NumberofVertices1", "Number of Vertices")
        .Runs(&OnVectors<NumberofVertices1Click>, {'V', "NORDIM1VEC"}),
    Item(3, "NumberofVertices11", "Number of Vertices -1")
        .Runs(&OnVectors<NumberofVertices11Click>, {'V', "NORDIMMINUS11VEC"}),
    Item(3, "Standardize1", "Standardize").Runs(&OnVectors<Standardize1Click>, {'V', "STAND1VEC"}),
    Separator(1, "VecMenuSep3"),
    Item(1, "MissingValues1", "Missing Values").Runs(&OpenMissingValues).When(&OptionsConnected),
    Item(1, "Vector3", "Info").Runs(&OnVectors<Vector3Click>, {'V', "INFOVEC"}).Key("F9"),
};

} // namespace

std::span<const MenuRow> VectorMenuRows() {
    return Rows;
}

} // namespace vanzo
