#include "analysis/main_paths.h"

#include "analysis/acyclic.h"
#include "analysis/acyclic_order.h"
#include "analysis/adjacency.h"
#include "core/base/vertex_array.h"
#include "core/files/pending_lines.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_sorts.h"
#include "core/model/objects.h"
#include "core/model/selection.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "transform/network_command.h"
#include "transform/result_vertex_ids.h"
#include "transform/subnetworks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vanzo {

namespace {

std::string Tolerance3(double t) {
    return RealToString(t, 0, 3);
}

std::string LogTail(double t, bool mark) {
    return " " + RealToString(t, 0, 5) + IntToStringWidth(mark ? 1 : 0, 2);
}

void MarkAllRelations(net1& net) {
    ForEachLine(net, [](lines& line) { line.nnum = 1; });
}

// Marking: the selected arcs get relation 2.
void MarkSelectedRelations(const MainPathSelection& selection, bool mark) {
    if (mark)
        for (linesp line : selection.arcs)
            line->nnum = 2;
}

// The working state of the lines during a search: 1 (not selected, the
// state of a line not listed), 2 (selected going forward), 3 (selected
// going backward).
using LineStates = std::unordered_map<const lines*, std::int8_t>;

int StateOf(const LineStates& states, const lines* line) {
    const auto at = states.find(line);
    return at == states.end() ? 1 : at->second;
}

// The breadth-first part of the local searches: from the queued vertices
// along the arcs leaving (OutputMode) or entering (InputMode) them whose value is
// at least (1 - t) times the largest there; those arcs get state, and the
// vertices at their other ends are queued. visited: 0 unvisited, 1 queued,
// 2 done.
void GrowLocally(const net1& net, std::vector<vint>& queue, IntArray& visited,
                 DirectionModes direction, double t, std::int8_t state, LineStates& states) {
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const vint v = queue[head];
        visited[VertexSlot(v)] = 2;
        const linesp entry = net.vl[VertexSlot(v)];
        const LineFilter filter = RingFilter(net, direction);
        double h = -1.7e308;
        for (linesp line = FirstIncidentLine(entry, v, filter); line != nullptr;
             line = NextIncidentLine(entry, line, v, filter))
            h = std::max(h, line->val);
        for (linesp line = FirstIncidentLine(entry, v, filter); line != nullptr;
             line = NextIncidentLine(entry, line, v, filter)) {
            if (line->val < h * (1 - t))
                continue;
            states[line] = state;
            const vint w = OtherEnd(line, v);
            if (visited[VertexSlot(w)] == 0) {
                visited[VertexSlot(w)] = 1;
                queue.push_back(w);
            }
        }
    }
}

std::vector<linesp> SelectedInRingOrder(const net1& net, const LineStates& states) {
    std::vector<linesp> selected;
    ForEachLine(net, [&](const lines& line) {
        if (states.count(&line) != 0)
            selected.push_back(const_cast<linesp>(&line));
    });
    return selected;
}

// The ranks of a selection in the order of its ranges.
template <class F> void ForEachRank(const std::string& ranksText, F f) {
    Selection list;
    ParseSelection(ranksText, list);
    for (const TRange& r : list)
        for (vint rank = r.from; rank <= r.to; ++rank)
            f(rank, r);
}

} // namespace

std::vector<linesp> InRingOrder(const net1& net, const std::unordered_set<const lines*>& taken) {
    std::vector<linesp> selected;
    ForEachLine(net, [&](const lines& line) {
        if (taken.count(&line) != 0)
            selected.push_back(const_cast<linesp>(&line));
    });
    return selected;
}

std::vector<vint> ClusterMembers(const skupina& cluster) {
    std::vector<vint> members;
    if (cluster.k == nullptr)
        return members;
    const stacktype* node = cluster.k->nasl;
    for (;;) {
        members.push_back(node->id);
        if (node == cluster.k)
            break;
        node = node->nasl;
    }
    return members;
}

