// The Kamada-Kawai layout one part at a time: each weak component (then
// tiled into a grid) or each cluster of the current partition (then shrunk
// into a small square around its former centre). The distance triangle is
// sized for the largest part only.
#include "analysis/components.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/model/zoom_rect.h"
#include "core/text/number_text.h"
#include "layout/energy_layouts.h"
#include "layout/kamada_kawai_optimizer.h"
#include "layout/layout_menus.h"
#include "layout/layout_run.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vanzo {

namespace {

// Stands for the distance of two vertices with no path inside the part. The code below tests for
// it before adding distances or taking the longest one, so it never enters a sum or a maximum.
const double Far = static_cast<double>(Infinity);

// The parts numbered 1..k by decreasing size; false when there are none.
bool NumberParts(LayoutWindow& w, bool byComponents, IntArray& part, vint& k) {
    Session& s = w.S();
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    IntArray raw;
    if (byComponents) {
        ComputeComponents(*s.CurrentNetwork, raw, WeakComponents, 1);
        ReportComponentsSearched(s, s.CurrentNetwork->dimen);
    } else {
        const clu1* p = s.CurrentPartition;
        if (p == nullptr || p->dimen != n)
            return false;
        raw = MakeIntArray(n);
        const vint next = RenumberClusters(p->p, raw, n, true);
        // The vertices with a missing value form one further cluster.
        for (vint v = 1; v <= n; ++v)
            if (raw[static_cast<std::size_t>(v)] >= MissingValue)
                raw[static_cast<std::size_t>(v)] = next;
    }
    part = raw;
    if (!RenumberBySize(raw, part, n))
        return false;
    // The numbers run from 1, so the largest one is also the number of parts: parts of 5, 3 and 1
    // vertices give k = 3. The caller takes a maximum over size[1..k], which needs at least one
    // part.
    k = 0;
    for (vint v = 1; v <= n; ++v)
        k = std::max(k, part[static_cast<std::size_t>(v)]);
    return k > 0;
}

} // namespace

