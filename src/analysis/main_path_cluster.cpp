// The global main path through the vertices of a cluster: for each member,
// the arcs on longest paths through it within its hourglass (its ancestors
// and its descendants).
#include "analysis/main_paths.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "platform/clock.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace vanzo {

namespace {

// Marks a vertex the search has not met. The distances serve only to tell reached from unreached;
// their size is not used.
const vint Unreached = Infinity - 1;

// Breadth-first distances from start along lines leaving (OutputMode) or
// entering (InputMode) the vertices; dist must hold Unreached beforehand. The
// vertices reached, start first.
void ComputeHourglassDistances(const net1& net, vint start, DirectionModes direction,
                               IntArray& dist, std::vector<vint>& reached) {
    reached.clear();
    dist[VertexSlot(start)] = 0;
    reached.push_back(start);
    // reached is also the queue: it grows while the loop runs, so its size is read anew on each
    // turn.
    for (std::size_t head = 0; head < reached.size(); ++head) {
        const vint v = reached[head];
        const linesp entry = net.vl[VertexSlot(v)];
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, direction)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(net, direction))) {
            const vint w = OtherEnd(line, v);
            if (dist[VertexSlot(w)] == Unreached) {
                dist[VertexSlot(w)] = dist[VertexSlot(v)] + 1;
                reached.push_back(w);
            }
        }
    }
}

// The working state of one member's hourglass.
struct Hourglass {
    // The arrays are sized once for the whole network and reused for every member; Reset and
    // LongestPaths restore just the entries a member touched.
    explicit Hourglass(vint n)
        : ancestor(VertexSlot(n) + 1, Unreached), descendant(VertexSlot(n) + 1, Unreached),
          earliest(VertexSlot(n) + 1, 0), latest(VertexSlot(n) + 1, 0),
          degree(VertexSlot(n) + 1, 0) {}
    IntArray ancestor, descendant;
    RealArray earliest, latest;
    IntArray degree;
    std::vector<vint> up, down, members; // ancestors, descendants, both (v once)

    // A line counts when both ends are ancestors or both are descendants; the member itself is in
    // both sets. A line from an ancestor straight to a descendant is left out, because a path over
    // it would bypass the member.
    bool Counts(vint a, vint b) const {
        return (ancestor[VertexSlot(a)] != Unreached && ancestor[VertexSlot(b)] != Unreached) ||
               (descendant[VertexSlot(a)] != Unreached && descendant[VertexSlot(b)] != Unreached);
    }
    // visit(w, line) for the lines at v in the direction that count.
    template <class F> void Lines(const net1& net, vint v, DirectionModes direction, F f) const {
        const linesp entry = net.vl[VertexSlot(v)];
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, direction)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(net, direction))) {
            const vint w = OtherEnd(line, v);
            if (Counts(v, w))
                f(w, line);
        }
    }

    // Clears by the up and down lists, so the cost follows the hourglass and not the network. It
    // must run before the next distance search, which takes a vertex that is not Unreached as
    // already visited.
    void Reset() {
        for (vint v : up)
            ancestor[VertexSlot(v)] = Unreached;
        for (vint v : down)
            descendant[VertexSlot(v)] = Unreached;
    }

    // Longest-path times over the lines that count; false on a cycle among them.
    bool LongestPaths(const net1& net) {
        members = up;
        // The member is in both lists; adding it twice would count its leaving lines twice in the
        // backward pass.
        for (vint v : down)
            if (ancestor[VertexSlot(v)] == Unreached)
                members.push_back(v);
        std::vector<vint> queue;
        for (vint v : members) {
            degree[VertexSlot(v)] = 0;
            Lines(net, v, InputMode, [&](vint, const lines*) { ++degree[VertexSlot(v)]; });
            earliest[VertexSlot(v)] = 0;
            if (degree[VertexSlot(v)] == 0 && ancestor[VertexSlot(v)] != Unreached)
                queue.push_back(v);
        }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            // Copied, not referenced: the push_back below may move the queue's storage.
            const vint u = queue[head];
            Lines(net, u, OutputMode, [&](vint w, const lines* line) {
                earliest[VertexSlot(w)] =
                    std::max(earliest[VertexSlot(w)], earliest[VertexSlot(u)] + line->val);
                if (--degree[VertexSlot(w)] == 0)
                    queue.push_back(w);
            });
        }
        // A vertex on a cycle, or behind one, never gets down to degree 0. When this check passes,
        // all degrees are 0 again, and the backward pass counts on from there without clearing
        // them.
        for (vint v : members)
            if (degree[VertexSlot(v)] > 0)
                return false;
        double t = 0;
        queue.clear();
        for (vint v : members) {
            Lines(net, v, OutputMode, [&](vint, const lines*) { ++degree[VertexSlot(v)]; });
            // Close to the largest double, so the first leaving line handled replaces it in the
            // minimum.
            latest[VertexSlot(v)] = 1.7e308;
            if (degree[VertexSlot(v)] == 0)
                t = std::max(t, earliest[VertexSlot(v)]);
        }
        for (vint v : members)
            if (degree[VertexSlot(v)] == 0 && descendant[VertexSlot(v)] != Unreached) {
                latest[VertexSlot(v)] = t;
                queue.push_back(v);
            }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const vint w = queue[head];
            Lines(net, w, InputMode, [&](vint u, const lines* line) {
                latest[VertexSlot(u)] =
                    std::min(latest[VertexSlot(u)], latest[VertexSlot(w)] - line->val);
                if (--degree[VertexSlot(u)] == 0)
                    queue.push_back(u);
            });
        }
        return true;
    }
};

