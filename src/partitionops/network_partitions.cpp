/*
 * Sorts the vertices of the current network into clusters by their links, labels, shapes or modes,
 * and renumbers them so that linked vertices get near numbers. The upper functions compute on
 * arrays that keep vertex v at VertexSlot(v), and they only read the network. The commands below
 * them take the current objects and, where one matters, the direction from the session, so these
 * must be set before a call. A command opens a frame, computes, makes the result object, writes
 * its title and macro line, and closes the frame. RefinePartition differs in marking the network's
 * own lines while it runs.
 */
#include "partitionops/network_partitions.h"

#include "analysis/adjacency.h"
#include "analysis/bicomponents.h"
#include "analysis/components.h"
#include "analysis/degrees.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network_sorts.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/time_text.h"
#include "partitionops/partition_result.h"
#include "platform/clock.h"
#include "platform/regex.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

namespace vanzo {

namespace {

// Calls f with each line at v that the direction admits and with the vertex at its other end, so
// parallel lines bring the same neighbour more than once.
template <class F> void ForLinesAt(const net1& net, vint v, DirectionModes direction, F f) {
    const linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, direction)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, direction)))
        f(*line, OtherEnd(line, v));
}

// Whether a line counts as leaving v in the p-cliques counts.
bool Leaves(const net1& net, const lines& line, vint v, bool strong) {
    // The weak test takes each line as leaving, so FailsTest then finds no entering lines and
    // needs only the outgoing share.
    if (!strong)
        return true;
    return ArcTail(net, &line) == v;
}

// Components of the group (sorted) within the subnetwork it induces: roots
// in increasing number, lines in ring order; strong components follow the
// lines' directions. Each component gets the next number from first on, in
// the order the search closes it; the last number given is returned.
// position is 0 for every vertex, before and after.
vint SplitGroup(const net1& net, const std::vector<vint>& group, std::vector<vint>& position,
                bool strong, vint first, std::vector<vint>& r) {
    const vint m = static_cast<vint>(group.size());
    // Positions run from 1 to m, which leaves 0 to mean outside the group; lines to such vertices
    // are dropped below.
    for (vint k = 1; k <= m; ++k)
        position[VertexSlot(group[VertexSlot(k - 1)])] = k;
    std::vector<vint> tails;
    std::vector<vint> heads;
    // In the weak case a line between two members is met from both ends and stored as two opposite
    // arcs, so one component search serves both kinds.
    for (vint k = 1; k <= m; ++k)
        ForLinesAt(net, group[VertexSlot(k - 1)], strong ? OutputMode : AllMode,
                   [&](const lines&, vint w) {
                       if (position[VertexSlot(w)] != 0) {
                           tails.push_back(k);
                           heads.push_back(position[VertexSlot(w)]);
                       }
                   });
    IntArray comp;
    const ComponentsResult found =
        ComputeComponentsOfAdjacency(AdjacencyOfArcs(m, tails, heads), m, comp, 1);
    for (vint k = 1; k <= m; ++k) {
        const vint v = group[VertexSlot(k - 1)];
        // With first 7 and two components the vertices get 7 and 8, and 8 is returned.
        r[VertexSlot(v)] = first - 1 + comp[VertexSlot(k)];
        // Only the group's own entries are cleared, which spares a pass over the whole network for
        // each group.
        position[VertexSlot(v)] = 0;
    }
    return first - 1 + found.count;
}

// out, outG, in, inG of the p-cliques test; member(w) tells the group.
template <class Member>
bool FailsTest(const net1& net, vint v, bool strong, double t, Member member) {
    vint out = 0;
    vint outG = 0;
    vint in = 0;
    vint inG = 0;
    // The counts take in the lines to peripheral vertices too, so such lines lower the share.
    ForLinesAt(net, v, AllMode, [&](const lines& line, vint w) {
        const bool g = member(w);
        if (Leaves(net, line, v, strong)) {
            ++out;
            outG += g ? 1 : 0;
        } else {
            ++in;
            inG += g ? 1 : 0;
        }
    });
    // A share equal to t passes: with t 0.5, two of four lines inside are enough and one of three
    // is not. A vertex with no outgoing line fails before the division could meet a zero.
    if (out == 0 || static_cast<double>(outG) / static_cast<double>(out) < t)
        return true;
    return strong && (in == 0 || static_cast<double>(inG) / static_cast<double>(in) < t);
}