// Lays out one part after another in its own coordinates, written into the shared graph records,
// and places the results at the end: components through TileComponents, clusters by the shrinking
// loop. The refusals come before the starting positions are set. An interrupted run still places
// what it has and returns true.
bool KamadaKawaiByParts(LayoutWindow& w, bool byComponents) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr)
        return false;
    const vint n = net->dimen;
    LayoutRun run(w);
    run.RestartTimer();
    IntArray part;
    vint k = 0;
    if (!NumberParts(w, byComponents, part, k))
        return false;
    std::vector<vint> size(static_cast<std::size_t>(k) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        ++size[static_cast<std::size_t>(part[static_cast<std::size_t>(v)])];
    // One triangle serves all parts in turn and needs m(m+1)/2 entries for the largest m. The size
    // checked is rounded up: 100 vertices give 100 rows of 101 / 2 + 1 = 51, so 5100 entries where
    // 5050 are needed.
    const vint biggest = *std::max_element(size.begin() + 1, size.end());
    if (!CheckLayoutMatrix(s, biggest, (biggest + 1) / 2 + 1, sizeof(double),
                           "the distance triangle of the layout"))
        return false;
    LayoutGraph g = WholeLayoutGraph(*net);
    // Clusters start from the given coordinates whatever the options say, because the centres
    // computed next from these positions decide where each cluster is put back. Components are
    // tiled anew at the end, so they may use any start.
    SetStartingPositions(w, g, byComponents ? w.Layouts().Options.Start : StartingPosition::Given,
                         nullptr, false, w.Layouts().GivenZ());
    // The members of each part in vertex order.
    IntArray order = MakeIntArray(n);
    OrderByCluster(part, order, n);
    std::vector<double> cx(static_cast<std::size_t>(k) + 1, 0), cy(cx);
    for (vint v = 1; v <= n; ++v) {
        const std::size_t p = static_cast<std::size_t>(part[static_cast<std::size_t>(v)]);
        cx[p] += g.at(v).x / static_cast<double>(size[p]);
        cy[p] += g.at(v).y / static_cast<double>(size[p]);
    }
    if (byComponents)
        run.Redraw(true);
    const std::string prompt =
        k == 1 ? "Still want to continue?" : "Continue optimizing this Cluster?";
    MenuItem& progress = w.Layouts().Component1;
    if (k >= 2) {
        progress.Caption = "Cluster: 1/" + IntToString(k);
        progress.Visible = true;
        w.LayoutMenusChanged();
    }
    // Without values, or with equal ones, counting the lines on a path is enough: a common factor
    // would drop out anyway when Lx and Ly are divided by the longest distance.
    const bool lengthsFromValues = !(w.LineValues() == 'n' || g.allValuesEqual);
    std::vector<double> tri;
    std::vector<vint> local(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::int32_t> dist(static_cast<std::size_t>(n) + 1, -1);
    std::vector<vint> queue(static_cast<std::size_t>(n) + 1, 0);
    vint withoutPaths = 0;
    std::size_t pos = 1;
    for (vint i = 1; i <= k; ++i) {
        const vint m = size[static_cast<std::size_t>(i)];
        std::vector<vint> members(order.begin() + static_cast<std::ptrdiff_t>(pos),
                                  order.begin() + static_cast<std::ptrdiff_t>(pos + m));
        // Moved on before the test for single vertices: a part that is skipped must still use up
        // its slice of order, or the later parts would read the wrong members.
        pos += static_cast<std::size_t>(m);
        if (byComponents || i % 10 == 0) {
            progress.Caption = "Cluster: " + IntToString(i) + "/" + IntToString(k);
            if (k >= 2)
                w.LayoutMenusChanged();
        }
        if (m <= 1)
            continue;
        for (vint a = 0; a < m; ++a)
            local[static_cast<std::size_t>(members[static_cast<std::size_t>(a)])] = a + 1;
        auto rec = [&](vint a) -> datav& { return g.at(members[static_cast<std::size_t>(a - 1)]); };
        auto shiftOthers = [&](double by) {
            for (vint v = 1; v <= n; ++v)
                if (part[static_cast<std::size_t>(v)] != i)
                    g.at(v).x += by;
        };
        // The other parts move 1000 to the right, far from the part being optimised, so that
        // redraws show it apart from them. The opposite shift comes before the interrupt test
        // below, so leaving the loop early does not strand them there.
        if (byComponents)
            shiftOthers(1000);
        bool interrupted = false;
        if (m == 2) {
            rec(1).x = 0, rec(1).y = 0;
            rec(2).x = 0, rec(2).y = 0.5;
        } else if (m == 3) {
            rec(1).x = 0.375, rec(1).y = 0;
            rec(2).x = 0, rec(2).y = 0.65;
            rec(3).x = -0.375, rec(3).y = 0;
        } else {
            // The distances inside the part, a lower triangle.
            const std::size_t mm = static_cast<std::size_t>(m);
            tri.assign(mm * (mm + 1) / 2, lengthsFromValues ? 0.0 : -1.0);
            // Entry of an unordered pair, the larger number choosing the row: at(2, 4) swaps to a
            // = 4, b = 2 and reads index 3 * 4 / 2 + 1 = 7. Both orders therefore reach the same
            // element.
            auto at = [&](vint a, vint b) -> double& {
                if (a < b)
                    std::swap(a, b);
                const std::size_t r = static_cast<std::size_t>(a - 1);
                return tri[r * (r + 1) / 2 + static_cast<std::size_t>(b - 1)];
            };
            if (!lengthsFromValues) {
                for (vint a = 1; a <= m; ++a) {
                    const vint src = members[static_cast<std::size_t>(a - 1)];
                    std::size_t head = 0, tail = 0;
                    dist[static_cast<std::size_t>(src)] = 0;
                    queue[tail++] = src;
                    while (head < tail) {
                        const vint u = queue[head++];
                        for (std::size_t e = g.start[static_cast<std::size_t>(u)];
                             e < g.start[static_cast<std::size_t>(u) + 1]; ++e) {
                            const vint t = g.adjacency[e];
                            if (part[static_cast<std::size_t>(t)] != i ||
                                dist[static_cast<std::size_t>(t)] >= 0)
                                continue;
                            dist[static_cast<std::size_t>(t)] =
                                dist[static_cast<std::size_t>(u)] + 1;
                            queue[tail++] = t;
                        }
                    }
                    for (std::size_t q = 0; q < tail; ++q) {
                        const vint t = queue[q];
                        // Each pair is stored once, by the search that starts at its higher local
                        // number: the pair 3, 5 is written when a = 5 and passed over when a = 3.
                        if (local[static_cast<std::size_t>(t)] <= a)
                            at(a, local[static_cast<std::size_t>(t)]) =
                                dist[static_cast<std::size_t>(t)];
                        dist[static_cast<std::size_t>(t)] = -1;
                    }
                }
                for (double& e : tri)
                    if (e < 0)
                        e = Far;
            } else {
                // Parallel lines add up: values 3 and 0.05 on one pair give 6 + 0.2 = 6.2, and the
                // reciprocal 0.16 when LineValues() is 's'. The floor of 0.1 keeps each joined
                // pair above 0, so that 0 can go on meaning that no line joins the two.
                for (const LayoutGraph::Line& l : g.lines)
                    if (l.i != l.j && part[static_cast<std::size_t>(l.i)] == i &&
                        part[static_cast<std::size_t>(l.j)] == i)
                        at(local[static_cast<std::size_t>(l.i)],
                           local[static_cast<std::size_t>(l.j)]) +=
                            2 * (l.value > 0.1 ? l.value : 0.1);
                for (double& e : tri) {
                    if (w.LineValues() == 's' && e != 0)
                        e = 1 / e;
                    if (e <= 0)
                        e = Far;
                }
                // Shortest paths over an intermediate vertex c, which has to be the outermost
                // loop. With 1-2 = 2, 2-3 = 6 and 1-3 at Far, the round c = 2 sets 1-3 to 8.
                // Taking b < a covers every pair of the triangle once.
                for (vint c = 1; c <= m; ++c)
                    for (vint a = 1; a <= m; ++a) {
                        if (a == c || at(a, c) >= Far)
                            continue;
                        for (vint b = 1; b < a; ++b)
                            if (b != c && at(c, b) < Far && at(a, c) + at(c, b) < at(a, b))
                                at(a, b) = at(a, c) + at(c, b);
                    }
            }
            for (vint a = 1; a <= m; ++a)
                at(a, a) = 0;
            double far = 0;
            for (double e : tri)
                if (e < Far)
                    far = std::max(far, e);
            // No finite distance above 0 means no line joins two members, so there is no length to
            // scale by; dividing by far would fail.
            if (far <= 0) {
                ++withoutPaths;
            } else {
                KamadaKawaiState st;
                const ZoomRect& z = w.LayoutZoom();
                // The length drawn for one unit of distance, chosen so that the longest path spans
                // two thirds of the zoom window. A window 0..1 wide with far = 4 gives Lx = 1/6,
                // and the farthest pair aims at 0.67.
                st.Lx = (z.xmax - z.xmin) * 2 / 3 / far;
                st.Ly = (z.ymax - z.ymin) * 2 / 3 / far;
                st.maxIterations = 20 * static_cast<std::int64_t>(m) * m;
                st.fixed.assign(mm + 1, 0);
                st.x.assign(mm + 1, 0);
                st.y.assign(mm + 1, 0);
                for (vint a = 1; a <= m; ++a) {
                    st.x[static_cast<std::size_t>(a)] = rec(a).x;
                    st.y[static_cast<std::size_t>(a)] = rec(a).y;
                }
                auto sync = [&] {
                    for (vint a = 1; a <= m; ++a) {
                        rec(a).x = st.x[static_cast<std::size_t>(a)];
                        rec(a).y = st.y[static_cast<std::size_t>(a)];
                    }
                };
                OptimizeKamadaKawai(
                    st, m, [&](vint a, vint b) { return at(a, b); },
                    [&](std::int64_t) {
                        if (byComponents) {
                            sync();
                            run.Redraw(false);
                        }
                    },
                    [&] {
                        // When the time is up a cluster is simply ended, without a question, and
                        // the next one gets a fresh period. For a component the current state is
                        // shown first, and the question comes last, after the conditions that stop
                        // without asking.
                        if (!run.InterruptDue())
                            return false;
                        if (!byComponents)
                            return true;
                        sync();
                        run.Redraw(false);
                        if (run.StopAsked() || w.StopAfterFirstInterrupt() || s.DrawWindowOff ||
                            !run.Ask(prompt))
                            return true;
                        run.RestartTimer();
                        run.Redraw(true);
                        return false;
                    });
                sync();
                interrupted = st.interrupted;
            }
        }
        if (byComponents) {
            shiftOthers(-1000);
        } else {
            double lo = std::numeric_limits<double>::max(), hi = -lo;
            for (vint a = 1; a <= m; ++a) {
                lo = std::min({lo, rec(a).x, rec(a).y});
                hi = std::max({hi, rec(a).x, rec(a).y});
            }
            // One range for both axes keeps the shape, and the margins keep hi - lo at 0.1 or more
            // even if all members coincide. The pair (0, 0), (0, 0.5) gives lo = -0.05 and hi =
            // 0.55, so y becomes 0.083 and 0.917.
            lo -= 0.05;
            hi += 0.05;
            for (vint a = 1; a <= m; ++a) {
                rec(a).x = (rec(a).x - lo) / (hi - lo);
                rec(a).y = (rec(a).y - lo) / (hi - lo);
            }
        }
        // An interruption ends the current part; whether the rest follows is decided here.
        // Clusters go on unless a stop was asked, while components need a yes. Either way the
        // timer restarts for the next part.
        if (interrupted && i < k) {
            if (run.StopAsked())
                break;
            if (!byComponents) {
                run.RestartTimer();
            } else {
                if (!run.Ask("Go on and optimize next Component?"))
                    break;
                run.RestartTimer();
            }
        }
    }
    if (byComponents) {
        TileComponents(w, 2, false);
    } else {
        for (vint v = 1; v <= n; ++v) {
            const std::size_t p = static_cast<std::size_t>(part[static_cast<std::size_t>(v)]);
            // The side of the square a cluster is shrunk into, ten times its share of the vertices
            // within 0.001..0.2. With n = 1000, 5 members get 0.05 and 30 members are cut from 0.3
            // to 0.2. Subtracting q / 2 centres the square on the old centre.
            const double q = std::min(
                std::max(10 * static_cast<double>(size[p]) / static_cast<double>(n), 0.001), 0.2);
            datav& d = g.at(v);
            d.x = cx[p] + d.x * q - q / 2;
            d.y = cy[p] + d.y * q - q / 2;
        }
        NormalizeLayoutCommonRange(s);
    }
    progress.Visible = false;
    w.LayoutMenusChanged();
    run.Redraw(true);
    if (withoutPaths > 0)
        ShowWarning(
            s, IntToString(withoutPaths) +
                   (withoutPaths == 1
                        ? " cluster has no lines inside: its vertices were not laid out."
                        : " clusters have no lines inside: their vertices were not laid out."));
    return true;
}

} // namespace vanzo
