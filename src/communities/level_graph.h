// The network one level of community detection works on: for every vertex
// its lines as (other end, value) entries, in the order of the vertex's ring
// of lines, a loop once. Coarser levels are made from a finer one by
// merging each cluster into one vertex, so the multi-level runs never put
// temporary networks into the object lists.
#pragma once

#include "core/model/network.h"
#include "core/model/partition_arrays.h"
#include "platform/huge_pages.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

// The arrays are read at random places: they lie in huge pages.
struct LevelGraph {
    template <class T> using Array = std::vector<T, HugePageAllocator<T>>;
    vint n = 0;
    Array<std::int64_t> first; // entries of v: first[v] .. first[v + 1] - 1
    Array<vint> to;
    Array<double> w;

    std::int64_t Begin(vint v) const { return first[static_cast<std::size_t>(v)]; }
    std::int64_t End(vint v) const { return first[static_cast<std::size_t>(v) + 1]; }
};

// The lines of a network, every line at both ends (a loop once).
LevelGraph LevelGraphOf(const net1& net);

// Each cluster 1..k of partition (numbered without gaps) becomes vertex c:
// lines between two clusters are merged into one line valued by their sum,
// lines inside a cluster into a loop. With separateSigns the positive and
// the negative sums stay two lines and lines of value 0 are dropped.
// live, when set, is called every 1024 vertices of g.
LevelGraph CoarsenLevel(const LevelGraph& g, const IntArray& partition, vint k, bool separateSigns,
                        const std::function<void()>& live = {});

// Each cluster of the partition falls apart into the parts that its inner
// lines connect; the parts, numbered 1.. in the order of their lowest vertex,
// replace the partition. Returns their count. live, when set, is called
// every 1024 vertices.
vint SplitIntoConnectedParts(const LevelGraph& g, IntArray& partition,
                             const std::function<void()>& live = {});

} // namespace vanzo
