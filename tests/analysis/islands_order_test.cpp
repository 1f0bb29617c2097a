// Line islands against the first way they were computed (lines sorted by
// value through their records, merge roots found by walking parent links
// without compression): the same islands, heights and numbering, also of
// equal-height islands, on random networks with many ties.
#include "analysis/islands.h"

#include "core/model/network_sorts.h"
#include "core/numeric/heap_sort.h"
#include "platform/random.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

namespace vanzo {
namespace {

std::size_t At(vint v) {
    return static_cast<std::size_t>(v);
}

// A node of the merge tree: numbers 1 to n are the vertices, higher ones the merges in the order
// made. A merge keeps the ends a and b of its line, that line's value and the two components it
// joined. State is used for simple islands: 0 is one level, 1 a single peak, 2 more than one.
struct Node {
    vint size = 1;
    vint a = 0, b = 0;
    double value = 0;
    vint child1 = 0, child2 = 0;
    vint parent = 0;
    std::uint8_t state = 0;
    bool strict = true;
};

LineIslands PlainLineIslands(const net1& net, const IslandOptions& o) {
    const vint n = net.dimen;
    LineIslands r;
    r.island.assign(At(n) + 1, 0);
    r.height.assign(At(n) + 1, 0.0);
    // Entry 0 is a filler, so that ranks run from 1 to m.
    std::vector<linesp> sorted(1, nullptr);
    ForEachLine(net, [&](const lines& line) { sorted.push_back(const_cast<linesp>(&line)); });
    const vint m = static_cast<vint>(sorted.size()) - 1;
    HeapSortLines(sorted, m);
    // There are n vertices and at most n - 1 merges, so the highest number is 2n - 1. For n = 0
    // one entry remains.
    std::vector<Node> node(At(n) + At(n > 0 ? n : 1), Node{});
    auto value = [&](vint x) { return node[At(x)].value; };
    auto root = [&](vint x) {
        while (node[At(x)].parent != 0)
            x = node[At(x)].parent;
        return x;
    };
    vint made = n;
    // Lines are taken from the highest value down, so a component is complete for its level before
    // a lower line extends it.
    for (vint rank = 1; rank <= m; ++rank) {
        const lines* line = sorted[At(rank)];
        const vint ru = root(line->i);
        const vint rw = root(line->j);
        // A line inside a component, a loop included, merges nothing.
        if (ru == rw)
            continue;
        const vint b = ++made;
        Node& nb = node[At(b)];
        nb.size = node[At(ru)].size + node[At(rw)].size;
        nb.a = line->i;
        nb.b = line->j;
        nb.value = line->val;
        nb.child1 = ru;
        nb.child2 = rw;
        const double level = line->val;
        // A side is flat if it is a single vertex or was itself merged at exactly this value.
        auto flat = [&](vint x) { return node[At(x)].state == 0 && (x <= n || value(x) == level); };
        if (o.simple) {
            const bool fu = flat(ru);
            const bool fw = flat(rw);
            // Two flat sides stay one level. A flat side only widens the foot of the other, which
            // may have one peak. Two sides that both rise above this line make two peaks.
            if (fu && fw)
                nb.state = 0;
            else if ((fu && node[At(rw)].state != 2) || (fw && node[At(ru)].state != 2))
                nb.state = 1;
            else
                nb.state = 2;
        }
        // A component joined by a line as high as its own lowest merge does not stand above its
        // surroundings, so it cannot be an island. Single vertices pass.
        for (vint x : {ru, rw})
            node[At(x)].strict = x <= n || value(x) > level;
        // All nodes on both paths are pointed straight at the new merge, which shortens later
        // walks to the root.
        for (vint x : {line->i, line->j})
            while (x != b) {
                const vint up = node[At(x)].parent;
                node[At(x)].parent = b;
                x = up == 0 ? b : up;
            }
    }
    // From the last merge down, so a node's parent has been settled by the merge above it before
    // the node is reached.
    for (vint a = made; a > n; --a) {
        Node& na = node[At(a)];
        vint island = 0;
        vint heir = 0;
        if (na.parent == 0) {
            // Too small: the node stays parent of its parts, which then inherit island 0 without
            // being tested.
            if (na.size < o.minSize) {
                heir = a;
            } else if (na.size <= o.maxSize && na.strict && (!o.simple || na.state != 2)) {
                island = ++r.count;
                heir = a;
            }
        } else {
            // Inside a component already decided: the island is read from an end of the heir's own
            // line.
            heir = na.parent;
            island = r.island[At(node[At(heir)].a)];
        }
        // The height is the value of the island's lowest merge, not of the node at hand.
        const double height = island != 0 ? node[At(heir)].value : 0.0;
        // Each vertex is an end of the line that first merges it, so writing only the two ends
        // reaches all but the isolated vertices, which keep 0.
        for (vint v : {na.a, na.b}) {
            r.island[At(v)] = island;
            r.height[At(v)] = height;
        }
        // If no branch chose an heir, this is 0 and both parts become roots, to be tested as
        // islands themselves.
        node[At(na.child1)].parent = heir;
        node[At(na.child2)].parent = heir;
    }
    return r;
}

class IslandsOrderTest : public SessionTest {};

TEST_F(IslandsOrderTest, SameAsPlainUnionFindOnRandomNetworks) {
    // The fixed seed makes the rounds repeatable.
    Random random(2112);
    for (int round = 0; round < 400; ++round) {
        const vint n = 2 + static_cast<vint>(random.Next() % 80);
        net1& net = Network(n);
        const auto m = static_cast<int>(random.Next() % static_cast<std::uint64_t>(4 * n));
        // Few distinct values in most rounds, so that equal-height islands
        // and ties inside islands are common.
        const std::uint64_t values = round % 4 == 0 ? 1000 : 2 + round % 5;
        for (int k = 0; k < m; ++k) {
            const vint a = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            const vint b = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            // Subtracting 1 makes values of -1 and 0 occur as well.
            AddLine(s, net, a, b, 1, 1, static_cast<double>(random.Next() % values) - 1,
                    random.Next() % 2);
        }
        const vint lo = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
        // The remainder is at most n - lo, so lo <= hi <= n.
        const vint hi =
            lo + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n - lo + 1));
        for (bool simple : {false, true}) {
            const IslandOptions o{lo, hi, simple, {}};
            const LineIslands fast = ComputeLineIslands(net, o);
            const LineIslands plain = PlainLineIslands(net, o);
            EXPECT_EQ(fast.count, plain.count) << "round " << round;
            // The arrays are compared as they are, so the numbering of the islands must agree too,
            // not just their sets of vertices.
            EXPECT_EQ(fast.island, plain.island) << "round " << round << " simple " << simple;
            EXPECT_EQ(fast.height, plain.height) << "round " << round << " simple " << simple;
        }
    }
}

} // namespace
} // namespace vanzo
