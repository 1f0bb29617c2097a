// Strong and weak components, and the periodic classes of strong
// components. ComputeComponents is the building block other commands call
// (layouts per component, acyclic info, two-mode cores, preprints); the
// Make... procedures are the commands of Create Partition > Components.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <functional>

namespace vanzo {

struct Adjacency;
struct Session;

inline constexpr CommandCode ComponentsCode{'C', "COMP"};
inline constexpr CommandCode PeriodicComponentsCode{'C', "COMPPER"};

// The kinds of components, as the direction filter of the search.
enum ComponentKind : int { StrongComponents = 1, WeakComponents = 2 };

struct ComponentsResult {
    vint count = 0;   // the counted components (at least minSize vertices)
    vint largest = 0; // the size of the largest counted component, 0 when none
};

// Progress of the search: at(i) with i the vertices reached so far (the
// root's position in the weak search).
struct ComponentsProgress {
    std::function<void(vint)> at;
};

// comp[v] := the number of v's component, or 0 when the component has fewer
// than minSize vertices. Components are numbered in the order the search
// closes them: weak components by their smallest vertex; a strong component
// only after every component it reaches. With markedOnly only lines of
// positive mark join vertices. comp gets n + 1 entries.
ComponentsResult ComputeComponents(const net1& net, IntArray& comp, ComponentKind kind,
                                   vint minSize, const ComponentsProgress& progress = {},
                                   bool markedOnly = false);

// The strong components of vertices 1..n whose lines are given by adj (to
// each vertex's list in turn), numbered as ComputeComponents numbers them:
// roots in increasing number, lines in the lists' order. For a list that
// holds every line both ways these are the weak components, numbered by
// their smallest vertex. comp gets n + 1 entries.
ComponentsResult ComputeComponentsOfAdjacency(const Adjacency& adj, vint n, IntArray& comp,
                                              vint minSize);

// The partition of the components numbered 1, 2, ... in the order of their
// smallest vertex (the numbering of the Weak and Strong commands), 0 for
// components below minSize. It does not depend on the order of the lines,
// so they are read in memory order: the quickest way to a partition.
ComponentsResult ComputeComponentsPartition(const net1& net, IntArray& comp, ComponentKind kind,
                                            vint minSize, const ComponentsProgress& progress = {},
                                            bool markedOnly = false);

// The closing "100.00% finished." of a search over more than 1,000,000
// vertices; nothing for smaller networks.
void ReportComponentsSearched(Session& s, vint n);

// Weak or Strong: a new current partition of the components of the current
// network, numbered by their smallest vertex. The log line only with log.
vint MakeComponentsPartition(Session& s, ComponentKind kind, vint minSize, bool log);

// The periodic classes: each counted strong component of period d split
// into d classes by the distance of its vertices from the component's
// closing vertex; classes numbered 1, 2, ... over all components. comp
// receives the search's component numbers (the first class of each).
vint ComputePeriodicComponents(const net1& net, IntArray& classes, IntArray& comp, vint minSize,
                               const ComponentsProgress& progress = {});
// Strong-Periodic: a new current partition of the classes.
vint MakePeriodicStrongComponents(Session& s, vint minSize);

} // namespace vanzo
