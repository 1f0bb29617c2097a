// The energy layouts of the Draw window: Kamada-Kawai (free, with fixed
// vertices, on a selected area, per component and inside clusters) and
// Fruchterman-Reingold in 2D and 3D, their starting positions, and the
// tiling of the weak components into a grid.
#pragma once

#include "core/base/edition.h"
#include "layout/layout_graph.h"
#include "layout/layout_options.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace vanzo {

class LayoutWindow;
class LayoutRun;
struct Session;

// The marker of an outside neighbour of a selected area.
inline constexpr std::int64_t OutsideNeighbour = 2147483639;

// Which vertices a Kamada-Kawai layout keeps in place.
struct FixSpec {
    enum Kind { None, Triples, Selected, Group } kind = None;
    // Triples: vertex, x, y.
    std::vector<std::tuple<vint, double, double>> triples;
};

// The energy layout commands.
enum class EnergyLayoutKind {
    KamadaFree,         // Kamada-Kawai, every vertex free
    KamadaFixFirstLast, // the first and the last vertex kept in corners
    KamadaFixMiddle,    // one asked vertex kept in the middle
    SelectedGroup,      // the vertices in the zoom window only
    KamadaFixSelected,  // the vertices of cluster 0 of the partition kept
    Fruchterman3D,      // Fruchterman-Reingold
    Fruchterman2D,
    KamadaComponents,    // per weak component, tiled
    KamadaInsideClusters // per cluster of the current partition
};

// False when nothing was laid out (preconditions, Cancel, a refusal).
bool RunEnergyLayout(LayoutWindow& w, EnergyLayoutKind kind);

// Starting coordinates of the graph's vertices. part (local, 1..n) is given
// with the fix kinds Selected and Group: only its vertices of value 0 move.
void SetStartingPositions(LayoutWindow& w, LayoutGraph& g, StartingPosition start,
                          const std::vector<std::int64_t>* part, bool is3D, bool givenZ);

// Kamada-Kawai on the graph, the vertices fix names kept in place; part as above. False
// when it did not run (memory, nothing to lay out, every vertex fixed).
bool KamadaKawaiLayout(LayoutWindow& w, LayoutGraph& g, const FixSpec& fix,
                       std::vector<std::int64_t>* part);
bool FruchtermanReingoldLayout(LayoutWindow& w, bool is3D);
// Per weak component (tiled) or per cluster of the current partition.
bool KamadaKawaiByParts(LayoutWindow& w, bool byComponents);
// The weak components of the current network tiled into a grid.
void TileComponents(LayoutWindow& w, int passes, bool writeLog);
// Selected Group Only: the vertices in the zoom window and their outside
// neighbours; no log line.
bool SelectedGroupLayout(LayoutWindow& w);

} // namespace vanzo
