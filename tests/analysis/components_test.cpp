// Strong, weak and periodic components: the numbering of the search, the
// minimum size, the commands' Report, titles, log lines and constants.
#include "analysis/components.h"

#include "analysis/adjacency.h"
#include "core/base/vertex_array.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// (tail, head, edge)
using Line = std::tuple<vint, vint, bool>;

class ComponentsTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1.0, edge);
        return net;
    }
};

// Puts a 0 in slot 0, which belongs to no vertex, so the values that follow sit at slots 1 to n.
IntArray Values(std::initializer_list<vint> v) {
    IntArray a{0};
    a.insert(a.end(), v);
    return a;
}

// One hand-made network with the numbers the search must give. In expected, 0 marks a vertex whose
// component is smaller than minSize; count and largest leave such components out.
struct SearchCase {
    const char* name;
    vint n;
    std::vector<Line> lines;
    ComponentKind kind;
    vint minSize;
    IntArray expected;
    vint count, largest;
};

TEST_F(ComponentsTest, SearchNumbersInClosingOrder) {
    // Components are numbered as they close, not as they are entered. In "a loop joins nothing"
    // the search enters 1 first, but 2 has no way back and closes as component 1, leaving number 2
    // for vertex 1.
    const SearchCase cases[] = {
        {"isolated vertices", 3, {}, StrongComponents, 1, Values({1, 2, 3}), 3, 1},
        {"isolated below the minimum",
         3,
         {{1, 2, true}},
         WeakComponents,
         2,
         Values({1, 1, 0}),
         1,
         2},
        // The search closes {3} first, then {1}, then {2}.
        {"arc 1->3", 3, {{1, 3, false}}, StrongComponents, 1, Values({2, 3, 1}), 3, 1},
        {"weak by smallest vertex", 3, {{3, 1, false}}, WeakComponents, 1, Values({1, 2, 1}), 2, 2},
        {"opposite arcs and a tail",
         3,
         {{1, 2, false}, {2, 1, false}, {3, 1, false}},
         StrongComponents,
         1,
         Values({1, 1, 2}),
         2,
         2},
        {"an edge joins both ways", 2, {{1, 2, true}}, StrongComponents, 1, Values({1, 1}), 1, 2},
        {"a loop joins nothing",
         2,
         {{1, 1, false}, {1, 2, false}},
         StrongComponents,
         1,
         Values({2, 1}),
         2,
         1},
        {"minimum above every size",
         3,
         {{1, 2, false}},
         WeakComponents,
         4,
         Values({0, 0, 0}),
         0,
         0},
    };
    for (const SearchCase& c : cases) {
        // A session for each case keeps its network apart from those of the other cases.
        Session fresh;
        NewCurrentNetwork(fresh, c.n, 0);
        for (const auto& [from, to, edge] : c.lines)
            AddLine(fresh, *fresh.CurrentNetwork, from, to, 1, 1, 1.0, edge);
        IntArray comp;
        const ComponentsResult r =
            ComputeComponents(*fresh.CurrentNetwork, comp, c.kind, c.minSize);
        EXPECT_EQ(comp, c.expected) << c.name;
        EXPECT_EQ(r.count, c.count) << c.name;
        EXPECT_EQ(r.largest, c.largest) << c.name;
    }
}

// Tarjan's search as textbooks give it, recursive, with roots in increasing
// number and each vertex's arcs in the order given: the closing numbers the
// search must give, 0 for components below minSize.
struct TextbookTarjan {
    // Held by reference, so the lists must outlive this object.
    const std::vector<std::vector<vint>>& out;
    vint minSize;
    // visit is 0 until a vertex is entered, then its entry number from 1. low is the smallest
    // entry number found to be reachable within the open part of the search. stack holds the
    // entered vertices whose component has not closed yet.
    std::vector<vint> visit, low, comp, stack;
    std::vector<bool> onStack;
    // counter numbers the vertices as they are entered; count numbers only the components that
    // reach minSize.
    vint counter = 0, count = 0, largest = 0;

