/*
 * Splits the cycles of a network by giving the vertices on them a second layer. CyclicGroups finds
 * the groups of mutually reachable vertices by a depth-first search. PreprintTransformation
 * numbers a copy for each grouped vertex, enlarges the network by that many vertices and rewires
 * the lines there. The group and copy tables must be filled before the first line is touched,
 * since they decide where it goes. A partition, the titles and, in the large editions, the
 * VertexIDs then describe the result.
 */
#include "transform/preprint.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "transform/network_command.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

// Tarjan's algorithm with its own search stack, so a long path costs no call depth. low[v] is the
// smallest visit number found so far from v within components still open; a vertex that finishes
// with low equal to its own visit number closes a component. With arcs 1 to 2, 2 to 1, 2 to 3, 3
// to 4 and 4 to 3, vertices 3 and 4 close first as group 1, then 1 and 2 as group 2.
std::vector<vint> CyclicGroups(const net1& net, vint& count) {
    const vint n = net.dimen;
    const auto slots = static_cast<std::size_t>(n) + 1;
    std::vector<vint> group(slots, 0), visit(slots, 0), low(slots, 0);
    std::vector<char> onStack(slots, 0);
    std::vector<vint> stack;
    // The search stack: a vertex and the line it goes on from.
    std::vector<std::pair<vint, linesp>> search;
    // Visit numbers start at 1 because 0 means not yet visited.
    vint counter = 1;
    count = 0;
    auto open = [&](vint v) {
        visit[v] = low[v] = counter++;
        stack.push_back(v);
        onStack[v] = 1;
        search.push_back({v, FirstIncidentLine(net.vl[v], v, RingFilter(net, OutputMode))});
    };
    for (vint root = 1; root <= n; ++root) {
        if (visit[root] != 0)
            continue;
        open(root);
        while (!search.empty()) {
            auto& [v, line] = search.back();
            if (line != nullptr) {
                const vint w = line->i == v ? line->j : line->i;
                // The step to the next line must come before open(w): open pushes onto search,
                // which may move its elements and leave v and line dangling.
                line = NextIncidentLine(net.vl[v], line, v, RingFilter(net, OutputMode));
                // A visited w that is off the stack belongs to a closed component and must not
                // lower low[v].
                if (visit[w] == 0)
                    open(w);
                else if (onStack[w] != 0)
                    low[v] = std::min(low[v], visit[w]);
                continue;
            }
            const vint done = v;
            search.pop_back();
            if (low[done] == visit[done]) {
                std::vector<vint> members;
                vint x = 0;
                do {
                    x = stack.back();
                    stack.pop_back();
                    onStack[x] = 0;
                    members.push_back(x);
                } while (x != done);
                // A single vertex keeps group 0, even with a loop, which only compares it with its
                // own visit number.
                if (members.size() >= 2) {
                    ++count;
                    for (vint m : members)
                        group[m] = count;
                }
            }
            if (!search.empty()) {
                // If the child closed its own component, its low is above the parent's visit
                // number and the minimum changes nothing.
                const vint parent = search.back().first;
                low[parent] = std::min(low[parent], low[done]);
            }
        }
    }
    return group;
}

namespace {

// The large editions: the VertexIDs of the result. The source's vertices
// keep theirs (from the current VertexID when it fits the source, else
// their numbers), each copy gets its own number.
[[maybe_unused]] void PreprintVertexIds(Session& s, const net1& result, vint n) {
    const clu1* before = s.CurrentPermutation;
    const bool fits = before != nullptr && before->dimen == n;
    if (before != nullptr)
        s.Hooks.Log(SelectLine(SelectVertexIdCode, before->oznaka_tabele));
    // Gathered before the append makes another permutation current. With n = 3, two copies and old
    // IDs 7, 8, 9 the result gets 7, 8, 9, 4, 5.
    std::vector<vint> ids(static_cast<std::size_t>(result.dimen) + 1);
    for (vint v = 1; v <= result.dimen; ++v)
        ids[static_cast<std::size_t>(v)] = v <= n && fits ? before->p[v] : v;
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, result.dimen, false);
    clu1& made = *s.CurrentPermutation;
    for (vint v = 1; v <= result.dimen; ++v)
        made.p[v] = ids[static_cast<std::size_t>(v)];
    made.vsebina = IntToString(made.oznaka_tabele) + ". VertexID of N" +
                   IntToString(result.oznaka_tabele) + SizeText(result.dimen);
}

} // namespace

