/*
 * Shrinks a network by removing vertices of low degree or vertices that merging lines has made
 * superfluous. The degree reduction works out its verdict in a degree table and writes it to a
 * partition before a vertex goes. The other two share Reducer and run it on a working copy of the
 * source: it marks lines with k = 0 and adds their replacements, DeleteMarkedLines takes the
 * marked ones out, and the vertices that still have lines are extracted as the result. Until that
 * deletion marked lines stay in the rings, so the walks that choose lines test k.
 */
#include "transform/reductions.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/degree_counts.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "transform/multiple_lines.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"
#include "transform/result_vertex_ids.h"
#include "transform/subnetworks.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace vanzo {

namespace {

// The vertices that some line reaches.
VertexMap MapVerticesWithLines(const net1& net) {
    // A merged vertex is recognised by having no lines left. A vertex that had none in the source
    // therefore drops out too.
    IntArray degree;
    DegreesByDirection(net, degree, AllMode);
    return MapVerticesWhere(net,
                            [&degree](vint v) { return degree[static_cast<std::size_t>(v)] >= 1; });
}

// The working state of the subdivision and design reductions on one network.
class Reducer {
public:
    Reducer(Session& s, net1& net, const clu1* partition, bool mcCabe)
        : s_(s), net_(net), p_(partition), mcCabe_(mcCabe) {}

    // In the design reduction the first and last vertex and cluster 1 stay. A vertex of cluster 2,
    // say, may be merged away, yet PathExistsAvoiding does not pass through it.
    bool Reducible(vint v) const {
        if (!mcCabe_)
            return true;
        return v != 1 && v != net_.dimen && Value(v) != 1;
    }
    vint Value(vint v) const { return p_ != nullptr ? p_->p[v] : 0; }

    // Replaces vertices of exactly two lines of a relation by one line;
    // every relation that the lines carry is swept until nothing changes.
    bool MergeTwoLineVertices() {
        // Subdivision replacements stay in the relation being swept, while design replacements go
        // to relation 1. Those made during a later relation's sweep are met when ReduceMcCabe
        // calls this again.
        std::set<std::int32_t> relations;
        ForEachLine(net_, [&relations](lines& line) { relations.insert(line.nnum); });
        bool any = false;
        for (std::int32_t r : relations) {
            for (;;) {
                bool changed = Sweep(r);
                // Parallel arcs can hide a vertex that is ready to merge. With arcs 1-2, 1-3, 2-4,
                // 3-4 and 4-5 in one relation, the sweep turns 2 and 3 into two arcs 1-4, so
                // vertex 4 has three lines and stays. Once these are one arc it has two, and the
                // next sweep leaves only 1-5.
                if (!changed && mcCabe_) {
                    DeleteMarkedLines(net_, 1); // the merging of lines sees no deleted line
                    changed = SimplifyLines(s_, net_, false, 1);
                }
                if (!changed)
                    break;
                any = true;
            }
        }
        return any;
    }

