/*
 * Finds breadth-first distances from one vertex, or from each member of the current cluster, and
 * stores them in the session as partitions or vectors. AskKNeighboursVertex settles the vertex and
 * the limit in a dialog. KNeighbours checks the vertex or cluster, builds one adjacency for the
 * session's direction, runs KNeighbourDistances on it and copies the distances into new objects,
 * which it titles and logs. In a cluster run the searches share that adjacency and one distance
 * array, refilled for each start.
 */
#include "analysis/neighbourhoods.h"

#include "analysis/degrees.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/live_work.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/clock.h"

#include <cmath>
#include <optional>
#include <string>

namespace vanzo {

namespace {

DirectionModes Filter(const Session& s) {
    return DirectionFromNumber(s.DirectionMode);
}

std::string DirectionText(const Session& s) {
    // Goes through Filter, as the search does, so the direction named in a title is the one
    // searched; any mode but input and output reads "All".
    const DirectionModes d = Filter(s);
    return d == InputMode ? "Input" : d == OutputMode ? "Output" : "All";
}

// "3-Input " or "Complete-All ".
std::string Prefix(const Session& s, vint maxDistance) {
    return (maxDistance > 0 ? IntToString(maxDistance) : std::string("Complete")) + "-" +
           DirectionText(s) + " ";
}

std::string Title(std::int32_t number, const std::string& prefix, vint v, const net1& net) {
    return IntToString(number) + ". " + prefix + "neighbours of vertex " + IntToString(v) +
           " in N" + IntToString(net.oznaka_tabele) + SizeText(net.dimen);
}

// The append comes first because it leaves the new partition in s.CurrentPartition, which is then
// filled for vertices 1 to n. The caller sets the title through the returned reference, since it
// needs the new object's number.
clu1& NewDistancePartition(Session& s, const IntArray& dist, vint n) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    for (vint v = 1; v <= n; ++v)
        p.p[VertexSlot(v)] = dist[VertexSlot(v)];
    return p;
}

vec& NewDistanceVector(Session& s, const IntArray& dist, vint n) {
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& x = *s.CurrentVector;
    for (vint v = 1; v <= n; ++v)
        x.p[VertexSlot(v)] = static_cast<double>(dist[VertexSlot(v)]);
    return x;
}

// Supplies the closing bracket only; the callers write the opening one, so a limit of 3 with
// direction 0 gives "3,0]".
std::string Arguments(const Session& s, vint maxDistance) {
    return IntToString(maxDistance) + "," + IntToString(s.DirectionMode) + "]";
}

} // namespace

void KNeighbourDistances(const Adjacency& adj, vint n, vint start, vint maxDistance, IntArray& dist,
                         const std::function<void(std::int64_t)>& progress) {
    // Refilling every entry lets a caller reuse dist for the next start. MissingValue also serves
    // as the mark for a vertex not yet reached.
    dist.assign(VertexSlot(n) + 1, MissingValue);
    std::vector<vint> queue;
    queue.reserve(VertexSlot(n));
    dist[VertexSlot(start)] = 0;
    queue.push_back(start);
    // Goes by index because the loop body appends to the queue.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        if (progress && (head & 4095) == 4095)
            progress(static_cast<std::int64_t>(head));
        const vint v = queue[head];
        const vint next = dist[VertexSlot(v)] + 1;
        // Distances in the queue never decrease, so the first vertex at the limit ends the whole
        // search. With a limit of 2, a vertex at distance 2 gives next = 3, and all those behind
        // it are at 2 as well.
        if (maxDistance > 0 && next > maxDistance)
            break;
        for (const vint* w = adj.begin(v); w != adj.end(v); ++w) {
            // Marking a vertex as it is queued lets it in once only, so loops and multiple lines
            // change nothing and the reserved n places suffice.
            if (dist[VertexSlot(*w)] == MissingValue) {
                dist[VertexSlot(*w)] = next;
                queue.push_back(*w);
            }
        }
    }
}

