/*
 * Clusters a network's vertices bottom-up, joining only clusters linked by a line, and turns the
 * resulting tree into partitions or a hierarchy. The clustering copies the lines, follows chains
 * of nearest neighbours until two clusters choose each other, and moves their lines to a new
 * cluster. The session command stores the tree as a partition of parent numbers, with heights,
 * sizes and a permutation. The later commands read that partition back and rely on its numbering:
 * units are 1..n, clusters follow, and children have lower numbers than their parent.
 */
#include "partitionops/relational_constraint.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "objects/hierarchy_object.h"
#include "objects/vector_object.h"
#include "partitionops/partition_result.h"
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <unordered_map>

namespace vanzo {

namespace {

// A search that has no line to compare with starts from this bound. The comparison is strict, so a
// line of this value or more is not taken.
constexpr double LargestDissimilarity = 999999999999999.9;

// A line of the working network between clusters. An edge keeps the
// direction it was stored in (tail = its smaller end at the start).
struct WorkLine {
    vint tail, head;
    // The value is the dissimilarity the search compares. The weight tells how many lines have
    // been averaged into it, starting at 1, so that average linkage can take correct means of
    // means.
    double value, weight;
    std::int32_t relation;
    bool arc;
    // Dead lines stay in the array so that ids remain valid; Ring drops them from a cluster's list
    // when it next reads that list.
    bool dead = false;
};

class WorkNetwork {
public:
    // There is a list for every cluster number merging can produce; those above the network's
    // vertices stay empty until Add attaches lines to them.
    WorkNetwork(const net1& net, vint clusters) : at_(VertexSlot(clusters) + 1) {
        // Leads both end vertices to the same WorkLine, so that a changed value or a dead mark is
        // seen from either end.
        std::unordered_map<const lines*, int> id;
        if (const lines* first = net.l) {
            const lines* line = first;
            // The stored lines form a closed ring, so the walk ends on coming back to the first
            // one.
            do {
                const vint tail = ArcTail(net, line);
                const vint head = ArcHead(net, line);
                id[line] = static_cast<int>(lines_.size());
                lines_.push_back({tail, head, line->val, 1.0, line->nnum, !line->edge});
                line = line->nextl;
            } while (line != first);
        }
        // Each vertex's lines in the order they were attached to its ring.
        for (vint v = 1; v <= net.dimen; ++v) {
            linesp entry = net.vl[static_cast<std::size_t>(v)];
            for (linesp line = FirstIncidentLineInOrder(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLineInOrder(entry, line, v, AnyDirection))
                at_[VertexSlot(v)].push_back(id[line]);
        }
    }
    WorkLine& operator[](int id) { return lines_[static_cast<std::size_t>(id)]; }
    vint Other(int id, vint c) const {
        const WorkLine& l = lines_[static_cast<std::size_t>(id)];
        return l.tail == c ? l.head : l.tail;
    }
    int Add(const WorkLine& line) {
        const int id = static_cast<int>(lines_.size());
        // Growing the array can move it, so a reference obtained from operator[] must not be used
        // after a call to Add.
        lines_.push_back(line);
        lines_.back().dead = false;
        at_[VertexSlot(line.tail)].push_back(id);
        at_[VertexSlot(line.head)].push_back(id);
        return id;
    }
    // The live lines at c in ring order: the line attached last, then the
    // others from the oldest on.
    std::vector<int> Ring(vint c) {
        std::vector<int>& list = at_[VertexSlot(c)];
        // The list is cleaned in place but the returned ring is a copy, so callers may add lines
        // or mark them dead while they walk it. Live ids 4, 7, 9 come back as 9, 4, 7. The order
        // matters, since the first of several equally near neighbours wins the search.
        std::erase_if(list, [&](int id) { return (*this)[id].dead; });
        std::vector<int> ring;
        ring.reserve(list.size());
        if (!list.empty()) {
            ring.push_back(list.back());
            ring.insert(ring.end(), list.begin(), list.end() - 1);
        }
        return ring;
    }
    bool HasLines(vint c) {
        for (int id : at_[VertexSlot(c)])
            if (!(*this)[id].dead)
                return true;
        return false;
    }
    // The first live line in c's ring running from a to b (any edge
    // between them when edge); -1 when none.
    int Find(vint c, vint a, vint b, bool edge) {
        for (int id : Ring(c)) {
            const WorkLine& l = (*this)[id];
            if (edge ? (!l.arc && ((l.tail == a && l.head == b) || (l.tail == b && l.head == a)))
                     : (l.arc && l.tail == a && l.head == b))
                return id;
        }
        return -1;
    }
    // Swapping with an empty vector gives the storage back, which clearing the list would not
    // promise.
    void Release(vint c) { std::vector<int>().swap(at_[VertexSlot(c)]); }

private:
    std::vector<WorkLine> lines_;
    std::vector<std::vector<int>> at_;
};

double Combine(int linkage, double a, double b) {
    return linkage == LinkMinimum ? std::min(a, b) : std::max(a, b);
}

// Moves the lines of p and q to the new cluster j.
void Transfer(WorkNetwork& w, vint p, vint q, vint j, bool e, int linkage, int strategy) {
    // Minimum and maximum combine values while the lines are moved, using the three maps below.
    // Average first moves every kept line unchanged and merges the parallel ones afterwards, since
    // it needs all their weights.
    const bool average = linkage == LinkAverage;
    // The lines of j by their other end, as they are made.
    std::unordered_map<vint, int> out, in, edge;
    const auto made = [&](const WorkLine& from, vint tail, vint head) {
        WorkLine l = from;
        l.tail = tail;
        l.head = head;
        const int id = w.Add(l);
        const vint y = tail == j ? head : tail;
        // try_emplace keeps the first line to each y, so further parallel lines do not displace
        // the one that later values are combined into.
        if (!l.arc)
            edge.try_emplace(y, id);
        else if (tail == j)
            out.try_emplace(y, id);
        else
            in.try_emplace(y, id);
        return id;
    };
    // Opposite arcs between j and y end with one combined value.
    const auto opposite = [&](int id, vint y, bool fromJ) {
        if (!w[id].arc)
            return;
        // The partner of an arc leaving j is one entering it from the same y, and the other way
        // round. If both exist they get the same value: 3 and 5 both become 3 under minimum and 5
        // under maximum.
        const auto& other = fromJ ? in : out;
        const auto it = other.find(y);
        if (it == other.end())
            return;
        const double v = Combine(linkage, w[id].value, w[it->second].value);
        w[id].value = v;
        w[it->second].value = v;
    };
    for (const vint c : {p, q}) {
        const vint partner = c == p ? q : p;
        for (const int id : w.Ring(c)) {
            if (w[id].dead)
                continue;
            // A copy is needed, as adding the new line can move the array that w[id] refers into.
            // The old line is marked dead even when nothing replaces it, so y no longer sees p or
            // q.
            const WorkLine line = w[id];
            w[id].dead = true;
            const vint y = w.Other(id, c);
            if (y == partner)
                continue; // the lines between p and q vanish
            const bool leaving = line.tail == c;
            // Lines leaving p or q are kept. Lines entering q are dropped under the strict
            // strategy, and lines entering p under all but the tolerant one. When e is set, which
            // means an undirected run or arcs both ways between p and q, everything is kept.
            const bool keep = c == p ? (!leaving || e || strategy == StrategyTolerant)
                                     : (leaving || e || strategy != StrategyStrict);
            if (!keep)
                continue;
            const vint tail = leaving ? j : y, head = leaving ? y : j;
            if (average) {
                made(line, tail, head);
                continue;
            }
            int target = -1;
            // p is handled first, so only a line of q can find one of the same kind and direction
            // already made. With p-y at 3 and q-y at 5, maximum leaves a single line j-y at 5;
            // without p-y, the line of q is made with its own value.
            if (c == q) {
                const auto& same = !line.arc ? edge : (leaving ? out : in);
                const auto it = same.find(y);
                if (it != same.end()) {
                    target = it->second;
                    w[target].value = Combine(linkage, w[target].value, line.value);
                }
            }
            if (target < 0)
                target = made(line, tail, head);
            opposite(target, y, leaving);
        }
    }
    // All lines of both clusters are dead by now, and finished clusters get no new ones.
    w.Release(p);
    w.Release(q);
    if (!average)
        return;
    // Parallel lines at j: one per direction, the weighted mean of them all.
    struct Group {
        int first = -1, opposite = -1;
        double sum = 0, same = 0, other = 0;
    };
    std::unordered_map<vint, Group> groups;
    // The ring is taken once and used by both loops: the first loop marks lines dead, and the
    // second must still meet the same ids.
    const std::vector<int> ring = w.Ring(j);
    for (const int id : ring) {
        Group& g = groups[w.Other(id, j)];
        WorkLine& l = w[id];
        g.sum += l.weight * l.value;
        if (g.first < 0) {
            g.first = id;
            g.same = l.weight;
            continue;
        }
        // Edges, and arcs running the same way as the group's first line, are folded into that
        // line. Of the arcs running the other way the first survives, so one line per direction
        // remains for later strategy choices.
        const WorkLine& f = w[g.first];
        if (!l.arc || f.tail == l.tail) {
            g.same += l.weight;
            l.dead = true;
        } else {
            g.other += l.weight;
            if (g.opposite < 0)
                g.opposite = id;
            else
                l.dead = true;
        }
    }
    for (const int id : ring) {
        const auto it = groups.find(w.Other(id, j));
        if (it == groups.end() || it->second.first != id)
            continue;
        const Group& g = it->second;
        // Both directions share the mean, but each keeps its own weight. A line of value 3 and
        // weight 2 and a parallel one of value 6 and weight 1 give 12 / 3 = 4 with weight 3.
        const double mean = g.sum / (g.same + g.other);
        w[id].value = mean;
        w[id].weight = g.same;
        if (g.opposite >= 0) {
            w[g.opposite].value = mean;
            w[g.opposite].weight = g.other;
        }
    }
}

} // namespace

std::string ConstraintMethodText(int linkage, int strategy) {
    // A linkage other than minimum or maximum reads as average, and a strategy other than strict
    // or leader as tolerant.
    const char* l = linkage == LinkMinimum ? "[Min" : linkage == LinkMaximum ? "[Max" : "[Avg";
    const char* s = strategy == StrategyStrict   ? "/Strict]"
                    : strategy == StrategyLeader ? "/Leader]"
                                                 : "/Tolerant]";
    return std::string(l) + s;
}

ConstraintTree ClusterWithRelationalConstraint(const net1& net, bool undirected, int linkage,
                                               int strategy,
                                               const std::function<void(vint, vint)>& progress) {
    const vint n = net.dimen;
    // Each merge replaces two clusters by one, so n units allow at most n - 1 merges and numbers
    // up to 2n - 1. An empty network gets 0, and the main loop then does not run.
    const vint all = n > 0 ? 2 * n - 1 : 0;
    const auto at = [](vint c) { return static_cast<std::size_t>(c); };
    ConstraintTree t;
    t.parent.assign(at(all) + 1, 0);
    // Height -1 marks units and cluster numbers that were not used, which sets them apart from a
    // merge at height 0.
    t.height.assign(at(all) + 1, -1);
    t.first.assign(at(all) + 1, 0);
    t.second.assign(at(all) + 1, 0);
    t.order.reserve(at(n));
    WorkNetwork w(net, all);
    std::vector<char> finished(at(all) + 2, 0);
    // counter is the number of finished clusters and j the highest number given out. scan only
    // moves forward, as a finished cluster does not become unfinished again.
    vint counter = 0, j = n, scan = 1;
    std::vector<vint> chain;
    const auto lineBetween = [&](vint a, vint b) {
        // Undirected runs look up edges only and directed runs arcs only, so the network's lines
        // must be of the matching kind.
        return undirected ? w.Find(a, a, b, true) : w.Find(a, a, b, false);
    };
    // Runs while some cluster is unfinished. For edges 1-2 of value 3 and 2-3 of value 1, the
    // chain grows 1, 2, 3; 2 and 3 choose each other and become 4 at height 1; then 4 and 1 become
    // 5 at height 3. Cluster 5 has no lines and is finished, so counter reaches j = 5.
    while (counter < j) {
        vint c = 0;
        if (!chain.empty()) {
            c = chain.back();
            chain.pop_back();
            // A cluster can stand in the chain twice, because the check from the other side pushes
            // it again. After its merge the older entry is skipped here.
            if (finished[at(c)])
                continue;
        } else {
            while (finished[at(scan)])
                ++scan;
            c = scan;
        }
        // Without live lines no merge is possible any more, so the cluster stays a root of the
        // tree.
        if (!w.HasLines(c)) {
            finished[at(c)] = 1;
            ++counter;
            continue;
        }
        vint prev = chain.empty() ? 0 : chain.back();
        double d = LargestDissimilarity;
        if (prev != 0) {
            // The search goes on from the value of the line to the cluster below in the chain. If
            // that cluster has been merged away, or the strategy dropped the line between them,
            // none is found and the search starts from the largest bound.
            int id = lineBetween(prev, c);
            if (id < 0 && !undirected)
                id = w.Find(c, c, prev, false);
            if (id >= 0)
                d = w[id].value;
        }
        chain.push_back(c);
        vint x = c, best = prev;
        for (vint steps = 1;; ++steps) {
            if (progress)
                progress(counter, j);
            for (const int id : w.Ring(x)) {
                const vint y = w.Other(id, x);
                const double v = w[id].value;
                // On a tie the previous cluster wins. Without this rule, equal values could lead
                // the chain round in circles instead of ending in a pair.
                if (v < d || (v == d && y == prev)) {
                    d = v;
                    best = y;
                }
            }
            if (best == 0) { // no line below the largest dissimilarity
                finished[at(x)] = 1;
                ++counter;
                chain.pop_back();
                break;
            }
            // At the first step, best == prev shows only that x prefers the cluster below it. The
            // next step searches from that cluster with the same bound, and the pair is merged
            // only if nothing nearer turns up there.
            if (best == prev && steps > 1) {
                vint p = prev, q = x;
                int pq = lineBetween(p, q);
                if (pq < 0) {
                    // In a directed run p must be the tail of the joining arc, since Transfer
                    // treats the lines entering p and q differently.
                    std::swap(p, q);
                    pq = lineBetween(p, q);
                }
                ++j;
                t.parent[at(p)] = j;
                t.parent[at(q)] = j;
                t.first[at(j)] = p;
                t.second[at(j)] = q;
                // Units enter the order when they are first merged, clusters do not. In the
                // example of the main loop this gives 2, 3, then 1.
                for (const vint u : {p, q})
                    if (u <= n)
                        t.order.push_back(u);
                // The height is read before Transfer, which rewrites the lines of both clusters.
                t.height[at(j)] = w[pq].value;
                w[pq].dead = true;
                bool mutual = false;
                if (!undirected) {
                    const int qp = w.Find(q, q, p, false);
                    if (qp >= 0) {
                        w[qp].dead = true;
                        mutual = true;
                    }
                }
                finished[at(p)] = 1;
                finished[at(q)] = 1;
                counter += 2;
                Transfer(w, p, q, j, undirected || mutual, linkage, strategy);
                // The last two chain entries are the merged pair. The new cluster takes their
                // place, so the search resumes there and the earlier part of the chain is not
                // walked again.
                chain.pop_back();
                chain.pop_back();
                chain.push_back(j);
                break;
            }
            prev = x;
            x = best;
            chain.push_back(x);
            best = prev;
        }
    }
    // Units without a parent were not merged and so are missing from the order; adding them makes
    // it hold each unit once.
    for (vint v = 1; v <= n; ++v)
        if (t.parent[at(v)] == 0)
            t.order.push_back(v);
    // Numbers above this were not used; their parent stays 0 and their height -1.
    t.last = j;
    return t;
}

bool RelationalConstraintClustering(Session& s, bool undirected, int linkage, int strategy) {
    net1* net = s.CurrentNetwork;
    if (net == nullptr || net->l == nullptr || net->dimen < 1)
        return false;
    const vint n = net->dimen;
    const vint all = 2 * n - 1;
    std::int64_t lineCount = 0;
    // The line after the last is the first again, so the walk turns that into null to stop.
    for (const lines* line = net->l; line != nullptr;) {
        ++lineCount;
        line = line->nextl == net->l ? nullptr : line->nextl;
    }
    // The working lines (those of the network, as many again made by the
    // merges) and the arrays of the clusters.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(all) * 8 + lineCount * 4, 16,
                        "Not enough memory for clustering " + IntToString(n) + " vertices."))
        return false;
    const std::string texts = ConstraintMethodText(linkage, strategy);
    BeginCommand(s, "Clustering with relational constraint " + texts);
    const Clock& clock = RunClock(s);
    const auto start = clock.Now();
    auto lastProgress = start;
    // Called at each step of a chain, so it returns early unless ten seconds have passed since the
    // last report. With 3 of 12 clusters finished it reports 25%.
    const auto progress = [&](vint done, vint j) {
        const auto now = clock.Now();
        if (now - lastProgress < std::chrono::seconds(10))
            return;
        lastProgress = now;
        ReportLine(s, IntToString(static_cast<std::int64_t>(
                          std::nearbyint(100.0 * static_cast<double>(done) / j))) +
                          "% finished. Time spent: " + ElapsedSinceCommandStart(s));
    };
    // The whole tree is computed before any result object is made, so the session's lists change
    // only from here on.
    const ConstraintTree t =
        ClusterWithRelationalConstraint(*net, undirected, linkage, strategy, progress);
    const std::string of = " " + texts + " of N" + IntToString(net->oznaka_tabele);
    const auto at = [](vint c) { return static_cast<std::size_t>(c); };

