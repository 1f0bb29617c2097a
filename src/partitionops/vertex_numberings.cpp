/*
 * Computes colourings and vertex orders and stores them as new partition or permutation results.
 * The commands take their input from the session, return early when an object is absent, and title
 * and log what they make. Lines are walked through ForLinesAt in any direction, and arrays are
 * indexed by vertex number through VertexSlot. GreedyColoring serves both colouring commands: one
 * gives it a new partition, the other a copy of a partly coloured one. CoreNumbers supplies the
 * leading part of the key for the numbering by core and degree.
 */
#include "partitionops/vertex_numberings.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "partitionops/partition_result.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace vanzo {

namespace {

// Calls f(line) for every line at v (a loop once).
template <class F> void ForLinesAt(const net1& net, vint v, F f) {
    linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
         line = NextIncidentLine(entry, line, v, AnyDirection))
        f(line);
}

// Whether an arc runs from u to its other end.
bool RunsFrom(const net1& net, const lines* line, vint u) {
    // A loop's tail is its own vertex, so a loop also runs from u. An edge has no direction and
    // gives false.
    return !line->edge && ArcTail(net, line) == u;
}

std::string Net(const Session& s) {
    return IntToString(s.CurrentNetwork->oznaka_tabele);
}

} // namespace

// Changes colours in place, so each choice sees the colours given before it as well as those the
// caller supplied. The order therefore decides the result. A vertex that occurs twice in the order
// is coloured at its first visit and keeps that colour at the second.
vint GreedyColoring(const net1& net, const std::vector<vint>& order, std::vector<vint>& colours) {
    const vint n = net.dimen;
    // stamp[c] == v marks colour c as used around v: no clearing of n flags
    // per vertex.
    std::vector<vint> stamp(VertexSlot(n) + 1, 0);
    vint highest = 1;
    for (vint i = 1; i <= n; ++i) {
        const vint v = order[VertexSlot(i)];
        // Entries that name no vertex of this network are passed over.
        if (v < 1 || v > n)
            continue;
        if (colours[VertexSlot(v)] == 0) {
            ForLinesAt(net, v, [&](const lines* line) {
                // An uncoloured neighbour has 0 and blocks nothing. That covers a loop too, since
                // v itself is still 0 here.
                const vint c = colours[VertexSlot(OtherEnd(line, v))];
                if (c >= 1 && c <= n)
                    stamp[VertexSlot(c)] = v;
            });
            // Neighbours with colours 1, 2 and 4 give k = 3. A vertex has at most n - 1 other
            // neighbours, so one of the colours 1 to n is free, and stopping at n cannot give a
            // used one.
            vint k = 1;
            while (k < n && stamp[VertexSlot(k)] == v)
                ++k;
            colours[VertexSlot(v)] = k;
        }
        // Colours that were there before count too, not just those given here.
        highest = std::max(highest, colours[VertexSlot(v)]);
    }
    return highest;
}

