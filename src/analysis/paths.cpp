/*
 * Searches outward from a vertex, always going on from the nearest one waiting, and builds a
 * network of the vertices and lines on the paths found. The single path is traced back through the
 * line by which each vertex was reached. All paths need two searches instead, one from each end,
 * whose distances are added to decide what lies on a short enough way. Both commands report the
 * distance as constant 1, can mark the vertices in a partition of the source, write a log line and
 * leave the new network current.
 */
#include "analysis/paths.h"

#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "transform/network_command.h"
#include "transform/subnetworks.h"

#include <string>

namespace vanzo {

namespace {

// A length of 1 for every line turns the distance into the number of lines on the path.
double Length(const lines* line, bool useValues) {
    return useValues ? line->val : 1.0;
}

// With equal lengths the vertices are reached in order of distance, so the first one waiting is
// also a nearest one and no scan is needed. Gives 0 when none is waiting, which ends the searches.
vint NextVertex(ReachedList& list, const std::vector<double>& dist, bool useValues) {
    return useValues ? PopNearestVertex(list, dist) : list.PopFirst();
}

// A new current partition of the source's size, all 0.
clu1& NewIdentification(Session& s, vint n) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    p.p.assign(VertexSlot(n) + 1, 0);
    return p;
}

// The new network of the mapped vertices, with the source's relation labels
// and (standard edition) its vertex records; no lines yet.
net1* NewResultNetwork(Session& s, const net1& src, const IntArray& position, vint size) {
    VertexMap m;
    // The map gives each source vertex its number in the new network, with 0 for a vertex left
    // out; size is the highest number given.
    m.map = position;
    m.kept = size;
    net1* made = nullptr;
    ExtractByVertexMap(s, src, made, m, true, false);
    return made;
}

void AddCopyOf(net1& net, const lines* line, vint from, vint to) {
    AddLine(net, from, to, line->k, line->nnum, line->val, line->edge, LineLabel(line));
}

// The distance search of the all-paths command: dist cleared to 0, where 0
// means unreached (but for the start). filter 1 follows leaving lines,
// 0 entering ones.
bool DistanceSearch(const net1& net, vint start, vint target, DirectionModes filter, bool useValues,
                    double maxLength, std::vector<double>& dist) {
    ReachedList list;
    vint x = start;
    for (;;) {
        const linesp entry = net.vl[VertexSlot(x)];
        for (linesp line = FirstIncidentLine(entry, x, RingFilter(net, filter)); line != nullptr;
             line = NextIncidentLine(entry, line, x, RingFilter(net, filter))) {
            const vint w = OtherEnd(line, x);
            const double d = dist[VertexSlot(x)] + Length(line, useValues);
            if (dist[VertexSlot(w)] > 0 && d < dist[VertexSlot(w)]) {
                // The list holds vertices only and distances are looked up when one is taken out,
                // so a shorter distance needs no second entry. This relies on values that are not
                // negative: a vertex already taken out is not visited again.
                dist[VertexSlot(w)] = d;
            } else if (dist[VertexSlot(w)] == 0 && w != start) {
                dist[VertexSlot(w)] = d;
                list.Append(w);
            }
        }
        x = NextVertex(list, dist, useValues);
        // Without a limit the search ends when the target is taken out, for its distance is then
        // final and those still waiting are no nearer. With a limit it must go on past the target,
        // since longer walks may use vertices farther away, until the nearest one waiting is
        // beyond the limit. The test for 0 comes first so that no distance is looked up for "no
        // vertex".
        if (maxLength > 0 ? (x == 0 || dist[VertexSlot(x)] > maxLength) : (x == target || x == 0))
            break;
    }
    return dist[VertexSlot(target)] != 0 &&
           !(maxLength > 0 && dist[VertexSlot(target)] > maxLength);
}

} // namespace

// Only head moves; the items before it stay in the vector and are passed over from then on.
vint ReachedList::PopFirst() {
    return Empty() ? 0 : items[head++];
}

vint PopNearestVertex(ReachedList& list, const std::vector<double>& dist) {
    if (list.Empty())
        return 0;
    std::size_t best = list.head;
    // The strict comparison lets the vertex that was added first win a tie.
    for (std::size_t k = list.head + 1; k < list.items.size(); ++k)
        if (dist[VertexSlot(list.items[k])] < dist[VertexSlot(list.items[best])])
            best = k;
    const vint v = list.items[best];
    // The erased item is never before head, so head stays right without a change.
    list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(best));
    return v;
}

