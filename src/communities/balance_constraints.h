// The constraints of prespecified balance partitioning: a second partition
// fixes vertices to clusters, a third forbids clusters to vertices, the first
// vector gives least and the second vector largest cluster sizes (entries
// rounded, halves to even; a rounded bound of 0 or less sets none). Cluster
// numbers are those of the run: 1..k for a one-mode network, rows 1..k1 and
// columns k1 + 1..k1 + k2 for a two-mode network; size arrays are indexed by
// the cluster number itself.
#pragma once

#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <vector>

namespace vanzo {

class Random;
struct Session;

struct BalanceConstraints {
    // The objects of the active constraints; none where the box is unchecked.
    const clu1* fixed = nullptr;     // second partition
    const clu1* forbidden = nullptr; // third partition
    const vec* minimum = nullptr;    // first vector
    const vec* maximum = nullptr;    // second vector
    bool useFixed = false, useForbidden = false, useMinimum = false, useMaximum = false;

    bool Any() const { return useFixed || useForbidden || useMinimum || useMaximum; }
    vint Fixed(vint v) const { return useFixed ? fixed->p[static_cast<std::size_t>(v)] : 0; }
    vint Forbidden(vint v) const {
        return useForbidden ? forbidden->p[static_cast<std::size_t>(v)] : 0;
    }
    // 0: no bound.
    vint Minimum(vint cluster) const;
    vint Maximum(vint cluster) const;
};

// The clusters open to the vertices of one mode: first..last vertices,
// clusters offset + 1..offset + k.
struct ConstraintMode {
    vint first = 1, last = 0, offset = 0, k = 1;
};

// True when every active constraint's object exists and fits: partitions of
// the network's dimension n whose values are 0 or clusters of the vertex's
// mode, vectors of dimension K; and no vertex is forbidden the only cluster
// of its mode. Otherwise a two-line message and false.
bool CheckBalanceConstraints(Session& s, const BalanceConstraints& c, vint n, vint K,
                             const std::vector<ConstraintMode>& modes);

// The Report block of the active constraints (nothing when none is).
void ReportBalanceConstraints(Session& s, const BalanceConstraints& c, vint n, vint K);

// Repairs the vertices of one mode so that they fulfil the constraints as far
// as they can; m is the run's minimum size. True when a fixed or forbidden
// vertex moved, or a cluster was met outside its size bounds. sizes is
// indexed by cluster number and left holding the mode's sizes when a size
// box is checked.
bool RepairToConstraints(const BalanceConstraints& c, Random& random, IntArray& partition,
                         std::vector<vint>& sizes, const ConstraintMode& mode, vint m);

// Whether v may leave its cluster c, and join cluster d, under the
// constraints (sizes as they stand, v not counted in d).
bool MayLeaveCluster(const BalanceConstraints& c, const std::vector<vint>& sizes, vint v,
                     vint cluster);
bool MayJoinCluster(const BalanceConstraints& c, const std::vector<vint>& sizes, vint v,
                    vint cluster);

} // namespace vanzo