// Degrees are lowered while vertices are peeled from the smallest degree up; what is left in
// degree at the end is the core number. The array vertices holds the peeling order, position is
// its inverse, and bin[d] is where the vertices of degree d start. All three must change together.
std::vector<vint> CoreNumbers(const net1& net) {
    const vint n = net.dimen;
    std::vector<vint> degree(VertexSlot(n) + 1, 0);
    vint top = 0;
    for (vint v = 1; v <= n; ++v) {
        ForLinesAt(net, v, [&](const lines*) { ++degree[VertexSlot(v)]; });
        top = std::max(top, degree[VertexSlot(v)]);
    }
    // Batagelj and Zaversnik: vertices in bins by degree, peeled in order.
    std::vector<vint> bin(VertexSlot(top) + 2, 0);
    for (vint v = 1; v <= n; ++v)
        ++bin[VertexSlot(degree[VertexSlot(v)])];
    // Counts become start positions. Degrees 1, 2, 1 give the counts 0, 2, 1 and then the starts
    // 1, 1, 3.
    vint start = 1;
    for (vint d = 0; d <= top; ++d) {
        const vint count = bin[VertexSlot(d)];
        bin[VertexSlot(d)] = start;
        start += count;
    }
    std::vector<vint> position(VertexSlot(n) + 1, 0);
    std::vector<vint> vertices(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        // Placing a vertex moves its bin's start forward, so afterwards each bin holds the start
        // of the next one. In the example the starts become 1, 3, 4.
        position[VertexSlot(v)] = bin[VertexSlot(degree[VertexSlot(v)])]++;
        vertices[VertexSlot(position[VertexSlot(v)])] = v;
    }
    // Shifting the bins by one restores the starts: 1, 3, 4 becomes 1, 1, 3. It must run
    // downwards, or one value would be copied through all bins.
    for (vint d = top; d >= 1; --d)
        bin[VertexSlot(d)] = bin[VertexSlot(d - 1)];
    bin[0] = 1;
    for (vint i = 1; i <= n; ++i) {
        const vint v = vertices[VertexSlot(i)];
        ForLinesAt(net, v, [&](const lines* line) {
            const vint u = OtherEnd(line, v);
            // Only a greater degree is lowered, so no vertex falls below the level being peeled.
            // Vertices already peeled, and v itself at a loop, are left alone.
            if (degree[VertexSlot(u)] > degree[VertexSlot(v)]) {
                const vint du = degree[VertexSlot(u)];
                const vint pu = position[VertexSlot(u)];
                const vint pw = bin[VertexSlot(du)];
                const vint w = vertices[VertexSlot(pw)];
                // u changes places with w, the first vertex of its bin. Moving the bin's start
                // past u then puts u at the end of the bin below, which fits its lowered degree
                // without a new sort.
                if (u != w) {
                    position[VertexSlot(u)] = pw;
                    vertices[VertexSlot(pu)] = w;
                    position[VertexSlot(w)] = pu;
                    vertices[VertexSlot(pw)] = u;
                }
                ++bin[VertexSlot(du)];
                --degree[VertexSlot(u)];
            }
        });
    }
    return degree;
}

void ColorVertices(Session& s) {
    const net1* net = s.CurrentNetwork;
    const clu1* perm = s.CurrentPermutation;
    if (net == nullptr || perm == nullptr)
        return;
    BeginCommand(s, "Coloring network");
    clu1& r = NewPartitionResult(s, net->dimen);
    // GreedyColoring fills only vertices whose colour is 0, so the new partition has to start with
    // zeros.
    const vint c = GreedyColoring(*net, perm->p, r.p);
    r.vsebina = IntToString(r.oznaka_tabele) + ". Coloring of N" + Net(s) + " according to " +
                Named('P', *perm) + " (" + IntToString(r.dimen) + ", col.=" + IntToString(c) + ")";
    LogResult(s, 'C', r.oznaka_tabele,
              std::string(ColorNCode.word) + " " + Net(s) + " " + IntToString(perm->oznaka_tabele),
              r.dimen);
    EndCommandWithTime(s);
}

