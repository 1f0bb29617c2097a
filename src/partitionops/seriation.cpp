/*
 * Reorders the vertices of a network from a starting permutation in two ways. Seriation sorts them
 * repeatedly by averaged keys taken from the present order, until a round changes nothing or the
 * limit is reached. Clumping builds a list, putting each vertex into the gap whose neighbours are
 * most similar to it. The Compute functions return no value when they refuse the input or are
 * stopped. The session functions wrap them: BeginCommand, the computation with progress, then
 * Made, which stores and logs the permutation or just ends the command.
 */
#include "partitionops/seriation.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/time_text.h"
#include "partitionops/partition_result.h"
#include "platform/clock.h"
#include "transform/network_command.h"

#include <cmath>

namespace vanzo {

namespace {

// An empty goOn means that nothing stops the work; otherwise it gets the count, and its false
// answer stops.
bool Stopped(const SeriationOptions& options, std::int64_t count) {
    return options.goOn && !options.goOn(count);
}

// The order of keys 1..count by descending key (the program's heap sort).
void DescendingOrder(std::vector<double> keys, std::vector<vint>& order, vint count) {
    // The keys come by value, so the caller's stay as they were whatever the sort does. Keys 2, 9,
    // 5 give the order 2, 3, 1.
    std::vector<vint> index(VertexSlot(count) + 1, 0);
    HeapSortDescending(keys, index, count);
    for (vint k = 1; k <= count; ++k)
        order[VertexSlot(k)] = index[VertexSlot(k)];
}

// The growing order of clumping: a singly linked list by vertex number.
class Clump {
public:
    explicit Clump(vint n) : next_(VertexSlot(n) + 1, 0) {}
    // sim(u) for the vertices in the list; the new vertex goes into the first
    // gap of highest score.
    template <class Sim> void Insert(vint v, Sim sim) {
        if (head_ == 0) {
            head_ = v;
            return;
        }
        double best = -999999999999999.9;
        vint after = -1; // 0: at the front
        vint before = 0;
        // Scores the gap in front of u by the similarities to both its neighbours; the front gap
        // has only u. With similarities 1, 3, 2 along the list the gaps score 1, 4, 5 and, tested
        // after the loop, 2 for the end, so v goes between the second and third.
        for (vint u = head_;; u = next_[VertexSlot(u)]) {
            const double score = (before != 0 ? sim(before) : 0) + sim(u);
            if (score > best) {
                best = score;
                after = before;
            }
            before = u;
            if (next_[VertexSlot(u)] == 0)
                break;
        }
        if (sim(before) > best)
            after = before;
        if (after == 0) {
            next_[VertexSlot(v)] = head_;
            head_ = v;
        } else {
            // v takes over the successor first, or the rest of the list would be lost. Behind the
            // last vertex that successor is 0, the end mark.
            next_[VertexSlot(v)] = next_[VertexSlot(after)];
            next_[VertexSlot(after)] = v;
        }
    }
    void Append(vint v) {
        if (head_ == 0) {
            head_ = v;
        } else {
            // Walking the whole list is cheap here, as only the first two vertices of a list are
            // appended.
            vint u = head_;
            while (next_[VertexSlot(u)] != 0)
                u = next_[VertexSlot(u)];
            next_[VertexSlot(u)] = v;
        }
    }
    void CopyTo(std::vector<vint>& order, vint from) const {
        for (vint u = head_; u != 0; u = next_[VertexSlot(u)])
            order[VertexSlot(from++)] = u;
    }

private:
    std::vector<vint> next_;
    vint head_ = 0;
};

// Similarities of v with every vertex: sums of products of the values of
// v's lines to w and of the first line from u to w (arcs and edges apart),
// collected by walking the rings of the w's. touched lists the u's met.
class Similarities {
public:
    explicit Similarities(vint n) : sim_(VertexSlot(n) + 1, 0.0), stamp_(VertexSlot(n) + 1, 0) {}
    double operator()(vint u) const { return sim_[VertexSlot(u)]; }
    void Clear() {
        // Resets only the entries met since the last Clear, so the cost follows the lines walked,
        // not the number of vertices. The stamps can stay, because scan_ keeps growing and an old
        // stamp does not match a new scan.
        for (vint u : touched_)
            sim_[VertexSlot(u)] = 0;
        touched_.clear();
    }
    // Adds x times the value of the first line at w with the given kind whose
    // other end u passes filter at u.
    void AddThrough(const net1& net, vint w, double x, DirectionModes filterAtU, bool edgesOnly,
                    bool edge) {
        // A new number for each call marks the u's already counted at this w, so a second parallel
        // line from the same u is skipped.
        ++scan_;
        const linesp entry = net.vl[VertexSlot(w)];
        for (linesp line = FirstIncidentLine(entry, w, AnyDirection); line != nullptr;
             line = NextIncidentLine(entry, line, w, AnyDirection)) {
            // With edgesOnly the edge argument has no effect; otherwise arcs pair only with arcs
            // and edges only with edges.
            if (edgesOnly ? !line->edge : line->edge != edge)
                continue;
            const vint u = OtherEnd(line, w);
            // The direction is judged from u, although the ring is walked from w. The vertex being
            // placed can be met here too, but its own sum is not read, since it is not in the list
            // yet.
            if (!PassesFilter(line, u, RingFilter(net, filterAtU)) ||
                stamp_[VertexSlot(u)] == scan_)
                continue;
            stamp_[VertexSlot(u)] = scan_;
            if (sim_[VertexSlot(u)] == 0)
                touched_.push_back(u);
            sim_[VertexSlot(u)] += x * line->val;
        }
    }

private:
    std::vector<double> sim_;
    std::vector<std::int64_t> stamp_;
    std::vector<vint> touched_;
    std::int64_t scan_ = 0;
};

} // namespace

std::optional<SeriationResult> ComputeOneModeSeriation(const net1& net,
                                                       const std::vector<vint>& start,
                                                       const SeriationOptions& options) {
    const vint n = net.dimen;
    SeriationResult r;
    // Copies slots 0 to n, so start must hold at least n + 1 values.
    r.order.assign(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    std::vector<double> outSum(VertexSlot(n) + 1), inSum(VertexSlot(n) + 1),
        outKey(VertexSlot(n) + 1), inKey(VertexSlot(n) + 1);
    std::vector<double> key(VertexSlot(n) + 1);
    std::vector<vint> previous;
    for (;;) {
        ++r.rounds;
        std::fill(outSum.begin(), outSum.end(), 0.0);
        std::fill(inSum.begin(), inSum.end(), 0.0);
        std::fill(outKey.begin(), outKey.end(), 0.0);
        std::fill(inKey.begin(), inKey.end(), 0.0);
        // A reference, not a copy: the keys must be complete before DescendingOrder overwrites
        // r.order.
        const std::vector<vint>& q = r.order;
        ForEachLine(net, [&](const lines& line) {
            const vint f = ArcTail(net, &line); // an edge reads from its lower end
            const vint t = ArcHead(net, &line);
            const double x = line.val;
            outSum[VertexSlot(f)] += x;
            inSum[VertexSlot(t)] += x;
            outKey[VertexSlot(f)] += static_cast<double>(q[VertexSlot(t)]) * x;
            inKey[VertexSlot(t)] += static_cast<double>(q[VertexSlot(f)]) * x;
            if (line.edge) {
                outSum[VertexSlot(t)] += x;
                inSum[VertexSlot(f)] += x;
                outKey[VertexSlot(t)] += static_cast<double>(q[VertexSlot(f)]) * x;
                inKey[VertexSlot(f)] += static_cast<double>(q[VertexSlot(t)]) * x;
            }
        });
        // The key is the weighted mean over outgoing lines plus the one over incoming lines.
        // Outgoing lines of values 1 and 2 to slots holding 4 and 10 give (4 + 20) / 3 = 8. A sum
        // of 0, from no lines or from values that cancel, adds 0 instead of being divided by.
        for (vint v = 1; v <= n; ++v)
            key[VertexSlot(v)] =
                (outSum[VertexSlot(v)] != 0 ? outKey[VertexSlot(v)] / outSum[VertexSlot(v)] : 0) +
                (inSum[VertexSlot(v)] != 0 ? inKey[VertexSlot(v)] / inSum[VertexSlot(v)] : 0);
        previous = r.order;
        DescendingOrder(key, r.order, n);
        // Tested before the stop, so a finished order is returned even when a stop has been asked
        // for.
        if (!IntArraysDiffer(r.order, previous, n) || r.rounds == options.limit)
            return r;
        if (Stopped(options, r.rounds))
            return std::nullopt;
    }
}

std::optional<SeriationResult> ComputeTwoModeSeriation(const net1& net,
                                                       const std::vector<vint>& start,
                                                       const SeriationOptions& options) {
    if (!IsTwoModeConsistent(net) || net.dimen2 < 1)
        return std::nullopt;
    const vint nr = net.dimen2;
    const vint nc = net.dimen - nr;
    std::vector<vint> rows(VertexSlot(nr) + 1, 0);
    std::vector<vint> cc(VertexSlot(nc) + 1, 0);
    for (vint r = 1; r <= nr; ++r)
        rows[VertexSlot(r)] = start[VertexSlot(r)];
    // Columns are numbered from 1 while working: with 3 rows, a start value of 7 in slot 5 becomes
    // 4 in slot 2. The shift is undone at the end.
    for (vint c = 1; c <= nc; ++c)
        cc[VertexSlot(c)] = start[VertexSlot(nr + c)] - nr;
    // The sums depend only on the line values, so one pass before the loop serves every round.
    std::vector<double> rowSum(VertexSlot(nr) + 1, 0.0), colSum(VertexSlot(nc) + 1, 0.0);
    // Finds the row and the column of a line whichever way it is stored: with nr = 3, ends 5 and 2
    // give row 2 and column 2. Each line must join a row with a column.
    auto ends = [nr](const lines& line, vint& r, vint& c) {
        r = line.i <= nr ? line.i : line.j;
        c = (line.i <= nr ? line.j : line.i) - nr;
    };
    ForEachLine(net, [&](const lines& line) {
        vint r = 0, c = 0;
        ends(line, r, c);
        rowSum[VertexSlot(r)] += line.val;
        colSum[VertexSlot(c)] += line.val;
    });
    SeriationResult result;
    std::vector<double> rowKey(VertexSlot(nr) + 1), colKey(VertexSlot(nc) + 1);
    for (;;) {
        ++result.rounds;
        std::fill(rowKey.begin(), rowKey.end(), 0.0);
        ForEachLine(net, [&](const lines& line) {
            vint r = 0, c = 0;
            ends(line, r, c);
            rowKey[VertexSlot(r)] += static_cast<double>(cc[VertexSlot(c)]) * line.val;
        });
        for (vint r = 1; r <= nr; ++r)
            rowKey[VertexSlot(r)] =
                rowSum[VertexSlot(r)] != 0 ? rowKey[VertexSlot(r)] / rowSum[VertexSlot(r)] : 0;
        const std::vector<vint> previousRows = rows;
        DescendingOrder(rowKey, rows, nr);
        std::fill(colKey.begin(), colKey.end(), 0.0);
        ForEachLine(net, [&](const lines& line) {
            vint r = 0, c = 0;
            ends(line, r, c);
            // Uses the rows as just sorted in this round, not previousRows, so swapping the two
            // halves could change the result.
            colKey[VertexSlot(c)] += static_cast<double>(rows[VertexSlot(r)]) * line.val;
        });
        for (vint c = 1; c <= nc; ++c)
            colKey[VertexSlot(c)] =
                colSum[VertexSlot(c)] != 0 ? colKey[VertexSlot(c)] / colSum[VertexSlot(c)] : 0;
        const std::vector<vint> previousColumns = cc;
        DescendingOrder(colKey, cc, nc);
        const bool columnsChanged = IntArraysDiffer(cc, previousColumns, nc);
        // Rows and columns must both be unchanged, since a change in either can alter the other's
        // next keys.
        if (result.rounds == options.limit ||
            (!columnsChanged && !IntArraysDiffer(rows, previousRows, nr)))
            break;
        if (Stopped(options, result.rounds))
            return std::nullopt;
    }
    result.order.assign(VertexSlot(net.dimen) + 1, 0);
    for (vint r = 1; r <= nr; ++r)
        result.order[VertexSlot(r)] = rows[VertexSlot(r)];
    for (vint c = 1; c <= nc; ++c)
        result.order[VertexSlot(nr + c)] = cc[VertexSlot(c)] + nr;
    return result;
}

std::optional<SeriationResult> ComputeOneModeClumping(const net1& net,
                                                      const std::vector<vint>& start,
                                                      const SeriationOptions& options) {
    const vint n = net.dimen;
    Clump clump(n);
    Similarities sim(n);
    // The first two vertices go in unscored; each later one is placed by its similarities to those
    // already listed, so the order of start shapes the result.
    for (vint i = 1; i <= std::min<vint>(n, 2); ++i)
        clump.Append(start[VertexSlot(i)]);
    for (vint i = 3; i <= n; ++i) {
        // The list has one link per vertex, so start must hold each number 1..n just once.
        const vint v = start[VertexSlot(i)];
        sim.Clear();
        const linesp entry = net.vl[VertexSlot(v)];
        // Lines leaving v to w times the first line from u to w; lines
        // entering v from w times the first line from w to u.
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, OutputMode));
             line != nullptr; line = NextIncidentLine(entry, line, v, RingFilter(net, OutputMode)))
            sim.AddThrough(net, OtherEnd(line, v), line->val, OutputMode, false, line->edge);
        // Adds to the same sums as the outgoing walk: arcs from w to v of value 2 and from w to u
        // of value 3 raise the similarity of u by 6.
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, InputMode)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(net, InputMode)))
            sim.AddThrough(net, OtherEnd(line, v), line->val, InputMode, false, line->edge);
        clump.Insert(v, sim);
        if (Stopped(options, i))
            return std::nullopt;
    }
    SeriationResult r;
    r.order.assign(VertexSlot(n) + 1, 0);
    clump.CopyTo(r.order, 1);
    return r;
}