    // Entry c holds the number of c's parent, 0 for a root or an unused number. The tree and both
    // vectors have 2n - 1 entries, the permutation n.
    clu1& tree = NewPartitionResult(s, all);
    for (vint c = 1; c <= all; ++c)
        tree.p[at(c)] = t.parent[at(c)];
    // NewVector makes its result current, so the heights vector is current only until the sizes
    // are made at the end. The threshold and subtree commands read heights from the current
    // vector, which then has to be chosen again.
    const auto newVector = [&](const std::string& what, const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, all);
        vec& v = *s.CurrentVector;
        for (vint c = 1; c <= all; ++c)
            v.p[at(c)] = values[at(c)];
        v.vsebina = IntToString(v.oznaka_tabele) + ". Clustering with relational constraint " +
                    what + of + " (" + IntToString(all) + ")";
    };
    newVector("(heights)", t.height);
    clu1& perm = NewPermutationResult(s, n);
    // The order counts from 0 and the permutation from 1.
    for (std::size_t k = 0; k < t.order.size(); ++k)
        perm.p[k + 1] = t.order[k];
    tree.vsebina = IntToString(tree.oznaka_tabele) +
                   ". Clustering with relational constraint (tree)" + of + " (" + IntToString(all) +
                   ")";
    perm.vsebina = IntToString(perm.oznaka_tabele) + ". Clustering with relational constraint" +
                   of + " (" + IntToString(n) + ")";
    // Units have size 1 and unused numbers stay at -1, as in the heights.
    std::vector<double> size(at(all) + 1, -1);
    for (vint v = 1; v <= n; ++v)
        size[at(v)] = 1;
    // Going upwards, both children already have their size. In the example of the main loop
    // cluster 4 gets 2 and cluster 5 gets 2 + 1 = 3.
    for (vint c = n + 1; c <= t.last; ++c)
        size[at(c)] = size[at(t.first[at(c)])] + size[at(t.second[at(c)])];
    newVector("(size)", size);
    // Only the tree gets a log line; its bracket holds the number of units n, not the tree's
    // dimension 2n - 1.
    LogResult(s, 'C', tree.oznaka_tabele,
              std::string(RelationalConstraintCode.word) + " " + IntToString(net->oznaka_tabele) +
                  " [" + IntToString(linkage) + " " + IntToString(strategy) + "]",
              n);
    EndCommandWithTime(s);
    return true;
}

