// Ring counts stored as line values: for every line the number of rings of
// three lines (triangles) or of four lines of a chosen kind that it belongs
// to. The lines of each vertex are first sorted by their other end, so that
// common neighbours are found by merging two ordered lists.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode ThreeRingsCode{'N', "RINGS3"};
inline constexpr CommandCode FourRingsCode{'N', "RINGS4"};

// 3-rings: 1 Shortcuts, 2 Transitive, 3 Cyclic, 4 All, 5 Undirected.
enum ThreeRingKind : int {
    ThreeShortcuts = 1,
    ThreeTransitive = 2,
    ThreeCyclic = 3,
    ThreeAll = 4,
    ThreeUndirected = 5
};
// 4-rings: 1 Cyclic, 2 Diamond, 3 Genealogical, 4 Transitive, 5 All,
// 6 Shortcuts, 7 Undirected.
enum FourRingKind : int {
    FourCyclic = 1,
    FourDiamond = 2,
    FourGenealogical = 3,
    FourTransitive = 4,
    FourAll = 5,
    FourShortcuts = 6,
    FourUndirected = 7
};

std::string ThreeRingName(int kind);
std::string FourRingName(int kind);

// The counts into the line values of net; every value is set first. The 4-ring
// count returns the number of rings found. progress(done) every 2,000,000
// lines (3-rings) or 200,000 vertices (4-rings).
void CountThreeRingsInto(net1& net, int kind, const std::function<void(std::int64_t)>& progress);
std::int64_t CountFourRingsInto(net1& net, int kind,
                                const std::function<void(std::int64_t)>& progress);

// The commands on the current network: a copy (asNew) or the network itself
// gets the counts. False, with the message and nothing changed, when the
// lines are not all edges (undirected kinds) or all arcs (the others), or
// the kind is unknown.
bool CountThreeRings(Session& s, int kind, bool asNew);
bool CountFourRings(Session& s, int kind, bool asNew);

} // namespace vanzo
