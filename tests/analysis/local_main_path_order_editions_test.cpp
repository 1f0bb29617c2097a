// The local main paths against the first way they were computed (a flat
// list of every leaving line, the vertices taken in topological order, the
// followed arcs marked and found again by the ending among all lines): the
// same path networks, partitions, relation numbers, working marks, VertexID
// objects, Report lines and log lines, on random networks with many equal
// values, numbered in topological order, against it or neither, with and
// without marking, with marks left by earlier work (which select nothing),
// and cyclic ones.
#include "analysis/acyclic_order.h"
#include "analysis/main_paths.h"

#include "platform/random.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace vanzo {
namespace {

// Keeps a plain reference version of the local main-path search and runs it beside the library's
// search on 400 random networks. Each round builds the same lines in two separate sessions, runs
// one search in each, and compares first the return values and then a text picture of the whole
// session. The reference works directly on its network, turning arcs round and writing marks into
// lines, so it must undo those changes before the pictures are taken. This helper turns a vertex
// number or position into an index; slot 0 of such arrays is unused.
std::size_t LocalMainPathOrderAt(vint v) {
    return static_cast<std::size_t>(v);
}

// Flips only the direction flag of each arc; the ends i and j stay where they are and edges are
// skipped. Calling it twice restores the network.
void ReverseArcs(net1& net) {
    ForEachLine(net, [&net](lines& line) {
        if (!line.edge)
            SetRunsFromI(net, &line, !RunsFromI(net, &line));
    });
}

// The former flat list of the lines leaving each vertex (edges at both
// ends): those of v are line[start[v] .. start[v + 1] - 1], in memory order,
// with their other ends beside them.
struct LeavingLines {
    // Entry v + 1 closes the range of v, so the last entry, n + 1, holds the total number of
    // listed lines.
    std::vector<std::int64_t> start; // n + 2 entries
    std::vector<linesp> line;
    std::vector<vint> to; // the other end of each line
    const linesp* begin(vint v) const { return line.data() + start[static_cast<std::size_t>(v)]; }
    const linesp* end(vint v) const { return line.data() + start[static_cast<std::size_t>(v) + 1]; }
};

// Counting sort in two passes. With n = 3 and arcs 1->2, 1->3, 2->3, the counts become start = {0,
// 0, 2, 3, 3}: vertex 1 owns slots 0 and 1, vertex 2 owns slot 2, and vertex 3 has an empty range.
LeavingLines LeavingLinesOf(const net1& net) {
    const vint n = net.dimen;
    LeavingLines r;
    r.start.assign(static_cast<std::size_t>(n) + 2, 0);
    // Both passes must visit the same tails, or the slots filled would not match those counted. An
    // edge that is a loop is listed once.
    auto tails = [&net](const lines& line, auto f) {
        if (line.edge) {
            f(line.i);
            if (line.j != line.i)
                f(line.j);
        } else {
            f(ArcTail(net, &line));
        }
    };
    ForEachLine(net, [&](const lines& line) {
        // Counted one entry too far on purpose: after the running sum, start[v] holds the number
        // of lines of all vertices before v.
        tails(line, [&](vint v) { ++r.start[static_cast<std::size_t>(v) + 1]; });
    });
    for (vint v = 1; v <= n + 1; ++v)
        r.start[static_cast<std::size_t>(v)] += r.start[static_cast<std::size_t>(v) - 1];
    r.line.resize(static_cast<std::size_t>(r.start[static_cast<std::size_t>(n) + 1]));
    r.to.resize(r.line.size());
    // A separate write position per vertex, so that start still gives the range beginnings after
    // filling.
    std::vector<std::int64_t> next(r.start.begin(), r.start.end() - 1);
    ForEachLine(net, [&](const lines& line) {
        tails(line, [&](vint v) {
            const auto k = static_cast<std::size_t>(next[static_cast<std::size_t>(v)]++);
            r.line[k] = const_cast<linesp>(&line);
            r.to[k] = OtherEnd(&line, v);
        });
    });
    return r;
}

// Follows the largest values from the sources onwards. It returns false on a network that has no
// topological order, with the arc directions put back and marks and relations untouched.
bool FormerLocalMainPath(Session& s, bool forward, double t, bool mark) {
    net1& net = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const vint n = net.dimen;
    // The backward search is a forward search on reversed arcs. The reversal has to come before
    // the leaving lines are listed, because the list depends on each arc's current tail.
    if (!forward)
        ReverseArcs(net);
    const LeavingLines leaving = LeavingLinesOf(net);
    IntArray order;
    IntArray inDegree;
    const bool acyclic = TopologicalOrderOf(
        n,
        [&](vint v, auto f) {
            for (auto k = leaving.start[LocalMainPathOrderAt(v)];
                 k < leaving.start[LocalMainPathOrderAt(v) + 1]; ++k)
                f(leaving.to[static_cast<std::size_t>(k)]);
        },
        order, inDegree);
    if (!acyclic) {
        if (!forward)
            ReverseArcs(net);
        return false;
    }
    // A working mark left by earlier work (other than 1) selects nothing.
    ForEachLine(net, [](lines& line) { line.k = 1; });
    // Relations are reset only once the order is known to exist, so a refused search keeps the old
    // numbers.
    if (mark)
        ForEachLine(net, [](lines& line) { line.nnum = 1; });
    const std::string word = forward ? "Forward" : "Backward";
    BeginCommand(s, word + " Local Main Path");
    IntArray marks(LocalMainPathOrderAt(n) + 1, 0);
    // Handles the vertices at positions from..to of the order as one group sharing one maximum. A
    // vertex takes part only if it is a source or an already followed line has reached it.
    auto follow = [&](vint from, vint to) {
        // Starts below any value used here. A NaN never replaces h, since std::max keeps its first
        // argument when the comparison is false.
        double h = -1.7e308;
        for (vint p = from; p <= to; ++p) {
            const vint v = order[LocalMainPathOrderAt(p)];
            if (inDegree[LocalMainPathOrderAt(v)] != 0 && marks[LocalMainPathOrderAt(v)] == 0)
                continue;
            for (const linesp* line = leaving.begin(v); line != leaving.end(v); ++line)
                h = std::max(h, (*line)->val);
        }
        // A second pass is needed because the threshold depends on the maximum over the whole
        // group.
        for (vint p = from; p <= to; ++p) {
            const vint v = order[LocalMainPathOrderAt(p)];
            if (inDegree[LocalMainPathOrderAt(v)] != 0 && marks[LocalMainPathOrderAt(v)] == 0)
                continue;
            for (const linesp* line = leaving.begin(v); line != leaving.end(v); ++line) {
                // With h = 3, a tolerance of 0.1 gives the threshold 2.7 and drops a 2, while 0.5
                // gives 1.5 and keeps it. A tolerance of 1.5 gives -1.5, so even -1 is followed. A
                // NaN value passes, as it compares false.
                if ((*line)->val < h * (1 - t))
                    continue;
                (*line)->k = 2;
                if (mark)
                    (*line)->nnum = 2;
                // Both ends are marked only when a line is followed, so a source whose lines all
                // fall short stays off the path. The other end comes later in the order, hence its
                // mark is set before its own turn.
                marks[LocalMainPathOrderAt(v)] = 1;
                marks[LocalMainPathOrderAt(OtherEnd(*line, v))] = 1;
            }
        }
    };
    // Counts the leading vertices without incoming lines; the bound is tested first so that order
    // is not read past position n.
    vint sources = 0;
    while (sources < n &&
           inDegree[LocalMainPathOrderAt(order[LocalMainPathOrderAt(sources + 1)])] == 0)
        ++sources;
    // The sources compete together: if their best lines have values 5 and 4, tolerance 0 follows
    // only the 5, while 0.2 lowers the threshold to 4 and follows both.
    if (sources > 0)
        follow(1, sources);
    // Every later vertex is judged by its own maximum, and unreached ones are skipped inside
    // follow.
    for (vint p = sources + 1; p <= n; ++p)
        follow(p, p);
    const std::string tolerance = RealToString(t, 0, 3);
    MainPathEnding e;
    e.name = word + " Local Main Path";
    e.code = forward ? LocalMainPathForwardCode : LocalMainPathBackwardCode;
    e.arguments = " " + RealToString(t, 0, 5) + IntToStringWidth(mark ? 1 : 0, 2);
    e.partitionTitle = ". Vertices on " + word + " Local Main Path [" + tolerance + "] of N";
    e.networkTitle = ". " + word + " Local Main Path [" + tolerance + "] of N";
    // Collected by a walk over all lines, so the selection is in memory order and not in the order
    // of following. The same walk sets the working marks back to 1.
    std::vector<linesp> selected;
    ForEachLine(net, [&](lines& line) {
        if (line.k >= 2)
            selected.push_back(&line);
        line.k = 1;
    });
    FinishMainPath(s, net, marks, selected, mark, e, idsBefore);
    if (!forward) {
        // The path network was made from reversed arcs, so it has to be turned back along with the
        // input. This relies on it being the current network by now.
        ReverseArcs(net);
        ReverseArcs(*s.CurrentNetwork);
    }
    return true;
}

// (tail, head, value, relation, edge, working mark)
using LocalMainPathOrderLine = std::tuple<vint, vint, double, std::int32_t, bool, std::int16_t>;

// One fresh run of the program, so that two runs number their objects alike.
class FreshRun : public SessionTest {
public:
    using SessionTest::s;
    // The test framework does not run this object as a test, so the constructor and destructor
    // call SetUp and TearDown themselves. The empty TestBody only makes the class concrete.
    FreshRun() { SetUp(); }
    ~FreshRun() override { TearDown(); }
    void TestBody() override {}

