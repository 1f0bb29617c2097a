/*
 * Measures how the current network is laid out. ReportLayoutInfo searches for notable vertices and
 * lines, writes them to the report and marks them in a new partition; ShowLayoutInfo calls it,
 * titles that partition and redraws the window with it. LayoutGeodesicCorrelation works apart from
 * these and compares distances in the drawing with shortest-path lengths, component by component.
 * Both calculations read coordinates through the network's vertex table, numbered from 1, and
 * leave the layout itself unchanged.
 */
#include "draw/layout_info.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "draw/draw_window.h"
#include "export/palette.h"
#include "layout/layout_transforms.h"
#include "objects/partition_object.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace vanzo {

namespace {

constexpr double Pi = 3.141592653589793;

double Distance3(const datav& a, const datav& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// Puts the colour name of a cluster in front of a report line, so the reader can match the line to
// the vertices painted in that colour.
std::string ColourOf(const Session& s, int mark) {
    return std::string(ClusterColor(mark, s.PartitionColors).s) + ": ";
}

std::string D5(double x) {
    return RealToString(x, 0, 5);
}

// The lines of the ring of all lines starting with its last line.
std::vector<const lines*> LinesFromLast(const net1& net) {
    std::vector<const lines*> out;
    if (net.l == nullptr)
        return out;
    const lines* line = net.l;
    do {
        out.push_back(line);
        line = line->nextl;
    } while (line != net.l);
    return out;
}

} // namespace

// Needs a current network. Each finding has its own cluster number, 1 to 6, and a vertex holds one
// number, so later findings overwrite earlier ones: a vertex of the closest pair (1) that also
// lies on a crossing line (5) ends in 5.
void ReportLayoutInfo(Session& s, const LayoutInfoFlags& f) {
    net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    auto at = [&](vint v) -> const datav& { return *net.vd[static_cast<std::size_t>(v)]; };
    auto markV = [&](vint v, int m) { part.p[static_cast<std::size_t>(v)] = m; };
    ReportLine(s, "-------------");
    ReportLine(s, " Layout Info");
    ReportLine(s, "-------------");
    const bool all = f.all;
    if ((all || f.closest) && n >= 2) {
        double best = INFINITY;
        vint bi = 0, bj = 0;
        for (vint i = 1; i <= n; ++i)
            for (vint j = i + 1; j <= n; ++j) {
                const double d = Distance3(at(i), at(j));
                // The strict comparison keeps the first pair found when several are equally close.
                if (d < best) {
                    best = d;
                    bi = i;
                    bj = j;
                }
            }
        markV(bi, 1);
        markV(bj, 1);
        ReportLine(s, ColourOf(s, 1) + "The closest vertices: " + IntToString(bi) + " and " +
                          IntToString(bj) + ". Distance: " + D5(best));
    }
    const bool hasLines = net.l != nullptr;
    // For each vertex, every pair of its incident lines is compared by direction in x and y. Depth
    // plays no part here, while the closest vertices and the line lengths are measured in three
    // dimensions.
    if ((all || f.angle) && hasLines) {
        double best = INFINITY;
        vint bi = 0, bj = 0, bk = 0;
        for (vint i = 1; i <= n; ++i) {
            std::vector<const lines*> ring;
            ForEachIncidentLine(net, i, [&](const lines& l) { ring.push_back(&l); });
            for (std::size_t a = 0; a < ring.size(); ++a)
                for (std::size_t b = a + 1; b < ring.size(); ++b) {
                    const vint j = OtherEnd(ring[a], i), k = OtherEnd(ring[b], i);
                    double A = std::fabs(AngleOf(at(j).y - at(i).y, at(j).x - at(i).x) -
                                         AngleOf(at(k).y - at(i).y, at(k).x - at(i).x));
                    // Takes the smaller of the two angles between the directions: a difference of
                    // 350 degrees becomes 360 - 350 = 10.
                    if (A > Pi)
                        A = 2 * Pi - A;
                    if (A < best) {
                        best = A;
                        bi = i;
                        bj = j;
                        bk = k;
                    }
                }
        }
        // Stays 0 when no vertex has two incident lines, and then there is no angle to report.
        if (bi != 0) {
            markV(bi, 2);
            markV(bj, 2);
            markV(bk, 2);
            ReportLine(s, ColourOf(s, 2) + "The smallest angle: " + IntToString(bj) + "." +
                              IntToString(bi) + "." + IntToString(bk) +
                              ". Angle: " + D5(best * 180 / Pi));
        }
    }
    const auto ring = LinesFromLast(net);
    if ((all || f.shortestLongest) && hasLines) {
        const lines* shortest = nullptr;
        const lines* longest = nullptr;
        // Starting hi at -1 lets even a line of length 0 become the longest, so with finite
        // coordinates both pointers are set after the first line. In a network with a single line
        // it is both shortest and longest, and its ends, marked 3 first, finish as 4.
        double lo = INFINITY, hi = -1;
        for (const lines* l : ring) {
            const double d = Distance3(at(l->i), at(l->j));
            if (d < lo) {
                lo = d;
                shortest = l;
            }
            if (d > hi) {
                hi = d;
                longest = l;
            }
        }
        markV(shortest->i, 3);
        markV(shortest->j, 3);
        markV(longest->i, 4);
        markV(longest->j, 4);
        ReportLine(s, ColourOf(s, 3) + "The shortest line: " + IntToString(shortest->i) + "." +
                          IntToString(shortest->j) + ". Length: " + D5(lo));
        ReportLine(s, ColourOf(s, 4) + "The longest line: " + IntToString(longest->i) + "." +
                          IntToString(longest->j) + ". Length: " + D5(hi));
    }
    if ((all || f.crossings) && hasLines) {
        // Counted in 64 bits because the pairs grow with the square of the lines: 100000 lines
        // make 4999950000 pairs.
        std::int64_t count = 0;
        std::vector<const lines*> plain;
        for (const lines* l : ring)
            if (l->i != l->j)
                plain.push_back(l);
        // Loops were left out above as they have no extent. Starting b after a tests each pair of
        // lines once, in x and y.
        for (std::size_t a = 0; a < plain.size(); ++a)
            for (std::size_t b = a + 1; b < plain.size(); ++b) {
                const lines& p = *plain[a];
                const lines& q = *plain[b];
                if (SegmentsIntersect(at(p.i).x, at(p.i).y, at(p.j).x, at(p.j).y, at(q.i).x,
                                      at(q.i).y, at(q.j).x, at(q.j).y)) {
                    ++count;
                    for (vint v : {p.i, p.j, q.i, q.j})
                        markV(v, 5);
                }
            }
        ReportLine(s, ColourOf(s, 5) + "Number of crossings: " + IntToString(count));
    }
    if ((all || f.closestToLine) && hasLines) {
        double best = NoSegmentDistance;
        const lines* bl = nullptr;
        vint bv = 0;
        for (const lines* l : ring)
            for (vint v = 1; v <= n; ++v) {
                // The ends of a line lie on it at distance 0 and would win every time, so they are
                // passed over.
                if (v == l->i || v == l->j)
                    continue;
                const double d = PointSegmentDistance(at(v).x, at(v).y, at(l->i).x, at(l->i).y,
                                                      at(l->j).x, at(l->j).y);
                if (d < best) {
                    best = d;
                    bl = l;
                    bv = v;
                }
            }
        // Without a vertex off some line, as with two vertices joined by one line, nothing was
        // found and nothing is reported.
        if (bl != nullptr) {
            markV(bv, 6);
            markV(bl->i, 6);
            markV(bl->j, 6);
            ReportLine(s, ColourOf(s, 6) + "Closest vertex to line: " + IntToString(bv) + " to " +
                              IntToString(bl->i) + "." + IntToString(bl->j) +
                              ". Distance: " + D5(best));
        }
    }
}

void ShowLayoutInfo(TForm8& form, const LayoutInfoFlags& flags) {
    Session& s = form.S();
    net1* net = LaidOutNetwork(s);
    if (net == nullptr || net->dimen == 0)
        return;
    // The report comes before the size test below, so a network too large to draw still gets its
    // report and its titled partition.
    ReportLayoutInfo(s, flags);
    // The partition ReportLayoutInfo has just appended, which is why this must follow that call.
    clu1& part = *s.CurrentPartition;
    part.vsebina = IntToString(part.oznaka_tabele) + ". Layout info of N" +
                   IntToString(net->oznaka_tabele) + " (" + IntToString(net->dimen) + ")";
    if (form.AddPartitionTitle)
        form.AddPartitionTitle(part.vsebina);
    if (net->dimen > s.Options.MaxVerticesToDraw) {
        ShowWarning(s,
                    "If you want to draw networks of such size\nenlarge max. number of vertices to "
                    "draw in Options/ReadWrite.\nCurrent max. number of vertices is " +
                        IntToString(s.Options.MaxVerticesToDraw) + ".");
        return;
    }
    form.ZoomWindow = ZoomRect{};
    form.PartitionShown = true;
    // The redraw is given the user's marking mode while the option itself holds PaintHeld; the
    // option is put back afterwards so the user's choice survives.
    const MarkMode saved = form.Options.MarkVerticesUsing;
    form.Options.MarkVerticesUsing = MarkMode::PaintHeld;
    form.RedrawNetwork(saved, true);
    form.Options.MarkVerticesUsing = saved;
}

// For each weak component of at least 3 vertices, computes the Pearson correlation over all vertex
// pairs between the distance in the layout and the number of lines on a shortest path. Directions
// and line values are ignored.
void LayoutGeodesicCorrelation(Session& s) {
    net1* net = LaidOutNetwork(s);
    // Leaves before BeginCommand, so no command is opened without the EndCommandWithTime that
    // closes it.
    if (net == nullptr)
        return;
    BeginCommand(s, "Correlation between Layout and Geodesics");
    const vint n = net->dimen;
    // Weak components by breadth-first search, then numbered by decreasing
    // size (equal sizes keep their order of first vertex).
    std::vector<vint> comp(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::vector<vint>> members;
    for (vint v = 1; v <= n; ++v) {
        if (comp[static_cast<std::size_t>(v)] != 0)
            continue;
        members.emplace_back();
        const vint c = static_cast<vint>(members.size());
        std::deque<vint> queue{v};
        comp[static_cast<std::size_t>(v)] = c;
        while (!queue.empty()) {
            const vint u = queue.front();
            queue.pop_front();
            members.back().push_back(u);
            ForEachIncidentLine(*net, u, [&](const lines& l) {
                const vint w = OtherEnd(&l, u);
                if (comp[static_cast<std::size_t>(w)] == 0) {
                    comp[static_cast<std::size_t>(w)] = c;
                    queue.push_back(w);
                }
            });
        }
    }
    // The search collected the vertices in order of discovery; sorting gives each component's
    // local numbers the order of the network's vertices.
    for (auto& m : members)
        std::sort(m.begin(), m.end());
    // From here on comp no longer agrees with the positions in members. It served to mark visited
    // vertices and is not read again.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    const Clock& clock = RunClock(s);
    bool measured = false;
    const bool one = members.size() == 1;
    // Maps a network vertex to its number 1..size within its component. It need not be cleared
    // between components: they share no vertices, and lines do not lead from one to another.
    std::vector<vint> local(static_cast<std::size_t>(n) + 1, 0);
    for (std::size_t ci = 0; ci < members.size(); ++ci) {
        const auto& m = members[ci];
        const auto size = static_cast<vint>(m.size());
        // Two vertices give a single pair, which has no spread to correlate. As sizes decrease,
        // the components after this one are skipped too.
        if (size < 3)
            continue;
        for (vint k = 0; k < size; ++k)
            local[static_cast<std::size_t>(m[static_cast<std::size_t>(k)])] = k + 1;
        const std::int64_t start = clock.MonotonicMilliseconds();
        std::int64_t last = start;
        bool progress = false;
        double sumE = 0, sumG = 0, count = 0;
        // Every pair is kept because the deviations need the means first. Each vector grows to
        // size * (size - 1) / 2 values, 499500 for 1000 vertices.
        std::vector<double> E, G;
        std::vector<vint> dist(static_cast<std::size_t>(size) + 1);
        for (vint p = 1; p <= size; ++p) {
            const std::int64_t now = clock.MonotonicMilliseconds();
            // Looked at once per starting vertex, so progress lines come at least 10 seconds apart
            // and short runs show none.
            if (now - last > 10000) {
                ReportLine(s, RealToString(100.0 * p / size, 7, 2) + "% of component " +
                                  IntToString(static_cast<std::int64_t>(ci) + 1) + " with " +
                                  IntToString(size) + " vertices finished. Time spent: " +
                                  ElapsedTimeText(now - start));
                last = now;
                progress = true;
            }
            // -1 means not reached yet. The breadth-first search that follows sets each vertex
            // once, at its least number of steps from p.
            std::fill(dist.begin(), dist.end(), -1);
            dist[static_cast<std::size_t>(p)] = 0;
            std::deque<vint> queue{p};
            while (!queue.empty()) {
                const vint u = queue.front();
                queue.pop_front();
                // The search runs in local numbers, while the lines know network numbers, hence
                // the step through m here and back through local below.
                const vint gu = m[static_cast<std::size_t>(u - 1)];
                ForEachIncidentLine(*net, gu, [&](const lines& l) {
                    if (l.i == l.j)
                        return;
                    const vint w = local[static_cast<std::size_t>(OtherEnd(&l, gu))];
                    if (dist[static_cast<std::size_t>(w)] < 0) {
                        dist[static_cast<std::size_t>(w)] = dist[static_cast<std::size_t>(u)] + 1;
                        queue.push_back(w);
                    }
                });
            }
            const datav& dp =
                *net->vd[static_cast<std::size_t>(m[static_cast<std::size_t>(p - 1)])];
            // Distances are the same both ways, so q < p takes each pair once. The component is
            // connected, so no -1 is left in dist.
            for (vint q = 1; q < p; ++q) {
                const double e = Distance3(
                    dp, *net->vd[static_cast<std::size_t>(m[static_cast<std::size_t>(q - 1)])]);
                const double g = static_cast<double>(dist[static_cast<std::size_t>(q)]);
                E.push_back(e);
                G.push_back(g);
                sumE += e;
                sumG += g;
                count += 1;
            }
        }
        // At least 3 vertices mean at least 3 pairs, so count is not 0. For a path 1-2-3 drawn at
        // x = 0, 1, 2 both vectors hold 1, 2, 1: the means are 4/3, the three sums are each 2/3,
        // and r is 1.
        const double mE = sumE / count, mG = sumG / count;
        double sxy = 0, sxx = 0, syy = 0;
        for (std::size_t k = 0; k < E.size(); ++k) {
            sxy += (E[k] - mE) * (G[k] - mG);
            sxx += (E[k] - mE) * (E[k] - mE);
            syy += (G[k] - mG) * (G[k] - mG);
        }
        // Without spread in one of the two the quotient would be 0/0, so 0 is reported instead. A
        // complete network is such a case: all its shortest paths have length 1.
        const double r = sxx == 0 || syy == 0 ? 0 : sxy / (std::sqrt(sxx) * std::sqrt(syy));
        if (progress)
            ReportLine(s, RealToString(100, 7, 2) + "% finished.");
        // Components are sorted by size, so the constant kept is that of the largest. If even that
        // has fewer than 3 vertices, the old constant stays.
        if (ci == 0)
            s.ReportedConstants[0] = r;
        // A connected network gets one plain line. Otherwise each component has a row with its
        // number and size, and the sign is written apart from the absolute value so that positive
        // and negative rows line up.
        if (one)
            ReportLine(s, " Correlation (Layout, Geodesics) = " + RealToString(r, 0, 4));
        else
            ReportLine(s, IntToStringWidth(static_cast<std::int64_t>(ci) + 1, 4) +
                              ". Component: Correlation (Layout, Geodesics) = " +
                              (r < 0 ? "-" : " ") + RealToString(std::fabs(r), 0, 4) +
                              IntToStringWidth(size, LargeEdition ? 11 : 10) + " vertices");
        measured = true;
    }
    // The command is logged when at least one component was large enough to be measured.
    if (measured)
        AppendLogLine(s, LayoutCorrCode.Head(IntToString(net->oznaka_tabele)) +
                             IntToString(net->oznaka_tabele) + " (" + IntToString(n) + ")");
    EndCommandWithTime(s);
}

} // namespace vanzo