    // Looks at each vertex with exactly two live lines leaving it and marks one of them when the
    // other makes it redundant. The vertex itself is not tested by Reducible, so one of cluster 1
    // can lose a branch too. With arcs 2-3, 2-5 and 3-5, where 3 is reducible and 5 does not lead
    // back to 3, the arc 2-5 goes because 5 is still reached through 3.
    bool RemoveRedundantBranches() {
        bool any = false;
        for (;;) {
            bool deleted = false;
            for (vint i = 1; i <= net_.dimen; ++i) {
                lines* two[2] = {nullptr, nullptr};
                int count = 0;
                const linesp entry = net_.vl[static_cast<std::size_t>(i)];
                for (linesp line = FirstIncidentLine(entry, i, RingFilter(net_, OutputMode));
                     line != nullptr && count < 3;
                     line = NextIncidentLine(entry, line, i, RingFilter(net_, OutputMode)))
                    if (line->k > 0) {
                        if (count < 2)
                            two[count] = line;
                        ++count;
                    }
                if (count != 2)
                    continue;
                lines* p = two[0];
                lines* q = two[1];
                const vint a = OtherEnd(p, i), b = OtherEnd(q, i);
                lines* victim = nullptr;
                // The order decides which line goes. First a direct line is dropped when the other
                // branch leads to the same end; only then a branch that returns to i. Both lines
                // are left out of the search, so neither can serve as its own detour.
                if (Reducible(a) && PathExistsAvoiding(a, b, p, q))
                    victim = q;
                else if (Reducible(b) && PathExistsAvoiding(b, a, p, q))
                    victim = p;
                else if (PathExistsAvoiding(a, i, p, q))
                    victim = p;
                else if (PathExistsAvoiding(b, i, p, q))
                    victim = q;
                if (victim != nullptr) {
                    victim->k = 0;
                    deleted = true;
                }
            }
            // Dropping a line can bring another vertex down to two, so passes repeat until one
            // drops nothing. Each earlier pass removes at least one line, which ends the loop.
            if (!deleted)
                return any;
            any = true;
        }
    }

private:
    // A replacement is seen by the higher vertices of the same pass. In a subdivision sweep, edges
    // 1-2, 2-3 and 3-4 of value 1 become 1-3 of value 2 at vertex 2, then 1-4 of value 3 at vertex
    // 3.
    bool Sweep(std::int32_t r) {
        bool changed = false;
        VertexProgress progress(s_, net_.dimen);
        for (vint v = 1; v <= net_.dimen; ++v) {
            progress.At(v);
            if (!Reducible(v))
                continue;
            lines* two[2] = {nullptr, nullptr};
            int count = 0;
            const linesp entry = net_.vl[static_cast<std::size_t>(v)];
            for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLine(entry, line, v, AnyDirection)) {
                // Merging a vertex of a two-arc cycle leaves a loop on its neighbour. Counted as a
                // line, it would keep that neighbour from being merged.
                if (mcCabe_ && line->i == line->j && Value(v) == 0)
                    line->k = 0;
                if (line->k == 0 || line->nnum != r)
                    continue;
                if (count < 2)
                    two[count] = line;
                // A third line settles that v stays, so the walk can stop.
                if (++count == 3)
                    break;
            }
            if (count != 2)
                continue;
            lines* p = two[0];
            lines* q = two[1];
            const vint f = OtherEnd(p, v), g = OtherEnd(q, v);
            if (!mcCabe_) {
                // Both lines lead to the same neighbour, and merging would make a loop. A triangle
                // thus ends as two parallel edges between two vertices.
                if (f == g)
                    continue;
                p->k = 0;
                q->k = 0;
                AddLine(net_, f, g, 1, r, p->val + q->val, true);
                changed = true;
                continue;
            }
            // An edge leaves its lower end.
            const bool pOut = ArcTail(net_, p) == v, qOut = ArcTail(net_, q) == v;
            // With both lines entering or both leaving, no path runs through v that one arc could
            // replace.
            if (pOut == qOut)
                continue;
            p->k = 0;
            q->k = 0;
            // The arc runs from the predecessor to the successor: when p leaves v, q came from g,
            // so it goes from g to f.
            AddLine(net_, pOut ? g : f, pOut ? f : g, 1, 1, 1.0, false);
            changed = true;
        }
        return changed;
    }

    // A search along lines leaving each vertex (edges both ways) that are not
    // deleted and are neither line1 nor line2, through unvisited vertices of
    // cluster 0; true when a line reaches `to`.
    bool PathExistsAvoiding(vint from, vint to, const lines* line1, const lines* line2) {
        // Each search starts with a fresh table, since the excluded lines and the marked ones
        // differ from call to call.
        visited_.assign(static_cast<std::size_t>(net_.dimen) + 1, 0);
        std::vector<vint> stack{from};
        visited_[static_cast<std::size_t>(from)] = 1;
        while (!stack.empty()) {
            const vint v = stack.back();
            stack.pop_back();
            const linesp entry = net_.vl[static_cast<std::size_t>(v)];
            for (linesp line = FirstIncidentLine(entry, v, RingFilter(net_, OutputMode));
                 line != nullptr;
                 line = NextIncidentLine(entry, line, v, RingFilter(net_, OutputMode))) {
                if (line->k <= 0 || line == line1 || line == line2)
                    continue;
                const vint w = OtherEnd(line, v);
                // The target is tested before the cluster, so it may lie in a cluster that the
                // path could not pass through.
                if (w == to)
                    return true;
                if (visited_[static_cast<std::size_t>(w)] != 0 || Value(w) != 0)
                    continue;
                visited_[static_cast<std::size_t>(w)] = 1;
                stack.push_back(w);
            }
        }
        return false;
    }

    Session& s_;
    net1& net_;
    const clu1* p_;
    bool mcCabe_;
    std::vector<char> visited_;
};

} // namespace