std::optional<SeriationResult> ComputeTwoModeClumping(const net1& net,
                                                      const std::vector<vint>& start,
                                                      const SeriationOptions& options) {
    if (!IsTwoModeConsistent(net) || net.dimen2 < 1)
        return std::nullopt;
    const vint n = net.dimen;
    const vint nr = net.dimen2;
    // The starting values are read as vertex numbers.
    if (!IsPermutation(start, n))
        return std::nullopt;
    Similarities sim(n);
    SeriationResult r;
    r.order.assign(VertexSlot(n) + 1, 0);
    // The two ranges of slots are clumped apart, each into its own list. With 3 rows among 7
    // vertices they are 1..3 and 4..7.
    for (const auto& [from, to] : {std::pair<vint, vint>{1, nr}, {nr + 1, n}}) {
        // Sized by n and not by the range, because links are found by vertex number.
        Clump clump(n);
        for (vint i = from; i <= std::min(to, from + 1); ++i)
            clump.Append(start[VertexSlot(i)]);
        for (vint i = from + 2; i <= to; ++i) {
            const vint v = start[VertexSlot(i)];
            sim.Clear();
            const linesp entry = net.vl[VertexSlot(v)];
            // Lines of both kinds are followed from v, but at w only edges are paired with them;
            // as edgesOnly is true, the last argument does not matter.
            for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLine(entry, line, v, AnyDirection))
                sim.AddThrough(net, OtherEnd(line, v), line->val, OutputMode, true, true);
            clump.Insert(v, sim);
            if (Stopped(options, i))
                return std::nullopt;
        }
        clump.CopyTo(r.order, from);
    }
    return r;
}