namespace {

// The children of every cluster, read from a tree partition: the lower
// number first.
void ChildrenOf(const clu1& tree, std::vector<vint>& first, std::vector<vint>& second) {
    const auto at = [](vint c) { return static_cast<std::size_t>(c); };
    first.assign(at(tree.dimen) + 1, 0);
    second.assign(at(tree.dimen) + 1, 0);
    // The upward walk meets the lower child first, so it lands in first. Parents outside 1..dimen,
    // such as the 0 of a root, are passed over, and a cluster is expected to have at most two
    // children.
    for (vint c = 1; c <= tree.dimen; ++c) {
        const vint up = tree.p[at(c)];
        if (up < 1 || up > tree.dimen)
            continue;
        (first[at(up)] == 0 ? first[at(up)] : second[at(up)]) = c;
    }
}

// Hands every labelled cluster's label down to its children, from the top.
void HandDown(std::vector<vint>& label, const std::vector<vint>& first,
              const std::vector<vint>& second, vint n, vint top) {
    // Going down, a parent is handled before its children, and its label overwrites theirs. So the
    // highest labelled cluster above a unit decides, and labels on clusters inside it disappear.
    // This needs children with lower numbers than their parent.
    for (vint c = top; c > n; --c) {
        const auto k = static_cast<std::size_t>(c);
        if (label[k] == -1 || first[k] == 0)
            continue;
        label[static_cast<std::size_t>(first[k])] = label[k];
        if (second[k] != 0)
            label[static_cast<std::size_t>(second[k])] = label[k];
    }
}

// The units' labels renumbered into a new current partition; the report
// line of the count.
clu1& PartitionOfUnits(Session& s, const std::vector<vint>& label, vint n) {
    IntArray source = MakeIntArray(n), target = MakeIntArray(n);
    for (vint v = 1; v <= n; ++v)
        source[static_cast<std::size_t>(v)] = label[static_cast<std::size_t>(v)];
    // The labels are cluster numbers with gaps, so they are renumbered. The flag false passes 0,
    // the label of units in no chosen cluster, as not being a cluster.
    const vint next = RenumberClusters(source, target, n, false);
    clu1& made = NewPartitionResult(s, n);
    for (vint v = 1; v <= n; ++v)
        made.p[static_cast<std::size_t>(v)] = target[static_cast<std::size_t>(v)];
    ReportLine(s, " Number of clusters: " + IntToString(next - 1));
    return made;
}

} // namespace

