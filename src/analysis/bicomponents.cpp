/*
 * Finds bicomponents with one depth-first search kept on an explicit stack, so its depth does not
 * use up the call stack. The lines are first copied into flat arrays; the search then pushes the
 * lines it meets and cuts a bicomponent off the top of the line stack when a finished subtree
 * cannot reach above its parent. One template serves two entry points: one stores the numbers in
 * the lines and then settles the parallel lines left out, the other drops the numbers. The command
 * turns the result into a hierarchy, a partition and a vector on request.
 */
#include "analysis/bicomponents.h"

#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network_walks.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <algorithm>
#include <string>

namespace vanzo {

namespace {

// The lines at each vertex in ring order (FirstIncidentLine, all lines):
// those of v are line[start[v] .. start[v + 1] - 1]; a loop comes once.
struct LineAdjacency {
    std::vector<std::int64_t> start;
    std::vector<linesp> line;
    std::vector<vint> to;
};

// Works in two passes, counting and then filling. Both must agree on how often a line occurs,
// which is why a loop is counted once.
LineAdjacency RingLines(const net1& net) {
    const vint n = net.dimen;
    LineAdjacency a;
    a.start.assign(VertexSlot(n) + 2, 0);
    ForEachLine(net, [&](const lines& l) {
        ++a.start[VertexSlot(l.i) + 1];
        if (l.j != l.i)
            ++a.start[VertexSlot(l.j) + 1];
    });
    // Counts were stored one slot after their vertex, so summing turns them into first positions:
    // with 2, 1 and 1 lines at vertices 1 to 3, start[1..4] becomes 0, 2, 3, 4, and start[n + 1]
    // is the total.
    for (vint v = 1; v <= n + 1; ++v)
        a.start[VertexSlot(v)] += a.start[VertexSlot(v) - 1];
    a.line.resize(static_cast<std::size_t>(a.start[VertexSlot(n) + 1]));
    a.to.resize(a.line.size());
    // A moving copy of the first positions; start itself has to stay as it is, since the search
    // reads its bounds.
    std::vector<std::int64_t> fill(a.start.begin(), a.start.end() - 1);
    WalkAllRings(net, AllMode, [&](vint v, linesp l) {
        const auto k = static_cast<std::size_t>(fill[VertexSlot(v)]++);
        a.line[k] = l;
        a.to[k] = OtherEnd(l, v);
    });
    return a;
}

// Each line that the search left out (a further line to a vertex's parent)
// takes the relation number of the first line with the same two ends and a
// positive number in the ring of its end i; with none it keeps 0.
void NumberLeftOutLines(net1& net, std::vector<linesp>& leftOut) {
    if (leftOut.empty())
        return;
    // Sorting by i brings together the lines that need the same ring, so each such ring is walked
    // once.
    std::sort(leftOut.begin(), leftOut.end(),
              [](const lines* a, const lines* b) { return a->i < b->i; });
    const vint n = net.dimen;
    std::vector<std::int32_t> first(VertexSlot(n) + 1, 0);
    // first[j] counts only while stamp[j] equals the current x, so neither array needs clearing
    // between rings. Vertices start at 1, so 0 matches none.
    std::vector<vint> stamp(VertexSlot(n) + 1, 0);
    for (std::size_t k = 0; k < leftOut.size();) {
        const vint x = leftOut[k]->i;
        const linesp entry = net.vl[VertexSlot(x)];
        for (linesp l = FirstIncidentLine(entry, x, AnyDirection); l != nullptr;
             l = NextIncidentLine(entry, l, x, AnyDirection))
            if (l->i == x && l->nnum > 0 && stamp[VertexSlot(l->j)] != x) {
                stamp[VertexSlot(l->j)] = x;
                first[VertexSlot(l->j)] = l->nnum;
            }
        for (; k < leftOut.size() && leftOut[k]->i == x; ++k)
            if (stamp[VertexSlot(leftOut[k]->j)] == x)
                leftOut[k]->nnum = first[VertexSlot(leftOut[k]->j)];
    }
}

// The search of NumberBicomponents; number(line, r) is told each line's
// relation number as the search settles it, and the lines left out are
// gathered in leftOut.
template <class Number>
Bicomponents SearchBicomponents(const net1& net, vint minSize,
                                const std::function<void(vint)>& progress, Number number,
                                std::vector<linesp>& leftOut) {
    const vint n = net.dimen;
    const LineAdjacency adj = RingLines(net);
    struct Node {
        // The order of discovery from 1 on; 0 means not yet reached.
        vint visit;
        // The smallest visit number the vertex's subtree is known to reach through its pushed
        // lines.
        vint low;
        vint parent;
    };
    struct Frame {
        vint v;
        std::int64_t next;
        linesp entered;        // the tree line into v (none for a root)
        std::size_t enteredAt; // its place on the line stack
    };
    struct Pushed {
        linesp line;
        vint a, b; // its ends
    };
    std::vector<Node> node(VertexSlot(n) + 1, Node{0, 0, 0});
    // Marks the vertices of the bicomponent being closed; all zero again between calls of close.
    std::vector<char> flag(VertexSlot(n) + 1, 0);
    std::vector<Pushed> stack;
    std::vector<Frame> search;
    Bicomponents found;
    std::int32_t relation = 0;
    vint counter = 1;

    // The lines stack[from..] form one bicomponent. Every line gets its
    // relation number here, when the search leaves it out, or (a loop left
    // at a root) when its root is done.
    auto close = [&](std::size_t from) {
        // Counting distinct vertices comes before any popping, because the size decides whether
        // these lines get a number at all. A bridge has size 2, so with minSize 3 its line gets 0
        // and its ends are not recorded.
        vint size = 0;
        for (std::size_t k = from; k < stack.size(); ++k)
            for (const vint e : {stack[k].a, stack[k].b})
                if (flag[VertexSlot(e)] == 0) {
                    flag[VertexSlot(e)] = 1;
                    ++size;
                }
        const bool counted = size >= minSize;
        if (counted) {
            ++found.count;
            // The relation number wraps to 1 after the largest, while found.count goes on
            // counting.
            relation = relation == LargestRelationNumber ? 1 : relation + 1;
        }
        const std::int32_t r = counted ? relation : 0;
        while (stack.size() > from) {
            const Pushed p = stack.back();
            stack.pop_back();
            number(p.line, r);
            const vint i = std::min(p.a, p.b);
            const vint j = std::max(p.a, p.b);
            // Clearing the mark when a vertex is first met records it once and leaves flag ready
            // for the next call. Popping 1-3, 2-3, 1-2 records 1, 3, 2.
            for (const vint e : {i, j})
                if (flag[VertexSlot(e)] != 0) {
                    flag[VertexSlot(e)] = 0;
                    if (counted)
                        found.members.push_back(e);
                }
        }
        if (counted)
            found.start.push_back(static_cast<std::int64_t>(found.members.size()));
    };

    for (vint root = 1; root <= n; ++root) {
        // Called before the visited test, so it runs for every vertex from 1 to n, not just for
        // those that start a search.
        if (progress)
            progress(root);
        if (node[VertexSlot(root)].visit != 0)
            continue;
        node[VertexSlot(root)] = {counter, counter, 0};
        ++counter;
        search.push_back({root, adj.start[VertexSlot(root)], nullptr, 0});
        while (!search.empty()) {
            Frame& f = search.back();
            const vint v = f.v;
            const std::int64_t end = adj.start[VertexSlot(v) + 1];
            if (f.next < end) {
                // Fetches the node of a neighbour eight places ahead into the cache; the result
                // does not depend on it.
                if (f.next + 8 < end)
                    __builtin_prefetch(
                        &node[VertexSlot(adj.to[static_cast<std::size_t>(f.next + 8)])]);
                const auto k = static_cast<std::size_t>(f.next++);
                const vint w = adj.to[k];
                const linesp line = adj.line[k];
                // The tree line back to the parent is already on the stack. Another line to the
                // parent is set aside and does not lower low, so a pair of parallel lines still
                // closes as a bridge does.
                if (f.entered != nullptr && w == node[VertexSlot(v)].parent) {
                    if (line != f.entered) {
                        number(line, 0);
                        leftOut.push_back(line);
                    }
                    continue;
                }
                // A later visit number means w is a descendant that has already pushed this line
                // from its own side; pushing it again would number it twice. A loop has equal
                // numbers and passes on to the stack.
                const vint seen = node[VertexSlot(w)].visit;
                if (seen > node[VertexSlot(v)].visit)
                    continue;
                stack.push_back({line, v, w});
                if (seen == 0) {
                    node[VertexSlot(w)] = {counter, counter, v};
                    ++counter;
                    // This may move the frames in memory, so f must not be used after it. The
                    // stored position is that of the line just pushed, the lowest one belonging to
                    // w's subtree.
                    search.push_back({w, adj.start[VertexSlot(w)], line, stack.size() - 1});
                } else {
                    node[VertexSlot(v)].low = std::min(node[VertexSlot(v)].low, seen);
                }
                continue;
            }
            // Copied out because popping the frame ends the life of f.
            const std::size_t enteredAt = f.enteredAt;
            search.pop_back();
            if (search.empty())
                break;
            const vint p = search.back().v;
            // Nothing below v reaches above p, so the lines from v's tree line upwards are one
            // bicomponent. Take a triangle 1-2-3 with 3-4 attached, visited in the order 1, 2, 3,
            // 4: low[4] = 4 >= visit[3] = 3 closes {3, 4} first; low[3] = 1 < visit[2] = 2 closes
            // nothing; low[2] = 1 >= visit[1] = 1 closes the triangle.
            if (node[VertexSlot(v)].low >= node[VertexSlot(p)].visit)
                close(enteredAt);
            node[VertexSlot(p)].low = std::min(node[VertexSlot(p)].low, node[VertexSlot(v)].low);
        }
        // Loops at the root are in no bicomponent.
        for (const Pushed& p : stack)
            number(p.line, 0);
        stack.clear();
    }
    return found;
}

} // namespace

Bicomponents NumberBicomponents(net1& net, vint minSize,
                                const std::function<void(vint)>& progress) {
    std::vector<linesp> leftOut;
    const Bicomponents found = SearchBicomponents(
        net, minSize, progress, [](linesp line, std::int32_t r) { line->nnum = r; }, leftOut);
    // Has to follow the search, as it copies numbers that are final only once every bicomponent is
    // closed.
    NumberLeftOutLines(net, leftOut);
    return found;
}

Bicomponents ComputeBicomponents(const net1& net, vint minSize,
                                 const std::function<void(vint)>& progress) {
    std::vector<linesp> leftOut;
    return SearchBicomponents(
        net, minSize, progress, [](linesp, std::int32_t) {}, leftOut);
}

std::int64_t BiconnectedComponentsCommand(Session& s, bool makeHierarchy, bool log,
                                          bool makePartitionAndVector, vint minSize,
                                          bool asNewNetwork) {
    const std::int32_t orig =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Biconnected Components");
    // Taken after BeginNetworkCommand, because the current network may by then be the new copy.
    net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    net.mulnet.clear();
    hier* hierarchy = nullptr;
    if (makeHierarchy) {
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        hierarchy = s.CurrentHierarchy;
        hierarchy->dimen = n;
    }
    // Vector and partition are made together or not at all, so the later tests of partition cover
    // vector too.
    vec* vector = nullptr;
    clu1* partition = nullptr;
    if (makePartitionAndVector) {
        NewVector(s, s.VectorList, s.CurrentVector, n);
        vector = s.CurrentVector;
        std::fill(vector->p.begin(), vector->p.end(), 0.0);
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        partition = s.CurrentPartition;
    }
    VertexProgress progress(s, n);
    const Bicomponents found =
        NumberBicomponents(net, minSize, [&progress](vint root) { progress.At(root); });
    if (n > 1000000)
        progress.Done();
    const std::int64_t c = found.count;
    if (c > LargestRelationNumber) {
        ReportLine(s, " Warning! Maximum number of relations reached...");
        ReportLine(s, "          ...Relation numbers are computed modulo " +
                          IntToString(std::int64_t{LargestRelationNumber} + 1) + "...");
        ReportLine(s, "             ...Several bi-components get the same relation number.");
    }
    vozel* last = nullptr;
    for (std::int64_t k = 1; k <= c; ++k) {
        vozel* child = nullptr;
        if (hierarchy != nullptr) {
            const std::string name = IntToString(k);
            child =
                AddChildNode(hierarchy->k, name, "", static_cast<vint>(k), 1.0, NodePlain, 0, last);
            last = child;
        }
        const auto at = static_cast<std::size_t>(k);
        // A vertex shared by several bicomponents comes up once in each: it joins each child's
        // cluster, its vector entry counts them, and its partition entry holds the latest k until
        // the titles are set.
        for (std::int64_t m = found.start[at - 1]; m < found.start[at]; ++m) {
            const vint v = found.members[static_cast<std::size_t>(m)];
            if (child != nullptr) {
                AppendToRing(child->cluster, v);
                CountUpToRoot(child);
            }
            if (partition != nullptr) {
                partition->p[VertexSlot(v)] = static_cast<vint>(k);
                vector->p[VertexSlot(v)] += 1;
            }
        }
    }
    ResetReportedConstants(s, 1);
    SetReportedConstant(s, 1, static_cast<double>(c));
    const std::string origText = IntToString(orig);
    const std::string size = " (" + IntToString(n) + ")";
    const std::string description = ". Biconnected Components of N" + origText +
                                    " [>=" + IntToString(minSize) + "] (" + IntToString(n) +
                                    ", comp.=" + IntToString(c) + ")";
    if (hierarchy != nullptr)
        hierarchy->vsebina = IntToString(hierarchy->oznaka_tabele) + description;
    // A vertex counted more than once belongs to no single class, so its class is replaced by the
    // missing value. In the triangle with 3-4 attached and minSize 2, vertex 3 has count 2 and
    // loses its class, while vertex 4 keeps class 1.
    if (partition != nullptr) {
        for (vint v = 1; v <= n; ++v)
            if (vector->p[VertexSlot(v)] > 1)
                partition->p[VertexSlot(v)] = MissingValue;
        partition->vsebina = IntToString(partition->oznaka_tabele) +
                             ". Vertices belonging to exactly one bicomponent of N" + origText +
                             size;
        vector->vsebina =
            IntToString(vector->oznaka_tabele) + ". Articulation points in N" + origText + size;
        net.vsebina = IntToString(net.oznaka_tabele) + description;
    }
    // The code logged tells whether a hierarchy was made.
    if (log)
        AppendLogLine(s, (makeHierarchy ? BicomponentsCode : BicomponentsOnlyCode)
                                 .Head(IntToString(net.oznaka_tabele)) +
                             origText + " [" + IntToString(minSize) + "]" + size);
    EndCommandWithTime(s);
    return c;
}

} // namespace vanzo
