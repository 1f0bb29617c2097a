// The definitions of Tools > Export to Delimited File: the current network
// (WTABNET, an N line) and the partitions and vectors (WTABCLUVEC, a C line,
// or a V line when its menu item exports vectors). The menu items take the
// format code from Delimited File Properties and the file's encoding, the
// byte-order mark from its check item and the kind of column headings from
// the save dialog's filter; the macro line carries them all.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunWriteDelimitedNetwork(CommandRun& r, std::span<const double> values);
bool RunWriteDelimitedObjects(CommandRun& r, std::span<const double> values);

// The format code of the delimited files as the session's settings give it
// (DelimitedFormatCode), as the value at `At`: what the menu items run with.
bool DelimitedFormatOfSettings(Session& s, std::span<double> values, std::size_t at);
template <std::size_t At> bool DelimitedFormatAt(Session& s, std::span<double> values) {
    return DelimitedFormatOfSettings(s, values, At);
}

// What the menu items test before they ask the file: a current cluster
// with members (the items that export the objects it numbers), a current
// vector, a current partition or vector.
bool HasClusterWithMembers(const Session& s);
bool HasCurrentVector(const Session& s);
bool HasPartitionOrVector(const Session& s);

namespace delimited_export_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

// The menu items' needs: the object silently; the cluster, first, with a
// word.
inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr Need VectorNeeds[] = {{&HasCurrentVector, ""}};
inline constexpr Need PartitionOrVectorNeeds[] = {{&HasPartitionOrVector, ""}};
inline constexpr Need ClusterPartitionNeeds[] = {
    {&HasClusterWithMembers,
     "Put sequential numbers of Partitions that you want to export to Cluster first."},
    {&HasPartition, ""}};
inline constexpr Need ClusterVectorNeeds[] = {
    {&HasClusterWithMembers,
     "Put sequential numbers of Vectors that you want to export to Cluster first."},
    {&HasCurrentVector, ""}};

// The format code and the byte-order mark (1 with it) as the line gives
// them; the menu items do not ask them.
inline constexpr CommandParam Format(std::size_t lineArg) {
    return {.kind = ParamKind::Whole, .ranged = false, .lineArg = lineArg};
}
inline constexpr CommandParam Bom(std::size_t lineArg) {
    return {
        .kind = ParamKind::Whole, .ranged = false, .lineArg = lineArg, .kept = "r:DelimitedBom"};
}
inline constexpr CommandParam NetworkParams[] = {Format(1), Bom(2)};

// Which objects (0 the current ones, 1 those the current cluster numbers,
// -1 all), which kinds (0 both, 1 partitions, 2 vectors) and the column
// headings (1 "C" or "V" and the number, 2 the titles), as the line gives
// them: the menu items fix the first two, the save dialog's filter gives
// the third.
inline constexpr CommandParam ObjectsParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 2},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 3},
    Format(4),
    Bom(5)};
inline constexpr std::size_t ObjectsFormat = 3;

// The folder becomes the chosen file's also when the file cannot be
// written.
inline constexpr FileParam NetworkFile[] = {{.dialog = FileDialogKind::Save,
                                             .filter = "Tab delimited files (*.txt)|*.txt",
                                             .folderKeptWhenFailed = true}};
// The first filter heads the columns with the objects' titles, the second
// with their kinds and numbers.
inline constexpr double HeadingsOfFilter[] = {2, 1};
inline constexpr FileParam ObjectsFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Tab delimited files with object names (*.txt)|*.txt|Tab delimited files "
               "(*.txt)|*.txt",
     .folderKeptWhenFailed = true,
     .filterValues = HeadingsOfFilter,
     .filterParam = 2}};

} // namespace delimited_export_params

inline constexpr CommandDefinition WriteDelimitedNetworkCommand{
    .code = WTabNetCode,
    .grammar = "file sint sint",
    .needs = delimited_export_params::NetworkNeeds,
    .params = delimited_export_params::NetworkParams,
    .run = &RunWriteDelimitedNetwork,
    .files = delimited_export_params::NetworkFile};
// The menu items test their objects themselves; the line has the one its
// token 2 names.
inline constexpr CommandDefinition WriteDelimitedPartitionsCommand{
    .code = WTabCluVecCode,
    .grammar = "file sint sint sint sint sint",
    .params = delimited_export_params::ObjectsParams,
    .run = &RunWriteDelimitedObjects,
    .files = delimited_export_params::ObjectsFile};
inline constexpr CommandDefinition WriteDelimitedVectorsCommand{
    .code = WTabCluVecVCode,
    .grammar = "file sint sint sint sint sint",
    .params = delimited_export_params::ObjectsParams,
    .run = &RunWriteDelimitedObjects,
    .files = delimited_export_params::ObjectsFile};

} // namespace vanzo
