// The Partitions menu: the first partition with the second and third.
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "partitionops/comparison_commands.h"
#include "partitionops/two_partition_commands.h"
#include "transform/networks_from_partitions_commands.h"

namespace vanzo {

namespace {

// The first partition with the second (and third).
constexpr MenuCommand AddPartitions = AsksAll(AddPartitionsCommand);
// These constants are built at compile time and named by the rows of PartitionsMenuTable, so each
// must stay defined above the table.
constexpr MenuCommand MinOfPartitions = AsksAll(MinOfPartitionsCommand);
constexpr MenuCommand MaxOfPartitions = AsksAll(MaxOfPartitionsCommand);
constexpr MenuCommand IntersectPartitions = AsksAll(IntersectPartitionsCommand);
constexpr MenuCommand MergePartitions = AsksAll(MergePartitionsCommand);
constexpr MenuCommand FusePartitions = AsksAll(FusePartitionsCommand);
// Composition is not commutative: the row's label promises First*Second, so which partition is
// chosen as first matters here, unlike for the minimum and maximum.
constexpr MenuCommand ComposePartitions = AsksAll(ComposePartitionsCommand);
// Runs from the Shrink row of the Expand Partition submenu, where the second partition says how
// the first is expanded.
constexpr MenuCommand ExpandShrunkPartition = AsksAll(ExpandShrunkPartitionCommand);
constexpr MenuCommand CoverPartition = AsksAll(CoverPartitionCommand);
// The one row here whose label needs three partitions: the first is inserted into the second, and
// the third says where, as in an earlier extraction.
constexpr MenuCommand InsertSubpartition = AsksAll(InsertSubpartitionCommand);
// The operands read backwards from the usual order: the label takes the second partition out of
// the first.
constexpr MenuCommand ExtractSubpartition = AsksAll(ExtractSubpartitionCommand);
// Input degrees from the first partition, output degrees from the second.
constexpr MenuCommand InOutDegreesNetwork = AsksAll(InOutDegreesNetworkCommand);

// The first partition against the second: the item fixes the kind.
constexpr MenuCommand CramersV = Fixed(ComparePartitionsCommand, 1);
// Shares ComparePartitionsCommand with CramersV and differs just in the fixed argument, 0 here and
// 1 there. Swapping the two numbers would still compile, but each menu item would then run the
// other's comparison.
constexpr MenuCommand SpearmanRank = Fixed(ComparePartitionsCommand, 0);

// PartitionsMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow PartitionsMenuTable[] = {
    Item(1, "Info11", "Info"),
    Item(2, "CramersV1", "Cramer's V, Rajski, Adjusted Rand Index").Runs(CramersV),
    Item(2, "SpearmanRank1", "Spearman Rank").Runs(SpearmanRank),
    Item(1, "ExtractSecondFromFirst1", "Extract SubPartition (Second from First)")
        .Runs(ExtractSubpartition),
    Item(1, "ExpandPartition2", "Expand Partition"),
    Item(2, "ExpandFirstAccordingtoSecondShrink1", "First according to Second (Shrink)")
        .Runs(ExpandShrunkPartition),
    Item(2, "CurrentAccordingtoFirstandSecondExtract1",
         "Insert First into Second according to Third (Extract)")
        .Runs(InsertSubpartition),
    Item(1, "AddPartitions1", "Add (First+Second)").Runs(AddPartitions),
    Item(1, "Min5", "Min (First, Second)").Runs(MinOfPartitions),
    Item(1, "Max6", "Max (First, Second)").Runs(MaxOfPartitions),
    Item(1, "Intersection2", "Intersection of Partitions").Runs(IntersectPartitions),
    Item(1, "Coverwith2", "Cover with").Runs(CoverPartition),
    Item(1, "Coverwith1", "Merge Partitions").Runs(MergePartitions),
    Item(1, "Fuse2", "Fuse Partitions").Runs(FusePartitions),
    Item(1, "PartitionPartition1", "Functional Composition First*Second").Runs(ComposePartitions),
    Item(1, "MakeRandomNetwork2", "Make Random Network").Runs(InOutDegreesNetwork),
};

} // namespace

std::span<const MenuRow> PartitionsMenuRows() {
    // The span takes its length from the array, so adding a row to the table needs no count
    // changed here.
    return PartitionsMenuTable;
}

} // namespace vanzo
