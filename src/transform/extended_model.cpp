/*
 * Grows a random network from m0 unlinked vertices to n, drawing at each step whether to add k
 * lines, rewire k lines or add a vertex with k lines. DegreeOrder keeps the vertices ranked by
 * falling degree, so those reaching a threshold are the leading ranks. Growth carries out the
 * steps on the network, the order and the event file together: a line added or moved must be
 * followed by the matching Raise or LowerWithin, or later draws use wrong degrees. A step that
 * cannot place its lines clears ok, which ends the growth.
 */
#include "transform/extended_model.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/numeric/random_int.h"
#include "core/text/number_text.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/random.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"
#include "transform/generated_network.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

// Ranks and vertices both count from 1; slot 0 is filler. With all degrees 0 the numbering itself
// is a sorted order, so a vertex not yet grown waits at the rank equal to its number.
DegreeOrder::DegreeOrder(vint n)
    : deg_(static_cast<std::size_t>(n) + 1, 0), order_(static_cast<std::size_t>(n) + 1),
      rank_(static_cast<std::size_t>(n) + 1) {
    for (vint r = 0; r <= n; ++r)
        order_[static_cast<std::size_t>(r)] = rank_[static_cast<std::size_t>(r)] = r;
}

void DegreeOrder::Swap(vint r, vint s) {
    std::swap(order_[static_cast<std::size_t>(r)], order_[static_cast<std::size_t>(s)]);
    // The ranks are read back through the exchanged order, so the exchange has to come first.
    rank_[static_cast<std::size_t>(At(r))] = r;
    rank_[static_cast<std::size_t>(At(s))] = s;
}

// Moves v up past smaller degrees and stops at an equal one. With degrees 3, 2, 2, raising the
// third vertex by 1 swaps it once and gives 3, 3, 2. This relies on delta being positive, as
// nothing here moves v down.
void DegreeOrder::Raise(vint v, vint delta) {
    deg_[static_cast<std::size_t>(v)] += delta;
    maxDeg_ = std::max(maxDeg_, Degree(v));
    for (vint r = RankOf(v); r != 1 && Degree(At(r)) > Degree(At(r - 1)); --r)
        Swap(r, r - 1);
}

// The bound last keeps v among the grown vertices and the look at rank r + 1 inside the arrays.
// The largest degree is not touched; a caller lowering a vertex that held it calls RecomputeMax.
void DegreeOrder::LowerWithin(vint v, vint last) {
    deg_[static_cast<std::size_t>(v)] -= 1;
    for (vint r = RankOf(v); r != last && Degree(At(r)) < Degree(At(r + 1)); ++r)
        Swap(r, r + 1);
}

void DegreeOrder::RecomputeMax(vint count) {
    maxDeg_ = 0;
    for (vint v = 1; v <= count; ++v)
        maxDeg_ = std::max(maxDeg_, Degree(v));
}

bool DegreeOrder::Sorted(vint count) const {
    for (vint r = 2; r <= count; ++r)
        if (Degree(At(r)) > Degree(At(r - 1)))
            return false;
    return true;
}

namespace {

// 0.00005 of a day.
constexpr std::int64_t TimeoutMs = 4320;

// Filled by position in GenerateExtendedRandomNetwork, so the fields from s to count must keep
// their order.
struct Growth {
    Session& s;
    Random& random;
    net1& net;
    TextFileWriter& file;
    vint n, k;
    bool simple;
    DegreeOrder order;
    // Working space for Candidates, overwritten by each draw.
    IntArray perm;
    // The vertices grown so far. Vertices 1..count hold exactly the ranks 1..count, since swaps
    // stay within them.
    vint count;
    // Each addition and each vertex addition stands for k lines, from which RewireRandomLines
    // works out the number of lines; rewires leave that number unchanged.
    std::int64_t additions = 0, rewires = 0, vertexAdditions = 0;
    bool ok = true;

    std::int64_t Now() const { return RunClock(s).MonotonicMilliseconds(); }
    void Event(const std::string& line) { file.WriteLine(line); }

