// The preprint transformation: every vertex on a cycle gets a "preprint"
// copy; the cyclic groups lose their inner lines, each member points to the
// copies of all members of its group, and the lines that left the group
// start from the copies. The result is acyclic.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <vector>

namespace vanzo {

struct Session;
struct net1;

inline constexpr CommandCode PreprintCode{'N', "PREPRINT"};

// The strong components of at least two vertices, numbered 1..K in the
// order they close; 0 for a vertex in none. A loop alone makes no group;
// an edge joins its ends both ways.
std::vector<vint> CyclicGroups(const net1& net, vint& count);

// K, the number of cyclic groups of the current network; 0 when it is
// acyclic (nothing is made). Makes the new current network and the current
// partition of the three kinds of vertices.
vint PreprintTransformation(Session& s);

} // namespace vanzo
