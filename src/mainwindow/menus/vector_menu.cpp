// The Vector menu.
#include "analysis/object_info_commands.h"
#include "analysis/vector_info.h"
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/network_vector_menu_commands.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "objects/cluster_making_commands.h"
#include "objects/vector_making_commands.h"
#include "objects/vector_value_commands.h"
#include "partitionops/one_object_commands.h"
#include "partitionops/vector_network_changes.h"
#include "partitionops/vector_to_partition_commands.h"

namespace vanzo {

namespace {

// The commands that make an object from one current object and ask nothing.
constexpr MenuCommand PartitionByTruncating = AsksAll(PartitionByTruncatingCommand);
// Bound to Make Permutation, a top-level row that also carries the HideInLarge rule; visibility
// belongs to the row, so this definition knows nothing of it.
constexpr MenuCommand VectorToPermutation = AsksAll(VectorToPermutationCommand);
// Serves First Threshold and Step, one of the two depth 3 rows below by Intervals. The other row
// has the thresholds command, so the way of cutting is chosen by the item clicked and not by a
// question.
constexpr MenuCommand VectorToPartitionByStep = AsksAll(VectorToPartitionByStepCommand);
constexpr MenuCommand VectorToPartitionByThresholds = AsksAll(VectorToPartitionByThresholdsCommand);

// The clusters of the vector's values below or above the kept threshold.
constexpr MenuCommand ClusterFromVectorLower = AsksAll(ClusterFromVectorLowerCommand);
// Differs from ClusterFromVectorLower only in the command it wraps. The side of the threshold is
// therefore fixed by the item, and swapping the two in the table would compile and quietly reverse
// the meaning of both captions.
constexpr MenuCommand ClusterFromVectorHigher = AsksAll(ClusterFromVectorHigherCommand);

// The commands on the current vector that ask nothing.
constexpr MenuCommand MinScalar = AsksAll(MinScalarCommand);
constexpr MenuCommand MaxScalar = AsksAll(MaxScalarCommand);
constexpr MenuCommand NumberScalar = AsksAll(NumberScalarCommand);
constexpr MenuCommand SumScalar = AsksAll(SumScalarCommand);
constexpr MenuCommand MeanScalar = AsksAll(MeanScalarCommand);
// The Median row that runs this is the only one in the table with HideAlways. The definition has
// to stay as long as that row names it.
constexpr MenuCommand MedianScalar = AsksAll(MedianScalarCommand);
constexpr MenuCommand StdDevScalar = AsksAll(StdDevScalarCommand);
constexpr MenuCommand AbsoluteVector = AsksAll(AbsoluteVectorCommand);
constexpr MenuCommand SqrtAbsVector = AsksAll(SqrtAbsVectorCommand);
constexpr MenuCommand TruncateVector = AsksAll(TruncateVectorCommand);
constexpr MenuCommand InvertVector = AsksAll(InvertVectorCommand);
// On a vector with values; the report asks the counts and the intervals.
constexpr MenuCommand VectorInfo = {.definition = &InfoVectorCommand,
                                    .menuNeeds = object_info_params::MenuVectorNeeds,
                                    .asked = 0,
                                    .fixed = {0, AskHighestLowest},
                                    .fixedCount = 2};
constexpr MenuCommand CumulateVector = AsksAll(CumulateVectorCommand);
constexpr MenuCommand ExpVector = AsksAll(ExpVectorCommand);
constexpr MenuCommand LnVector = AsksAll(LnVectorCommand);
// This and the next three feed the depth 3 rows below Normalize, followed there by
// StandardizeVector. The order of these constants has no effect on the menu; the table's order
// decides it.
constexpr MenuCommand NormalizeBySum = AsksAll(NormalizeBySumCommand);
constexpr MenuCommand NormalizeByMax = AsksAll(NormalizeByMaxCommand);
constexpr MenuCommand NormalizeByDimension = AsksAll(NormalizeByDimensionCommand);
constexpr MenuCommand NormalizeByDimensionMinus1 = AsksAll(NormalizeByDimensionMinus1Command);
constexpr MenuCommand StandardizeVector = AsksAll(StandardizeVectorCommand);
// The transforms that ask a constant; Divide by ends on 0.
constexpr MenuCommand MultiplyVector = AsksAll(MultiplyVectorCommand);
// The one transform here whose constant must pass IsNotZero: a value of 6 divided by 0 has no
// finite result, while multiplying by 0, adding 0 or raising to the power 0 gives one, so those
// definitions use plain AsksAll.
constexpr MenuCommand DivideVector = AsksAllAccepting(DivideVectorCommand, &IsNotZero);
constexpr MenuCommand AddConstantToVector = AsksAll(AddConstantToVectorCommand);
constexpr MenuCommand PowerVector = AsksAll(PowerVectorCommand);

// A constant vector of the asked dimension; a scalar of the asked cell.
constexpr MenuCommand ConstantVector = AsksAll(ConstantVectorCommand);
constexpr MenuCommand IthScalar = AsksAll(IthScalarCommand);

constexpr MenuRow VectorMenuTable[] = {
    Item(1, "CreateNullVector1", "Create Constant Vector").Runs(ConstantVector),
    Item(1, "CreateScalar1", "Create Scalar"),
    Item(2, "Min9", "Min").Runs(MinScalar),
    Item(2, "Max10", "Max").Runs(MaxScalar),
    Item(2, "Number1", "Number").Runs(NumberScalar),
    Item(2, "Sum4", "Sum").Runs(SumScalar),
    Item(2, "Average1", "Arithmetic mean").Runs(MeanScalar),
    Item(2, "Median3", "Median").Runs(MedianScalar).Shown(HideAlways),
    Item(2, "Standarddeviation1", "Standard deviation").Runs(StdDevScalar),
    Item(2, "Selectithvalue1", "Select i-th Cell from Vector").Runs(IthScalar),
    Separator(1, "VecMenuSep1"),
    Item(1, "MakePartition7", "Make Partition"),
    Item(2, "byIntervals1", "by Intervals"),
    Item(3, "FirstThresholdandStep1", "First Threshold and Step").Runs(VectorToPartitionByStep),
    Item(3, "SelectedThresholds2", "Selected Thresholds").Runs(VectorToPartitionByThresholds),
    Item(2, "byTruncating1", "Copy to Partition by Truncating (Abs)")
        .Runs(PartitionByTruncating)
        .Key("F6"),
    Item(1, "MakePermutation2", "Make Permutation").Runs(VectorToPermutation).Shown(HideInLarge),
    // Hint: the designer's proposal; both items keep their threshold in the
    // remembered values.
    Item(1, "MakeCluster2", "Make Cluster").Hint("0"),
    Item(2, "lowerthan2", "Vertices with Vector Value lower than").Runs(ClusterFromVectorLower),
    Item(2, "higherthan2", "Vertices with Vector Value higher than").Runs(ClusterFromVectorHigher),
    Item(1, "Make2ModeNetwork1", "Make 2-Mode Network"),
    Item(2, "Row1", "Row").Tag(1).Runs(network_vector_items::VectorToRow),
    Item(2, "col1", "Col").Tag(0).Runs(network_vector_items::VectorToColumn),
    Separator(1, "VecMenuSep2"),
    Item(1, "Transform2", "Transform"),
    Item(2, "Multiplyby1", "Multiply by").Runs(MultiplyVector),
    Item(2, "Divideby1", "Divide by").Runs(DivideVector),
    Item(2, "AddConstant2", "Add Constant").Runs(AddConstantToVector),
    Item(2, "Abs1", "Absolute").Runs(AbsoluteVector),
    Item(2, "Sqrt1", "Absolute + Sqrt").Runs(SqrtAbsVector),
    Item(2, "Truncate1", "Truncate").Runs(TruncateVector),
    Item(2, "Invert1", "Invert").Runs(InvertVector),
    Item(2, "Cumulatives1", "Cumulatives").Runs(CumulateVector),
    Item(2, "Exp1", "Exp").Runs(ExpVector),
    Item(2, "Ln1", "Ln").Runs(LnVector),
    Item(2, "Power1", "Power").Runs(PowerVector),
    Item(2, "Normalize1", "Normalize"),
    Item(3, "Sum1", "Sum").Runs(NormalizeBySum),
    Item(3, "Max1", "Max").Runs(NormalizeByMax),
    Item(3, "NumberofVertices1", "Number of Vertices").Runs(NormalizeByDimension),
    Item(3, "NumberofVertices11", "Number of Vertices -1").Runs(NormalizeByDimensionMinus1),
    Item(3, "Standardize1", "Standardize").Runs(StandardizeVector),
    Separator(1, "VecMenuSep3"),
    Item(1, "MissingValues1", "Missing Values").Runs(&OpenMissingValues).When(&OptionsConnected),
    Item(1, "Vector3", "Info").Runs(VectorInfo).Key("F9"),
};

} // namespace

std::span<const MenuRow> VectorMenuRows() {
    // The span takes its length from the array, so a new row needs no count elsewhere. The table
    // is constexpr at namespace scope and lives as long as the program, which keeps the span valid
    // after the return.
    return VectorMenuTable;
}

} // namespace vanzo
