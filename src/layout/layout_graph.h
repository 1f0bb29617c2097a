// The network a layout works on: its vertices numbered 1..n in the order of
// the network (or of a chosen subset), their vertex records, the lines in the
// order of the network's line ring and, per vertex, its neighbours over all
// lines regardless of direction (a loop once, parallel lines each time).
// Layouts of a part of a network (a component, a cluster, a selected area)
// build the graph of that part; the vertex records are the network's own, so
// coordinates written through the graph land in the network.
#pragma once

#include "core/model/network.h"

#include <cstdint>
#include <vector>

namespace vanzo {

struct LayoutGraph {
    struct Line {
        vint i, j; // local ends, i <= j
        double value;
    };
    vint n = 0;
    std::vector<vint> vertex;   // local 1..n -> network vertex
    std::vector<datav*> record; // local 1..n -> its vertex record
    std::vector<Line> lines;    // the network's line ring order
    // Neighbours of local v: adjacency[start[v] .. start[v + 1]).
    std::vector<std::size_t> start;
    std::vector<vint> adjacency;
    // Every line of the network has the value of the last line of its ring.
    bool allValuesEqual = true;

    datav& at(vint v) const { return *record[static_cast<std::size_t>(v)]; }
};

// The whole network.
LayoutGraph WholeLayoutGraph(const net1& net);
// The vertices with keep[v] (network numbering, 1..dimen), numbered in their
// order, with the lines among them.
LayoutGraph PartLayoutGraph(const net1& net, const std::vector<bool>& keep);

// The whole network for searches alone: n and the neighbours; no records
// (WholeRecords gives them), no line list and no vertex map.
LayoutGraph HopLayoutGraph(const net1& net);
// The records of the whole network, as LayoutGraph::record.
std::vector<datav*> WholeRecords(const net1& net);

// Breadth-first hop distances from local vertex s over all lines; dist gets
// n + 1 entries, -1 where unreached. queue is scratch of n + 1 entries.
void HopDistances(const LayoutGraph& g, vint s, std::vector<std::int32_t>& dist,
                  std::vector<vint>& queue);

} // namespace vanzo