std::vector<linesp> KeyRouteOrder(Session& s, const net1& net) {
    std::vector<linesp> order;
    ForEachLine(net, [&](const lines& line) { order.push_back(const_cast<linesp>(&line)); });
    bool sorted = true;
    for (std::size_t i = 1; i < order.size() && sorted; ++i)
        sorted = order[i]->val <= order[i - 1]->val;
    if (!sorted) {
        ReportLine(s, " Sorting arcs of input network in descending order of arc values.");
        std::vector<linesp> array(order.size() + 1, nullptr);
        std::copy(order.begin(), order.end(), array.begin() + 1);
        HeapSortLines(array, static_cast<vint>(order.size()));
        std::copy(array.begin() + 1, array.end(), order.begin());
    }
    return order;
}

KeyRouteResult CheckKeyRouteRanks(const std::string& ranksText, vint m) {
    Selection list;
    ParseSelection(ranksText, list);
    for (const TRange& r : list) {
        if (r.from > m || r.to > m)
            return KeyRouteResult::TooLarge;
        if (r.from == 0 || r.to == 0)
            return KeyRouteResult::Invalid;
    }
    return KeyRouteResult::Done;
}

namespace {

// The common ending; copy(pending, map) gives the new network its lines.
template <class CopyLines>
void FinishMainPathWith(Session& s, net1& input, const IntArray& vertexMarks, bool mark,
                        const MainPathEnding& ending, const clu1* idsBefore, CopyLines copy) {
    const vint n = input.dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    std::vector<vint> sources(1, 0);
    for (vint v = 1; v <= n; ++v) {
        part.p[VertexSlot(v)] = vertexMarks[VertexSlot(v)] > 0 ? 1 : 0;
        if (part.p[VertexSlot(v)] == 1)
            sources.push_back(v);
    }
    // The subnetwork of the marked vertices with only the selected lines:
    // the lines are copied in ring order as the extraction copies them, so
    // the result is the one of extracting every line and deleting the others.
    const VertexMap map = MapSelectedValues(input, part.p, "[1-1]");
    net1* made = nullptr;
    ExtractByVertexMap(s, input, made, map, true, false);
    {
        PendingLines pending(s, *made);
        copy(pending, map);
        pending.Flush();
    }
    if (mark) {
        if (ending.emptyLineBeforeMarking)
            ReportLine(s, "");
        ReportLine(s, " Original network changed to multirelational network:");
        ReportLine(s, "   2: Arcs on " + ending.name + ", 1: Other arcs.");
        input.mulnet = "*1* Others *2* \"" + ending.name + "\"";
        made->mulnet = input.mulnet;
    }
    const std::string number = IntToString(made->oznaka_tabele);
    const std::string in = IntToString(input.oznaka_tabele);
    if (LargeEdition)
        LogSelectedVertexIds(s, idsBefore);
    AppendLogLine(s, ending.code.Head(number) + in + ending.arguments + SizeText(made->dimen));
    part.vsebina = IntToString(part.oznaka_tabele) + ending.partitionTitle + in + SizeText(n);
    made->vsebina = number + ending.networkTitle + in + SizeText(made->dimen);
    if (LargeEdition)
        MakeResultVertexIds(s, idsBefore, n, sources, *made);
    s.CurrentNetwork = made;
    EndCommandWithTime(s);
}

} // namespace

void FinishMainPath(Session& s, net1& input, const IntArray& vertexMarks,
                    const std::vector<linesp>& selected, bool mark, const MainPathEnding& ending,
                    const clu1* idsBefore) {
    FinishMainPathWith(s, input, vertexMarks, mark, ending, idsBefore,
                       [&](PendingLines& pending, const VertexMap& map) {
                           pending.AddCopies(input, selected, map.map.data(), 1);
                       });
}

