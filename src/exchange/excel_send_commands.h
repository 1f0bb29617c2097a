// Tools > Excel > Send to Excel: twins of the delimited exports' definitions
// (exchange/delimited_export_commands.h) of the same codes and values, not
// macro rows of their own. In place of the save dialog the run takes the
// next free "excel<k>.txt" of the exchange folder, writes it as the export
// does (its WTABNET or WTABCLUVEC line) and opens it in the located
// spreadsheet program (the EXCEL line). The items fix which objects and
// kinds, the column headings are always the objects' titles, and every
// need is tested without a word.
#pragma once

#include "core/frame/command_definition.h"
#include "exchange/delimited_export_commands.h"

namespace vanzo {

bool RunSendNetworkToExcel(CommandRun& r, std::span<const double> values);
bool RunSendObjectsToExcel(CommandRun& r, std::span<const double> values);

namespace excel_send_params {

namespace dp = delimited_export_params;

// The export's values, the column headings proposed as the titles (2).
inline constexpr CommandParam ObjectsParams[] = {
    dp::ObjectsParams[0],
    dp::ObjectsParams[1],
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 3, .proposed = 2},
    dp::ObjectsParams[3],
    dp::ObjectsParams[4]};

// The items by the cluster want the cluster with members as quietly as
// their objects.
inline constexpr Need ClusterPartitionNeeds[] = {{&HasPartition, ""}, {&HasClusterWithMembers, ""}};
inline constexpr Need ClusterVectorNeeds[] = {{&HasCurrentVector, ""},
                                              {&HasClusterWithMembers, ""}};

} // namespace excel_send_params

inline constexpr CommandDefinition SendNetworkToExcelCommand{
    .code = WTabNetCode,
    .grammar = WriteDelimitedNetworkCommand.grammar,
    .needs = delimited_export_params::NetworkNeeds,
    .params = delimited_export_params::NetworkParams,
    .run = &RunSendNetworkToExcel,
    .startsProgram = OutsideProgram::Excel};
inline constexpr CommandDefinition SendPartitionsToExcelCommand{
    .code = WTabCluVecCode,
    .grammar = WriteDelimitedPartitionsCommand.grammar,
    .params = excel_send_params::ObjectsParams,
    .run = &RunSendObjectsToExcel,
    .startsProgram = OutsideProgram::Excel};
inline constexpr CommandDefinition SendVectorsToExcelCommand{
    .code = WTabCluVecVCode,
    .grammar = WriteDelimitedVectorsCommand.grammar,
    .params = excel_send_params::ObjectsParams,
    .run = &RunSendObjectsToExcel,
    .startsProgram = OutsideProgram::Excel};

} // namespace vanzo
