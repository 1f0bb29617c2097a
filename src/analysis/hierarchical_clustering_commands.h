// The definitions of Network > Create Hierarchy > Clustering, run by the RUN
// button of the Options window's dendrogram page (and after Network >
// Dissimilarities), and of their HIERCLEPS and HIERCLSVG macro rows. The
// menu takes the method from the Options window, the picture's file and the
// labels (or numbers) from the save dialog, and asks the four coefficients
// of the General method. The line carries the method, the four coefficients
// when it is General, the labels (1) or numbers (2) and the file name up to
// the line's last " ("; a played macro asks the coefficients again.
#pragma once

#include "analysis/hierarchical_clustering.h"
#include "analysis/partition_index_commands.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the method, the coefficients alpha1, alpha2, beta and gamma, the
// labels (1) or numbers (2); r.files: the picture's file.
template <bool Svg> bool RunHierarchicalClustering(CommandRun& r, std::span<const double> values);

// The method the Options window's "Clustering Method" gives.
double ClusteringMethodOfOptions(const Session& s, double);
// The method is never asked: the Options window gives it.
bool ClusteringMethodAsked(const Session& s);
// The Options window's method is General: its coefficients are asked.
bool GeneralMethodChosen(const Session& s);
// "Clustering method N not known." for a method out of 1..6.
std::optional<std::string> RefuseClusteringMethod(const Session& s, std::span<const double>,
                                                  double method);
// The coefficients of the General method (values 1..4), each asked in its
// one-field box in [0..1]; the menu asks them when the Options window's
// method is General, a played line when its own method is. False on Cancel.
bool AskLanceWilliamsCoefficients(Session& s, std::span<double> values, bool replayed);
// The line after the method: the coefficients (General only), the labels or
// numbers and the file name, which must be there.
std::optional<std::string> ReadClusteringLine(std::string_view line, std::size_t& cursor,
                                              std::span<double> values);

namespace clustering_params {

inline constexpr Need Needs[] = {
    {&HasNetworkWithVertexRecords, "Input is Network (Matrix) of Dissimilarities."}};

inline constexpr CommandParam Coefficient{.kind = ParamKind::Real,
                                          .low = 0,
                                          .high = 1,
                                          .lineUnranged = true,
                                          .askedIn = &GeneralMethodChosen};
inline constexpr double LabelsOfFilter[] = {1, 2};
inline constexpr CommandParam Params[] = {{.ranged = false,
                                           .lineArg = 1,
                                           .refuses = &RefuseClusteringMethod,
                                           .proposedFor = &ClusteringMethodOfOptions,
                                           .askedIn = &ClusteringMethodAsked},
                                          Coefficient,
                                          Coefficient,
                                          Coefficient,
                                          Coefficient,
                                          {.ranged = false, .proposed = 1}};
// The menu asks the method and the coefficients; the labels come from the
// save dialog's filter.
inline constexpr std::size_t AskedOnMenu = 5;

inline constexpr FileParam EpsFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Dendrogram with Labels (*.eps)|*.eps|Dendrogram with Numbers (*.eps)|*.eps",
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter,
     .filterParam = 5,
     .lineRestUpToCount = true}};
inline constexpr FileParam SvgFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Dendrogram with Labels (*.svg)|*.svg|Dendrogram with Numbers (*.svg)|*.svg",
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = LabelsOfFilter,
     .filterParam = 5,
     .lineRestUpToCount = true}};

} // namespace clustering_params

// The line's method is tested before the network; a run that cannot hold
// the dissimilarities or write the picture has said why, and the line holds.
inline constexpr CommandDefinition HierarchicalClusteringEpsCommand{
    .code = HierarchicalClusteringEpsCode,
    .grammar = "net int",
    .needs = clustering_params::Needs,
    .params = clustering_params::Params,
    .run = &RunHierarchicalClustering<false>,
    .result = CommandResult::NewHierarchyAndPermutation,
    .asksWhenPlayed = true,
    .lineHoldsWhenFailed = true,
    .lineRangesFirst = true,
    .asks = &AskLanceWilliamsCoefficients,
    .files = clustering_params::EpsFile,
    .lineReads = &ReadClusteringLine};
inline constexpr CommandDefinition HierarchicalClusteringSvgCommand{
    .code = HierarchicalClusteringSvgCode,
    .grammar = "net int",
    .needs = clustering_params::Needs,
    .params = clustering_params::Params,
    .run = &RunHierarchicalClustering<true>,
    .result = CommandResult::NewHierarchyAndPermutation,
    .asksWhenPlayed = true,
    .lineHoldsWhenFailed = true,
    .lineRangesFirst = true,
    .asks = &AskLanceWilliamsCoefficients,
    .files = clustering_params::SvgFile,
    .lineReads = &ReadClusteringLine,
    .startsProgram = OutsideProgram::Inkscape};

} // namespace vanzo