// The old partition is checked before a result is made: two joined vertices of one colour end the
// command, and so does a partition with nothing left to colour. Otherwise a copy is completed, so
// the old partition stays as it was.
bool CompleteColoring(Session& s) {
    const net1* net = s.CurrentNetwork;
    const clu1* perm = s.CurrentPermutation;
    const clu1* old = s.CurrentPartition;
    if (net == nullptr || perm == nullptr || old == nullptr)
        return false;
    BeginCommand(s, "Completing coloring using existing Partition");
    const vint n = std::min(net->dimen, old->dimen);
    bool left = false;
    for (vint v = 1; v <= n; ++v) {
        const vint c = At(*old, v);
        if (c < 1) {
            left = true;
            continue;
        }
        vint clash = 0;
        ForLinesAt(*net, v, [&](const lines* line) {
            const vint w = OtherEnd(line, v);
            // Only the first clash at v is kept for the message.
            if (clash == 0 && w <= old->dimen && At(*old, w) == c)
                clash = w;
        });
        if (clash != 0) {
            DialogsOf(s).ShowMessage("Partition does not represent coloring - vertices " +
                                     IntToString(v) + " and " + IntToString(clash) +
                                     " have the same color!");
            EndCommand(s);
            return false;
        }
    }
    if (!left) {
        DialogsOf(s).ShowMessage("Coloring is OK!");
        EndCommand(s);
        return false;
    }
    clu1& r = NewPartitionResult(s, old->dimen);
    r.p = old->p;
    const vint c = GreedyColoring(*net, perm->p, r.p);
    r.vsebina = IntToString(r.oznaka_tabele) + ". Completed coloring " + Named('C', *old) +
                " of N" + Net(s) + " according to " + Named('P', *perm) + " (" +
                IntToString(r.dimen) + ", col.=" + IntToString(c) + ")";
    LogResult(s, 'C', r.oznaka_tabele,
              std::string(ColorECode.word) + " " + Net(s) + " " + IntToString(perm->oznaka_tabele) +
                  " " + IntToString(old->oznaka_tabele),
              r.dimen);
    EndCommandWithTime(s);
    return true;
}

// Orders by core number first and, within one core, by the number of lines to vertices of the same
// or a higher core.
void NumberByCoreDegree(Session& s) {
    const net1* net = s.CurrentNetwork;
    if (net == nullptr)
        return;
    BeginCommand(s, "Computing Permutation: Core+Degree");
    const vint n = net->dimen;
    clu1& r = NewPermutationResult(s, n);
    const std::vector<vint> core = CoreNumbers(*net);
    std::vector<vint> ends(VertexSlot(n) + 1, 0);
    vint a = 0;
    for (vint v = 1; v <= n; ++v) {
        ForLinesAt(*net, v, [&](const lines* line) {
            if (core[VertexSlot(OtherEnd(line, v))] >= core[VertexSlot(v)])
                ++ends[VertexSlot(v)];
        });
        a = std::max(a, ends[VertexSlot(v)]);
    }
    // The factor a + 1 is greater than any value of ends, so ends can only decide between equal
    // cores. With a = 4, core 3 with 0 lines gives 15 and still beats core 2 with 4 lines, which
    // gives 14.
    std::vector<double> keys(VertexSlot(n) + 1, 0.0);
    for (vint v = 1; v <= n; ++v)
        keys[VertexSlot(v)] =
            static_cast<double>(a + 1) * static_cast<double>(core[VertexSlot(v)]) +
            static_cast<double>(ends[VertexSlot(v)]);
    HeapSortDescending(keys, r.p, n);
    r.vsebina = IntToString(r.oznaka_tabele) + ".  Core + Degree Numbering of N" + Net(s) + " (" +
                IntToString(n) + ")";
    LogResult(s, 'P', r.oznaka_tabele, std::string(NumbCDCode.word) + " " + Net(s), n);
    EndCommandWithTime(s);
}