namespace {

// What one pass over the lines tells the local main path: the largest value
// leaving each vertex and the number of lines entering it, and two facts
// that spare whole passes. When every arc runs from a smaller number to a
// larger one, or every one the other way, the network is acyclic without a
// search; when every working mark is 1 the ending copies the selected arcs
// from a list instead of looking for their marks among all lines. An edge
// or a loop clears both orders (it makes a cycle), and then the counts are
// not used.
struct LineSurvey {
    RealArray largest; // -1.7e308 where no line leaves
    IntArray entering;
    bool ascending = true;
    bool descending = true;
    bool marksAllOne = true;
    std::size_t lineCount = 0;
};

// The ends of an arc as a search reads it: the backward search reads every
// arc the other way.
vint TailOf(const net1& net, const lines* line, bool forward) {
    return forward ? ArcTail(net, line) : ArcHead(net, line);
}

vint HeadOf(const net1& net, const lines* line, bool forward) {
    return forward ? ArcHead(net, line) : ArcTail(net, line);
}

LineSurvey SurveyLines(const net1& net, bool forward) {
    LineSurvey r;
    r.largest.assign(VertexSlot(net.dimen) + 1, -1.7e308);
    r.entering.assign(VertexSlot(net.dimen) + 1, 0);
    double* largest = r.largest.data();
    vint* entering = r.entering.data();
    bool up = true;
    bool down = true;
    bool ones = true;
    std::size_t count = 0;
    ForEachLine(net, [&](const lines& line) {
        // Lines made one after the other lie one after the other: the
        // records some way ahead are mostly the next ones of the ring.
        __builtin_prefetch(reinterpret_cast<const char*>(&line) + 1024);
        ++count;
        ones = ones && line.k == 1;
        if (line.edge || line.i == line.j) {
            up = down = false;
            return;
        }
        up = up && RunsFromI(net, &line) == forward;
        down = down && RunsFromI(net, &line) != forward;
        const vint tail = TailOf(net, &line, forward);
        largest[tail] = std::max(largest[tail], line.val);
        ++entering[HeadOf(net, &line, forward)];
    });
    r.ascending = up;
    r.descending = down;
    r.marksAllOne = ones;
    r.lineCount = count;
    return r;
}

// The vertices reached from the sources along the passing arcs (1), the
// others 0, and the vertices on the arcs followed from them (marks 1);
// tails and heads are the passing arcs' ends. When every arc
// runs up the numbering (or every one down), the vertices are taken in
// that order, which reaches the same ones as a breadth-first walk while
// reading the heads table from one end to the other.
std::vector<std::uint8_t> ReachedFromSources(vint n, const vint* entering,
                                             const std::vector<vint>& tails,
                                             const std::vector<vint>& heads, bool ascending,
                                             bool descending, IntArray& marks) {
    const Adjacency byTail = AdjacencyOfArcs(n, tails, heads);
    std::vector<std::uint8_t> reached(VertexSlot(n) + 1, 0);
    auto reach = [&](vint v, auto onNew) {
        for (const vint* head = byTail.begin(v); head != byTail.end(v); ++head) {
            const vint w = *head;
            if (reached[VertexSlot(w)] == 0) {
                reached[VertexSlot(w)] = 1;
                onNew(w);
            }
        }
    };
    for (vint v = 1; v <= n; ++v)
        if (entering[v] == 0)
            reached[VertexSlot(v)] = 1;
    if (ascending || descending) {
        for (vint k = 1; k <= n; ++k) {
            const vint v = ascending ? k : n + 1 - k;
            if (reached[VertexSlot(v)] != 0)
                reach(v, [](vint) {});
        }
    } else {
        std::vector<vint> queue;
        for (vint v = 1; v <= n; ++v)
            if (entering[v] == 0)
                queue.push_back(v);
        for (std::size_t q = 0; q < queue.size(); ++q)
            reach(queue[q], [&](vint w) { queue.push_back(w); });
    }
    // The ends of the followed arcs: every vertex reached along an arc, and
    // each source that a passing arc leaves.
    marks.assign(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        marks[VertexSlot(v)] =
            reached[VertexSlot(v)] != 0 && (entering[v] != 0 || byTail.begin(v) != byTail.end(v))
                ? 1
                : 0;
    return reached;
}

// The arcs the local search follows, in ring order, and the vertices on
// them (marks 1). Sources (no entering lines) share one level: their
// threshold comes from the largest value leaving any of them; any other
// vertex's from the largest value leaving it. An arc is followed when its
// value reaches (1 - t) times that largest value and its tail is a source
// or the head of a followed arc. Which arcs those are does not depend on
// the order in which the vertices are taken, so the arcs that pass their
// threshold are found in one pass over the lines, and then the vertices
// reached along them from the sources.
std::vector<linesp> LocalMainPathArcs(const net1& net, bool forward, LineSurvey& survey, double t,
                                      IntArray& marks) {
    const vint n = net.dimen;
    const vint* entering = survey.entering.data();
    double* threshold = survey.largest.data();
    double sourceLargest = -1.7e308;
    for (vint v = 1; v <= n; ++v)
        if (entering[v] == 0)
            sourceLargest = std::max(sourceLargest, threshold[v]);
    for (vint v = 1; v <= n; ++v)
        threshold[v] = (entering[v] == 0 ? sourceLargest : threshold[v]) * (1 - t);
    // The passing arcs and their ends.
    std::vector<linesp> passing;
    std::vector<vint> tails;
    std::vector<vint> heads;
    passing.reserve(survey.lineCount);
    tails.reserve(survey.lineCount);
    heads.reserve(survey.lineCount);
    ForEachLine(net, [&](const lines& line) {
        __builtin_prefetch(reinterpret_cast<const char*>(&line) + 1024); // as in SurveyLines
        const vint tail = TailOf(net, &line, forward);
        if (!(line.val < threshold[tail])) {
            passing.push_back(const_cast<linesp>(&line));
            tails.push_back(tail);
            heads.push_back(HeadOf(net, &line, forward));
        }
    });
    const std::vector<std::uint8_t> reached =
        ReachedFromSources(n, entering, tails, heads, survey.ascending, survey.descending, marks);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < passing.size(); ++k)
        if (reached[VertexSlot(tails[k])] != 0)
            passing[kept++] = passing[k];
    passing.resize(kept);
    return passing;
}

} // namespace