// Without recursion the degrees are taken once. With arcs 1-2, 2-3 and 3-4, all directions and
// minimum degree 2, only vertices 1 and 4 go; with recursion their loss pulls 2 and 3 down to 1
// and the whole chain goes.
void DegreeReduction(Session& s, DirectionModes direction, vint minDegree, bool recursive,
                     bool asNewNetwork, bool inClusterOnly) {
    s.Hooks.Begin("Reducing - according to degree");
    net1* net = s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    // Number, size and VertexID are read now, because an in-place reduction changes this very
    // network.
    const std::int32_t src = net->oznaka_tabele;
    const vint n = net->dimen;
    IntArray degree;
    DegreesByDirection(*net, degree, direction);
    std::vector<char> candidate(static_cast<std::size_t>(n) + 1, inClusterOnly ? 0 : 1);
    const skupina* cluster = s.CurrentCluster;
    if (inClusterOnly && cluster != nullptr && cluster->k != nullptr) {
        // The list is circular: the walk starts after the node that k points to and ends on it, so
        // each member is met once. Numbers outside 1..n are passed over, and an empty cluster
        // leaves no candidates.
        const stacktype* node = cluster->k;
        do {
            node = node->nasl;
            if (node->id >= 1 && node->id <= n)
                candidate[static_cast<std::size_t>(node->id)] = 1;
        } while (node != cluster->k);
    }
    auto low = [&](vint v) { return degree[static_cast<std::size_t>(v)] < minDegree; };
    // The walk goes against the counted direction: deleting a vertex lowers the input degree of
    // those it sends lines to. With arcs 1-2 and 2-3, input degrees 0, 1, 1 and minimum 1, vertex
    // 1 takes 2 with it, and 2 takes 3.
    if (recursive) {
        // Each vertex is queued once; its lines feed its neighbours' degrees.
        const DirectionModes feed = direction == OutputMode  ? InputMode
                                    : direction == InputMode ? OutputMode
                                                             : AllMode;
        std::vector<char> queued(static_cast<std::size_t>(n) + 1, 0);
        std::deque<vint> queue;
        for (vint v = 1; v <= n; ++v)
            if (candidate[static_cast<std::size_t>(v)] != 0 && low(v)) {
                queue.push_back(v);
                queued[static_cast<std::size_t>(v)] = 1;
            }
        while (!queue.empty()) {
            const vint o = queue.front();
            queue.pop_front();
            const linesp entry = net->vl[static_cast<std::size_t>(o)];
            for (linesp line = FirstIncidentLine(entry, o, RingFilter(*net, feed)); line != nullptr;
                 line = NextIncidentLine(entry, line, o, RingFilter(*net, feed))) {
                const vint w = OtherEnd(line, o);
                // A degree already below the minimum has had its effect, so it stops falling
                // there. This also passes over deleted neighbours and loops on o.
                if (low(w))
                    continue;
                --degree[static_cast<std::size_t>(w)];
                // A vertex outside the cluster may fall below the minimum but is never queued, so
                // its lines go on counting for its neighbours.
                if (low(w) && candidate[static_cast<std::size_t>(w)] != 0 &&
                    queued[static_cast<std::size_t>(w)] == 0) {
                    queued[static_cast<std::size_t>(w)] = 1;
                    queue.push_back(w);
                }
            }
        }
    }
    // The partition has the source's size n, also when the network itself shrinks below. It is
    // filled before the extraction because the vertex map is read from it.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    for (vint v = 1; v <= n; ++v)
        part.p[v] = candidate[static_cast<std::size_t>(v)] != 0 && low(v) ? 0 : 1;
    const VertexMap kept = MapVerticesWhere(*net, [&part](vint v) { return part.p[v] == 1; });
    net1* result = net;
    if (asNewNetwork)
        ExtractByVertexMap(s, *net, result, kept, true);
    else
        KeepVerticesInPlace(*net, kept);
    s.CurrentNetwork = result;
    std::string d = direction == InputMode    ? "Input "
                    : direction == OutputMode ? "Output "
                                              : "All ";
    if (recursive)
        d += "(recursive) ";
    const std::string r = IntToString(result->oznaka_tabele);
    const std::string m = " [" + IntToString(minDegree) + "] (";
    // The bracket repeats the order of the macro arguments, where 0 stands for a recursive
    // reduction. Minimum degree 2, recursive and as a new network end it with 2,0,1.
    const std::string flags = " [" + IntToString(direction) + "," + IntToString(minDegree) + "," +
                              (recursive ? "0" : "1") + "," + (asNewNetwork ? "1" : "0") + "] (" +
                              IntToString(result->dimen) + ")";
    if (inClusterOnly) {
        const std::string what = d + " degree reduction of N" + IntToString(src) +
                                 " according to S" + IntToString(cluster->oznaka_tabele);
        result->vsebina = r + ". " + what + m + IntToString(result->dimen) + ")";
        part.vsebina = IntToString(part.oznaka_tabele) + ". " + what + m + IntToString(n) + ")";
    } else {
        const std::string what = d + "degree reduction of N" + IntToString(src);
        result->vsebina = r + ". " + what + m + IntToString(result->dimen) + ")";
        part.vsebina = IntToString(part.oznaka_tabele) + ". " + what + m + IntToString(n) + ")";
    }
    if (LargeEdition) {
        // The map runs over the source's vertices, hence n and the earlier VertexID rather than
        // the result's size.
        MakeVertexIdsOfMap(s, *result, n, kept, idsBefore);
        LogSelectedVertexIds(s, idsBefore);
    }
    if (inClusterOnly)
        s.Hooks.Log(DegreeReductionInClusterCode.Head(r) + IntToString(src) + " " +
                    IntToString(cluster->oznaka_tabele) + flags);
    else
        s.Hooks.Log(DegreeReductionCode.Head(r) + IntToString(src) + flags);
    s.Hooks.End();
}

