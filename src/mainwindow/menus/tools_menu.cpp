// The Tools menu's exchange items: sending to the standard edition, R,
// SPSS, a spreadsheet, the delimited exports and their properties, the web
// browser and Inkscape, and the user programs.
#include "core/frame/log_codes.h"
#include "core/frame/remembered_values.h"
#include "exchange/delimited_export_commands.h"
#include "exchange/excel_send_commands.h"
#include "exchange/program_send_commands.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/menus/user_programs.h"

namespace vanzo {

namespace {

namespace dp = delimited_export_params;
namespace ps = program_send_params;

// Export to Delimited File: the items fix which objects (0 the current
// ones, 1 those the cluster numbers, -1 all) and their kinds (1
// partitions, 2 vectors, 0 both); the format code comes from Delimited
// File Properties.
constexpr MenuCommand DelimitedNetwork =
    AsksValues({.definition = &WriteDelimitedNetworkCommand, .asked = 0}, &DelimitedFormatAt<0>);
// Builds a command for partitions or vectors from its definition, its needs and two fixed values.
// The order of the values counts: which objects first, then their kinds. The results are
// constexpr, so the needs must be arrays that live as long as the program.
constexpr MenuCommand DelimitedObjects(const CommandDefinition& d, std::span<const Need> needs,
                                       double which, double kinds) {
    // Works from the inside out: the values are fixed, the item's needs replace the definition's,
    // and the format is supplied last. DelimitedFormatAt takes dp::ObjectsFormat here but 0 for
    // the network commands, which have no fixed values before the format.
    return AsksValues(WithOwnNeeds(Fixed(d, which, kinds), needs),
                      &DelimitedFormatAt<dp::ObjectsFormat>);
}
// The pair 0, 1 reads as the current objects, partitions only.
constexpr MenuCommand DelimitedPartition =
    DelimitedObjects(WriteDelimitedPartitionsCommand, dp::PartitionNeeds, 0, 1);
// Choosing by cluster brings in needs of its own, as the current partition alone is not enough to
// run it.
constexpr MenuCommand DelimitedClusterPartitions =
    DelimitedObjects(WriteDelimitedPartitionsCommand, dp::ClusterPartitionNeeds, 1, 1);
// All is -1 in this family. The needs are the same as for the current partition.
constexpr MenuCommand DelimitedAllPartitions =
    DelimitedObjects(WriteDelimitedPartitionsCommand, dp::PartitionNeeds, -1, 1);
// Vectors have a definition of their own, and the kind changes with it: 2 goes with the vectors
// command, 1 with the partitions command.
constexpr MenuCommand DelimitedVector =
    DelimitedObjects(WriteDelimitedVectorsCommand, dp::VectorNeeds, 0, 2);
// Differs from the current-vector item in the first value and in the needs; both must change
// together.
constexpr MenuCommand DelimitedClusterVectors =
    DelimitedObjects(WriteDelimitedVectorsCommand, dp::ClusterVectorNeeds, 1, 2);
// The pair -1, 2 takes every vector and tests only what the current-vector item tests.
constexpr MenuCommand DelimitedAllVectors =
    DelimitedObjects(WriteDelimitedVectorsCommand, dp::VectorNeeds, -1, 2);
// Kind 0 sends partitions and vectors through the partitions command, so there is no third
// definition. The needs are those of either kind.
constexpr MenuCommand DelimitedAll =
    DelimitedObjects(WriteDelimitedPartitionsCommand, dp::PartitionOrVectorNeeds, -1, 0);

// Send to Excel: the same, into the next free file of the exchange folder
// with the objects' titles as headings, testing every need quietly.
namespace es = excel_send_params;
// Set up like DelimitedNetwork with only the definition changed, so the choice made in Delimited
// File Properties governs what goes to Excel as well.
constexpr MenuCommand ExcelNetwork =
    AsksValues({.definition = &SendNetworkToExcelCommand, .asked = 0}, &DelimitedFormatAt<0>);
// Reuses the builder of the file exports, so the values mean the same and a change in
// DelimitedObjects reaches both families.
constexpr MenuCommand ExcelPartition =
    DelimitedObjects(SendPartitionsToExcelCommand, dp::PartitionNeeds, 0, 1);
// Takes its needs from the Excel parameters, while the file export of the same objects uses those
// from dp.
constexpr MenuCommand ExcelClusterPartitions =
    DelimitedObjects(SendPartitionsToExcelCommand, es::ClusterPartitionNeeds, 1, 1);
// Shares dp::PartitionNeeds with the file export; only the cluster items of this family have their
// own needs.
constexpr MenuCommand ExcelAllPartitions =
    DelimitedObjects(SendPartitionsToExcelCommand, dp::PartitionNeeds, -1, 1);
// The same 0, 2 as for the file export of the current vector.
constexpr MenuCommand ExcelVector =
    DelimitedObjects(SendVectorsToExcelCommand, dp::VectorNeeds, 0, 2);
// As with the partitions chosen by cluster, the needs come from the Excel parameters and not from
// dp.
constexpr MenuCommand ExcelClusterVectors =
    DelimitedObjects(SendVectorsToExcelCommand, es::ClusterVectorNeeds, 1, 2);
// Here too -1 stands for all; the 2 used for all by the R and SPSS items belongs to the other
// numbering.
constexpr MenuCommand ExcelAllVectors =
    DelimitedObjects(SendVectorsToExcelCommand, dp::VectorNeeds, -1, 2);
// Kind 0 again covers both kinds, which is why the partitions command serves here as well.
constexpr MenuCommand ExcelAll =
    DelimitedObjects(SendPartitionsToExcelCommand, dp::PartitionOrVectorNeeds, -1, 0);

// Send to R and Send to SPSS: the items fix which objects (0 the current
// ones, 1 those the cluster numbers, 2 all) and their kinds, and test them.
constexpr MenuCommand Sending(const CommandDefinition& d, std::span<const Need> needs, double which,
                              int kinds) {
    // Unlike DelimitedObjects, this asks for no format, so Delimited File Properties has no part
    // in it. The kinds arrive as an int made of Sent constants, which the combined items add
    // together. Values must not be copied between the families: all is 2 here and -1 there.
    return WithOwnNeeds(Fixed(d, which, kinds), needs);
}
// The needs are the ones shared with the delimited exports; the kind is a named constant and not a
// bare number.
constexpr MenuCommand RNetwork = Sending(SendToRCommand, dp::NetworkNeeds, 0, SentNetwork);
// Networks chosen by cluster are offered for R only, and their needs come from the program sending
// parameters.
constexpr MenuCommand RClusterNetworks =
    Sending(SendToRCommand, ps::ClusterNetworkNeeds, 1, SentNetwork);
// Only the first value separates this from RNetwork: 2 in place of 0, with the same needs.
constexpr MenuCommand RAllNetworks = Sending(SendToRCommand, dp::NetworkNeeds, 2, SentNetwork);
// The same definition as for networks; for R the kind alone tells networks and vectors apart.
constexpr MenuCommand RVector = Sending(SendToRCommand, dp::VectorNeeds, 0, SentVectors);
// Pairs the value 1 with the cluster needs; with plain vector needs a missing cluster would not be
// tested by the item.
constexpr MenuCommand RClusterVectors =
    Sending(SendToRCommand, dp::ClusterVectorNeeds, 1, SentVectors);
constexpr MenuCommand RAllVectors = Sending(SendToRCommand, dp::VectorNeeds, 2, SentVectors);
// The sum of the two constants asks for both kinds in one run. The needs match that: they concern
// a network or a vector.
constexpr MenuCommand RAll =
    Sending(SendToRCommand, ps::NetworkOrVectorNeeds, 2, SentNetwork + SentVectors);
// Networks go to SPSS by a definition of their own, and only the current one is offered.
constexpr MenuCommand SpssNetwork =
    Sending(SendNetworkToSpssCommand, dp::NetworkNeeds, 0, SentNetwork);
// Fixes the definition that partitions and vectors share for SPSS, so the items below state only
// their needs, which objects and which kinds.
constexpr MenuCommand SpssObjects(std::span<const Need> needs, double which, int kinds) {
    return Sending(SendPartitionsVectorsToSpssCommand, needs, which, kinds);
}
constexpr MenuCommand SpssPartition = SpssObjects(dp::PartitionNeeds, 0, SentPartitions);
// Uses the cluster needs from dp, as the file export does.
constexpr MenuCommand SpssClusterPartitions =
    SpssObjects(dp::ClusterPartitionNeeds, 1, SentPartitions);
// The value 2 means all here, where the matching file export has -1.
constexpr MenuCommand SpssAllPartitions = SpssObjects(dp::PartitionNeeds, 2, SentPartitions);
// Only the needs and the kind change from the partition item; both go through the same definition.
constexpr MenuCommand SpssVector = SpssObjects(dp::VectorNeeds, 0, SentVectors);
constexpr MenuCommand SpssClusterVectors = SpssObjects(dp::ClusterVectorNeeds, 1, SentVectors);
constexpr MenuCommand SpssAllVectors = SpssObjects(dp::VectorNeeds, 2, SentVectors);
// Adds the two kinds as RAll does, with partitions in place of networks.
constexpr MenuCommand SpssAll =
    SpssObjects(dp::PartitionOrVectorNeeds, 2, SentPartitions + SentVectors);

// The number in each row is its depth, and a row belongs to the nearest row above it with a
// smaller depth, so moving a row can move it to another submenu. Captions such as Current Network
// repeat, while the item names differ by their endings; code that finds an item by name depends on
// them. Rows that run nothing open submenus or, like the byte order mark item, show a remembered
// setting. All 25 program slots share one handler, and only the first nine have a key.
constexpr MenuRow ToolsMenuTable[] = {
    // Sending to the standard edition: the large editions only.
    Item(1, "Vanzo1", "&Vanzo").Shown(HideInStandard),
    Item(2, "SendNetworktoVanzo1", "Send Network to Vanzo"),
    Item(3, "SendtoVanzo1", "with Default Vertex Labels")
        .Runs(&SendItem<SentObjects::Network>)
        .DefaultItem(),
    Item(3, "SendtoVanzoAddVertexLabels1", "+ Add Vertex Labels from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::Labels, SentObjects::Network>),
    Item(3, "andDescriptionsfromFiles1", "+ Add Vertex Labels and Descriptions from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::LabelsAndDescriptions, SentObjects::Network>),
    Item(2, "SendNetworkPartitiontoVanzo1", "Send Network + Partition to Vanzo"),
    Item(3, "withDefaultVertexLabels1", "with Default Vertex Labels")
        .Runs(&SendItem<SentObjects::WithPartition>),
    Item(3, "AddVertexLabelsfromFiles1", "+ Add Vertex Labels from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::Labels, SentObjects::WithPartition>),
    Item(3, "AddVertexLabelsandDescriptionsfromFiles1",
         "+ Add Vertex Labels and Descriptions from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::LabelsAndDescriptions, SentObjects::WithPartition>),
    Item(2, "SendNetworkVectortoVanzo1", "Send Network + Vector to Vanzo"),
    Item(3, "withDefaultVertexLabels2", "with Default Vertex Labels")
        .Runs(&SendItem<SentObjects::WithVector>),
    Item(3, "AddVertexLabelsfromFiles2", "+ Add Vertex Labels from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::Labels, SentObjects::WithVector>),
    Item(3, "AddVertexLabelsandDescriptionsfromFiles2",
         "+ Add Vertex Labels and Descriptions from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::LabelsAndDescriptions, SentObjects::WithVector>),
    Item(2, "SendNetworkPartitionVectortoVanzo1", "Send Network + Partition + Vector to Vanzo"),
    Item(3, "withDefaultVertexLabels3", "with Default Vertex Labels")
        .Runs(&SendItem<SentObjects::WithPartitionAndVector>),
    Item(3, "AddVertexLabelsfromFiles3", "+ Add Vertex Labels from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::Labels, SentObjects::WithPartitionAndVector>),
    Item(3, "AddVertexLabelsandDescriptionsfromFiles3",
         "+ Add Vertex Labels and Descriptions from File(s)")
        .Runs(&SendWithLabelsItem<SentLabels::LabelsAndDescriptions,
                                  SentObjects::WithPartitionAndVector>),
    Item(2, "LocateVanzo1", "Locate Vanzo").Runs(&LocateItem<OutsideProgram::Vanzo>),
    Separator(1, "ToolsSep1").Shown(HideInStandard),
    Item(1, "R1", "&R"),
    Item(2, "SendtoR1", "Send to R"),
    Item(3, "CurrentNetwork1", "Current Network").Runs(RNetwork),
    Item(3, "NetworksselectedbyCluster1", "Networks selected by Cluster").Runs(RClusterNetworks),
    Item(3, "AllNetworks1", "All Networks").Runs(RAllNetworks),
    Item(3, "CurrentOnly1", "Current Vector").Runs(RVector),
    Item(3, "SelectedbyCluster1", "Vectors selected by Cluster").Runs(RClusterVectors),
    Item(3, "All24", "All Vectors").Runs(RAllVectors),
    Item(3, "AllNetworksandVectors1", "All Networks and Vectors").Runs(RAll),
    Item(2, "LocateRGui1", "Locate R").Runs(&LocateItem<OutsideProgram::R>),
    Item(1, "SPSS1", "&SPSS"),
    Item(2, "SendtoSPSS1", "Send to SPSS"),
    Item(3, "CurrentNetwork2", "Current Network").Runs(SpssNetwork),
    Item(3, "CurrentPartition1", "Current Partition").Runs(SpssPartition),
    Item(3, "PartitionsselectedbyCluster1", "Partitions selected by Cluster")
        .Runs(SpssClusterPartitions),
    Item(3, "AllPArtitions1", "All Partitions").Runs(SpssAllPartitions),
    Item(3, "CurentVector1", "Current Vector").Runs(SpssVector),
    Item(3, "VectorsselectedbyCluster1", "Vectors selected by Cluster").Runs(SpssClusterVectors),
    Item(3, "AllVectors1", "All Vectors").Runs(SpssAllVectors),
    Item(3, "AllPartitionsandVectors1", "All Partitions and Vectors").Runs(SpssAll),
    Item(2, "LocateSPSS1", "Locate SPSS").Runs(&LocateItem<OutsideProgram::Spss>),
    Item(1, "Excel1", "&Excel"),
    Item(2, "SendtoExcel1", "Send to Excel"),
    Item(3, "CurrentNetwork4", "Current Network").Runs(ExcelNetwork),
    Item(3, "CurrentPartition3", "Current Partition").Runs(ExcelPartition),
    Item(3, "PartitionsselectedbyCluster3", "Partitions selected by Cluster")
        .Runs(ExcelClusterPartitions),
    Item(3, "AllPartitions3", "All Partitions").Runs(ExcelAllPartitions),
    Item(3, "CurrentVector2", "Current Vector").Runs(ExcelVector),
    Item(3, "VectorsselectedbyCluster3", "Vectors selected by Cluster").Runs(ExcelClusterVectors),
    Item(3, "AllVectors3", "All Vectors").Runs(ExcelAllVectors),
    Item(3, "AllPartitionsandVectors3", "All Partitions and Vectors").Runs(ExcelAll),
    Item(2, "LocateExcel1", "Locate Excel").Runs(&LocateItem<OutsideProgram::Excel>),
    Item(1, "ExporttoDelimitedFile1", "Export to Delimited File"),
    Item(2, "CurrentNetwork3", "Current Network").Runs(DelimitedNetwork),
    Item(2, "CurrentPartition2", "Current Partition").Runs(DelimitedPartition),
    Item(2, "PartitionsselectedbyCluster2", "Partitions selected by Cluster")
        .Runs(DelimitedClusterPartitions),
    Item(2, "AllPartitions2", "All Partitions").Runs(DelimitedAllPartitions),
    Item(2, "CurrentVector1", "Current Vector").Runs(DelimitedVector),
    Item(2, "VectorsselectedbyCluster2", "Vectors selected by Cluster")
        .Runs(DelimitedClusterVectors),
    Item(2, "AllVectors2", "All Vectors").Runs(DelimitedAllVectors),
    Item(2, "AllPartitionsandVectors2", "All Partitions and Vectors").Runs(DelimitedAll),
    Item(1, "Delimiter1", "Delimited File Properties"),
    Item(2, "Ascii1", "ASCII: Tab").Runs(&DelimiterItem<false>),
    Item(2, "UTF81", "UTF8: Semicolon").Runs(&DelimiterItem<true>),
    Item(2, "BOM1", "Add BOM to UTF8 files").Shows(&RememberedValues::DelimitedBom).Checked(),
    Separator(1, "ToolsSep2"),
    Item(1, "WebBrowser1", "Web Browser")
        .Runs(&LocateItem<OutsideProgram::WebBrowser>)
        .Shown(HideInLarge),
    Item(1, "Inkscape1", "Inkscape").Runs(&LocateItem<OutsideProgram::Inkscape>).Shown(HideInLarge),
    Separator(1, "ToolsSep3"),
    Item(1, "AddPro1", "Add Program").Runs(&AddPro1Click),
    Item(1, "EditProgram1", "Edit Parameters").Runs(&EditProgram1Click),
    Item(1, "RemoveProgram1", "Remove Program").Runs(&RemoveProgram1Click),
    // The user program slots: hidden until they hold a program.
    Separator(1, "ToolsSep4"),
    Item(1, "EP11", "EP1").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F1"),
    Item(1, "EP21", "EP2").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F2"),
    Item(1, "EP31", "EP3").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F3"),
    Item(1, "EP41", "EP4").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F4"),
    Item(1, "EP51", "EP5").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F5"),
    Item(1, "EP61", "EP6").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F6"),
    Item(1, "EP71", "EP7").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F7"),
    Item(1, "EP81", "EP8").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F8"),
    Item(1, "EP91", "EP9").Runs(&UserProgramClick).Shown(HideAlways).Key("Ctrl+F9"),
    Item(1, "EP101", "EP10").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP111", "EP11").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP121", "EP12").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP131", "EP13").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP141", "EP14").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP151", "EP15").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP161", "EP16").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP171", "EP17").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP181", "EP18").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP191", "EP19").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP201", "EP20").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP211", "EP21").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP221", "EP22").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP231", "EP23").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP241", "EP24").Runs(&UserProgramClick).Shown(HideAlways),
    Item(1, "EP251", "EP25").Runs(&UserProgramClick).Shown(HideAlways),
};

} // namespace

// Hands the table out as a view. The table is a constant at namespace scope, so the view stays
// valid for the whole run, and callers neither own nor change the rows.
std::span<const MenuRow> ToolsMenuRows() {
    return ToolsMenuTable;
}

} // namespace vanzo