    // The candidates up to rank last: the leading ranks whose degree reaches a
    // random threshold, in random order.
    std::vector<vint> Candidates(vint last) {
        // The threshold runs from 0 to the largest degree, so a vertex of degree d passes with
        // chance (d + 1) / (largest + 1), and one without lines can still be drawn. With degrees
        // 3, 1, 0 a threshold of 1 leaves the first two ranks.
        const vint threshold = RandomInt(random, order.MaxDegree() + 1);
        vint l = 0;
        while (l < last && order.Degree(order.At(l + 1)) >= threshold)
            ++l;
        RandomPermutation(random, perm, l);
        std::vector<vint> out(static_cast<std::size_t>(l));
        for (vint i = 1; i <= l; ++i)
            out[static_cast<std::size_t>(i - 1)] = order.At(perm[static_cast<std::size_t>(i)]);
        return out;
    }

    // The warning of an action that cannot place its arcs.
    bool GiveUp(std::int64_t start, std::int64_t passes) {
        // Either limit is enough to stop. The caller has to return at once on true, as the lines
        // still due are given up.
        if (Now() - start <= TimeoutMs && passes <= ExtendedModelPassLimit)
            return false;
        for (const char* line :
             {" WARNING! ", " It happens that there are too many lines in network - ",
              " it is not possible to continue without generating network with multiple lines!",
              " Try again or change probabilities - ",
              " decrease probabilities for adding and rewiring lines."})
            ReportLine(s, line);
        ok = false;
        return true;
    }

    bool HasArc(vint from, vint to) const {
        return FindLine(net, from, to, true, false) != nullptr;
    }

    // The new vertex keeps degree 0, and so the last rank, until its lines are made; drawing up to
    // count - 1 therefore never links it to itself. A draw may yield fewer than k vertices, hence
    // the rounds. Since k is at most m0, enough different partners exist for a simple network too.
    void AddVertexWithLines() {
        ++vertexAdditions;
        const vint v = ++count;
        Event("AV " + IntToString(v) + " v" + IntToString(v));
        vint added = 0;
        while (added < k) {
            std::vector<vint> noted;
            for (vint w : Candidates(count - 1)) {
                if (added >= k)
                    break;
                if (simple && HasArc(v, w))
                    continue;
                AddGeneratedLine(net, v, w, false);
                ++added;
                Event("AA " + IntToString(v) + " " + IntToString(w));
                noted.push_back(w);
            }
            // Each vertex moves up from the rank it holds now.
            for (vint w : noted)
                order.Raise(w, 1);
        }
        order.Raise(v, k);
    }

    // One end u is drawn evenly, the other by degree. Passes that place nothing count as well:
    // with a single vertex there is no w other than u, and only GiveUp ends the loop.
    void AddRandomLines() {
        ++additions;
        const std::int64_t start = Now();
        std::int64_t passes = 0;
        for (vint added = 0; added < k; ++passes) {
            if (GiveUp(start, passes))
                return;
            const vint u = order.At(RandomInt(random, count) + 1);
            for (vint w : Candidates(count)) {
                if (w == u || (simple && HasArc(u, w)))
                    continue;
                AddGeneratedLine(net, u, w, false);
                Event("AA " + IntToString(u) + " " + IntToString(w));
                order.Raise(w, 1);
                order.Raise(u, 1);
                ++added;
                // One line for each draw, because the degrees have just changed and the next line
                // is to be drawn by the new ones.
                break;
            }
        }
    }