    // The whole search runs in the constructor, so the results are ready once the object exists.
    // low and comp start as copies of the zeroed visit, which relies on visit being declared
    // before them.
    TextbookTarjan(const std::vector<std::vector<vint>>& lists, vint n, vint atLeast)
        : out(lists), minSize(atLeast), visit(VertexSlot(n) + 1, 0), low(visit), comp(visit),
          onStack(VertexSlot(n) + 1, false) {
        for (vint v = 1; v <= n; ++v)
            if (visit[VertexSlot(v)] == 0)
                Enter(v);
    }
    // Recurses once for each vertex along a chain of arcs, so the longest chain in a test network
    // sets the depth of the machine stack used here.
    void Enter(vint v) {
        visit[VertexSlot(v)] = low[VertexSlot(v)] = ++counter;
        stack.push_back(v);
        onStack[VertexSlot(v)] = true;
        for (vint w : out[VertexSlot(v)]) {
            if (visit[VertexSlot(w)] == 0) {
                Enter(w);
                low[VertexSlot(v)] = std::min(low[VertexSlot(v)], low[VertexSlot(w)]);
            } else if (onStack[VertexSlot(w)]) {
                // A visited vertex off the stack belongs to a closed component. Taking its smaller
                // number would keep v from closing, although there is no way back from there to v.
                low[VertexSlot(v)] = std::min(low[VertexSlot(v)], visit[VertexSlot(w)]);
            }
        }
        // A smaller low means v can reach a vertex entered earlier, so v stays on the stack until
        // that vertex's component closes.
        if (low[VertexSlot(v)] != visit[VertexSlot(v)])
            return;
        std::vector<vint> members;
        // Everything above v on the stack was entered after v and left open, so together with v it
        // forms the component. v itself is always taken, hence the test at the end.
        do {
            members.push_back(stack.back());
            onStack[VertexSlot(stack.back())] = false;
            stack.pop_back();
        } while (members.back() != v);
        const vint size = static_cast<vint>(members.size());
        // A component below minSize gets 0 and uses up no number: with minSize 3, sizes closing as
        // 1, 4, 2, 3 get 0, 1, 0, 2.
        const vint number = size >= minSize ? ++count : 0;
        if (number != 0)
            largest = std::max(largest, size);
        for (vint w : members)
            comp[VertexSlot(w)] = number;
    }
};

// Arc k runs from tails[k] to heads[k], so the two lists must stay equally long and in step.
struct ArcsCase {
    const char* name;
    vint n;
    std::vector<vint> tails, heads;
};

// Networks of every shape the search meets: random ones sparse and dense, a
// long path both ways, a cycle through the vertices in shuffled order, many
// small cycles chained one after another, and loops and multiple arcs.
std::vector<ArcsCase> SearchShapes() {
    std::vector<ArcsCase> cases;
    // One generator feeds the random cases and then the shuffle, so adding or moving a random case
    // changes the arcs of those after it.
    Random random(54);
    // With loops set, each fifth draw is a loop and each third is added twice, so 400 draws give
    // 534 arcs. Draws 0, 15, 30 and so on are doubled loops.
    auto randomArcs = [&](const char* name, vint n, int arcs, bool loops) {
        ArcsCase c{name, n, {}, {}};
        for (int k = 0; k < arcs; ++k) {
            const vint a = static_cast<vint>(random.Below(n)) + 1;
            const vint b = loops && k % 5 == 0 ? a : static_cast<vint>(random.Below(n)) + 1;
            const int copies = loops && k % 3 == 0 ? 2 : 1;
            for (int copy = 0; copy < copies; ++copy) {
                c.tails.push_back(a);
                c.heads.push_back(b);
            }
        }
        cases.push_back(std::move(c));
    };
    randomArcs("random sparse", 400, 500, false);
    randomArcs("random dense", 300, 3000, false);
    randomArcs("loops and multiple arcs", 200, 400, true);
    // Long enough for a deep search, yet the textbook search still has to recurse this far on the
    // path.
    const vint length = 5000;
    ArcsCase path{"long path", length, {}, {}}, back{"long path back", length, {}, {}};
    for (vint v = 1; v < length; ++v) {
        path.tails.push_back(v);
        path.heads.push_back(v + 1);
        back.tails.push_back(v + 1);
        back.heads.push_back(v);
    }
    cases.push_back(std::move(path));
    cases.push_back(std::move(back));
    std::vector<vint> order(VertexSlot(length));
    for (vint v = 1; v <= length; ++v)
        order[VertexSlot(v - 1)] = v;
    // Shuffles from the back: slot k trades places with one of slots 0 to k, possibly itself.
    for (std::size_t k = order.size() - 1; k > 0; --k)
        std::swap(order[k],
                  order[static_cast<std::size_t>(random.Below(static_cast<std::int64_t>(k) + 1))]);
    ArcsCase cycle{"big shuffled cycle", length, {}, {}};
    for (std::size_t k = 0; k < order.size(); ++k) {
        cycle.tails.push_back(order[k]);
        // The remainder leads the last vertex back to the first and so closes the cycle.
        cycle.heads.push_back(order[(k + 1) % order.size()]);
    }
    cases.push_back(std::move(cycle));
    // Cycles of 1 to 4 vertices, each with an arc on to the next one.
    ArcsCase small{"many small components", 0, {}, {}};
    // first moves on by the old size before size changes, so the cycles start at 1, 2, 4, 7, 11
    // and follow without gaps. For size 1 the cycle is a loop.
    for (vint first = 1, size = 1; first + size <= 2000; first += size, size = size % 4 + 1) {
        for (vint k = 0; k < size; ++k) {
            small.tails.push_back(first + k);
            small.heads.push_back(first + (k + 1) % size);
        }
        small.tails.push_back(first);
        small.heads.push_back(first + size);
        // Counts in the head of the latest onward arc. After the last cycle, 1994 to 1996, this
        // leaves vertex 1997 as a component of its own.
        small.n = first + size;
    }
    cases.push_back(std::move(small));
    return cases;
}