// Turns a sorted order into its inverse: index gives the vertex at each rank, q the rank of each
// vertex. An index of 3, 1, 2 makes q[3] 1, q[1] 2 and q[2] 3.
void RenumberByIndex(std::vector<vint>& q, const std::vector<vint>& index, vint n) {
    for (vint k = 1; k <= n; ++k)
        q[VertexSlot(index[VertexSlot(k)])] = k;
}

} // namespace

// Grows the clusters along the lines for depth rounds. A vertex in cluster 0 takes the number of
// the cluster that meets it, while two other clusters that meet become one. n is the size of the
// partition, and lines to vertices beyond it are ignored. An empty vector means that goOn stopped
// the work; a finished result has at least slot 0 and so is not empty.
std::vector<vint> ComputeGreedyPartition(const net1& net, const std::vector<vint>& c, vint n,
                                         DirectionModes direction, vint depth,
                                         const std::function<bool(vint)>& goOn) {
    std::vector<vint> raw(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    // A whole cluster joins another by one link of its number: every vertex
    // of the cluster then reads the other's number through find.
    std::unordered_map<vint, vint> parent;
    auto find = [&](vint x) {
        vint root = x;
        for (auto it = parent.find(root); it != parent.end(); it = parent.find(root))
            root = it->second;
        // The second walk points each number on the way straight at the root, which keeps later
        // lookups short.
        while (x != root) {
            auto it = parent.find(x);
            x = it->second;
            it->second = root;
        }
        return root;
    };
    for (vint round = 1; round <= depth; ++round) {
        // The starting vertices are fixed before a line is followed, so a vertex that gets its
        // first number in this round spreads only in the next.
        std::vector<vint> from;
        for (vint v = 1; v <= n; ++v)
            if (find(raw[VertexSlot(v)]) != 0)
                from.push_back(v);
        for (vint v : from)
            ForLinesAt(net, v, direction, [&](const lines&, vint w) {
                if (w > n)
                    return;
                // Both numbers are looked up again for each line, since an earlier line of the
                // same round may have merged their clusters.
                const vint rv = find(raw[VertexSlot(v)]);
                const vint rw = find(raw[VertexSlot(w)]);
                // Cluster 0 is filled and never linked, so it has no entry in parent. A link goes
                // from one root to a different root, so the links cannot form a circle. When
                // cluster 1 meets cluster 2, parent[1] becomes 2 and the members of 1 read as 2.
                if (rw == 0)
                    raw[VertexSlot(w)] = rv;
                else if (rw != rv)
                    parent[rv] = rw;
            });
        // goOn is not asked after the last round, when the result is already complete.
        if (goOn && round < depth && !goOn(round))
            return {};
    }
    std::vector<vint> r(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        r[VertexSlot(v)] = find(raw[VertexSlot(v)]);
    return r;
}

// Spreads the clusters outward, breadth first, until no vertex with 0 can be reached. The queue
// starts with the highest cluster and keeps that order at each further distance, so a vertex
// equally near to clusters 2 and 5 gets 5. Numbers already given do not change, and what is not
// reached stays 0. The partition must have the network's size.
std::vector<vint> ComputeInfluencePartition(const net1& net, const std::vector<vint>& c,
                                            DirectionModes direction) {
    const vint n = net.dimen;
    std::vector<double> keys(VertexSlot(n) + 1, 0.0);
    for (vint v = 1; v <= n; ++v)
        keys[VertexSlot(v)] = static_cast<double>(c[VertexSlot(v)]);
    std::vector<vint> index(VertexSlot(n) + 1, 0);
    HeapSortAscending(keys, index, n);
    std::deque<vint> queue;
    // The order is ascending, so the walk from its end can stop at the first number below 1.
    for (vint k = n; k >= 1 && c[VertexSlot(index[VertexSlot(k)])] >= 1; --k)
        queue.push_back(index[VertexSlot(k)]);
    std::vector<vint> r(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    while (!queue.empty()) {
        const vint v = queue.front();
        queue.pop_front();
        ForLinesAt(net, v, direction, [&](const lines&, vint w) {
            // The number is written before the vertex is queued, so no vertex enters the queue
            // twice.
            if (r[VertexSlot(w)] == 0) {
                r[VertexSlot(w)] = r[VertexSlot(v)];
                queue.push_back(w);
            }
        });
    }
    return r;
}

// Gives each bicomponent a list of its own. Component k lies from start[k - 1] up to start[k]:
// offsets 0, 3, 5 give three members, then two. A vertex where bicomponents join is in more than
// one list.
std::vector<std::vector<vint>> BicomponentMembers(const net1& net, vint minSize) {
    const Bicomponents found = ComputeBicomponents(net, minSize);
    std::vector<std::vector<vint>> r;
    r.reserve(static_cast<std::size_t>(found.count));
    for (std::size_t k = 1; k < found.start.size(); ++k)
        r.emplace_back(found.members.begin() + found.start[k - 1],
                       found.members.begin() + found.start[k]);
    return r;
}

// Peels loosely tied vertices off the network into classes 1 to 4 and leaves 0 for those
// GroupPCliques is to group. Setting a line aside can leave its other end with a single line, so
// the passes repeat until one changes nothing. Each change classes at least one vertex, which
// bounds the number of passes.
std::vector<vint> PeripheralClasses(const net1& net) {
    const vint n = net.dimen;
    std::vector<vint> r(VertexSlot(n) + 1, 0);
    // Set-aside lines are kept apart here, so that the network is only read.
    std::unordered_map<const lines*, char> aside;
    auto isAside = [&](const lines* line) { return aside.count(line) != 0; };
    struct Seen {
        vint count = 0;
        const lines* first = nullptr;
        const lines* second = nullptr;
        bool asideMet = false;
    };
    auto look = [&](vint v) {
        Seen seen;
        const linesp entry = net.vl[VertexSlot(v)];
        // Three lines already rule out the cases below, so the look ends there. asideMet matters
        // only at a count of 0, when the whole ring has been walked.
        for (linesp line = FirstIncidentLine(entry, v, AnyDirection);
             line != nullptr && seen.count < 3;
             line = NextIncidentLine(entry, line, v, AnyDirection)) {
            if (isAside(line)) {
                seen.asideMet = true;
                continue;
            }
            // A third line overwrites second, which does not matter because second is read only at
            // a count of 2.
            ++seen.count;
            (seen.count == 1 ? seen.first : seen.second) = line;
        }
        return seen;
    };
    for (int pass = 1;; ++pass) {
        bool changed = false;
        for (vint v = 1; v <= n; ++v) {
            if (r[VertexSlot(v)] != 0)
                continue;
            const Seen seen = look(v);
            if (seen.count == 0) {
                // Without a line the vertex gets 1. If it has lines and they were set aside from
                // their other ends, it gets 2, in whatever pass this happens.
                r[VertexSlot(v)] = seen.asideMet ? 2 : 1;
                changed = true;
            } else if (seen.count == 1) {
                aside[seen.first] = 1;
                // The vertex numbers decide how far one pass peels. In a tail 1-2-5 that hangs on
                // a ring at 5, vertex 1 and then vertex 2 get 2 in the first pass. In a tail
                // 2-1-5, vertex 1 still has two lines when it is looked at and gets 4 in the
                // second pass.
                r[VertexSlot(v)] = pass == 1 ? 2 : 4;
                changed = true;
            } else if (seen.count == 2) {
                const vint w = OtherEnd(seen.first, v);
                // Two vertices tied to each other by a pair of lines that RunsFromI tells apart,
                // and by nothing else, form class 3. Asking for a count of 2 at w as well makes
                // sure that w has no further line.
                if (w != v && OtherEnd(seen.second, v) == w &&
                    RunsFromI(net, seen.first) != RunsFromI(net, seen.second) &&
                    look(w).count == 2) {
                    r[VertexSlot(v)] = 3;
                    r[VertexSlot(w)] = 3;
                    aside[seen.first] = 1;
                    aside[seen.second] = 1;
                    changed = true;
                }
            }
        }
        if (!changed)
            break;
    }
    return r;
}

// Looks for groups inside each bicomponent: candidates without the share t of their lines in the
// group are removed until the rest pass, and the rest is split into its connected parts. Groups
// are numbered from 7. A candidate left out of them ends as 6 when the groups together give it the
// share, else as 5. Classes 1 to 4 are left as they are.
void GroupPCliques(const net1& net, double t, bool strong,
                   const std::vector<std::vector<vint>>& components, std::vector<vint>& r) {
    const vint n = net.dimen;
    // g is the last number given, and 6 marks a rejected candidate, so the first group becomes 7.
    vint g = 6;
    std::vector<vint> position(VertexSlot(n) + 1, 0);
    for (const std::vector<vint>& members : components) {
        std::vector<vint> candidates;
        // A vertex rejected in one bicomponent may try again in the next one it belongs to, while
        // one already in a group stays there.
        for (vint v : members)
            if (r[VertexSlot(v)] == 0 || r[VertexSlot(v)] == 6)
                candidates.push_back(v);
        if (candidates.empty())
            continue;
        ++g;
        for (vint v : candidates)
            r[VertexSlot(v)] = g;
        // A removal can lower the share of the vertices tied to v, so the scan starts again from
        // the first candidate until a whole scan removes none.
        for (bool pruned = true; pruned && !candidates.empty();) {
            pruned = false;
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                const vint v = candidates[i];
                if (FailsTest(net, v, strong, t, [&](vint w) { return r[VertexSlot(w)] == g; })) {
                    r[VertexSlot(v)] = 6;
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
                    // The number of a group that lost its last member is given back for the next
                    // one.
                    if (candidates.empty())
                        --g;
                    pruned = true;
                    break;
                }
            }
        }
        if (candidates.empty())
            continue;
        // SplitGroup takes its roots in the order of the list, so the members must be ascending.
        // It returns the last number in use: if group 7 falls into two parts, g becomes 8 and the
        // next group starts at 9.
        std::sort(candidates.begin(), candidates.end());
        g = SplitGroup(net, candidates, position, strong, g, r);
    }
    // The members of all groups count here, so this has to wait until the groups are final.
    // Turning a 6 into 5 does not affect the vertices after it, since only numbers above 6 count.
    for (vint v = 1; v <= n; ++v)
        if (r[VertexSlot(v)] == 6 &&
            FailsTest(net, v, strong, t, [&](vint w) { return r[VertexSlot(w)] > 6; }))
            r[VertexSlot(v)] = 5;
}

// PCliquesPartition runs the same three steps one by one to report on them, so a change of their
// order or of the least size has to be made in both places.
std::vector<vint> ComputePCliques(const net1& net, double t, bool strong) {
    std::vector<vint> r = PeripheralClasses(net);
    GroupPCliques(net, t, strong, BicomponentMembers(net, 2), r);
    return r;
}

// Classes the vertices around the largest strong component by four walks: back from the core,
// forward from it, forward from class 2 and back from class 3. With vertex 1 in the core and arcs
// 4 to 1, 1 to 5, 4 to 6, 6 to 5 and 4 to 7, vertex 4 gets 2, 5 gets 3, 6 gets 4 and 7 gets 5.
std::vector<vint> ComputeBowTie(const net1& net) {
    const vint n = net.dimen;
    std::vector<vint> comp;
    ComputeComponents(net, comp, StrongComponents, 1);
    std::unordered_map<vint, vint> size;
    for (vint v = 1; v <= n; ++v)
        ++size[comp[VertexSlot(v)]];
    vint best = 0;
    vint bestSize = 0;
    // The map is walked in no fixed order, so the tie rule, the lowest component number, makes the
    // choice repeatable.
    for (const auto& [c, k] : size)
        if (k > bestSize || (k == bestSize && c < best)) {
            best = c;
            bestSize = k;
        }
    std::vector<vint> r(VertexSlot(n) + 1, 0);
    std::deque<vint> queue;
    vint core = 0;
    for (vint v = 1; v <= n; ++v)
        if (comp[VertexSlot(v)] == best) {
            r[VertexSlot(v)] = 1;
            queue.push_back(v);
            if (core == 0)
                core = v;
        }
    // Only a network without vertices has no core.
    if (core == 0)
        return r;
    // Breadth-first over the lines in one direction through vertices allowed
    // by pass, calling reach on each vertex reached for the first time.
    auto spread = [&](std::deque<vint>& q, DirectionModes filter, auto pass, auto reach) {
        while (!q.empty()) {
            const vint v = q.front();
            q.pop_front();
            ForLinesAt(net, v, filter, [&](const lines&, vint w) {
                if (pass(w)) {
                    reach(w);
                    q.push_back(w);
                }
            });
        }
    };
    // A walk ends with an empty queue, so each later one fills it anew. No vertex outside the core
    // can be reached both against and along the lines, or it would be part of the core; the first
    // two walks therefore do not compete.
    spread(
        queue, InputMode, [&](vint w) { return r[VertexSlot(w)] == 0; },
        [&](vint w) { r[VertexSlot(w)] = 2; });
    for (vint v = 1; v <= n; ++v)
        if (r[VertexSlot(v)] == 1)
            queue.push_back(v);
    spread(
        queue, OutputMode, [&](vint w) { return r[VertexSlot(w)] == 0; },
        [&](vint w) { r[VertexSlot(w)] = 3; });
    // These vertices are noted apart and keep 0 in r, because the walk back from class 3 enters
    // only vertices with 0 and uses the note to tell 4 from 5.
    std::vector<char> fromIn(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        if (r[VertexSlot(v)] == 2)
            queue.push_back(v);
    spread(
        queue, OutputMode, [&](vint w) { return r[VertexSlot(w)] == 0 && !fromIn[VertexSlot(w)]; },
        [&](vint w) { fromIn[VertexSlot(w)] = 1; });
    for (vint v = 1; v <= n; ++v)
        if (r[VertexSlot(v)] == 3)
            queue.push_back(v);
    spread(
        queue, InputMode, [&](vint w) { return r[VertexSlot(w)] == 0; },
        [&](vint w) { r[VertexSlot(w)] = fromIn[VertexSlot(w)] ? 4 : 5; });
    std::vector<vint> weak;
    ComputeComponents(net, weak, WeakComponents, 1);
    // What is still 0 but tied to the core by lines of whatever direction becomes 5, such as a
    // vertex reached from class 2 that does not lead to class 3. Other weak components keep 0.
    for (vint v = 1; v <= n; ++v)
        if (r[VertexSlot(v)] == 0 && weak[VertexSlot(v)] == weak[VertexSlot(core)])
            r[VertexSlot(v)] = 5;
    return r;
}

// Adds the squared difference of the two end numbers of each line, so a line between 2 and 5 adds
// 9 and a loop adds 0. NumberByREnumeration tries to make this sum smaller; the values of the
// lines play no part.
double NumberingCriterion(const net1& net, const std::vector<vint>& q) {
    double sum = 0;
    ForEachLine(net, [&](const lines& line) {
        const double d =
            static_cast<double>(q[VertexSlot(line.i)]) - static_cast<double>(q[VertexSlot(line.j)]);
        sum += d * d;
    });
    return sum;
}

// ---- Commands.

void GreedyPartition(Session& s, vint depth) {
    const net1& net = *s.CurrentNetwork;
    // The source partition is bound before the result is made, since the result becomes the
    // current partition and the title and log still name the source.
    const clu1& c = *s.CurrentPartition;
    const DirectionModes d = DirectionFromNumber(s.DirectionMode);
    BeginCommand(s, "Greedy");
    // Progress at most every 10 seconds; "#" in the Report stops the rounds.
    const std::int64_t started = RunClock(s).MonotonicMilliseconds();
    std::int64_t last = started;
    std::vector<vint> values = ComputeGreedyPartition(net, c.p, c.dimen, d, depth, [&](vint round) {
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        if (now - last > 10000) {
            last = now;
            // Round 3 of 8 is reported as 38%, rounded from 37.5.
            ReportLine(
                s, IntToString(std::llround(100.0 * round / depth)) +
                       "% finished. Time spent: " + ElapsedTimeText(now - started).substr(0, 50));
        }
        return !s.StopRequested;
    });
    // After a stop the frame is closed with neither a partition nor a macro line.
    if (values.empty()) {
        EndCommand(s);
        return;
    }
    clu1& r = NewPartitionResult(s, c.dimen);
    r.p = std::move(values);
    r.vsebina = IntToString(r.oznaka_tabele) + ". " + DirectionWord(d) + "Greedy partition of N" +
                IntToString(net.oznaka_tabele) + " according to C" + IntToString(c.oznaka_tabele) +
                " [" + IntToString(depth) + "] (" + IntToString(r.dimen) + ")";
    // The bracket holds the direction and then the depth, which is where GreedyParams looks for
    // them when the line is read back.
    LogResult(s, 'C', r.oznaka_tabele,
              std::string(GreedyPartitionCode.word) + " " + IntToString(net.oznaka_tabele) + " " +
                  IntToString(c.oznaka_tabele) + " [" + IntToString(s.DirectionMode) + "," +
                  IntToString(depth) + "]",
              r.dimen);
    EndCommandWithTime(s);
}

void InfluencePartition(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const clu1& c = *s.CurrentPartition;
    const DirectionModes d = DirectionFromNumber(s.DirectionMode);
    BeginCommand(s, "Influence");
    std::vector<vint> values = ComputeInfluencePartition(net, c.p, d);
    clu1& r = NewPartitionResult(s, net.dimen);
    r.p = std::move(values);
    r.vsebina = IntToString(r.oznaka_tabele) + ". " + DirectionWord(d) +
                " Influence partition of N" + IntToString(net.oznaka_tabele) + " according to C" +
                IntToString(c.oznaka_tabele) + SizeText(r.dimen);
    LogResult(s, 'C', r.oznaka_tabele,
              std::string(InfluencePartitionCode.word) + " " + IntToString(net.oznaka_tabele) +
                  " " + IntToString(c.oznaka_tabele) + " [" + IntToString(s.DirectionMode) + "]",
              r.dimen);
    EndCommandWithTime(s);
}

// Splits the clusters into their connected parts. The component search is not given the partition,
// so the marks in k are the only way the clusters reach it. That is why the network is taken here
// as one that can be changed.
void RefinePartition(Session& s) {
    net1& net = *s.CurrentNetwork;
    const clu1& c = *s.CurrentPartition;
    // Strong: the components follow the arcs' direction; weak: all lines.
    const bool strong = DirectionFromNumber(s.DirectionMode) == OutputMode;
    BeginCommand(s, std::string(strong ? "Strong " : "Weak ") + "Refinement");
    ForEachLine(net, [&](lines& line) {
        if (c.p[VertexSlot(line.i)] != c.p[VertexSlot(line.j)])
            line.k = 0;
    });
    clu1& r = NewPartitionResult(s, net.dimen);
    const vint count =
        ComputeComponents(net, r.p, strong ? StrongComponents : WeakComponents, 1, {}, true).count;
    // The marks are set back right after the search; leaving the function between the two loops
    // would keep them in the network.
    ForEachLine(net, [](lines& line) { line.k = 1; });
    r.vsebina = IntToString(r.oznaka_tabele) + ". " + (strong ? "Strong " : "Weak ") +
                "refinement of C" + IntToString(c.oznaka_tabele) + " according to N" +
                IntToString(net.oznaka_tabele) + " (" + IntToString(r.dimen) +
                ", comp=" + IntToString(count) + ")";
    LogResult(s, 'C', r.oznaka_tabele,
              std::string(RefinePartitionCode.word) + " " + IntToString(c.oznaka_tabele) + " " +
                  IntToString(net.oznaka_tabele) + " [" + IntToString(s.DirectionMode) + "]",
              r.dimen);
    EndCommandWithTime(s);
}

void PCliquesPartition(Session& s, double t) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const bool strong = DirectionFromNumber(s.DirectionMode) == OutputMode;
    BeginCommandWithoutWorking(s, "Negopy");
    std::vector<vint> r = PeripheralClasses(net);
    // The bicomponents are framed and timed as a command inside the outer Negopy one, which the
    // EndCommand at the end closes.
    BeginCommand(s, "Biconnected Components");
    const std::vector<std::vector<vint>> components = BicomponentMembers(net, 2);
    EndCommandWithTime(s);
    GroupPCliques(net, t, strong, components, r);
    clu1& result = NewPartitionResult(s, n);
    result.p = std::move(r);
    result.vsebina = IntToString(result.oznaka_tabele) + ". " + (strong ? "Strong " : "Weak ") +
                     " P-Cliques partition of N" + IntToString(net.oznaka_tabele) + " [" +
                     RealToString(t, 5, 2) + "] (" + IntToString(n) + ")";
    LogResult(s, 'C', result.oznaka_tabele,
              std::string(PCliquesCode.word) + " " + IntToString(net.oznaka_tabele) + "  [" +
                  IntToString(s.DirectionMode) + "," + RealToString(t, 5, 2) + "]",
              n);
    EndCommand(s);
}

// Moves each vertex towards the mean number of itself and its neighbours, sorts by these means and
// numbers anew, until a step no longer lowers the criterion or maxSteps is reached. It works on a
// copy, so the current permutation is kept. The result is the numbering of the last step made.
void NumberByREnumeration(Session& s, vint maxSteps, bool weighted) {
    const net1& net = *s.CurrentNetwork;
    const clu1& p = *s.CurrentPermutation;
    const vint n = net.dimen;
    BeginCommand(s, "R-Enumeration");
    std::vector<vint> q(p.p.begin(), p.p.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    double current = NumberingCriterion(net, q);
    ReportLine(s, "Start value    " + RealToString(current, 20, 0));
    std::vector<vint> degree(VertexSlot(n) + 1, 0);
    if (weighted)
        DegreesByDirection(net, degree, AllMode);
    // A start this large lets the first step run although there is no earlier value to compare
    // with.
    double previous = 999999999999999.9;
    vint step = 0;
    std::vector<double> keys(VertexSlot(n) + 1, 0.0);
    std::vector<vint> index(VertexSlot(n) + 1, 0);
    auto stepLine = [&] {
        ReportLine(s, "Step: " + IntToStringWidth(step, 7) + "  " + RealToString(current, 20, 0));
    };
    while (step < maxSteps && previous > current) {
        ++step;
        previous = current;
        // The sweep reads q and writes keys, so each mean rests on the numbering of the previous
        // step. Unweighted, a vertex numbered 6 with neighbours 1 and 2 gets (6 + 1 + 2) / 3 = 3.
        for (vint v = 1; v <= n; ++v) {
            const double dv = weighted ? static_cast<double>(degree[VertexSlot(v)]) : 1.0;
            double sum = dv * static_cast<double>(q[VertexSlot(v)]);
            double divisor = dv;
            ForLinesAt(net, v, AllMode, [&](const lines&, vint w) {
                const double dw = weighted ? static_cast<double>(degree[VertexSlot(w)]) : 1.0;
                sum += dw * static_cast<double>(q[VertexSlot(w)]);
                divisor += dw;
            });
            // In the weighted case a vertex of degree 0 without neighbours has divisor 0; its key
            // 0 sorts it before the vertices with a positive mean.
            keys[VertexSlot(v)] = divisor > 0 ? sum / divisor : 0;
        }
        HeapSortAscending(keys, index, n);
        RenumberByIndex(q, index, n);
        current = NumberingCriterion(net, q);
        if (step % 10 == 0)
            stepLine();
    }
    stepLine();
    clu1& r = NewPermutationResult(s, n);
    r.p = std::move(q);
    r.vsebina = IntToString(r.oznaka_tabele) + ". R-Enum " +
                (weighted ? "(weighted)" : "(unweighted)") + " of N" +
                IntToString(net.oznaka_tabele) + " according to P" + IntToString(p.oznaka_tabele) +
                " [" + IntToString(maxSteps) + "] (" + IntToString(n) + ")";
    LogResult(s, 'P', r.oznaka_tabele,
              std::string(weighted ? std::string(REnumerationWeightedCode.word) + " "
                                   : std::string(REnumerationCode.word) + " ") +
                  IntToString(net.oznaka_tabele) + " " + IntToString(p.oznaka_tabele) + " [" +
                  IntToString(maxSteps) + "]",
              n);
    EndCommandWithTime(s);
}

namespace {

// Equal texts share a cluster, numbered 1, 2, ... in the order of the texts.
template <class Text>
void ByEqualTexts(const net1& net, std::vector<vint>& index, Text text, std::vector<vint>& r) {
    // Only neighbours in the order are compared, so index must already be sorted by the same text.
    // Texts a, a, b give 1, 1, 2.
    const vint n = net.dimen;
    for (vint k = 1; k <= n; ++k) {
        const vint v = index[VertexSlot(k)];
        r[VertexSlot(v)] = k == 1 ? 1
                                  : r[VertexSlot(index[VertexSlot(k - 1)])] +
                                        (text(v) != text(index[VertexSlot(k - 1)]) ? 1 : 0);
    }
}

// The common ending of the partitions that need only the network: it closes the frame, so the
// caller must have opened one, and values must hold a slot for each vertex and slot 0.
void PartitionOfNetwork(Session& s, const std::string& frame, const std::string& what,
                        const std::string& code, std::vector<vint> values) {
    const net1& net = *s.CurrentNetwork;
    clu1& r = NewPartitionResult(s, net.dimen);
    r.p = std::move(values);
    r.vsebina = IntToString(r.oznaka_tabele) + ". " + what + SizeText(r.dimen);
    LogResult(s, 'C', r.oznaka_tabele, code + " " + IntToString(net.oznaka_tabele), r.dimen);
    (void)frame;
    EndCommandWithTime(s);
}

} // namespace

// The vertex records are read without a test, which RecordsNeeds has to ensure beforehand. The
// sort rearranges index, not the vertices.
void PartitionByLabels(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Partition according to Vertex Labels");
    std::vector<vint> index(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        index[VertexSlot(v)] = v;
    HeapSortByLabel(net, index, n);
    std::vector<vint> r(VertexSlot(n) + 1, 0);
    ByEqualTexts(
        net, index, [&](vint v) -> const std::string& { return net.vd[VertexSlot(v)]->id; }, r);
    PartitionOfNetwork(s, "", "Name partition of N" + IntToString(net.oznaka_tabele),
                       std::string(LabelsPartitionCode.word), std::move(r));
}

void PartitionByShapes(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Partition according to Vertex Shapes");
    // text returns a reference, so a vertex without opis needs a string that outlives the call;
    // such vertices all share one cluster.
    static const std::string empty;
    auto text = [&](vint v) -> const std::string& {
        const auto& d = net.vd[VertexSlot(v)]->opis;
        return d != nullptr ? *d : empty;
    };
    std::vector<vint> index(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        index[VertexSlot(v)] = v;
    WirthHeapSort(
        n, [&](vint i) { return index[VertexSlot(i)]; },
        [&](vint i, vint x) { index[VertexSlot(i)] = x; },
        [&](vint x, vint y) { return CompareUtf16(text(x), text(y)) >= 0; });
    std::vector<vint> r(VertexSlot(n) + 1, 0);
    ByEqualTexts(net, index, text, r);
    PartitionOfNetwork(s, "", "Shapes partition of N" + IntToString(net.oznaka_tabele),
                       std::string(ShapesPartitionCode.word), std::move(r));
}

void PartitionByModes(Session& s) {
    const net1& net = *s.CurrentNetwork;
    BeginCommand(s, "Partition into Two Modes");
    std::vector<vint> r(VertexSlot(net.dimen) + 1, 0);
    // The first dimen2 vertices form the first mode: with 5 vertices and dimen2 3 the result is 1,
    // 1, 1, 2, 2.
    for (vint v = 1; v <= net.dimen; ++v)
        r[VertexSlot(v)] = v <= net.dimen2 ? 1 : 2;
    PartitionOfNetwork(s, "", "2-Mode partition of N" + IntToString(net.oznaka_tabele),
                       std::string(ModesPartitionCode.word), std::move(r));
}

void PartitionByRegularExpression(Session& s, const std::string& pattern) {
    const net1& net = *s.CurrentNetwork;
    BeginCommand(s, "Partition according to Regular Expression " + pattern);
    RegexOptions options;
    options.notEmpty = true;
    options.matchLimit = LabelMatchLimit;
    const Regex regex(pattern, options);
    std::vector<vint> r(VertexSlot(net.dimen) + 1, 0);
    vint stopped = 0;
    // A network without vertex records skips the loop and gets 0 at each vertex.
    for (vint v = 1; v <= net.dimen && !net.vd.empty(); ++v) {
        r[VertexSlot(v)] = regex.Matches(net.vd[VertexSlot(v)]->id) ? 1 : 0;
        // LimitReached is asked right after each search, so that it speaks of this label.
        stopped += regex.LimitReached() ? 1 : 0;
    }
    // A label whose search needed more steps than the limit counts as not
    // matching; the Report says how many there were.
    if (stopped > 0)
        ReportLine(s, "Search stopped at the match limit on " + IntToString(stopped) +
                          " labels, which are taken as not matching.");
    const net1& n = net;
    // The result is made here and not by PartitionOfNetwork, whose log line has no place for the
    // pattern after the network's number.
    clu1& res = NewPartitionResult(s, n.dimen);
    res.p = std::move(r);
    res.vsebina = IntToString(res.oznaka_tabele) +
                  ". Vertex Labels Matching Regular Expression \"" + pattern + "\" in N" +
                  IntToString(n.oznaka_tabele) + SizeText(res.dimen);
    LogResult(s, 'C', res.oznaka_tabele,
              std::string(RegexPartitionCode.word) + " " + IntToString(n.oznaka_tabele) + " " +
                  pattern,
              res.dimen);
    EndCommandWithTime(s);
}

void BowTiePartition(Session& s) {
    const net1& net = *s.CurrentNetwork;
    BeginCommand(s, "Bow-tie partition");
    // The legend repeats the numbers that ComputeBowTie gives, so a change of the classes there
    // has to be made here too.
    for (const char* line :
         {"", "Coding of classes in parititon", "------------------------------------------------",
          " 1 - LSSC: Largest Strongly Connected Component", " 2 - IN", " 3 - OUT", " 4 - TUBES",
          " 5 - TENDRILS", " 0 - OTHERS", "-------------------------------------------------"})
        ReportLine(s, line);
    PartitionOfNetwork(s, "", "Bow-tie partition of N" + IntToString(net.oznaka_tabele),
                       std::string(BowTieCode.word), ComputeBowTie(net));
}

} // namespace vanzo
