// The neighbour table read in memory order: on networks big enough to be
// filled block by block it must hold, at each vertex, the same ends in the
// same order as writing every end straight to its place.
#include "analysis/adjacency.h"

#include "platform/random.h"
#include "support/session_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

// The table written one end at a time, in the walk's order: each end
// straight to the next free place of its vertex.
struct Table {
    std::vector<std::int64_t> start; // v's ends are to[start[v] .. start[v + 1] - 1]
    std::vector<vint> to;
};

Table Direct(const net1& net, int filter, bool markedOnly) {
    const auto n = static_cast<std::size_t>(net.dimen);
    // at(v, end) for every end that passes, in the walk's order.
    const auto ends = [&](auto at) {
        ForEachLine(net, [&](const lines& line) {
            if (markedOnly && line.k <= 0)
                return;
            const vint tail = ArcTail(net, &line);
            const vint head = ArcHead(net, &line);
            if (line.edge || (filter != 0 && filter != 1)) {
                at(line.i, line.j);
                if (line.i != line.j)
                    at(line.j, line.i);
            } else if (filter == 1) {
                at(tail, head);
            } else {
                at(head, tail);
            }
        });
    };
    Table t{std::vector<std::int64_t>(n + 2, 0), {}};
    ends([&](vint v, vint) { ++t.start[static_cast<std::size_t>(v) + 1]; });
    for (std::size_t v = 1; v <= n + 1; ++v)
        t.start[v] += t.start[v - 1];
    t.to.resize(static_cast<std::size_t>(t.start[n + 1]));
    std::vector<std::int64_t> next = t.start;
    ends([&](vint v, vint end) {
        t.to[static_cast<std::size_t>(next[static_cast<std::size_t>(v)]++)] = end;
    });
    return t;
}

class AdjacencyTest : public SessionTest {};

TEST_F(AdjacencyTest, BlockFillKeepsTheWalkOrderOnLargeNetworks) {
    // 200,000 vertices (blocks of a few hundred), 1,500,000 lines (over a
    // million entries with every filter): arcs both ways, edges, loops, and
    // one vertex at a tenth of the lines, so that one block is far larger
    // than the others.
    const vint n = 200000;
    net1& net = Network(n);
    Random random(11);
    for (int k = 0; k < 1500000; ++k) {
        const vint a = k % 10 == 0 ? 4321 : static_cast<vint>(random.Below(n)) + 1;
        const vint b = k % 97 == 0 ? a : static_cast<vint>(random.Below(n)) + 1;
        AddLine(s, net, a, b, 1, 1, 1.0, random.Below(3) == 0);
    }
    int index = 0;
    ForEachLine(net, [&](lines& line) { line.k = static_cast<std::int16_t>(index++ % 3); });
    for (const bool markedOnly : {false, true})
        for (const int filter : {0, 1, 2}) {
            const Adjacency a = UnorderedAdjacency(net, filter, markedOnly);
            const Table expected = Direct(net, filter, markedOnly);
            bool same = a.start[1] == 0;
            for (vint v = 1; v <= n && same; ++v) {
                const auto at = static_cast<std::size_t>(v);
                same = std::equal(a.begin(v), a.end(v), expected.to.begin() + expected.start[at],
                                  expected.to.begin() + expected.start[at + 1]);
            }
            EXPECT_TRUE(same) << "filter " << filter << " marked only " << markedOnly;
        }
}

} // namespace
} // namespace vanzo