TEST_F(ComponentsTest, SearchAgreesWithTheTextbookSearch) {
    for (const ArcsCase& c : SearchShapes()) {
        std::vector<std::vector<vint>> out(VertexSlot(c.n) + 1);
        // Keeps each vertex's arcs in the order given. Closing numbers depend on that order, so
        // both searches must meet the arcs alike for their numbers to agree.
        for (std::size_t k = 0; k < c.tails.size(); ++k)
            out[VertexSlot(c.tails[k])].push_back(c.heads[k]);
        // Size 1 numbers all components; size 3 also tests that dropped ones leave no gap in the
        // numbers.
        for (vint minSize : {1, 3}) {
            const TextbookTarjan expected(out, c.n, minSize);
            IntArray comp;
            const ComponentsResult r = ComputeComponentsOfAdjacency(
                AdjacencyOfArcs(c.n, c.tails, c.heads), c.n, comp, minSize);
            EXPECT_EQ(comp, expected.comp) << c.name << " " << minSize;
            EXPECT_EQ(r.count, expected.count) << c.name << " " << minSize;
            EXPECT_EQ(r.largest, expected.largest) << c.name << " " << minSize;
        }
    }
}

// The partition finds a large strong component before its search: sparse
// networks of many small components and denser ones of one large component
// and a few small ones around it.
TEST_F(ComponentsTest, PartitionIsTheClosingOrderRenumbered) {
    Random random(11);
    for (int round = 0; round < 40; ++round) {
        Session fresh;
        // The first 20 rounds have 1.5 lines for each vertex, the others 2.5, which moves the
        // networks from many small components towards one large one.
        const vint n = round < 20 ? 30 : 300;
        const int lineCount = round < 20 ? 45 : 750;
        NewCurrentNetwork(fresh, n, 0);
        for (int k = 0; k < lineCount; ++k) {
            const vint a = static_cast<vint>(random.Below(n)) + 1;
            const vint b = static_cast<vint>(random.Below(n)) + 1;
            linesp l = AddLine(fresh, *fresh.CurrentNetwork, a, b, 1, 1, 1.0, k % 7 == 0);
            // Each fifth line gets mark 0 and drops out when only marked lines count: 9 of 45
            // lines, or 150 of 750.
            l->k = static_cast<std::int16_t>(k % 5 == 0 ? 0 : 1);
        }
        for (bool marked : {false, true})
            for (ComponentKind kind : {StrongComponents, WeakComponents}) {
                IntArray closing;
                const ComponentsResult a =
                    ComputeComponents(*fresh.CurrentNetwork, closing, kind, 2, {}, marked);
                IntArray renumbered = closing;
                // Closing numbers become numbers by first appearance along the vertices, so 2, 3,
                // 1 turns into 1, 2, 3. Vertices in components below the minimum of 2 have 0.
                RenumberClusters(closing, renumbered, n, false);
                IntArray partition;
                const ComponentsResult b = ComputeComponentsPartition(
                    *fresh.CurrentNetwork, partition, kind, 2, {}, marked);
                EXPECT_EQ(partition, renumbered) << round << " " << kind << " " << marked;
                EXPECT_EQ(a.count, b.count);
                EXPECT_EQ(a.largest, b.largest);
            }
    }
}