void PartitionFromClusteringThreshold(Session& s, double threshold) {
    // Both current objects must exist, as they are not checked here. The references stay with the
    // old objects when the new partition becomes current, so the title can still name the tree it
    // came from.
    const clu1& tree = *s.CurrentPartition;
    const vec& heights = *s.CurrentVector;
    BeginCommand(s, "Making partition from hierarchical clustering according to threshold value");
    // Undoes the 2n - 1 of the clustering: 5 entries mean 3 units.
    const vint n = (heights.dimen + 1) / 2;
    const vint top = std::min(tree.dimen, heights.dimen);
    std::vector<vint> first, second;
    ChildrenOf(tree, first, second);
    std::vector<vint> label(static_cast<std::size_t>(top) + 1, -1);
    for (vint v = 1; v <= n && v <= top; ++v)
        label[static_cast<std::size_t>(v)] = 0;
    // The test h >= 0 leaves out unused numbers with height -1. With heights 1 for cluster 4 and 3
    // for cluster 5, threshold 2 labels only 4; units 2 and 3 take that label, and unit 1 keeps 0.
    for (vint c = n + 1; c <= top; ++c) {
        const double h = heights.p[static_cast<std::size_t>(c)];
        if (h >= 0 && h <= threshold)
            label[static_cast<std::size_t>(c)] = c;
    }
    HandDown(label, first, second, n, top);
    clu1& made = PartitionOfUnits(s, label, n);
    TitleAndLog(s, made, 'C',
                "Partition from " + Named('C', tree) + " and V" +
                    IntToString(heights.oznaka_tabele) + " [th=" + RealToString(threshold, 0, 2) +
                    "]",
                std::string(ClusteringThresholdCode.word) + " " + IntToString(tree.oznaka_tabele) +
                    " " + IntToString(heights.oznaka_tabele) + " " + RealToString(threshold, 0, 4));
    EndCommandWithTime(s);
}