// The merging runs on a copy enlarged by 0 vertices, so the source keeps its lines. The copy
// serves only until the result has been extracted from it.
void ReduceSubdivisions(Session& s) {
    s.Hooks.Begin("Reducing - betweenness");
    net1* source = s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::int32_t src = source->oznaka_tabele;
    net1* copy = source;
    EnlargeNetwork(s, copy, 0, true);
    s.CurrentNetwork = copy;
    Reducer(s, *copy, nullptr, false).MergeTwoLineVertices();
    // The marked lines must be gone before the degrees are counted, or the merged vertices could
    // still seem to have lines.
    DeleteMarkedLines(*copy, 1);
    const vint n = copy->dimen;
    const VertexMap kept = MapVerticesWithLines(*copy);
    net1* result = nullptr;
    ExtractByVertexMap(s, *copy, result, kept, true);
    DisposeNetwork(s, copy, false, true);
    // The result was numbered after the working copy and now takes over its number: with the copy
    // as N2, the result made as N3 becomes N2.
    result->oznaka_tabele -= 1;
    s.CurrentNetwork = result;
    const std::string r = IntToString(result->oznaka_tabele);
    const std::string size = " (" + IntToString(result->dimen) + ")";
    result->vsebina = r + ". Reduction (betweenness) of N" + IntToString(src) + size;
    if (LargeEdition) {
        MakeVertexIdsOfMap(s, *result, n, kept, idsBefore);
        LogSelectedVertexIds(s, idsBefore);
    }
    s.Hooks.Log(SubdivisionsCode.Head(r) + IntToString(src) + " " + size);
    s.Hooks.End();
}

// Needs a current partition, whose number also goes into the title and the log. Like the
// subdivision reduction it works on a copy that is disposed of at the end.
void ReduceMcCabe(Session& s) {
    s.Hooks.Begin("Reducing - McCabe");
    net1* source = s.CurrentNetwork;
    const clu1* partition = s.CurrentPartition;
    const std::int32_t src = source->oznaka_tabele;
    net1* copy = source;
    EnlargeNetwork(s, copy, 0, true);
    s.CurrentNetwork = copy;
    Reducer reducer(s, *copy, partition, true);
    // Merging comes first, and branches are examined only when nothing merges, so the path
    // searches run on an already shortened graph. A dropped branch may leave a vertex with one
    // line in and one out, so merging gets another turn. The loop ends when neither step changes
    // anything.
    for (;;) {
        bool changed = reducer.MergeTwoLineVertices();
        if (!changed)
            changed = reducer.RemoveRedundantBranches();
        DeleteMarkedLines(*copy, 1);
        if (!changed)
            break;
    }
    const VertexMap kept = MapVerticesWithLines(*copy);
    net1* result = nullptr;
    ExtractByVertexMap(s, *copy, result, kept, true);
    DisposeNetwork(s, copy, false, true);
    result->oznaka_tabele -= 1;
    s.CurrentNetwork = result;
    // No VertexIDs are made here, since RunMcCabe starts this reduction only outside the large
    // editions.
    const std::string r = IntToString(result->oznaka_tabele);
    const std::string size = " (" + IntToString(result->dimen) + ")";
    result->vsebina = r + ". Reduction (McCabe) of N" + IntToString(src) + " according to C" +
                      IntToString(partition->oznaka_tabele) + size;
    s.Hooks.Log(McCabeCode.Head(r) + IntToString(src) + " " +
                IntToString(partition->oznaka_tabele) + size);
    s.Hooks.End();
}

} // namespace vanzo
