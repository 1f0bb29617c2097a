// The Draw window's layouts as commands, each defined once for its menu item
// and its macro line: the energy layouts, Tile Components and the circular
// layouts and Pivot MDS from a cluster. A layout works in the window (CommandRun::layoutWindow);
// where it finds nothing to lay out it does nothing, and the line holds.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "layout/circular_layouts.h"
#include "layout/energy_layouts.h"
#include "layout/pivot_mds.h"
#include "layout/vos_mapping.h"

#include <algorithm>

namespace vanzo {

// The preconditions of the energy layouts, which Tile Components' menu item
// tests as well: a network with vertex records, of 1 to the largest number of
// vertices to draw, with lines; the item ends without a word.
bool HasNetworkForEnergyLayout(const Session& s);
inline constexpr Need EnergyLayoutNeeds[] = {{&HasNetworkForEnergyLayout, ""}};
// The Kamada-Kawai items inside clusters and fixing the selected vertices.
inline constexpr Need PartitionOfNetworkNeeds[] = {
    {&HasNetworkAndPartitionOfEqualSize, "Network and Partition of equal size needed."}};

template <EnergyLayoutKind Kind> bool RunEnergyLayoutKind(CommandRun& r, std::span<const double>) {
    return RunEnergyLayout(*r.layoutWindow, Kind);
}

// An energy layout paints the window while it runs.
template <EnergyLayoutKind Kind>
constexpr CommandDefinition EnergyLayoutCommand(CommandCode code, std::string_view grammar) {
    return {.code = code,
            .grammar = grammar,
            .run = &RunEnergyLayoutKind<Kind>,
            .result = CommandResult::LayoutShownFirst,
            .lineHoldsWhenFailed = true};
}

// The line carries a word the layout does not read.
inline constexpr CommandDefinition FruchtermanCommand =
    EnergyLayoutCommand<EnergyLayoutKind::Fruchterman2D>(FruchtECode, "word");
inline constexpr CommandDefinition Fruchterman3DCommand =
    EnergyLayoutCommand<EnergyLayoutKind::Fruchterman3D>(Frucht3dECode, "word");
inline constexpr CommandDefinition KamadaKawaiCommand =
    EnergyLayoutCommand<EnergyLayoutKind::KamadaFree>(KamadaECode, "word");
inline constexpr CommandDefinition KamadaKawaiComponentsCommand =
    EnergyLayoutCommand<EnergyLayoutKind::KamadaComponents>(KamadacompECode, "word");
// The line names the partition, which becomes the current one.
inline constexpr CommandDefinition KamadaKawaiInsideClustersCommand =
    EnergyLayoutCommand<EnergyLayoutKind::KamadaInsideClusters>(KamadainsideECode, "part");

bool RunTileComponents(CommandRun& r, std::span<const double>);
inline constexpr CommandDefinition TileComponentsCommand{
    .code = TileECode, .run = &RunTileComponents, .result = CommandResult::LayoutRedrawn};

// The circular layouts refuse without a word a network they cannot lay out;
// the line then holds and the window is painted all the same.
template <bool (*Layout)(LayoutWindow&)> bool RunCircular(CommandRun& r, std::span<const double>) {
    return Layout(*r.layoutWindow);
}
template <bool (*Layout)(LayoutWindow&)>
constexpr CommandDefinition CircularCommand(CommandCode code, std::string_view grammar) {
    return {.code = code,
            .grammar = grammar,
            .run = &RunCircular<Layout>,
            .result = CommandResult::LayoutRedrawn,
            .lineHoldsWhenFailed = true};
}

inline constexpr CommandDefinition RandomCircularCommand =
    CircularCommand<&RandomCircularLayout>(RandomcircularECode, "");
// The lines name the permutation or partition, which becomes the current one.
inline constexpr CommandDefinition CircularByPermutationCommand =
    CircularCommand<&CircularLayoutByPermutation>(PermutcircularECode, "perm");
inline constexpr CommandDefinition CircularByPartitionCommand =
    CircularCommand<&CircularLayoutByPartition>(PartcircularECode, "part");
inline constexpr CommandDefinition ConcentricByPartitionCommand =
    CircularCommand<&ConcentricLayoutByPartition>(PartcircconcECode, "part");

// Pivot MDS with the current cluster's members as pivots (the line names the
// cluster, which becomes the current one). The menu items need a cluster of
// at least 3 (2D) or 4 (3D) members in the editions that keep vertex
// records; the layout itself refuses fewer pivots with its own words.
bool EditionKeepsVertexRecords(const Session& s);
bool HasClusterOfThree(const Session& s);
bool HasClusterOfFour(const Session& s);
inline constexpr Need ClusterOfThreeNeeds[] = {
    {&EditionKeepsVertexRecords, ""},
    {&HasClusterOfThree, "Network and Cluster with at least 3 pivots needed!"}};
inline constexpr Need ClusterOfFourNeeds[] = {
    {&EditionKeepsVertexRecords, ""},
    {&HasClusterOfFour, "Network and Cluster with at least 4 pivots needed!"}};

template <bool ThreeD> bool RunPivotMdsFromCluster(CommandRun& r, std::span<const double>) {
    return PivotMdsCommand(*r.layoutWindow, 0, ThreeD);
}
inline constexpr CommandDefinition PivotMdsFromClusterCommand{.code = Mds2dcECode,
                                                              .grammar = "clu",
                                                              .run = &RunPivotMdsFromCluster<false>,
                                                              .result =
                                                                  CommandResult::LayoutShownFirst,
                                                              .lineHoldsWhenFailed = true};
inline constexpr CommandDefinition PivotMds3DFromClusterCommand{
    .code = Mds3dcECode,
    .grammar = "clu",
    .run = &RunPivotMdsFromCluster<true>,
    .result = CommandResult::LayoutShownFirst,
    .lineHoldsWhenFailed = true};

// The menu items of Pivot MDS with random pivots and of VOS Mapping need a
// network with vertex records (VOS Mapping one with vertices and lines, else
// "Non-empty Network needed."); their lines leave that to the layouts.
bool HasLaidOutNetwork(const Session& s);
bool HasLaidOutNetworkWithLines(const Session& s);
inline constexpr Need LaidOutNetworkNeeds[] = {{&EditionKeepsVertexRecords, ""},
                                               {&HasLaidOutNetwork, ""}};
inline constexpr Need VosMappingNeeds[] = {
    {&HasLaidOutNetworkWithLines, "Non-empty Network needed."}};

// Pivot MDS with random pivots: the dialog takes 3 (2D) or 4 (3D) up to the
// network's vertices, at most 10000, and proposes the last number (at most
// that); the line's number goes to the layout as it is.
std::int64_t MostRandomPivots(const Session& s);
double ProposedRandomPivots(const Session& s, double remembered);
template <bool ThreeD> bool RunPivotMdsRandom(CommandRun& r, std::span<const double> values) {
    return PivotMdsCommand(*r.layoutWindow, static_cast<std::int64_t>(values[0]), ThreeD);
}
template <bool ThreeD> constexpr CommandParam RandomPivotsParam() {
    return {.prompt = ThreeD ? "Input number of pivots in range [4..{high}]"
                             : "Input number of pivots in range [3..{high}]",
            .low = ThreeD ? 4.0 : 3.0,
            .lineArg = 0,
            .kept = "w:RandomPivots",
            .lineUnranged = true,
            .proposedFor = &ProposedRandomPivots,
            .sizedHigh = &MostRandomPivots};
}
inline constexpr CommandParam RandomPivots2DParams[] = {RandomPivotsParam<false>()};
inline constexpr CommandParam RandomPivots3DParams[] = {RandomPivotsParam<true>()};
template <bool ThreeD>
constexpr CommandDefinition PivotMdsRandomCommand(std::span<const CommandParam> params) {
    return {.code = ThreeD ? Mds3dECode : Mds2dECode,
            .grammar = "int",
            .caption = "Pivots",
            .params = params,
            .run = &RunPivotMdsRandom<ThreeD>,
            .result = CommandResult::LayoutShownFirst,
            .dialog = CommandDialog::OneWholeNumber,
            .lineHoldsWhenFailed = true};
}
inline constexpr CommandDefinition PivotMdsRandomPivotsCommand =
    PivotMdsRandomCommand<false>(RandomPivots2DParams);
inline constexpr CommandDefinition PivotMds3DRandomPivotsCommand =
    PivotMdsRandomCommand<true>(RandomPivots3DParams);

// VOS Mapping in 2D or 3D: the dialog takes 1..100 restarts and 1..10000
// iterations in each; the line's numbers are brought into those ranges.
template <int Dim> bool RunVosMappingIn(CommandRun& r, std::span<const double> values) {
    const auto within = [](double x, double high) {
        return static_cast<int>(std::clamp(x, 1.0, high));
    };
    return RunVosMapping(*r.layoutWindow, Dim, within(values[0], 100), within(values[1], 10000));
}
inline constexpr CommandParam VosMappingParams[] = {
    {.prompt = "Number of Random Restarts [1..100]",
     .low = 1,
     .high = 100,
     .refusal = "Input Number of Random Restarts [1..100]",
     .lineArg = 0,
     .kept = "w:VosRestarts",
     .lineUnranged = true},
    {.prompt = "Maximum Number of Iterations in each Restart [1..10000]",
     .low = 1,
     .high = 10000,
     .refusal = "Input Maximum Number of Iterations in each Restart [1..10000]",
     .lineArg = 1,
     .kept = "w:VosIterations",
     .lineUnranged = true},
};
template <int Dim>
constexpr CommandDefinition VosMappingCommand(CommandCode code, std::string_view caption) {
    return {.code = code,
            .grammar = "int int",
            .caption = caption,
            .params = VosMappingParams,
            .run = &RunVosMappingIn<Dim>,
            .result = CommandResult::LayoutShownFirst,
            .lineHoldsWhenFailed = true};
}
inline constexpr CommandDefinition VosMapping2DCommand =
    VosMappingCommand<2>(Vos2dECode, "2D VOS Mapping");
inline constexpr CommandDefinition VosMapping3DCommand =
    VosMappingCommand<3>(Vos3dECode, "3D VOS Mapping");

} // namespace vanzo