bool KNeighbours(Session& s, vint vertex, vint maxDistance, bool asVectors) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    if (vertex > n) {
        ShowWarning(s, "Input Vertex Number or (part of) Vertex Label.");
        return false;
    }
    if (vertex <= 0 && (s.CurrentCluster == nullptr || s.CurrentCluster->dimen == 0)) {
        ShowWarning(s, "Network and nonempty Cluster needed.");
        return false;
    }
    // One full-size object per member of the cluster.
    if (vertex <= 0 &&
        !CheckMemoryFor(s, static_cast<std::int64_t>(s.CurrentCluster->dimen) * (n + 1),
                        asVectors ? sizeof(double) : sizeof(vint),
                        "Not enough memory for the k-neighbours of the cluster!"))
        return false;
    // Comes after the checks, so a refused call opens no command.
    BeginCommand(s, "k-Neighbours");
    const DirectionModes filter = Filter(s);
    Adjacency adj;
    const std::string prefix = Prefix(s, maxDistance);
    const std::string network = IntToString(net.oznaka_tabele);
    const std::string size = " (" + IntToString(n) + ")";
    IntArray dist;
    if (vertex > 0) {
        // Only local data is written in here; the partition is made after the call returns.
        RunBesideTheWindows(s, n, [&](const StepsDone& at) {
            adj = RingOrderAdjacency(net, filter);
            KNeighbourDistances(adj, n, vertex, maxDistance, dist, at);
        });
        clu1& p = NewDistancePartition(s, dist, n);
        p.vsebina = Title(p.oznaka_tabele, prefix, vertex, net);
        AppendLogLine(s, KNeighboursCode.Head(IntToString(p.oznaka_tabele)) + network + " [" +
                             IntToString(vertex) + "," + Arguments(s, maxDistance) + size);
        EndCommandWithTime(s);
        return true;
    }
    RunBesideTheWindows(s, n, [&](const StepsDone&) { adj = RingOrderAdjacency(net, filter); });
    const skupina& cluster = *s.CurrentCluster;
    std::optional<std::int32_t> last;
    vint visited = 0;
    bool stopped = false;
    // The members form a ring, entered at the node after cluster.k. The do loop needs at least one
    // member, which the check on dimen above ensures.
    const stacktype* first = cluster.k->nasl;
    const stacktype* node = first;
    do {
        const vint m = node->id;
        // Steps on before the range test, because continue jumps to the loop condition and would
        // otherwise stay on the same node for ever.
        node = node->nasl;
        ++visited;
        // Members outside the network are skipped but already counted in visited, so the
        // percentage still runs to 100.
        if (m < 1 || m > n)
            continue;
        // Each search goes on to its end: what the stop keeps is whole.
        WatchedCall([&] { KNeighbourDistances(adj, n, m, maxDistance, dist); },
                    [&] { PassMessages(s); });
        if (asVectors) {
            vec& x = NewDistanceVector(s, dist, n);
            x.vsebina = Title(x.oznaka_tabele, prefix, m, net);
            last = x.oznaka_tabele;
        } else {
            clu1& p = NewDistancePartition(s, dist, n);
            p.vsebina = Title(p.oznaka_tabele, prefix, m, net);
            last = p.oznaka_tabele;
        }
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        // Reports at most once in ten seconds, however short the searches are.
        if (now - s.LastProgressTime > 10000) {
            std::string elapsed = ElapsedSinceCommandStart(s);
            if (elapsed.size() > 50)
                elapsed.resize(50);
            // For example, 37 of 150 members give 24.67, reported as 25%.
            const double share =
                static_cast<double>(visited) / static_cast<double>(cluster.dimen) * 100;
            ReportLine(s, IntToString(static_cast<std::int64_t>(std::nearbyint(share))) +
                              "% finished. Time spent: " + elapsed);
            s.LastProgressTime = now;
        }
        // Read after the object is made, so a stop keeps the search just finished.
        stopped = s.StopRequested;
    } while (node != first && !stopped);
    if (!last) {
        // Every member lies outside the network: nothing to log.
        ReportLine(s, " No vertex of the cluster is in the network.");
        EndCommandWithTime(s);
        return false;
    }
    // A stop during the last member's search leaves node back at first: the work is complete and
    // not called interrupted.
    if (stopped && node != first)
        ReportLine(s, " Interrupted.");
    // One log line covers the whole cluster run and carries the number of the last object made.
    const CommandCode code = asVectors ? KNeighboursVectorsCode : KNeighboursFromClusterCode;
    AppendLogLine(s, code.Head(IntToString(*last)) + network + " " +
                         IntToString(cluster.oznaka_tabele) + " [" + Arguments(s, maxDistance) +
                         size);
    if (s.FrameOpen)
        EndCommandWithTime(s);
    return true;
}

// vertex and maxDistance are written only on success, so Cancel leaves the caller's values alone.
// The texts in values live outside the loop, so a repeated dialog starts from them.
bool AskKNeighboursVertex(Session& s, vint& vertex, vint& maxDistance) {
    const vint n = s.CurrentNetwork->dimen;
    std::vector<std::string> values{IntToString(vertex > n ? 1 : vertex), IntToString(maxDistance)};
    const std::string caption = DirectionWord(Filter(s)) + "k-Neighbours";
    for (;;) {
        if (!InputQueryDialog(s, caption, {"Selected Vertex", "Maximum Distance (0: No limit)"},
                              values))
            return false;
        std::string label;
        vint v = 0;
        int code = 1;
        const bool whole = FindVertexByLabel(s, values[0], label, v, code);
        if (code != 0 || v < 1 || v > n) {
            ShowWarning(s, "Input Vertex Number or (part of) Vertex Label.");
            continue;
        }
        // Puts the full label in place of the typed part, so that confirming it again can match it
        // whole.
        values[0] = label.empty() ? IntToString(v) : label;
        const std::optional<vint> distance = ParseWholeNumber<vint>(values[1]);
        if (!distance || *distance < 0) {
            ShowWarning(s, "Input Maximum Distance (0: No limit).");
            continue;
        }
        // A confirmed part of a label: the dialog shows the full label first.
        if (!whole)
            continue;
        vertex = v;
        maxDistance = *distance;
        return true;
    }
}

} // namespace vanzo