    // Moves the end v of line e to w: e leaves v's ring (whose entry becomes
    // the line before e) and becomes the entry of w's ring; the arc keeps its
    // direction relative to its other end.
    void MoveEnd(lines* e, vint v, vint w) {
        // The ring is linked one way, so the line before e is found by walking round from the
        // entry.
        lines* before = net.vl[static_cast<std::size_t>(v)];
        while (NextAt(before, v) != e)
            before = NextAt(before, v);
        // The line before e is e itself when it is alone in the ring, which leaves v without
        // lines.
        if (before == e) {
            net.vl[static_cast<std::size_t>(v)] = nullptr;
        } else {
            LinkAt(before, v) = NextAt(e, v);
            net.vl[static_cast<std::size_t>(v)] = before;
        }
        // The end changes only after v's ring is closed, and before w's ring is linked: the link
        // used is chosen by the vertex the line ends at.
        if (e->i == v)
            e->i = w;
        else
            e->j = w;
        lines* entry = net.vl[static_cast<std::size_t>(w)];
        if (entry == nullptr) {
            LinkAt(e, w) = e;
        } else {
            LinkAt(e, w) = NextAt(entry, w);
            LinkAt(entry, w) = e;
        }
        net.vl[static_cast<std::size_t>(w)] = e;
        // Restores the smaller end in i. The links move with their ends and the direction flag
        // flips: if the arc 2 to 5 has its end 2 moved to 7, it is stored as 5, 7 running from j,
        // still 7 to 5.
        if (e->i > e->j) {
            std::swap(e->i, e->j);
            std::swap(e->nexti, e->nextj);
            SetRunsFromI(net, e, !RunsFromI(net, e));
        }
    }

    void RewireRandomLines() {
        ++rewires;
        const std::int64_t start = Now();
        std::int64_t passes = 0;
        for (vint rewired = 0; rewired < k; ++passes) {
            if (GiveUp(start, passes))
                return;
            // Numbers a line end along the ranks, each vertex taking as many numbers as its
            // degree. With degrees 4, 3, 3, 2 and target 6 the sums are 4, then 7, so rank 2 is
            // met, and 6 - 4 = 2 picks the second line in its ring.
            const std::int64_t target = RandomInt(random, (additions + vertexAdditions) * k) + 1;
            std::int64_t sum = 0;
            vint r = 1;
            for (;; ++r) {
                sum += order.Degree(order.At(r));
                if (r == count)
                    return; // the remaining rewires are left undone
                if (sum >= target)
                    break;
            }
            const vint v = order.At(r);
            lines* e = FirstIncidentLine(net.vl[static_cast<std::size_t>(v)], v, AnyDirection);
            for (std::int64_t i = target - (sum - order.Degree(v)); i > 1 && e != nullptr; --i)
                e = NextIncidentLine(net.vl[static_cast<std::size_t>(v)], e, v, AnyDirection);
            if (e == nullptr)
                continue;
            const vint other = e->i == v ? e->j : e->i;
            vint tail = 0;
            vint head = 0;
            LineEnds(net, e, tail, head);
            const bool vTail = tail == v;
            for (vint w : Candidates(count)) {
                // Taking v would change nothing and taking the other end would make a loop; a
                // simple network also refuses an arc it already has in that direction.
                if (w == v || w == other ||
                    (simple && (vTail ? HasArc(w, other) : HasArc(other, w))))
                    continue;
                Event("DA " + IntToString(tail) + " " + IntToString(head));
                MoveEnd(e, v, w);
                Event(vTail ? "AA " + IntToString(w) + " " + IntToString(other)
                            : "AA " + IntToString(other) + " " + IntToString(w));
                // Noted before the degrees change: if v alone held the largest degree 5 and falls
                // to 4, the stored 5 would be too high for later thresholds.
                const bool hadMax = order.Degree(v) == order.MaxDegree();
                order.Raise(w, 1);
                order.LowerWithin(v, count);
                if (hadMax)
                    order.RecomputeMax(count);
                ++rewired;
                break;
            }
        }
    }
};

} // namespace