LocalMainPath ComputeLocalMainPath(const net1& net, const LocalMainPathOptions& o) {
    LocalMainPath r;
    LineSurvey survey = SurveyLines(net, o.forward);
    r.marksAllOne = survey.marksAllOne;
    if (!survey.ascending && !survey.descending && !IsAcyclic(net))
        return r;
    r.acyclic = true;
    if (o.searching)
        o.searching();
    r.selection.arcs =
        LocalMainPathArcs(net, o.forward, survey, o.tolerance, r.selection.vertexMarks);
    return r;
}

bool FindLocalMainPath(Session& s, bool forward, double t, bool mark) {
    net1& net = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::string word = forward ? "Forward" : "Backward";
    LocalMainPathOptions o;
    o.forward = forward;
    o.tolerance = t;
    o.searching = [&] {
        if (mark)
            MarkAllRelations(net);
        BeginCommand(s, word + " Local Main Path");
    };
    const LocalMainPath path = ComputeLocalMainPath(net, o);
    if (!path.acyclic)
        return false;
    MarkSelectedRelations(path.selection, mark);
    // Between commands every line carries the working mark 1.
    if (!path.marksAllOne)
        ResetLineMarks(net);
    MainPathEnding e;
    e.name = word + " Local Main Path";
    e.code = forward ? LocalMainPathForwardCode : LocalMainPathBackwardCode;
    e.arguments = LogTail(t, mark);
    e.partitionTitle = ". Vertices on " + word + " Local Main Path [" + Tolerance3(t) + "] of N";
    e.networkTitle = ". " + word + " Local Main Path [" + Tolerance3(t) + "] of N";
    FinishMainPath(s, net, path.selection.vertexMarks, path.selection.arcs, mark, e, idsBefore);
    return true;
}

MainPathSelection ComputeKeyRouteLocalMainPath(const net1& net, const std::vector<linesp>& ranked,
                                               const std::string& ranksText, double t) {
    const vint n = net.dimen;
    LineStates states;
    IntArray forwardMarks(VertexSlot(n) + 1, 0);
    std::vector<vint> queue;
    ForEachRank(ranksText, [&](vint r, const TRange&) {
        const lines* line = ranked[VertexSlot(r - 1)];
        if (StateOf(states, line) != 1)
            return;
        states[line] = 2;
        const vint w = ArcHead(net, line);
        if (forwardMarks[VertexSlot(w)] == 0) {
            forwardMarks[VertexSlot(w)] = 1;
            queue.push_back(w);
        }
    });
    GrowLocally(net, queue, forwardMarks, OutputMode, t, 2, states);
    IntArray backwardMarks(VertexSlot(n) + 1, 0);
    queue.clear();
    ForEachRank(ranksText, [&](vint r, const TRange&) {
        const lines* line = ranked[VertexSlot(r - 1)];
        const int state = StateOf(states, line);
        if (state != 1 && state != 2)
            return;
        states[line] = 3;
        const vint u = ArcTail(net, line);
        if (backwardMarks[VertexSlot(u)] == 0) {
            backwardMarks[VertexSlot(u)] = 1;
            queue.push_back(u);
        }
    });
    GrowLocally(net, queue, backwardMarks, InputMode, t, 3, states);
    for (vint v = 1; v <= n; ++v)
        backwardMarks[VertexSlot(v)] =
            std::max(backwardMarks[VertexSlot(v)], forwardMarks[VertexSlot(v)]);
    return {std::move(backwardMarks), SelectedInRingOrder(net, states)};
}