namespace {

// Progress every 10 seconds; "#" in the Report stops the work.
SeriationOptions WithProgress(Session& s, std::int64_t limit, std::int64_t total) {
    SeriationOptions options;
    options.limit = limit;
    const std::int64_t started = RunClock(s).MonotonicMilliseconds();
    std::int64_t last = started;
    options.goOn = [&s, total, started, last](std::int64_t done) mutable {
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        if (now - last > 10000) {
            last = now;
            const std::string elapsed = ElapsedTimeText(now - started).substr(0, 50);
            // With a total the share is shown, 250 of 1000 as 25% finished; with a total of 0 the
            // plain count is.
            ReportLine(s, (total >= 1 ? IntToString(std::llround(100.0 * static_cast<double>(done) /
                                                                 static_cast<double>(total))) +
                                            "% finished"
                                      : IntToString(done) + " repetitions") +
                              ". Time spent: " + elapsed);
        }
        return !s.StopRequested;
    };
    return options;
}

bool Made(Session& s, const std::optional<SeriationResult>& result, const std::string& what,
          CommandCode code, const std::string& limit, bool reportRounds) {
    // Bound before the new permutation is made, so that start goes on meaning the one the run
    // began from.
    const net1& net = *s.CurrentNetwork;
    const clu1& start = *s.CurrentPermutation;
    // A refused input and a stopped run look alike here: no permutation is made and nothing is
    // logged, but the command is still ended.
    if (!result) {
        EndCommand(s);
        return false;
    }
    if (reportRounds)
        ReportLine(s, "Number of repetitions: " + IntToString(result->rounds));
    clu1& p = NewPermutationResult(s, net.dimen);
    p.p = result->order;
    p.vsebina = IntToString(p.oznaka_tabele) + ". " + what + " of N" +
                IntToString(net.oznaka_tabele) + " starting with P" +
                IntToString(start.oznaka_tabele) + SizeText(net.dimen);
    // After the command's word come the network, the starting permutation and the limit: 2 3 [20]
    // for network 2, permutation 3 and limit 20.
    LogResult(s, 'P', p.oznaka_tabele,
              std::string(code.word) + " " + IntToString(net.oznaka_tabele) + " " +
                  IntToString(start.oznaka_tabele) + limit,
              net.dimen);
    EndCommandWithTime(s);
    return true;
}

} // namespace

