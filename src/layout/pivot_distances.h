// The hop distances from the pivots of Pivot MDS to every vertex of a layout
// graph, found by breadth-first searches run many pivots at a time.
#pragma once

#include "layout/layout_graph.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vanzo {

class ThreadTeam;

template <class L> constexpr L Unreached = static_cast<L>(~L{0});

// The levels in tiles of 64 vertices: the distances from pivot i to the
// vertices 64 b .. 64 b + 63 (local numbers less one) lie together at
// at[(b * k + i) * 64], so that a pass over the vertices writes and reads
// the levels in order. Unreached<L> where no path leads.
inline constexpr std::size_t PivotTile = 64;

template <class L> struct PivotLevels {
    std::size_t n = 0, k = 0;
    HugeBlock<L> at;
    std::size_t longest = 0; // the longest distance found
    bool anyUnreached = false;

    // The distance from pivot i to local vertex v0 + 1.
    L& At(std::size_t i, std::size_t v0) {
        return at[((v0 / PivotTile) * k + i) * PivotTile + v0 % PivotTile];
    }
    L At(std::size_t i, std::size_t v0) const {
        return at[((v0 / PivotTile) * k + i) * PivotTile + v0 % PivotTile];
    }
    // The 64 distances from pivot i to the tile that starts at vertex v0 + 1.
    const L* Tile(std::size_t i, std::size_t v0) const {
        return at.get() + ((v0 / PivotTile) * k + i) * PivotTile;
    }
};

// How a search writes its levels: Best in a row of bytes per vertex during
// a pass (stores under a mask or blends where the processor has them),
// turned into tiles at the pass's end; Plain one level at a time straight
// into the tiles.
enum class PivotStores { Best, Plain };

// False when a distance does not fit below Unreached<L>. Levels that look
// at many vertices are cut into slices the team does side by side.
// afterLevel(done) is called after each level, done the pivots whose
// searches are finished.
template <class L>
bool PivotDistances(const LayoutGraph& g, const std::vector<vint>& pivots, PivotLevels<L>& out,
                    ThreadTeam& team, const std::function<void(std::size_t)>& afterLevel,
                    PivotStores stores = PivotStores::Best);

} // namespace vanzo