KeyRouteResult FindKeyRouteLocalMainPath(Session& s, const std::string& ranksText, double t,
                                         bool mark) {
    net1& net = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    if (!IsAcyclic(net))
        return KeyRouteResult::NotAcyclic;
    vint m = 0;
    ForEachLine(net, [&](const lines&) { ++m; });
    const KeyRouteResult check = CheckKeyRouteRanks(ranksText, m);
    if (check != KeyRouteResult::Done)
        return check;
    if (mark)
        MarkAllRelations(net);
    BeginCommand(s, "Key-Route Local Main Path");
    const std::vector<linesp> ranked = KeyRouteOrder(s, net);
    const MainPathSelection path = ComputeKeyRouteLocalMainPath(net, ranked, ranksText, t);
    MarkSelectedRelations(path, mark);
    ResetLineMarks(net);
    MainPathEnding e;
    e.name = "Key-Route Local Main Path";
    e.code = LocalKeyRouteCode;
    e.arguments = " " + ranksText + LogTail(t, mark);
    e.partitionTitle =
        ". Vertices on Key-Route Local Main Path " + ranksText + " [" + Tolerance3(t) + "] of N";
    e.networkTitle = ". Key-Route Local Main Path " + ranksText + " [" + Tolerance3(t) + "] of N";
    FinishMainPath(s, net, path.vertexMarks, path.arcs, mark, e, idsBefore);
    return KeyRouteResult::Done;
}

MainPathSelection ComputeLocalMainPathThroughCluster(const net1& net,
                                                     const std::vector<vint>& members, double t) {
    const vint n = net.dimen;
    auto start = [&](IntArray& marks, std::vector<vint>& queue) {
        for (vint v : members)
            if (v >= 1 && v <= n && marks[VertexSlot(v)] == 0) {
                marks[VertexSlot(v)] = 1;
                queue.push_back(v);
            }
    };
    LineStates states;
    IntArray forwardMarks(VertexSlot(n) + 1, 0);
    std::vector<vint> queue;
    start(forwardMarks, queue);
    GrowLocally(net, queue, forwardMarks, OutputMode, t, 2, states);
    IntArray backwardMarks(VertexSlot(n) + 1, 0);
    queue.clear();
    start(backwardMarks, queue);
    GrowLocally(net, queue, backwardMarks, InputMode, t, 3, states);
    for (vint v = 1; v <= n; ++v)
        backwardMarks[VertexSlot(v)] =
            std::max(backwardMarks[VertexSlot(v)], forwardMarks[VertexSlot(v)]);
    return {std::move(backwardMarks), SelectedInRingOrder(net, states)};
}

bool FindLocalMainPathThroughCluster(Session& s, double t, bool mark) {
    net1& net = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    if (!IsAcyclic(net))
        return false;
    if (mark)
        MarkAllRelations(net);
    BeginCommand(s, "Local Main Path through Vertices in Cluster");
    const MainPathSelection path =
        ComputeLocalMainPathThroughCluster(net, ClusterMembers(*s.CurrentCluster), t);
    MarkSelectedRelations(path, mark);
    ResetLineMarks(net);
    const std::string cluster = IntToString(s.CurrentCluster->oznaka_tabele);
    MainPathEnding e;
    e.name = "Local Main Path through Vertices in Cluster";
    e.code = LocalPathClusterCode;
    e.arguments = " " + cluster + LogTail(t, mark);
    e.partitionTitle =
        ". Vertices on Local Main Path [" + Tolerance3(t) + "] through Cluster" + cluster + " in N";
    e.networkTitle =
        ". Local Main Path [" + Tolerance3(t) + "] through Cluster" + cluster + " in N";
    FinishMainPath(s, net, path.vertexMarks, path.arcs, mark, e, idsBefore);
    return true;
}