void SeriateOneMode(Session& s, std::int64_t limit) {
    BeginCommand(s, "1-Mode Seriation");
    // The limit is also the total for progress, so a limit of 0 reports repetitions instead of a
    // percentage.
    const auto result = ComputeOneModeSeriation(*s.CurrentNetwork, s.CurrentPermutation->p,
                                                WithProgress(s, limit, limit));
    Made(s, result, "1-Mode Seriation", SeriationOneModeCode, " [" + IntToString(limit) + "]",
         true);
}

bool SeriateTwoMode(Session& s, std::int64_t limit) {
    BeginCommand(s, "2-Mode Seriation");
    const auto result = ComputeTwoModeSeriation(*s.CurrentNetwork, s.CurrentPermutation->p,
                                                WithProgress(s, limit, limit));
    return Made(s, result, "2-Mode Seriation", SeriationTwoModeCode,
                " [" + IntToString(limit) + "]", true);
}

void ClumpOneMode(Session& s) {
    BeginCommand(s, "1-Mode Clumping");
    // Clumping does not read the limit, hence the 0; progress is the slot reached out of all
    // vertices.
    const auto result = ComputeOneModeClumping(*s.CurrentNetwork, s.CurrentPermutation->p,
                                               WithProgress(s, 0, s.CurrentNetwork->dimen));
    Made(s, result, "1-Mode Clumping", ClumpingOneModeCode, "", false);
}

bool ClumpTwoMode(Session& s) {
    BeginCommand(s, "2-Mode Clumping");
    // Slot numbers run on from the rows into the columns, so one total covers both lists.
    const auto result = ComputeTwoModeClumping(*s.CurrentNetwork, s.CurrentPermutation->p,
                                               WithProgress(s, 0, s.CurrentNetwork->dimen));
    return Made(s, result, "2-Mode Clumping", ClumpingTwoModeCode, "", false);
}

} // namespace vanzo