void PartitionFromClusteringSize(Session& s, vint size) {
    const clu1& tree = *s.CurrentPartition;
    BeginCommand(s, "Making partition from  hierarchical clustering according to cluster size");
    // The number of units comes from the tree alone here, as this command does not read the
    // heights.
    const vint n = (tree.dimen + 1) / 2;
    const vint top = tree.dimen;
    std::vector<vint> first, second;
    ChildrenOf(tree, first, second);
    const auto at = [](vint c) { return static_cast<std::size_t>(c); };
    // Unused cluster numbers have no children and keep size -1, so they do not match a positive
    // size.
    std::vector<vint> sizes(at(top) + 1, -1), label(at(top) + 1, -1);
    for (vint v = 1; v <= n; ++v)
        sizes[at(v)] = 1;
    // Children always have lower numbers, so one pass upwards sums them.
    for (vint c = n + 1; c <= top; ++c)
        if (first[at(c)] != 0 && second[at(c)] != 0)
            sizes[at(c)] = sizes[at(first[at(c)])] + sizes[at(second[at(c)])];
    // Labels taken from clusters are above n, so 1 cannot be one of them. It marks the units that
    // no chosen cluster reaches, until the last loop turns it into 0.
    for (vint v = 1; v <= n; ++v)
        label[at(v)] = 1;
    // Only an exact match counts. With clusters of 2 and 3 units, asking for 2 labels the first,
    // and the remaining unit ends with 0.
    for (vint c = n + 1; c <= top; ++c)
        label[at(c)] = sizes[at(c)] == size ? c : -1;
    HandDown(label, first, second, n, top);
    for (vint v = 1; v <= n; ++v)
        if (label[at(v)] == 1)
            label[at(v)] = 0;
    clu1& made = PartitionOfUnits(s, label, n);
    TitleAndLog(s, made, 'C',
                "Partition from " + Named('C', tree) + " [n=" + IntToString(size) + "]",
                std::string(ClusteringSizeCode.word) + " " + IntToString(tree.oznaka_tabele) + " " +
                    IntToString(size));
    EndCommandWithTime(s);
}

