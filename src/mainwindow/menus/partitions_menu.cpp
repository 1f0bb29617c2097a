// The Partitions menu: the first partition with the second and third.
#include "core/frame/log_codes.h"
#include "mainwindow/menus/generator_menu_handlers.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/partition_ops_menu_handlers.h"
#include "transform/networks_from_partitions.h"

namespace vanzo {

namespace {

// Rows without a command are submenus or commands not built yet.
constexpr MenuRow Rows[] = {
    Item(1, "Info11", "Info"),
    Item(2, "CramersV1", "Cramer's V, Rajski, Adjusted Rand Index")
        .Runs(&CramersV1Click, Info2CluCode),
    Item(2, "SpearmanRank1", "Spearman Rank").Runs(&SpearmanRank1Click, Info2CluCode),
    Item(1, "ExtractSecondFromFirst1", "Extract SubPartition (Second from First)")
        .Runs(&ExtractSecondFromFirst1Click, ExtPCode),
    Item(1, "ExpandPartition2", "Expand Partition"),
    Item(2, "ExpandFirstAccordingtoSecondShrink1", "First according to Second (Shrink)")
        .Runs(&ExpandFirstAccordingtoSecondShrink1Click, ExpPCode),
    Item(2, "CurrentAccordingtoFirstandSecondExtract1",
         "Insert First into Second according to Third (Extract)")
        .Runs(&CurrentAccordingtoFirstandSecondExtract1Click, ExpPExtCode),
    Item(1, "AddPartitions1", "Add (First+Second)").Runs(&AddPartitions1Click, AddpCCode),
    Item(1, "Min5", "Min (First, Second)").Runs(&Min5Click, MinpCCode),
    Item(1, "Max6", "Max (First, Second)").Runs(&Max6Click, MaxpCCode),
    Item(1, "Intersection2", "Intersection of Partitions")
        .Runs(&Intersection2Click, IntersectpCCode),
    Item(1, "Coverwith2", "Cover with").Runs(&Coverwith2Click, CoverWithPCode),
    Item(1, "Coverwith1", "Merge Partitions").Runs(&Coverwith1Click, MergePCode),
    Item(1, "Fuse2", "Fuse Partitions").Runs(&Fuse2Click, FusePCode),
    Item(1, "PartitionPartition1", "Functional Composition First*Second")
        .Runs(&PartitionPartition1Click, FunccomppartpartCCode),
    Item(1, "MakeRandomNetwork2", "Make Random Network")
        .Runs(&MakeRandomNetwork2Click, InOutDegreesNetworkCode),
};

} // namespace

std::span<const MenuRow> PartitionsMenuRows() {
    return Rows;
}

} // namespace vanzo
