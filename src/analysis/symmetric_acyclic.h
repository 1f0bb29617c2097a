// The symmetric-acyclic decomposition: the groups of vertices joined by
// edges or by pairs of opposite arcs are merged level by level (each level
// shrinks the network), then the strong components; the nested groups
// become a hierarchy.
#pragma once

#include "core/base/command_code.h"
#include "core/model/objects.h"

#include <vector>

namespace vanzo {

struct Session;
struct net1;

inline constexpr CommandCode SymmetricAcyclicCode{'H', "SYMACIKL"};

// One level: the network it shrank and the partition it shrank it by.
struct DecompositionLevel {
    const net1* shrunk = nullptr;
    const clu1* partition = nullptr;
};

// On the current network (which must keep vertex records). The networks
// and partitions of the levels stay in their lists; the last ones made stay
// current. False when no level was made; else a new current hierarchy and
// its log line.
bool SymmetricAcyclicDecomposition(Session& s);

// The hierarchy of the levels (first level first) over the vertices of
// start, from the last shrunk network; titled and logged.
void BuildSymmetricAcyclicHierarchy(Session& s, const net1& start, const net1& last,
                                    const std::vector<DecompositionLevel>& levels);

} // namespace vanzo