MainPathSelection ComputeKeyRouteGlobalMainPath(const net1& net, const std::vector<linesp>& ranked,
                                                const std::string& ranksText, double sum,
                                                const std::function<void(double)>& beforeRank) {
    const vint n = net.dimen;
    MainPathSelection r;
    r.vertexMarks.assign(VertexSlot(n) + 1, 0);
    // The lines in ring order and whether one is on a path found.
    std::vector<linesp> ring;
    ForEachLine(net, [&](const lines& line) { ring.push_back(const_cast<linesp>(&line)); });
    std::vector<std::uint8_t> onPath(ring.size(), 0);
    RealArray earliest;
    RealArray latest;
    IntArray work;
    ForEachRank(ranksText, [&](vint rank, const TRange& range) {
        if (beforeRank)
            beforeRank(static_cast<double>(rank - range.from + 1) /
                       static_cast<double>(range.to - range.from + 1) * 100);
        const lines* key = ranked[VertexSlot(rank - 1)];
        vint critical = 0;
        ComputeLongestPathDepths(net, earliest, latest, work, true, critical, {key, sum});
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const lines* line = ring[k];
            vint u = 0;
            vint w = 0;
            LineEnds(net, line, u, w);
            const double value = line == key ? sum : line->val;
            if (std::fabs(latest[VertexSlot(w)] - earliest[VertexSlot(u)] - value) < 1e-7) {
                onPath[k] = 1;
                r.vertexMarks[VertexSlot(u)] = 1;
                r.vertexMarks[VertexSlot(w)] = 1;
            }
        }
    });
    for (std::size_t k = 0; k < ring.size(); ++k)
        if (onPath[k] != 0)
            r.arcs.push_back(ring[k]);
    return r;
}

KeyRouteResult FindKeyRouteGlobalMainPath(Session& s, const std::string& ranksText, bool mark) {
    net1& net = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    vint m = 0;
    double sum = 0;
    ForEachLine(net, [&](const lines& line) {
        ++m;
        sum += line.val;
    });
    const KeyRouteResult check = CheckKeyRouteRanks(ranksText, m);
    if (check != KeyRouteResult::Done)
        return check;
    BeginCommand(s, "Key-Route Global Main Path");
    // Acyclicity is known before anything changes: raising one arc's value
    // cannot make a cycle, so every longest-path computation succeeds.
    if (!IsAcyclic(net)) {
        EndCommandWithTime(s);
        return KeyRouteResult::NotAcyclic;
    }
    if (mark)
        MarkAllRelations(net);
    const std::vector<linesp> ranked = KeyRouteOrder(s, net);
    const Clock& clock = RunClock(s);
    const std::int64_t begin = clock.MonotonicMilliseconds();
    std::int64_t last = begin;
    auto progressLine = [&](double percent) {
        std::string elapsed = ElapsedSinceCommandStart(s);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s, RealToString(percent, 10, 2) + "% finished. Time spent: " + elapsed);
    };
    const MainPathSelection path =
        ComputeKeyRouteGlobalMainPath(net, ranked, ranksText, sum, [&](double percent) {
            const std::int64_t now = clock.MonotonicMilliseconds();
            if (now - last > 10000) {
                last = now;
                progressLine(percent);
            }
        });
    if (clock.MonotonicMilliseconds() - begin > 10000)
        progressLine(100);
    MarkSelectedRelations(path, mark);
    ResetLineMarks(net);
    MainPathEnding e;
    e.name = "Key-Route Global Main Path";
    e.code = GlobalKeyRouteCode;
    e.arguments = " " + ranksText + IntToStringWidth(mark ? 1 : 0, 2);
    e.partitionTitle = ". Vertices on Key-Route Global Main Path " + ranksText + " of N";
    e.networkTitle = ". Key-Route Global Main Path " + ranksText + " of N";
    FinishMainPath(s, net, path.vertexMarks, path.arcs, mark, e, idsBefore);
    return KeyRouteResult::Done;
}

} // namespace vanzo