void ExtractSubtreeAsHierarchy(Session& s, vint node) {
    const clu1& tree = *s.CurrentPartition;
    const vec& heights = *s.CurrentVector;
    BeginCommand(s, "Extracting subtree as hierarchy");
    const vint n = (tree.dimen + 1) / 2;
    const vint top = tree.dimen;
    const auto at = [](vint c) { return static_cast<std::size_t>(c); };
    std::vector<vint> first, second;
    ChildrenOf(tree, first, second);
    // A cluster child goes before a unit child.
    for (vint c = n + 1; c <= top; ++c)
        if (first[at(c)] != 0 && first[at(c)] <= n && second[at(c)] > n)
            std::swap(first[at(c)], second[at(c)]);
    std::vector<char> marked(at(top) + 1, 0);
    // A number outside the tree marks nothing, and the hierarchy is then made without any nodes
    // added to it.
    if (node >= 1 && node <= top)
        marked[at(node)] = 1;
    // Marks spread from parent to children on the way down, so at the end the chosen node and
    // everything below it are marked.
    for (vint c = top; c > n; --c)
        if (marked[at(c)])
            for (const vint child : {first[at(c)], second[at(c)]})
                if (child != 0)
                    marked[at(child)] = 1;
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& h = *s.CurrentHierarchy;
    // The dimension stays that of the whole network, even when the subtree holds fewer units.
    h.dimen = n;
    std::unordered_map<vint, vozel*> nodeOf;
    bool rootTaken = false;
    // Downward order makes each parent's node before its children are visited, so a cluster finds
    // its own node in nodeOf. A node number of n or less is a unit, which this loop does not
    // reach, so only the root exists then.
    for (vint c = top; c > n; --c) {
        if (!marked[at(c)])
            continue;
        vozel* self = nullptr;
        // The first marked cluster is the chosen node, as its descendants have lower numbers; it
        // uses the root the new hierarchy already has.
        if (!rootTaken) {
            self = h.k;
            rootTaken = true;
        } else {
            const auto it = nodeOf.find(c);
            if (it == nodeOf.end())
                continue;
            self = it->second;
        }
        // The vector may be shorter than the tree; a cluster beyond its end is shown with height
        // -1.
        const double height = c <= heights.dimen ? heights.p[at(c)] : -1;
        self->ime += " [" + RealToString(height, 0, 2) + "]";
        // Passed back at each call, so that the second child is linked after the first.
        vozel* last = nullptr;
        for (const vint child : {first[at(c)], second[at(c)]}) {
            if (child == 0)
                continue;
            if (child > n) {
                last = AddChildNode(self, IntToString(child), "", child, self->nivo + 1, NodePlain,
                                    1, last);
                // Remembered for the later step of the loop at which this child is itself the
                // parent.
                nodeOf[child] = last;
            } else {
                last = AddChildNode(self, "v" + IntToString(child), "", child, self->nivo + 1,
                                    NodePlain, 1, last);
                // The unit is put in its leaf's ring before the counts are carried up from that
                // leaf to the root.
                AppendToRing(last->cluster, child);
                CountUpToRoot(last);
            }
        }
    }
    h.vsebina = IntToString(h.oznaka_tabele) + ". Hierarchy from " + Named('C', tree) + " and V" +
                IntToString(heights.oznaka_tabele) + " [" + IntToString(node) + "] (" +
                IntToString(n) + ")";
    LogResult(s, 'H', h.oznaka_tabele,
              std::string(SubtreeHierarchyCode.word) + " " + IntToString(tree.oznaka_tabele) + " " +
                  IntToString(heights.oznaka_tabele) + " " + IntToString(node),
              n);
    EndCommandWithTime(s);
}

} // namespace vanzo