// A cycle through the vertices in shuffled order: the sweeps back would
// add a few vertices each, so the search walks it all.
TEST_F(ComponentsTest, PartitionOfACycleInShuffledOrder) {
    const vint n = 5000;
    std::vector<vint> order(VertexSlot(n));
    for (vint v = 1; v <= n; ++v)
        order[VertexSlot(v - 1)] = v;
    Random random(5);
    for (std::size_t k = order.size() - 1; k > 0; --k)
        std::swap(order[k],
                  order[static_cast<std::size_t>(random.Below(static_cast<std::int64_t>(k) + 1))]);
    net1& net = Network(n + 1);
    for (std::size_t k = 0; k < order.size(); ++k)
        AddLine(s, net, order[k], order[(k + 1) % order.size()], 1, 1, 1.0, false);
    // The extra vertex has an arc into the cycle but none coming back, so it stays a component of
    // its own.
    AddLine(s, net, n + 1, order[0], 1, 1, 1.0, false);
    IntArray comp;
    const ComponentsResult r = ComputeComponentsPartition(net, comp, StrongComponents, 1);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.largest, n);
    // Slots 0 to n + 1. Vertex 1 lies on the cycle, which therefore gets number 1, and the extra
    // vertex, last by number, gets 2.
    IntArray expected(VertexSlot(n) + 2, 1);
    expected[0] = 0;
    expected[VertexSlot(n + 1)] = 2;
    EXPECT_EQ(comp, expected);
}

TEST_F(ComponentsTest, DeepChainsNeedNoMachineStack) {
    const vint n = 300000;
    net1& net = Network(n);
    for (vint v = 1; v < n; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1.0, false);
    // This arc turns the chain into one cycle, so no component can close until the search has gone
    // through all 300000 vertices and come back. A recursive search would be as many calls deep.
    AddLine(s, net, n, 1, 1, 1, 1.0, false);
    IntArray comp;
    const ComponentsResult r = ComputeComponents(net, comp, StrongComponents, 1);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.largest, n);
}

TEST_F(ComponentsTest, IntoPartitionSeesOnlyMarkedLines) {
    net1& net = Make(4, {{1, 2, false}, {2, 1, false}, {3, 4, true}});
    // The edge is the only line at vertex 3, so the entry of its ring must be that edge. With mark
    // 0 it no longer joins 3 and 4.
    net.vl[3]->k = 0; // the edge 3-4
    // The 9s are old contents the search has to replace at each vertex.
    clu1& p = Partition({9, 9, 9, 9});
    const ComponentsResult r = ComputeComponents(net, p.p, StrongComponents, 1, {}, true);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(p.p, Values({1, 1, 2, 3}));
    EXPECT_EQ(r.largest, 2);
}

TEST_F(ComponentsTest, StrongCommandRenumbersByFirstAppearance) {
    Make(3, {{1, 3, false}});
    // The search itself numbers this same network 2, 3, 1, as the case "arc 1->3" shows; the
    // command's partition is numbered by first appearance.
    EXPECT_EQ(MakeComponentsPartition(s, StrongComponents, 1, true), 3);
    const clu1& p = *s.CurrentPartition;
    EXPECT_EQ(p.p, Values({1, 2, 3}));
    EXPECT_EQ(p.vsebina, "1. Strong Components of N1 [>=1] (3, comp.=3)");
    EXPECT_EQ(LastLog(), "C 1 COMP 1 [1] [1] (3)");
    EXPECT_TRUE(Reported(" Number of components: 3"));
    EXPECT_TRUE(Reported(" Size of the largest component: 1 vertices (33.333%)."));
    EXPECT_EQ(Constant(1), 3);
    EXPECT_EQ(Constant(2), 1);
    // The constant holds the share of the largest component as a fraction, while the Report gives
    // it as a percentage.
    EXPECT_DOUBLE_EQ(Constant(3), 1.0 / 3);
}

