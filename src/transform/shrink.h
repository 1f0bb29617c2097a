// Shrinking a network: every cluster of a partition (or of a VertexID, or
// every Close or Cut node of a hierarchy) becomes one vertex of a new
// network; lines between clusters are merged by a minimum number of lines or
// decided by a connection type (shrink_rules.h).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

struct Session;
struct hier;

inline constexpr CommandCode ShrinkCode{'N', "SHR"};
inline constexpr CommandCode ShrinkByIdCode{'N', "SHRID"};
inline constexpr CommandCode ShrinkByHierarchyCode{'N', "SHRH"};

// The largest line mark; merged lines count up to one less.
inline constexpr int LargestLineMark = 32766;

// A cluster value above this gives a cluster vertex the empty look.
inline const vint EmptyLookThreshold = Infinity / 10 - Infinity / 20;

// The clusters of a shrink, after the kept cluster has been exchanged with 0:
// value 0 is a single vertex. newNumber gives every source vertex its result
// vertex: clusters 1..clusters by first appearance, then the single vertices.
struct ShrinkNumbering {
    IntArray newNumber;
    vint clusters = 0; // C
    vint size = 0;     // N'
};
ShrinkNumbering NumberShrunkVertices(const IntArray& clusters, vint n);

struct ShrinkOptions {
    int rule = 1;         // >= 0 minimum number of lines; -1..-10 a connection type
    double density = 0.5; // rule -10 only
    vint keepCluster = 0; // the cluster whose vertices stay single
    bool makePartition = false;
    // The large editions: a VertexID object of the result (the building
    // block that other commands call makes none).
    bool makeVertexIds = false;
    bool report = false;             // frame and progress lines
    const hier* hierarchy = nullptr; // hierarchy mode: the labels of Close nodes
};

// Builds the shrunk network of source (appended to the network list, not
// made current). clusters is changed during the call and restored; marks
// (hierarchy mode) holds 1 for border vertices, nullptr in partition mode.
// Returns nullptr when refused (a message was shown): cluster values at the
// missing value or above, or tables that do not fit in memory.
net1* BuildShrunkNetwork(Session& s, const net1& source, IntArray& clusters, const IntArray* marks,
                         const ShrinkOptions& options);

// Shrinks the current network by the current partition (byVertexId: by the
// current VertexID, which the caller put in place of the partition); titles,
// logs when log is set, and leaves the result in net. False when refused.
bool ShrinkByPartition(Session& s, net1*& net, int rule, double density, vint keepCluster,
                       bool makePartition, bool log, bool report, bool byVertexId = false);

// Shrinks the current network by the current hierarchy; always reports and
// logs. False when refused ("Number in hierarchy to big!").
bool ShrinkByHierarchy(Session& s, net1*& net, int rule, double density);

} // namespace vanzo