    // Adds the lines in the order given, which fixes their memory order. The working mark is
    // written afterwards, and relation 3 also gets a label so that labels are compared too.
    void Make(vint n, const std::vector<LocalMainPathOrderLine>& lines, bool ids) {
        net1& net = Network(n);
        for (const auto& [u, w, value, relation, edge, k] : lines) {
            const linesp line =
                AddLine(s, net, u, w, 1, relation, value, edge, relation == 3 ? "x" : "");
            line->k = k;
        }
        if (ids) {
            std::vector<vint> values;
            for (vint v = 1; v <= n; ++v)
                values.push_back(100 + v);
            Permutation(values, "VertexID");
        }
    }

    // Everything the search can leave behind, as text.
    std::string Picture() const {
        // Covers all networks in the list, the input included, so a direction, mark or relation
        // left changed shows up as a difference.
        std::string r;
        auto add = [&](const std::string& text) { r += text + "\n"; };
        for (const net1* net = s.NetworkList; net != nullptr; net = net->nasl) {
            add("network " + net->vsebina + " / " + net->mulnet);
            auto line = [net](const lines& l) {
                char text[160];
                // Seventeen significant digits tell any two different finite doubles apart, so a
                // rounding difference cannot hide in the text.
                std::snprintf(text, sizeof text, "%lld %lld %d %d %.17g %d %d %s",
                              static_cast<long long>(l.i), static_cast<long long>(l.j),
                              RunsFromI(*net, &l), l.edge, l.val, l.nnum, l.k,
                              LineLabel(&l) != nullptr ? LineLabel(&l)->op.c_str() : "-");
                return std::string(text);
            };
            ForEachLine(*net, [&](const lines& l) { add(line(l)); });
            for (vint v = 1; v <= net->dimen; ++v) {
                // Lists the incident lines of each vertex in ring order, which reveals lines
                // linked differently even when the lines themselves agree.
                std::string ring = "ring " + IntToString(v) + ":";
                const linesp entry = net->vl[LocalMainPathOrderAt(v)];
                for (linesp l = FirstIncidentLine(entry, v, AnyDirection); l != nullptr;
                     l = NextIncidentLine(entry, l, v, AnyDirection))
                    ring += " " + line(*l);
                add(ring);
            }
        }
        for (const clu1* list : {s.PartitionList, s.PermutationList})
            for (const clu1* c = list; c != nullptr; c = c->nasl) {
                std::string values = c->vsebina + ":";
                for (vint v = 1; v <= c->dimen; ++v)
                    values += " " + IntToString(c->p[LocalMainPathOrderAt(v)]);
                add(values);
            }
        add("current " + IntToString(s.CurrentNetwork->oznaka_tabele) + " " +
            (s.CurrentPartition != nullptr ? IntToString(s.CurrentPartition->oznaka_tabele) : "-") +
            " " +
            (s.CurrentPermutation != nullptr ? IntToString(s.CurrentPermutation->oznaka_tabele)
                                             : "-"));
        for (const std::string& l : ReportLines())
            add("report " + l);
        for (const std::string& l : LogLines())
            add("log " + l);
        return r;
    }
};

TEST(LocalMainPathOrderTest, SameAsTheFormerSearchOnRandomNetworks) {
    // The fixed seed makes a failing round repeatable by its number.
    Random random(2121);
    auto below = [&](std::int64_t k) { return random.Below(k); };
    const double tolerances[] = {0, 0.1, 0.5, 1, 1.5};
    // Repeated entries make ties frequent. Only the first `distinct` entries are drawn from: 1
    // gives all zeros, and NaN can occur only with 10.
    const double values[] = {0, 1, 1, 2, 2, 2, 0.5, -1, 3, std::nan("")};
    for (int round = 0; round < 400; ++round) {
        const vint n = 1 + static_cast<vint>(below(40));
        // 0: numbered in order, 1: against it, 2: neither, 3: with a cycle,
        // 4: with an edge, 5: with a loop.
        const int kind = static_cast<int>(below(6));
        // Maps a position in the intended order to a vertex number. It stays the identity for
        // kinds 0 and 1 and is shuffled for all the others, including those with a cycle, edge or
        // loop.
        std::vector<vint> rank(LocalMainPathOrderAt(n) + 1);
        for (vint v = 1; v <= n; ++v)
            rank[LocalMainPathOrderAt(v)] = v;
        if (kind >= 2)
            for (vint v = n; v > 1; --v)
                std::swap(rank[LocalMainPathOrderAt(v)],
                          rank[LocalMainPathOrderAt(1 + static_cast<vint>(below(v)))]);
        const int distinct = 1 + static_cast<int>(below(10));
        const bool oldMarks = below(5) == 0;
        std::vector<LocalMainPathOrderLine> lines;
        const auto m = below(3 * n + 1);
        for (std::int64_t k = 0; k < m && n > 1; ++k) {
            vint a = 1 + static_cast<vint>(below(n));
            vint b = 1 + static_cast<vint>(below(n));
            if (a == b)
                continue;
            // Ordering the positions makes every arc run from a lower to a higher one, so no cycle
            // can arise here. Kind 1 then swaps all ends alike, which keeps the network acyclic
            // but against the numbering.
            if (a > b)
                std::swap(a, b);
            vint u = rank[LocalMainPathOrderAt(a)];
            vint w = rank[LocalMainPathOrderAt(b)];
            if (kind == 1)
                std::swap(u, w);
            const double value = values[below(distinct)];
            const auto relation = static_cast<std::int32_t>(1 + below(3));
            lines.emplace_back(u, w, value, relation, false,
                               oldMarks ? static_cast<std::int16_t>(below(4)) : 1);
        }
        // Adding the first arc turned round closes a cycle of two vertices.
        if (kind == 3 && !lines.empty()) {
            const LocalMainPathOrderLine first = lines[0];
            lines.emplace_back(std::get<1>(first), std::get<0>(first), 1.0, 1, false, 1);
        }
        // An edge leaves both of its ends, so it acts as a cycle in the order.
        if (kind == 4 && n > 1)
            lines.emplace_back(1, 2, 1.0, 1, true, 1);
        if (kind == 5)
            lines.emplace_back(n, n, 1.0, 1, false, 1);
        // Shuffled so that memory order says nothing about the order of the vertices, and the
        // extra line is not always last.
        for (std::size_t k = lines.size(); k > 1; --k)
            std::swap(lines[k - 1],
                      lines[static_cast<std::size_t>(below(static_cast<std::int64_t>(k)))]);
        const bool forward = below(2) == 0;
        const double t = tolerances[below(5)];
        const bool mark = below(2) == 0;
        const bool ids = below(2) == 0;
        FreshRun former;
        FreshRun now;
        former.Make(n, lines, ids);
        now.Make(n, lines, ids);
        const bool a = FormerLocalMainPath(former.s, forward, t, mark);
        const bool b = FindLocalMainPath(now.s, forward, t, mark);
        ASSERT_EQ(a, b) << "round " << round;
        // Compared after refused searches too, where the input must look the same in both
        // sessions, earlier marks included.
        ASSERT_EQ(former.Picture(), now.Picture()) << "round " << round;
    }
}

} // namespace
} // namespace vanzo
