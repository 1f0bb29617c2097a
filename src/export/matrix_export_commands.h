// The definitions of File > Network > Export as Matrix to: the vertex
// matrix (MATRIXEPS, MATRIXSVG: in the network's order, by the current
// permutation, or by it with the clusters of the current partition) and
// the cluster block matrix (MATRIXCLUEPS, MATRIXCLUSVG: structural or delta
// densities). The items fix the order and the density; the save dialog's
// filter gives the labels (1) or numbers (2). The E lines name the
// permutation and partition (0 for none) and carry the rest.
#pragma once

#include "core/frame/command_definition.h"
#include "export/matrix_export.h"

#include <limits>

namespace vanzo {

bool RunVertexMatrixEps(CommandRun& r, std::span<const double> values);
bool RunVertexMatrixSvg(CommandRun& r, std::span<const double> values);
bool RunBlockMatrixEps(CommandRun& r, std::span<const double> values);
bool RunBlockMatrixSvg(CommandRun& r, std::span<const double> values);

// What the items test: the edition's vertex records (silently), the current
// network with them (silently, the network's order), the objects of an
// order with their words.
bool KeepsMatrixVertexRecords(const Session& s);
bool HasPermutationOfNetworkSize(const Session& s);
bool HasPermutationAndPartitionOfNetworkSize(const Session& s);
// The question before a large picture: the vertex matrix's, and the block
// matrix's for the clusters asked (its first two values).
bool VertexMatrixAccepted(Session& s);
bool BlockMatrixAccepted(Session& s, std::span<double> values);

namespace matrix_export_params {

inline constexpr Need OriginalNeeds[] = {{&KeepsMatrixVertexRecords, ""}, Needs::Network};
inline constexpr Need ByPermutationNeeds[] = {
    {&KeepsMatrixVertexRecords, ""},
    {&HasPermutationOfNetworkSize, "Network and Permutation of equal size needed."},
    {&HasValidPermutation, "This is not a valid Permutation."}};
inline constexpr Need WithPartitionNeeds[] = {
    {&KeepsMatrixVertexRecords, ""},
    {&HasPermutationAndPartitionOfNetworkSize,
     "Network, Permutation, and Partition of equal size needed."},
    {&HasValidPermutation, "This is not a valid Permutation."}};
inline constexpr Need BlockNeeds[] = {
    {&KeepsMatrixVertexRecords, ""},
    {&HasNetworkAndPartitionOfEqualSize, "Network and Partition of equal size needed."}};

// The line's permutation and partition numbers (not 0: by the permutation,
// with the partition too), which the items fix as 1 or 0, and the labels
// or numbers, which the save dialog's filter gives.
inline constexpr CommandParam VertexParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 0},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 2, .proposed = 1}};
inline constexpr ObjectParam VertexObjects[] = {
    {.object = CommandObject::Permutation, .lineArg = 0, .noneWhenZero = true},
    {.object = CommandObject::Partition, .lineArg = 1, .noneWhenZero = true, .noneWhenArgZero = 0}};

// The row and column clusters shown in details, kept for the next dialog;
// the density (a DensityKind's number; any other than 2 structural), which
// the items fix; the labels or numbers (a MatrixLabels' number). A line's clusters are taken as
// they are.
inline constexpr double ClusterHigh = std::numeric_limits<int>::max();
inline constexpr CommandParam BlockParams[] = {
    {.kind = ParamKind::Whole,
     .prompt = "Row cluster to show in details",
     .high = ClusterHigh,
     .refusal = "Input row cluster number (>=0) to show in details.",
     .lineArg = 1,
     .kept = "r:MatrixRowCluster",
     .lineUnranged = true},
    {.kind = ParamKind::Whole,
     .prompt = "Column cluster to show in details",
     .high = ClusterHigh,
     .refusal = "Input column cluster number (>=0) to show in details.",
     .lineArg = 2,
     .kept = "r:MatrixColumnCluster",
     .lineUnranged = true},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 3, .proposed = 1},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 4, .proposed = 1}};

inline constexpr double LabelsOfFilter[] = {1, 2};
inline constexpr FileParam VertexEpsFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Matrix with Labels (*.eps)|*.eps|Matrix with Numbers (*.eps)|*.eps",
     .defaultExtension = "eps",
     .lineArg = 3,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter,
     .filterParam = 2}};
inline constexpr FileParam VertexSvgFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Matrix with Labels (*.svg)|*.svg|Matrix with Numbers (*.svg)|*.svg",
     .defaultExtension = "svg",
     .lineArg = 3,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter,
     .filterParam = 2}};
inline constexpr FileParam BlockEpsFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Matrix with Labels (*.eps)|*.eps|Matrix with Numbers (*.eps)|*.eps",
     .defaultExtension = "eps",
     .lineArg = 5,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter,
     .filterParam = 3}};
inline constexpr FileParam BlockSvgFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Matrix with Labels (*.svg)|*.svg|Matrix with Numbers (*.svg)|*.svg",
     .defaultExtension = "svg",
     .lineArg = 5,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter,
     .filterParam = 3}};

} // namespace matrix_export_params

inline constexpr CommandDefinition MatrixEpsCommand{.code = MatrixEpsCode,
                                                    .grammar = "int int int file",
                                                    .params = matrix_export_params::VertexParams,
                                                    .run = &RunVertexMatrixEps,
                                                    .objects = matrix_export_params::VertexObjects,
                                                    .files = matrix_export_params::VertexEpsFile,
                                                    .startsProgram = OutsideProgram::Inkscape};
inline constexpr CommandDefinition MatrixSvgCommand{.code = MatrixSvgCode,
                                                    .grammar = "int int int file",
                                                    .params = matrix_export_params::VertexParams,
                                                    .run = &RunVertexMatrixSvg,
                                                    .objects = matrix_export_params::VertexObjects,
                                                    .files = matrix_export_params::VertexSvgFile,
                                                    .startsProgram = OutsideProgram::Inkscape};
inline constexpr CommandDefinition MatrixClusterEpsCommand{
    .code = MatrixClusterEpsCode,
    .grammar = "part int int int int file",
    .caption = "Select cluster numbers",
    .params = matrix_export_params::BlockParams,
    .run = &RunBlockMatrixEps,
    .files = matrix_export_params::BlockEpsFile,
    .filesAfterValues = true,
    .startsProgram = OutsideProgram::Inkscape};
inline constexpr CommandDefinition MatrixClusterSvgCommand{
    .code = MatrixClusterSvgCode,
    .grammar = "part int int int int file",
    .caption = "Select cluster numbers",
    .params = matrix_export_params::BlockParams,
    .run = &RunBlockMatrixSvg,
    .files = matrix_export_params::BlockSvgFile,
    .filesAfterValues = true,
    .startsProgram = OutsideProgram::Inkscape};

} // namespace vanzo
