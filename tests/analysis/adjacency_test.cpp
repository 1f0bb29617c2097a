// The neighbour table read in memory order: on networks big enough to be
// filled block by block it must hold, at each vertex, the same ends in the
// same order as writing every end straight to its place. The table in ring
// order must hold each vertex's ends as its ring gives them, whether it is
// read from the order of all lines or, where a ring differs from that
// order, from the rings.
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

Table Direct(const net1& net, DirectionModes filter, bool markedOnly) {
    const auto n = static_cast<std::size_t>(net.dimen);
    // at(v, end) for every end that passes, in the walk's order.
    const auto ends = [&](auto at) {
        ForEachLine(net, [&](const lines& line) {
            if (markedOnly && line.k <= 0)
                return;
            const vint tail = ArcTail(net, &line);
            const vint head = ArcHead(net, &line);
            if (line.edge || filter == AllMode) {
                at(line.i, line.j);
                if (line.i != line.j)
                    at(line.j, line.i);
            } else if (filter == OutputMode) {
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

// Whether a holds at every vertex the ends its ring gives, in ring order
// (the rings walked side by side, as a walk one line after another waits
// for memory at every line).
bool HoldsTheRings(const Adjacency& a, const net1& net, DirectionModes filter, bool markedOnly) {
    const auto n = static_cast<std::size_t>(net.dimen);
    std::vector<std::vector<vint>> ring(n + 1);
    WalkAllRings(net, filter, [&](vint v, const lines* line) {
        if (!markedOnly || line->k > 0)
            ring[static_cast<std::size_t>(v)].push_back(OtherEnd(line, v));
    });
    for (vint v = 1; v <= net.dimen; ++v) {
        const std::vector<vint>& expected = ring[static_cast<std::size_t>(v)];
        if (!std::equal(a.begin(v), a.end(v), expected.begin(), expected.end()))
            return false;
    }
    return true;
}

class AdjacencyTest : public SessionTest {
protected:
    // 200,000 vertices (blocks of a few hundred), 1,500,000 lines (over a
    // million entries with every filter): arcs both ways, edges, loops, and
    // one vertex at a tenth of the lines, so that one block is far larger
    // than the others; marks 0, 1 and 2 by turns.
    net1& LargeNetwork(vint n) {
        net1& net = Network(n);
        Random random(11);
        for (int k = 0; k < 1500000; ++k) {
            const vint a = k % 10 == 0 ? 4321 : static_cast<vint>(random.Below(n)) + 1;
            const vint b = k % 97 == 0 ? a : static_cast<vint>(random.Below(n)) + 1;
            AddLine(s, net, a, b, 1, 1, 1.0, random.Below(3) == 0);
        }
        int index = 0;
        ForEachLine(net, [&](lines& line) { line.k = static_cast<std::int16_t>(index++ % 3); });
        return net;
    }
};

TEST_F(AdjacencyTest, RingOrderFollowsTheRings) {
    const vint n = 200000;
    net1& net = LargeNetwork(n);
    // Each case: a direction filter, marked lines only, the network transposed.
    struct Case {
        DirectionModes filter;
        bool markedOnly, transposed;
    };
    auto check = [&](const char* what, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            net.transposed = c.transposed;
            EXPECT_TRUE(HoldsTheRings(RingOrderAdjacency(net, c.filter, c.markedOnly), net,
                                      c.filter, c.markedOnly))
                << what << ": filter " << c.filter << " marked only " << c.markedOnly
                << " transposed " << c.transposed;
        }
        net.transposed = false;
    };
    // As added: every ring from its entry, the newest line, on to the oldest.
    check("lines as added", {{InputMode, false, false},
                             {OutputMode, true, false},
                             {AllMode, false, false},
                             {OutputMode, false, true},
                             {InputMode, true, true}});
    // Entries moved round their rings: the rings keep the order of all
    // lines, each from another line on.
    for (vint v = 1; v <= n; v += 7)
        if (linesp& entry = net.vl[static_cast<std::size_t>(v)]; entry != nullptr)
            entry = NextAt(entry, v);
    check("entries moved", {{OutputMode, false, false}, {AllMode, true, false}});
    // One ring whose second and third lines change places: the ring no
    // longer follows the order of all lines.
    vint v = 1;
    auto lineAt = [&](int k) {
        linesp line = net.vl[static_cast<std::size_t>(v)];
        for (int step = 0; step < k; ++step)
            line = NextAt(line, v);
        return line;
    };
    auto plainRing = [&] {
        linesp entry = net.vl[static_cast<std::size_t>(v)];
        int count = 0;
        for (linesp line = entry; line != nullptr && count < 8; line = NextAt(line, v)) {
            if (line->i == line->j)
                return false;
            if (++count > 1 && line == entry)
                return false;
        }
        return count == 8;
    };
    while (!plainRing())
        ++v;
    linesp first = lineAt(1), second = lineAt(2), third = lineAt(3), fourth = lineAt(4);
    LinkAt(first, v) = third;
    LinkAt(third, v) = second;
    LinkAt(second, v) = fourth;
    check("one ring reordered", {{OutputMode, false, false}, {AllMode, true, false}});
}

TEST_F(AdjacencyTest, BlockFillKeepsTheWalkOrderOnLargeNetworks) {
    const vint n = 200000;
    net1& net = LargeNetwork(n);
    for (const bool markedOnly : {false, true})
        for (const DirectionModes filter : {InputMode, OutputMode, AllMode}) {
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