bool FindShortestPath(Session& s, vint from, vint to, bool useValues, bool identify) {
    net1& src = *s.CurrentNetwork;
    const vint n = src.dimen;
    std::vector<linesp> pred(VertexSlot(n) + 1, nullptr);
    // Being reached is kept apart from the distance, so a vertex at distance 0 over a line of
    // value 0 still counts as reached.
    std::vector<bool> reached(VertexSlot(n) + 1, false);
    std::vector<double> dist(VertexSlot(n) + 1, 0.0);
    reached[VertexSlot(from)] = true;
    ReachedList list;
    vint x = from;
    while (x != to && x != 0) {
        const linesp entry = src.vl[VertexSlot(x)];
        for (linesp line = FirstIncidentLine(entry, x, RingFilter(src, OutputMode));
             line != nullptr;
             line = NextIncidentLine(entry, line, x, RingFilter(src, OutputMode))) {
            const vint w = OtherEnd(line, x);
            const double d = dist[VertexSlot(x)] + Length(line, useValues);
            if (reached[VertexSlot(w)]) {
                if (dist[VertexSlot(w)] > d) {
                    // The line is replaced together with the distance, so the path traced back
                    // later has exactly the length reported.
                    pred[VertexSlot(w)] = line;
                    dist[VertexSlot(w)] = d;
                }
            } else {
                reached[VertexSlot(w)] = true;
                pred[VertexSlot(w)] = line;
                dist[VertexSlot(w)] = d;
                list.Append(w);
            }
        }
        x = NextVertex(list, dist, useValues);
    }
    ResetReportedConstants(s, 1);
    const std::string u = IntToString(from);
    const std::string v = IntToString(to);
    // The search ran out of vertices before taking out the terminal one. No network or partition
    // has been made yet, so there is nothing to undo.
    if (x == 0) {
        ReportLine(s, "Cannot reach " + v + " from " + u);
        return false;
    }
    SetReportedConstant(s, 1, dist[VertexSlot(to)]);
    ReportLine(s, "  Distance is: " + RealToString(dist[VertexSlot(to)], 0, 4));
    // The path from the terminal vertex back to the initial one.
    std::vector<vint> path{to};
    // Each vertex leads back over the line that reached it. The initial vertex has no such line,
    // so the loop must stop there.
    for (vint y = to; y != from;) {
        y = OtherEnd(pred[VertexSlot(y)], y);
        path.push_back(y);
    }
    const vint count = static_cast<vint>(path.size());
    clu1* partition = identify ? &NewIdentification(s, n) : nullptr;
    IntArray position(VertexSlot(n) + 1, 0);
    for (vint k = 0; k < count; ++k) {
        // The path is stored backwards, so it is read from its end to number the vertices in
        // walking order. From 7 over 2 to 5 it holds 5, 2, 7, and the numbers become 7 -> 1, 2 ->
        // 2, 5 -> 3. The marks in the partition do not depend on the order.
        position[VertexSlot(path[VertexSlot(count - 1 - k)])] = k + 1;
        if (partition != nullptr)
            partition->p[VertexSlot(path[VertexSlot(k)])] = 1;
    }
    net1* made = NewResultNetwork(s, src, position, count);
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const vint later = path[k];
        const vint earlier = path[k + 1];
        // Each step copies just the line the search used, from the earlier vertex to the later
        // one, so parallel lines are left out.
        AddCopyOf(*made, pred[VertexSlot(later)], position[VertexSlot(earlier)],
                  position[VertexSlot(later)]);
    }
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    const std::string text =
        std::string(useValues ? "Shortest Path (lengths) in N" : "Shortest Path (lines) in N") +
        srcNumber + " from " + u + " to " + v;
    const std::string number = IntToString(made->oznaka_tabele);
    made->vsebina = number + ". " + text + " (" + IntToString(count) + ")";
    if (partition != nullptr)
        partition->vsebina =
            IntToString(partition->oznaka_tabele) + ". " + text + " (" + IntToString(n) + ")";
    const CommandCode& code = useValues ? (identify ? ShortestPathLCCode : ShortestPathLNCode)
                                        : (identify ? ShortestPath1CCode : ShortestPath1NCode);
    AppendLogLine(s, code.Head(number) + srcNumber + " [" + u + "," + v + "] (" +
                         IntToString(count) + ")");
    s.CurrentNetwork = made;
    return true;
}