TEST_F(ComponentsTest, WeakCommandWithMinimumSize) {
    Make(4, {{1, 3, false}});
    // Vertices 2 and 4 are single and fall below the minimum of 2, so they get 0 and are not
    // counted. With the last argument false, no log line is written.
    EXPECT_EQ(MakeComponentsPartition(s, WeakComponents, 2, false), 1);
    EXPECT_EQ(s.CurrentPartition->p, Values({1, 0, 1, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Weak Components of N1 [>=2] (4, comp.=1)");
    EXPECT_TRUE(LogLines().empty());
}

struct PeriodicCase {
    const char* name;
    vint n;
    std::vector<Line> lines;
    vint minSize;
    IntArray classes;
    // The number of classes over all components kept, not the number of components.
    vint count;
};

TEST_F(ComponentsTest, PeriodicClassesByDistanceFromTheClosingVertex) {
    // Classes follow the distance from the closing vertex, modulo the greatest common divisor of
    // the component's cycle lengths. A single cycle of 3 gives classes 1, 2, 3; cycles of 2 and 3
    // together have divisor 1, so all vertices share one class.
    const PeriodicCase cases[] = {
        {"cycle of 3", 3, {{1, 2, false}, {2, 3, false}, {3, 1, false}}, 1, Values({1, 2, 3}), 3},
        {"cycles of 2 and 3",
         3,
         {{1, 2, false}, {2, 3, false}, {3, 1, false}, {2, 1, false}},
         1,
         Values({1, 1, 1}),
         1},
        {"a loop alone", 1, {{1, 1, false}}, 1, Values({1}), 1},
        {"below the minimum", 3, {{1, 2, false}, {2, 1, false}}, 2, Values({1, 2, 0}), 2},
        // {3, 4} closes first and takes classes 1 and 2.
        {"two components",
         4,
         {{1, 2, false}, {2, 1, false}, {2, 3, false}, {3, 4, false}, {4, 3, false}},
         1,
         Values({3, 4, 1, 2}),
         4},
    };
    for (const PeriodicCase& c : cases) {
        Session fresh;
        NewCurrentNetwork(fresh, c.n, 0);
        for (const auto& [from, to, edge] : c.lines)
            AddLine(fresh, *fresh.CurrentNetwork, from, to, 1, 1, 1.0, edge);
        IntArray classes;
        IntArray comp;
        EXPECT_EQ(ComputePeriodicComponents(*fresh.CurrentNetwork, classes, comp, c.minSize),
                  c.count)
            << c.name;
        EXPECT_EQ(classes, c.classes) << c.name;
    }
}

TEST_F(ComponentsTest, PeriodicCommand) {
    Make(2, {{1, 2, false}, {2, 1, false}});
    EXPECT_EQ(MakePeriodicStrongComponents(s, 1), 2);
    // Here comp. counts classes: the two vertices form one strong component, but its cycle of
    // length 2 splits it into two classes.
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Periodic Strong Components of N1 [>=1] (2, comp.=2)");
    EXPECT_EQ(LastLog(), "C 1 COMPPER 1 [1] (2)");
    EXPECT_EQ(Constant(1), 2);
}

TEST_F(ComponentsTest, LargeNetworksEndWithTheClosingLine) {
    // Exactly a million adds no closing line; one more does. The silent case has to come first, as
    // both calls report to the same session.
    ReportComponentsSearched(s, 1000000);
    EXPECT_FALSE(Reported(" 100.00% finished."));
    ReportComponentsSearched(s, 1000001);
    EXPECT_TRUE(Reported(" 100.00% finished."));
}

} // namespace
} // namespace vanzo