std::string VertexText(const net1& net, vint v) {
    std::string text = IntToString(v);
    if (FullVertexData)
        if (!net.vd.empty() && net.vd[VertexSlot(v)] != nullptr)
            text += " / " + net.vd[VertexSlot(v)]->id;
    return text;
}

} // namespace

// Needs a current network and a current cluster. False when a member's hourglass holds a cycle:
// the command is then closed and no line has been marked. A cycle outside all the hourglasses
// searched goes unnoticed.
bool FindGlobalMainPathThroughCluster(Session& s, bool mark) {
    net1& net = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const vint n = net.dimen;
    BeginCommand(s, "Global Main Path through Vertices in Cluster");
    const std::vector<vint> members = ClusterMembers(*s.CurrentCluster);
    IntArray marks(VertexSlot(n) + 1, 0);
    // The selected lines are marked once every member has been searched, so
    // a search that fails leaves the network as it was.
    std::unordered_set<const lines*> selected;
    Hourglass h(n);
    const Clock& clock = RunClock(s);
    const std::int64_t begin = clock.MonotonicMilliseconds();
    std::int64_t last = begin;
    auto progressLine = [&](double percent) {
        std::string elapsed = ElapsedSinceCommandStart(s);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s, RealToString(percent, 10, 2) + "% finished. Time spent: " + elapsed);
    };
    bool ok = true;
    for (std::size_t q = 0; q < members.size() && ok; ++q) {
        const std::int64_t now = clock.MonotonicMilliseconds();
        // The clock is read only between members, so lines come at least 10 seconds apart, and
        // later when one member takes long.
        if (now - last > 10000) {
            last = now;
            progressLine(static_cast<double>(q) / static_cast<double>(members.size()) * 100);
        }
        const vint v = members[q];
        // A cluster may name vertices the network does not have; they must be skipped before they
        // index its arrays.
        if (v < 1 || v > n)
            continue;
        if (net.vl[VertexSlot(v)] == nullptr) {
            ReportLine(s, "");
            ReportLine(s, " Vertex: " + VertexText(net, v) + " is isolated.");
        } else {
            // Lines entering lead back to the ancestors, lines leaving lead on to the descendants.
            ComputeHourglassDistances(net, v, InputMode, h.ancestor, h.up);
            ComputeHourglassDistances(net, v, OutputMode, h.descendant, h.down);
            ok = h.LongestPaths(net);
            if (ok) {
                const bool before = marks[VertexSlot(v)] != 0;
                bool attached = false;
                for (vint u : h.members)
                    h.Lines(net, u, OutputMode, [&](vint w, lines* line) {
                        // The slack of the line: how much longer it could be without lengthening
                        // the longest path. In the example at LongestPaths, c-v has 5 - 0 - 4 = 1
                        // and is left out, while b-a has 3 - 0 - 3 = 0 and is selected.
                        const double f =
                            h.latest[VertexSlot(w)] - h.earliest[VertexSlot(u)] - line->val;
                        const double scale =
                            h.latest[VertexSlot(w)] + h.earliest[VertexSlot(u)] + line->val;
                        // Values all 0 make the scale 0: then f itself is tested.
                        const double relative = scale != 0 ? std::fabs(f) / scale : std::fabs(f);
                        // Slack is measured against the size of the times, since sums of real
                        // values seldom give exactly 0; a negative slack selects the line too.
                        if (relative < 1e-6 || f < 0) {
                            selected.insert(line);
                            marks[VertexSlot(u)] = 1;
                            marks[VertexSlot(w)] = 1;
                            attached = attached || u == v || w == v;
                        }
                    });
                // A member already marked through an earlier member gets no message, even if none
                // of its own lines was selected now.
                if (!before && !attached) {
                    ReportLine(s, "");
                    ReportLine(s, " Arcs to/from vertex: " + VertexText(net, v) + " not attached");
                    ReportLine(s, " since their values are too large or too small.");
                }
            }
            h.Reset();
        }
        // Every valid member enters the partition, also an isolated or unattached one.
        marks[VertexSlot(v)] = 1;
    }
    if (!ok) {
        EndCommandWithTime(s);
        return false;
    }
    if (clock.MonotonicMilliseconds() - begin > 10000)
        progressLine(100);
    ResetLineMarks(net);
    // All lines get relation 1 first, then the selected ones are raised to 2; the other order
    // would wipe out the selection.
    if (mark)
        ForEachLine(net, [](lines& line) { line.nnum = 1; });
    // The set has no dependable order of its own, so the marking and FinishMainPath work from this
    // list.
    const std::vector<linesp> arcs = InRingOrder(net, selected);
    if (mark)
        for (linesp line : arcs)
            line->nnum = 2;
    const std::string cluster = IntToString(s.CurrentCluster->oznaka_tabele);
    MainPathEnding e;
    e.name = "Global Main Path through Vertices in Cluster";
    e.code = GlobalPathClusterCode;
    // The cluster number, then the marking, which the command's definition reads as argument 2.
    e.arguments = " " + cluster + IntToStringWidth(mark ? 1 : 0, 2);
    e.partitionTitle = ". Vertices on Global Main Path through Cluster" + cluster + " in N";
    e.networkTitle = ". Global Main Path through Cluster" + cluster + " in N";
    e.emptyLineBeforeMarking = true;
    FinishMainPath(s, net, marks, arcs, mark, e, idsBefore);
    return true;
}

} // namespace vanzo