// Places vertices from the front in rounds. A round takes all vertices without incoming arcs from
// unplaced ones or, if there are none, the one with the largest ratio of outgoing to incoming
// arcs. The counts of the remaining vertices are then lowered. Each round places at least one
// vertex, so the loop ends.
bool OrderByBeckerHeuristic(Session& s) {
    const net1* net = s.CurrentNetwork;
    if (net == nullptr)
        return false;
    const vint n = net->dimen;
    for (vint v = 1; v <= n; ++v) {
        bool edge = false;
        ForLinesAt(*net, v, [&](const lines* line) { edge = edge || line->edge; });
        if (edge) {
            ShowWarning(s, "Network must be directed.");
            return false;
        }
    }
    BeginCommand(s, "Becker's heuristic for the linear ordering problem");
    clu1& r = NewPermutationResult(s, n);
    std::vector<vint> in(VertexSlot(n) + 1, 0);
    std::vector<vint> out(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        ForLinesAt(*net, v, [&](const lines* line) {
            if (RunsFrom(*net, line, v))
                ++out[VertexSlot(v)];
            // A loop counts as both incoming and outgoing. It is not taken off before its vertex
            // is placed, so such a vertex is chosen by ratio and not as a source.
            if (line->i == line->j || !RunsFrom(*net, line, v))
                ++in[VertexSlot(v)];
        });
    std::vector<char> placed(VertexSlot(n) + 1, 0);
    // The vertices not placed yet, in ascending order, as a linked list.
    std::vector<vint> next(VertexSlot(n) + 1, 0);
    // Slot 0 is the head of the list and 0 also ends it: for n = 3 the links run 0, 1, 2, 3, 0.
    for (vint v = 0; v < n; ++v)
        next[VertexSlot(v)] = v + 1;
    next[VertexSlot(n)] = 0;
    std::vector<vint> candidates;
    vint position = 1;
    std::int64_t rounds = 0;
    const Clock& clock = RunClock(s);
    std::int64_t lastReport = clock.MonotonicMilliseconds();
    auto percent = [&] {
        return RealToString(static_cast<double>(position - 1) / static_cast<double>(n) * 100, 7, 2);
    };
    while (next[0] != 0) {
        ++rounds;
        constexpr double Large = 999999999999999.9;
        // The start lies below every ratio, so a vertex with no outgoing arcs, ratio 0, can still
        // be chosen.
        double best = -Large;
        candidates.clear();
        vint bestPrevious = -1;
        for (vint previous = 0, v = next[0]; v != 0;) {
            const vint following = next[VertexSlot(v)];
            if (in[VertexSlot(v)] == 0) {
                // A source beats every ratio: a ratio candidate met earlier goes.
                if (best < Large) {
                    candidates.clear();
                    bestPrevious = -1;
                }
                // A source is unlinked at once and previous stays where it is, still the last
                // vertex kept in the list.
                next[VertexSlot(previous)] = following;
                candidates.push_back(v);
                best = Large;
                v = following;
                continue;
            }
            const double ratio =
                static_cast<double>(out[VertexSlot(v)]) / static_cast<double>(in[VertexSlot(v)]);
            // With a strict comparison the lowest vertex number wins a tie. Once a source has set
            // best to Large, no ratio can pass this test.
            if (ratio > best) {
                best = ratio;
                candidates.assign(1, v);
                bestPrevious = previous;
            }
            previous = v;
            v = following;
        }
        // A ratio candidate is unlinked only after the scan, when it is known to have won. A
        // previous of 0 is the list's head and valid; -1 means that sources were taken.
        if (bestPrevious >= 0)
            next[VertexSlot(bestPrevious)] = next[VertexSlot(candidates[0])];
        for (vint c : candidates) {
            r.p[VertexSlot(position++)] = c;
            placed[VertexSlot(c)] = 1;
            ForLinesAt(*net, c, [&](const lines* line) {
                const vint w = OtherEnd(line, c);
                if (placed[VertexSlot(w)] != 0)
                    return;
                // An arc from c no longer enters w from an unplaced vertex, and an arc to c no
                // longer leaves w for one.
                if (RunsFrom(*net, line, c))
                    --in[VertexSlot(w)];
                else
                    --out[VertexSlot(w)];
            });
        }
        // The time is looked at once a round, so progress lines are at least ten seconds apart.
        const std::int64_t now = clock.MonotonicMilliseconds();
        if (now - lastReport >= 10000) {
            lastReport = now;
            ReportLine(s, percent() + "% finished. Time spent: " + ElapsedSinceCommandStart(s));
        }
    }
    ReportLine(s, RealToString(100, 7, 2) + "% finished.");
    ReportLine(s, " " + IntToString(rounds) + " iterations needed.");
    EndCommandWithTime(s);
    r.vsebina = IntToString(r.oznaka_tabele) + ". Becker's Numbering of N" + Net(s) + " (" +
                IntToString(n) + ")";
    LogResult(s, 'P', r.oznaka_tabele, std::string(BeckerCode.word) + " " + Net(s), n);
    return true;
}

} // namespace vanzo
