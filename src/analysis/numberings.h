// Numberings of the vertices by a search: depth first and breadth first
// (each strong, along the lines leaving a vertex, or weak, along all lines)
// and the Cuthill-McKee numbering, breadth first with the new neighbours of
// each vertex taken by increasing degree. The network is never changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode SearchNumberingCode{'P', "NUMB"};
inline constexpr CommandCode CuthillMcKeeCode{'P', "RCM"};

enum SearchKind { DepthFirst = 1, BreadthFirst = 2 };
enum SearchStrength { StrongSearch = 1, WeakSearch = 2 };

// Entry v (1..n): the number vertex v gets in the search order, 1 for the
// first vertex reached. Roots in increasing vertex number, lines oldest first.
IntArray SearchNumbers(const net1& net, SearchKind kind, SearchStrength strength);

// Entry i (1..n): the vertex numbered i. Each component starts at `start`
// (the first one, when start is not 0) or at a vertex drawn from those not
// yet numbered; the draw comes from `random` as it stands.
IntArray CuthillMcKeeOrder(const net1& net, vint start, Random& random);

// The commands: a new current permutation, titled and logged.
void MakeSearchNumbering(Session& s, SearchKind kind, SearchStrength strength);
// Seeds the generator from the clock first, as every numbering does.
void MakeReverseCuthillMcKeeNumbering(Session& s, Random& random, vint start);

} // namespace vanzo