bool FindAllShortestPaths(Session& s, vint from, vint to, bool useValues, bool identify,
                          double maxLength) {
    net1& src = *s.CurrentNetwork;
    const vint n = src.dimen;
    std::vector<double> df(VertexSlot(n) + 1, 0.0);
    std::vector<double> db(VertexSlot(n) + 1, 0.0);
    // Made before the searches, unlike in FindShortestPath, so the new partition stays, all 0,
    // even when the terminal vertex cannot be reached.
    clu1* partition = identify ? &NewIdentification(s, n) : nullptr;
    // The second search follows the lines backwards from the terminal vertex and runs only when
    // the first succeeded. Its own result is dropped because a way found forwards also exists
    // backwards; what counts are the distances it leaves in db.
    const bool reachable =
        DistanceSearch(src, from, to, OutputMode, useValues, maxLength, df) &&
        (DistanceSearch(src, to, from, InputMode, useValues, maxLength, db), true);
    const std::string u = IntToString(from);
    const std::string v = IntToString(to);
    const std::string steps =
        maxLength > 0 ? " in " + RealToString(maxLength, 0, 4) + " steps" : std::string();
    // The longest way accepted: the given maximum, or else the shortest distance itself, so that
    // only shortest paths pass.
    const double limit = maxLength > 0 ? maxLength : df[VertexSlot(to)];
    ResetReportedConstants(s, 1);
    if (!reachable) {
        ReportLine(s, "Cannot reach " + v + " from " + u + steps + ".");
        return false;
    }
    SetReportedConstant(s, 1, df[VertexSlot(to)]);
    ReportLine(s, "  Distance is: " + RealToString(df[VertexSlot(to)], 0, 4) + ".");
    // The two searches add the same lengths in different orders, so their sums can differ by
    // rounding. The slack keeps such a way from being lost, and it also tells a real distance from
    // the 0 of an unreached vertex.
    constexpr double Slack = 0.0001;
    IntArray position(VertexSlot(n) + 1, 0);
    vint c = 1;
    // A vertex belongs when the way to it and the way on from it fit the limit together. Both ends
    // fail here, having 0 in one of the arrays, and are numbered afterwards as first and last.
    // From 1 to 2 over either 3 or 4, with lines of length 1, the limit is 2 and both middle
    // vertices have 1 + 1; they get 2 and 3, vertex 1 gets 1 and vertex 2 gets 4.
    for (vint k = 1; k <= n; ++k)
        if (df[VertexSlot(k)] > Slack && db[VertexSlot(k)] > Slack &&
            limit + Slack > df[VertexSlot(k)] + db[VertexSlot(k)]) {
            position[VertexSlot(k)] = ++c;
            if (partition != nullptr)
                partition->p[VertexSlot(k)] = 1;
        }
    position[VertexSlot(from)] = 1;
    position[VertexSlot(to)] = c + 1;
    const vint size = c + 1;
    if (partition != nullptr) {
        partition->p[VertexSlot(from)] = 1;
        partition->p[VertexSlot(to)] = 1;
    }
    net1* made = NewResultNetwork(s, src, position, size);
    // Two kept vertices do not make the line between them part of a path, so each line is tested
    // with its own length. In the example above an arc from 3 to 4 would give 1 + 1 + 1 = 3, over
    // the limit of 2, and is left out. Parallel lines that fit are all copied.
    ForEachLine(src, [&](const lines& line) {
        if (position[VertexSlot(line.i)] == 0 || position[VertexSlot(line.j)] == 0)
            return;
        vint tail = 0;
        vint head = 0;
        LineEnds(src, &line, tail, head);
        const double w = Length(&line, useValues);
        // An arc is tried from tail to head only, while an edge can be walked either way and needs
        // to fit in just one of them.
        if (limit + Slack > df[VertexSlot(tail)] + w + db[VertexSlot(head)] ||
            (line.edge && limit + Slack > df[VertexSlot(head)] + w + db[VertexSlot(tail)]))
            AddCopyOf(*made, &line, position[VertexSlot(tail)], position[VertexSlot(head)]);
    });
    const int decimals = useValues ? 2 : 0;
    const std::string kind = useValues ? " (length" : " (lines";
    const std::string description =
        maxLength > 0 ? "Walks" + kind + " <=" + RealToString(limit, 0, decimals) + ")"
                      : "Paths" + kind + ")";
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    const std::string text =
        "All shortest " + description + " in N" + srcNumber + " from " + u + " to " + v;
    const std::string number = IntToString(made->oznaka_tabele);
    made->vsebina = number + ". " + text + " (" + IntToString(size) + ")";
    if (partition != nullptr)
        partition->vsebina =
            IntToString(partition->oznaka_tabele) + ". " + text + " (" + IntToString(n) + ")";
    const CommandCode& code = useValues
                                  ? (identify ? AllShortestPathsLCCode : AllShortestPathsLNCode)
                                  : (identify ? AllShortestPaths1CCode : AllShortestPaths1NCode);
    // The log keeps maxLength as it was given, 0 for shortest paths, and not the limit derived
    // from it, so a played line asks for the same kind of search.
    AppendLogLine(s, code.Head(number) + srcNumber + " [" + u + "," + v + "," +
                         RealToString(maxLength, 0, 4) + "] (" + IntToString(size) + ")");
    s.CurrentNetwork = made;
    return true;
}

} // namespace vanzo
