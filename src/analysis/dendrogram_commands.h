// The definitions of File > Hierarchy > Export as Dendrogram to > EPS and
// SVG + PDF, run by the RUN button of the Options window's dendrogram page,
// and their HIERDENDROEPS and HIERDENDROSVG macro rows. The picture is of
// the current hierarchy with the labels (or numbers) of the current network,
// which must have the hierarchy's vertices; the save dialog's filter picks
// labels or numbers, which the line carries as 1 or 2.
#pragma once

#include "analysis/dendrogram_export.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// A current hierarchy with nodes and a current network of its size.
bool HasHierarchyOfNetworkSize(const Session& s);
// The current hierarchy's root name holds a "[", where the heights stand.
bool HasHeightsInHierarchyRoot(const Session& s);

// values: the labels (1) or numbers (2); r.files: the picture's file.
template <bool Svg> bool RunDendrogramExport(CommandRun& r, std::span<const double> values);

namespace dendrogram_params {

inline constexpr std::string_view OptionNeeded = "Dendrogram option and file name needed.";

inline constexpr Need ExportNeeds[] = {
    {&HasHierarchyOfNetworkSize, "Hierarchy and corresponding Network needed."}};
// The menu's RUN refuses a hierarchy without heights; a line exports it as
// it stands (its heights are 0).
inline constexpr Need MenuNeeds[] = {
    {&HasHeightsInHierarchyRoot,
     "Dissimilarities must be stored in nodes of Hierarchy between [ and ]."}};

// The save dialog's first filter line gives labels, the second numbers.
inline constexpr double LabelsOfFilter[] = {1, 2};
inline constexpr CommandParam Labels[] = {
    {.low = 1, .high = 2, .refusal = OptionNeeded, .lineArg = 2, .proposed = 1}};

inline constexpr FileParam EpsFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Dendrogram with Labels (*.eps)|*.eps|Dendrogram with Numbers (*.eps)|*.eps",
     .lineArg = 1,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter}};
inline constexpr FileParam SvgFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Dendrogram with Labels (*.svg)|*.svg|Dendrogram with Numbers (*.svg)|*.svg",
     .lineArg = 1,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter}};

} // namespace dendrogram_params

// The line's option is tested before the objects; a picture that cannot be
// made (a hierarchy that is not binary, a file that cannot be written) has
// been warned about, and the line holds.
inline constexpr CommandDefinition DendrogramEpsCommand{.code = DendrogramEpsCode,
                                                        .grammar = "net file int",
                                                        .needs = dendrogram_params::ExportNeeds,
                                                        .params = dendrogram_params::Labels,
                                                        .run = &RunDendrogramExport<false>,
                                                        .lineHoldsWhenFailed = true,
                                                        .lineRangesFirst = true,
                                                        .files = dendrogram_params::EpsFile};
inline constexpr CommandDefinition DendrogramSvgCommand{.code = DendrogramSvgCode,
                                                        .grammar = "net file int",
                                                        .needs = dendrogram_params::ExportNeeds,
                                                        .params = dendrogram_params::Labels,
                                                        .run = &RunDendrogramExport<true>,
                                                        .lineHoldsWhenFailed = true,
                                                        .lineRangesFirst = true,
                                                        .files = dendrogram_params::SvgFile,
                                                        .startsProgram = OutsideProgram::Inkscape};

} // namespace vanzo
