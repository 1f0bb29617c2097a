// The Vector menu.
#include "core/frame/log_codes.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/network_vector_handlers.h"
#include "mainwindow/menus/object_menu_handlers.h"
#include "mainwindow/menus/partition_ops_menu_handlers.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "partitionops/vector_network_changes.h"

namespace vanzo {

namespace {

constexpr MenuRow Rows[] = {
    // Tag: the last dimension; Hint: the last constant.
    Item(1, "CreateNullVector1", "Create Constant Vector")
        .Runs(&OnVectors<CreateNullVector1Click>, ConstantVecCode)
        .Tag(100)
        .Hint("1"),
    Item(1, "CreateScalar1", "Create Scalar"),
    Item(2, "Min9", "Min").Runs(&OnVectors<Min9Click>, MinscalarVCode),
    Item(2, "Max10", "Max").Runs(&OnVectors<Max10Click>, MaxscalarVCode),
    Item(2, "Number1", "Number").Runs(&OnVectors<Number1Click>, NumberscalarVCode),
    Item(2, "Sum4", "Sum").Runs(&OnVectors<Sum4Click>, SumscalarVCode),
    Item(2, "Average1", "Arithmetic mean").Runs(&OnVectors<Average1Click>, AveragescalarVCode),
    Item(2, "Median3", "Median")
        .Runs(&OnVectors<Median3Click>, MedianscalarVCode)
        .Shown(HideAlways),
    Item(2, "Standarddeviation1", "Standard deviation")
        .Runs(&OnVectors<Standarddeviation1Click>, StdevscalarVCode),
    // Tag: the last cell number.
    Item(2, "Selectithvalue1", "Select i-th Cell from Vector")
        .Runs(&OnVectors<Selectithvalue1Click>, IthScalarCode)
        .Tag(1),
    Separator(1, "VecMenuSep1"),
    Item(1, "MakePartition7", "Make Partition"),
    Item(2, "byIntervals1", "by Intervals"),
    Item(3, "FirstThresholdandStep1", "First Threshold and Step")
        .Runs(&OnVectors<FirstThresholdandStep1Click>, MakeVecParStepCode),
    Item(3, "SelectedThresholds2", "Selected Thresholds")
        .Runs(&OnVectors<SelectedThresholds2Click>, MakeVecParCode),
    Item(2, "byTruncating1", "Copy to Partition by Truncating (Abs)")
        .Runs(&byTruncating1Click, MakeTruncParCode)
        .Key("F6"),
    Item(1, "MakePermutation2", "Make Permutation")
        .Runs(&MakePermutation2Click, MakevecpermPCode)
        .Shown(HideInLarge),
    // Hint: the last threshold of both items.
    Item(1, "MakeCluster2", "Make Cluster").Hint("0"),
    Item(2, "lowerthan2", "Vertices with Vector Value lower than")
        .Runs(&lowerthan2Click, VecClsLowerCode),
    Item(2, "higherthan2", "Vertices with Vector Value higher than")
        .Runs(&higherthan2Click, VecClsHigherCode),
    Item(1, "Make2ModeNetwork1", "Make 2-Mode Network"),
    Item(2, "Row1", "Row").Tag(1).Runs(&MakeTwoModeNetworkClick, VectorToRowCode),
    Item(2, "col1", "Col").Tag(0).Runs(&MakeTwoModeNetworkClick, VectorToColumnCode),
    Separator(1, "VecMenuSep2"),
    Item(1, "Transform2", "Transform"),
    Item(2, "Multiplyby1", "Multiply by").Runs(&OnVectors<Multiplyby1Click>, Mul1VecCode),
    Item(2, "Divideby1", "Divide by").Runs(&OnVectors<Divideby1Click>, Div1VecCode),
    Item(2, "AddConstant2", "Add Constant").Runs(&OnVectors<AddConstant2Click>, AddConstVecCode),
    Item(2, "Abs1", "Absolute").Runs(&OnVectors<Abs1Click>, Abs1vecVCode),
    Item(2, "Sqrt1", "Absolute + Sqrt").Runs(&OnVectors<Sqrt1Click>, Sqrt1vecVCode),
    Item(2, "Truncate1", "Truncate").Runs(&OnVectors<Truncate1Click>, Trunc1vecVCode),
    Item(2, "Invert1", "Invert").Runs(&OnVectors<Invert1Click>, Inv1vecVCode),
    Item(2, "Cumulatives1", "Cumulatives").Runs(&OnVectors<Cumulatives1Click>, CumulvecVCode),
    Item(2, "Exp1", "Exp").Runs(&OnVectors<Exp1Click>, Exp1vecVCode),
    Item(2, "Ln1", "Ln").Runs(&OnVectors<Ln1Click>, Ln1vecVCode),
    Item(2, "Power1", "Power").Runs(&OnVectors<Power1Click>, Power1VecCode),
    Item(2, "Normalize1", "Normalize"),
    Item(3, "Sum1", "Sum").Runs(&OnVectors<Sum1Click>, Norsum1vecVCode),
    Item(3, "Max1", "Max").Runs(&OnVectors<Max1Click>, Normax1vecVCode),
    Item(3, "NumberofVertices1", "Number of Vertices")
        .Runs(&OnVectors<NumberofVertices1Click>, Nordim1vecVCode),
    Item(3, "NumberofVertices11", "Number of Vertices -1")
        .Runs(&OnVectors<NumberofVertices11Click>, Nordimminus11vecVCode),
    Item(3, "Standardize1", "Standardize").Runs(&OnVectors<Standardize1Click>, Stand1vecVCode),
    Separator(1, "VecMenuSep3"),
    Item(1, "MissingValues1", "Missing Values").Runs(&OpenMissingValues).When(&OptionsConnected),
    Item(1, "Vector3", "Info").Runs(&OnVectors<Vector3Click>, InfoVecCode).Key("F9"),
};

} // namespace

std::span<const MenuRow> VectorMenuRows() {
    return Rows;
}

} // namespace vanzo