vint PreprintTransformation(Session& s) {
    net1* source = s.CurrentNetwork;
    if (source == nullptr)
        return 0;
    vint k = 0;
    const std::vector<vint> group = CyclicGroups(*source, k);
    if (k == 0)
        return 0;
    s.Hooks.Begin("Preprint Transformation of " + source->vsebina);
    const vint n = source->dimen;
    std::vector<vint> copy(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::vector<vint>> members(static_cast<std::size_t>(k) + 1);
    vint c = 0;
    for (vint v = 1; v <= n; ++v) {
        copy[static_cast<std::size_t>(v)] = v;
        if (group[static_cast<std::size_t>(v)] != 0) {
            // Copies take n+1 to n+c in the order of their originals. A vertex outside the groups
            // maps to itself, so a copy number above n marks a grouped vertex.
            copy[static_cast<std::size_t>(v)] = n + ++c;
            members[static_cast<std::size_t>(group[static_cast<std::size_t>(v)])].push_back(v);
        }
    }
    net1* result = source;
    EnlargeNetwork(s, result, c, true);
    s.CurrentNetwork = result;
    // The lines are listed first, so that those added below are not rewired in their turn.
    std::vector<linesp> original;
    ForEachLine(*result, [&](lines& line) { original.push_back(&line); });
    for (linesp line : original) {
        vint u = 0;
        vint w = 0;
        LineEnds(*result, line, u, w);
        const vint gu = group[static_cast<std::size_t>(u)];
        if (gu == 0)
            continue;
        line->k = 0;
        // Only the start moves to the copy. The end w stays an original, so a line into another
        // group enters at its originals and leaves again from its copies.
        if (group[static_cast<std::size_t>(w)] != gu)
            AddLine(*result, copy[static_cast<std::size_t>(u)], w, 1, line->nnum, line->val,
                    line->edge, LineLabel(line));
    }
    DeleteMarkedLines(*result, 1);
    // A group of m vertices gets m * m arcs, each member to its own copy included. Members 2 and 4
    // with copies 6 and 7 give 2-6, 2-7, 4-6 and 4-7.
    for (vint g = 1; g <= k; ++g)
        for (vint u : members[static_cast<std::size_t>(g)])
            for (vint w : members[static_cast<std::size_t>(g)])
                AddLine(*result, u, copy[static_cast<std::size_t>(w)], 1, 1, 1.0, false);
    const vint size = result->dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, size, true);
    clu1& kinds = *s.CurrentPartition;
    // An original and its copy differ by c. With n = 5 and vertices 2 and 4 grouped, c is 2 and
    // the values of vertices 1 to 7 are 0, 1, 0, 2, 0, 3, 4.
    for (vint v = 1; v <= n; ++v) {
        const vint at = copy[static_cast<std::size_t>(v)];
        kinds.p[v] = at > n ? at - n : 0;
        if (at > n)
            kinds.p[at] = c + at - n;
    }
    ReportLine(s, " Partition values:");
    ReportLine(s, " 0: Vertices belonging to acyclic subnetwork of the original network");
    ReportLine(s, " 1-" + IntToString(c) +
                      " : Vertices belonging to cyclic subnetworks of the original network");
    ReportLine(s, " " + IntToString(c + 1) + "-" + IntToString(2 * c) +
                      " : Additional (preprint) vertices");
    if (FullVertexData) {
        for (vint v = 1; v <= n; ++v) {
            const vint at = copy[static_cast<std::size_t>(v)];
            if (at <= n)
                continue;
            datav& record = *result->vd[static_cast<std::size_t>(at)];
            const datav& original = *result->vd[static_cast<std::size_t>(v)];
            record.id = "=" + original.id;
            // The small shift keeps a copy from lying exactly on its original.
            record.x = original.x + 0.01;
            record.y = original.y + 0.01;
        }
    }
    const std::string tail = IntToString(source->oznaka_tabele) + " (" + IntToString(size) + ")";
    result->vsebina = IntToString(result->oznaka_tabele) + ". Preprint Transformation of N" + tail;
    kinds.vsebina = IntToString(kinds.oznaka_tabele) + ". Preprint Transformation of N" + tail;
    if (LargeEdition)
        PreprintVertexIds(s, *result, n);
    s.Hooks.Log("N " + IntToString(result->oznaka_tabele) + " " + std::string(PreprintCode.word) +
                " " + tail);
    s.Hooks.End();
    return k;
}

} // namespace vanzo
