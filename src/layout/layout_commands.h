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

} // namespace vanzo