// Refusals and a file that cannot be started return false before the network is made. Afterwards
// the result is true, even if the growth stopped early or closing the file failed; those are only
// reported.
bool GenerateExtendedRandomNetwork(Session& s, Random& random, vint n, vint m0, vint k, double pAdd,
                                   double pRewire, bool simple) {
    // A replayed line is checked as the dialog checks it.
    if (n < 1 || n > Infinity - 2 || m0 < 1 || m0 > n || k < 1 || k > m0 || !(pAdd >= 0) ||
        pAdd > 1 || !(pRewire >= 0) || pRewire > 1 - pAdd + 1e-9) {
        // The negated comparisons bring a NaN here too. The small tolerance admits pairs such as
        // 0.9 and 0.1, where 1 - 0.9 comes out just below 0.1 in floating point.
        ShowWarning(s, "Extended Model: parameters out of range.");
        return false;
    }
    // The added bytes are for the three arrays of DegreeOrder and the permutation, n + 1 numbers
    // each.
    if (!CheckGeneratedSize(s, n, 0,
                            4 * (static_cast<std::int64_t>(n) + 1) *
                                static_cast<std::int64_t>(sizeof(vint))))
        return false;
    const std::string path =
        JoinPath(s.Net_Dir.empty() ? s.WorkingFolder : s.Net_Dir, "random.tim");
    if (FileExists(path) && !AskYesNo(s, "File " + path + " already exists. Overwrite it?"))
        return false;
    TextFileWriter file;
    if (!file.Open(path) || !file.WriteLine("*Vertices " + IntToString(n)) ||
        !file.WriteLine("TI 1")) {
        ShowWriteFailure(s, path);
        return false;
    }
    for (vint i = 1; i <= m0; ++i)
        file.WriteLine("AV " + IntToString(i) + " v" + IntToString(i));
    // All n vertices exist in the network from here on; count tells how many of them have been
    // grown.
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    s.Hooks.Begin("Generating random network with " + IntToString(n) + " vertices...");
    ReportLine(s, "Development of network in time events format is written in file: " + path);
    Growth g{s, random, net, file, n, k, simple, DegreeOrder(n), MakeIntArray(n), m0};
    std::int64_t lastProgress = g.Now();
    // Time 1 is already in the file with the m0 first vertices, so the first step writes "TI 2".
    std::int64_t t = 1;
    Reseed(random);
    while (g.ok && g.count < n) {
        if (g.Now() - lastProgress > TimeoutMs) {
            ReportLine(s, IntToString(g.count) + " vertices generated so far.   Time spent: " +
                              ElapsedSinceCommandStart(s));
            lastProgress = g.Now();
        }
        // With pAdd 0.3 and pRewire 0.2, a draw of 0.25 adds lines, 0.4 rewires and 0.7 adds a
        // vertex. While no line exists a rewire draw adds a vertex instead, so the rewiring has a
        // line to draw from.
        const double r = random.NextDouble();
        g.Event("TI " + IntToString(++t));
        if (r < pAdd)
            g.AddRandomLines();
        else if (r < pAdd + pRewire && g.order.MaxDegree() > 0)
            g.RewireRandomLines();
        else
            g.AddVertexWithLines();
    }
    ReportLine(s, IntToString(g.additions) + " additions of " + IntToString(k) + " lines.");
    ReportLine(s, IntToString(g.rewires) + " rewires of " + IntToString(k) + " lines.");
    ReportLine(s, IntToString(g.vertexAdditions) + " addittions of 1 vertex, and " +
                      IntToString(k) + " lines attached to it.");
    s.Hooks.End();
    const bool written = file.Close();
    if (!written)
        ShowWriteFailure(s, path);
    const std::string params = IntToString(m0) + ", " + IntToString(k) + ", " +
                               RealToString(pAdd, 0, 3) + ", " + RealToString(pRewire, 0, 3);
    net.vsebina = IntToString(net.oznaka_tabele) + ". " + (g.ok ? "" : "ERROR: ") +
                  (simple ? "Simple " : "") + "Extended Random Network [" + params + "] (" +
                  IntToString(n) + ")";
    const std::string log =
        "N " + IntToString(net.oznaka_tabele) +
        (simple ? ExtendedModelSimpleCode.Spaced() : ExtendedModelCode.Spaced()) + " [" +
        IntToString(m0) + "," + IntToString(k) + "," + RealToString(pAdd, 0, 3) + "," +
        RealToString(pRewire, 0, 3) + "] (" + IntToString(n) + ")";
    // A run stopped early is no normal run: its line stays a comment, so a
    // replay does not take it for one.
    s.Hooks.Log(g.ok ? log : "% Stopped early: " + log);
    return true;
}

} // namespace vanzo
