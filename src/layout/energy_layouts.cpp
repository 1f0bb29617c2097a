/*
 * Places vertices by two iterative methods, Kamada-Kawai over a matrix of graph distances and
 * Fruchterman-Reingold over repulsion and line pull, and packs components into a grid of tiles.
 * RunEnergyLayout picks the method, keeps redraw-while-moving off during the run and logs a
 * finished layout. Both methods start from SetStartingPositions, iterate on their own coordinate
 * arrays and copy these into the LayoutGraph before they are drawn. Vertex arrays run from 1 with
 * slot 0 unused, while the distance matrix starts at 0. The window's zoom rectangle is shared
 * state: Kamada-Kawai replaces it while a partition fixes vertices and puts it back at the end.
 */
#include "layout/energy_layouts.h"

#include "analysis/components.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/model/partition_arrays.h"
#include "core/model/zoom_rect.h"
#include "core/numeric/geometry.h"
#include "core/numeric/thread_team.h"
#include "core/text/number_text.h"
#include "layout/kamada_kawai_optimizer.h"
#include "layout/layout_menus.h"
#include "layout/layout_run.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"
#include "layout/repulsion_field.h"
#include "platform/processors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace vanzo {

namespace {

// Stands for "no path". Sums are formed only from values below it, and the scale of the layout
// leaves it out.
const double Far = static_cast<double>(Infinity);
// The closing sweeps of Kamada-Kawai: at most this many, ended earlier when
// no vertex moves by more than SettledMove (in window units).
constexpr int SettleSweeps = 150;
constexpr double SettledMove = 1e-4;

std::string Head(const net1& net) {
    return "E " + IntToString(net.oznaka_tabele) + " ";
}

// The network an energy layout may work on, or nullptr.
net1* EnergyNetwork(LayoutWindow& w) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    // The order matters: dimen is known to be at least 1 before vd[1] is read.
    if (net == nullptr || net->dimen < 1 || net->dimen > s.Options.MaxVerticesToDraw ||
        net->vd[1] == nullptr || net->l == nullptr)
        return nullptr;
    return net;
}

// The current partition when it has the network's size.
clu1* MatchingPartition(Session& s, const net1& net) {
    // Callers index the partition by the network's vertex numbers, so one of another size counts
    // as none.
    clu1* p = s.CurrentPartition;
    return p != nullptr && p->dimen == net.dimen ? p : nullptr;
}

// Graph distances of the whole graph (n x n): hop counts when every line
// value counts alike, else the line values (closed by Floyd-Warshall in
// the optimisation). False when the matrix does not fit.
bool BuildLayoutDistances(LayoutWindow& w, const LayoutGraph& g, std::vector<double>& d) {
    Session& s = w.S();
    const std::size_t n = static_cast<std::size_t>(g.n);
    // Asked before the allocation: 5000 vertices already need 25 million doubles, 200 MB.
    if (!CheckLayoutMatrix(s, g.n, g.n, sizeof(double), "the distance matrix of the layout"))
        return false;
    d.assign(n * n, 0);
    // A matrix of a few thousand vertices takes seconds: the window's events
    // go through meanwhile.
    LayoutRun run(w);
    // Takes vertex numbers from 1 into the row-major matrix: with n = 4, at(2, 3) is d[6].
    auto at = [&](std::size_t i, std::size_t j) -> double& { return d[(i - 1) * n + (j - 1)]; };
    // A pair joined by several lines is one hop apart here, while the other branch adds their
    // values up.
    const bool hops = w.LineValues() == 'n' || g.allValuesEqual;
    if (hops) {
        std::vector<std::int32_t> dist;
        std::vector<vint> queue;
        for (vint v = 1; v <= g.n; ++v) {
            run.LetEventsThrough();
            HopDistances(g, v, dist, queue);
            // A negative hop count marks a vertex the search from v did not reach.
            for (std::size_t j = 1; j <= n; ++j)
                at(static_cast<std::size_t>(v), j) = dist[j] < 0 ? Far : dist[j];
        }
    } else {
        // Values of 0.1 or less, negative ones included, count as 0.1. Each line thus adds
        // something positive, and a 0 left in the matrix means that there is no line.
        for (const LayoutGraph::Line& l : g.lines)
            at(static_cast<std::size_t>(l.i), static_cast<std::size_t>(l.j)) +=
                l.value > 0.1 ? l.value : 0.1;
        for (std::size_t k = 1; k <= n; ++k)
            for (std::size_t e = k + 1; e <= n; ++e) {
                // Both directions are joined into one symmetric distance. Lines of 2 and 3 between
                // a pair give 5, or 1/5 = 0.2 in mode 's', where strong ties are short; the
                // inverse is taken of the sum, not of the single lines.
                double v = at(k, e) + at(e, k);
                if (w.LineValues() == 's' && v != 0)
                    v = 1 / v;
                at(k, e) = at(e, k) = v <= 0 ? Far : v;
            }
        // k, the vertex allowed in between, must stay the outermost loop: after its round the
        // matrix holds the shortest paths over vertices 1..k. With 2 from vertex 1 to 2, 3 from 2
        // to 3 and Far from 1 to 3, round 2 sets the last to 5.
        for (std::size_t k = 1; k <= n; ++k) {
            run.LetEventsThrough();
            for (std::size_t i = 1; i <= n; ++i) {
                const double dik = at(i, k);
                // Skipping a row that cannot reach k saves its whole inner loop and keeps Far out
                // of the sums.
                if (i == k || dik >= Far)
                    continue;
                for (std::size_t j = 1; j <= n; ++j) {
                    const double dkj = at(k, j);
                    if (j != k && j != i && dkj < Far && dik + dkj < at(i, j))
                        at(i, j) = dik + dkj;
                }
            }
        }
    }
    // Lines from a vertex to itself have piled up on the diagonal. The closure never reads it, so
    // clearing it last is enough.
    for (std::size_t i = 1; i <= n; ++i)
        at(i, i) = 0;
    return true;
}

// Only x and y are optimised; z keeps what the start gave it.
void WriteBack(LayoutGraph& g, const KamadaKawaiState& st) {
    for (vint v = 1; v <= g.n; ++v) {
        g.at(v).x = st.x[static_cast<std::size_t>(v)];
        g.at(v).y = st.y[static_cast<std::size_t>(v)];
    }
}

// The interrupt rule of an energy layout: redraw, then stop (Stop after
// First Interrupt, DRAWWINDOW OFF, a stop asked) or ask.
bool AskToStop(LayoutRun& run, const std::string& prompt, const std::function<void()>& sync) {
    LayoutWindow& w = run.W();
    Session& s = run.S();
    // The optimiser's coordinates go into the graph first, so that the user decides on the current
    // picture.
    sync();
    run.Redraw(false);
    if (run.StopAsked() || w.StopAfterFirstInterrupt() || s.DrawWindowOff)
        return true;
    // True means stop, so a refusal ends the run just as the settings tested above do, only after
    // a question.
    if (!run.Ask(prompt))
        return true;
    // Restarted after the answer, so that the time the question stood open does not count towards
    // the next interrupt.
    run.RestartTimer();
    run.Redraw(true);
    return false;
}

// Maps the bounding box of the free vertices onto z. The outside neighbours neither widen the box
// nor move.
void FitFreeVerticesToWindow(LayoutGraph& g, const std::vector<std::int64_t>& part,
                             const ZoomRect& z) {
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (vint v = 1; v <= g.n; ++v)
        if (part[static_cast<std::size_t>(v)] != OutsideNeighbour) {
            x0 = std::min(x0, g.at(v).x);
            x1 = std::max(x1, g.at(v).x);
            y0 = std::min(y0, g.at(v).y);
            y1 = std::max(y1, g.at(v).y);
        }
    // The margin keeps the divisors above 0 when the vertices share a coordinate. A single vertex
    // at x = 0.5 gets the box 0.49 to 0.51 and lands in the middle of z.
    x0 -= 0.01;
    x1 += 0.01;
    y0 -= 0.01;
    y1 += 0.01;
    for (vint v = 1; v <= g.n; ++v)
        if (part[static_cast<std::size_t>(v)] != OutsideNeighbour) {
            datav& r = g.at(v);
            r.x = z.xmin + (r.x - x0) / (x1 - x0) * (z.xmax - z.xmin);
            r.y = z.ymin + (r.y - y0) / (y1 - y0) * (z.ymax - z.ymin);
        }
}

} // namespace

// With a part given, vertices whose entry is not 0 keep their x and y, negative entries included.
// givenZ leaves every z untouched, whatever the start.
void SetStartingPositions(LayoutWindow& w, LayoutGraph& g, StartingPosition start,
                          const std::vector<std::int64_t>* part, bool is3D, bool givenZ) {
    Random& r = *w.Layouts().random;
    const bool fixing = part != nullptr;
    auto free = [&](vint v) { return !fixing || (*part)[static_cast<std::size_t>(v)] == 0; };
    // Only the random start is seeded here; the z draws of the other starts go on from the
    // generator's present state.
    if (start == StartingPosition::Random)
        r.SeedFromClock();
    for (vint v = 1; v <= g.n; ++v) {
        datav& d = g.at(v);
        if (start == StartingPosition::Given) {
            // Three dimensions need unequal z: with all z alike the differences are 0, and
            // Fruchterman-Reingold would never leave the plane. This comes before the test for
            // free vertices, so fixed ones get a z too.
            if (!givenZ)
                d.z = is3D ? 0.8 * r.NextDouble() : 0.5;
            continue;
        }
        if (!free(v))
            continue;
        if (start == StartingPosition::Random) {
            // For a draw between 0 and 1 the vertex lies between 0.05 and 0.95, off the border.
            d.x = 0.9 * r.NextDouble() + 0.05;
            d.y = 0.9 * r.NextDouble() + 0.05;
            if (!givenZ)
                d.z = is3D && !fixing ? 0.9 * r.NextDouble() + 0.05 : 0.5;
        } else {
            // These positions depend on v and n alone, so this start gives the same x and y on
            // every run.
            d.x = ShadeCos(v, g.n);
            d.y = ShadeSin(v, g.n);
            if (!givenZ)
                d.z = is3D && !fixing ? 0.8 * r.NextDouble() + 0.1 : 0.5;
        }
    }
}

// part is needed for the kinds Selected and Group, with n + 1 entries, and Group changes its
// values. For the other kinds it is not read, and the triples name the fixed vertices.
bool KamadaKawaiLayout(LayoutWindow& w, LayoutGraph& g, const FixSpec& fix,
                       std::vector<std::int64_t>* part) {
    Session& s = w.S();
    const vint n = g.n;
    std::vector<double> d;
    if (!BuildLayoutDistances(w, g, d))
        return false;
    const std::size_t nn = static_cast<std::size_t>(n);
    double far = 0;
    for (double e : d)
        if (e < Far)
            far = std::max(far, e);
    // Without any path the matrix holds only Far and the zeros of the diagonal, and the scales
    // below would divide by 0.
    if (far <= 0) {
        ShowWarning(s, "No two vertices are joined by a path: nothing to lay out.");
        return false;
    }
    // A copy, because the window's own rectangle may be replaced below and is restored from this
    // one.
    const ZoomRect zoom = w.LayoutZoom();
    KamadaKawaiState st;
    // Window units per unit of distance, so that the longest path spans the window: a width of 1
    // and a longest distance of 5 give 0.2.
    st.Lx = (zoom.xmax - zoom.xmin) / far;
    st.Ly = (zoom.ymax - zoom.ymin) / far;
    // Widened before multiplying: 20000 vertices give 8 000 000 000, too much for 32 bits.
    st.maxIterations = 20 * static_cast<std::int64_t>(n) * n;
    const bool fixing = fix.kind == FixSpec::Selected || fix.kind == FixSpec::Group;
    SetStartingPositions(w, g, w.Layouts().Options.Start, fixing ? part : nullptr, false,
                         w.Layouts().GivenZ());
    st.fixed.assign(nn + 1, 0);
    if (!fixing) {
        // The given points go in after the starting positions, which would overwrite them, as no
        // part protects them there. Numbers outside 1..n are skipped.
        for (const auto& [v, x, y] : fix.triples)
            if (v >= 1 && v <= n) {
                g.at(v).x = x;
                g.at(v).y = y;
                st.fixed[static_cast<std::size_t>(v)] = 1;
            }
    } else {
        vint fixedCount = 0;
        // Only entries above 0 fix a vertex. In a selected area the inside vertices are negated
        // and stay free, so OutsideNeighbour has to be positive to hold its vertices, and to
        // survive the abs below.
        for (vint v = 1; v <= n; ++v)
            if ((*part)[static_cast<std::size_t>(v)] > 0) {
                st.fixed[static_cast<std::size_t>(v)] = 1;
                ++fixedCount;
            }
        if (fixedCount == n) {
            ShowWarning(s, "No vertices in cluster 0 - positions of all vertices are fixed!");
            return false;
        }
        // From here to the end of the function no return may be added without putting zoom back.
        // Lx and Ly keep the scale of the old rectangle.
        w.LayoutZoom() = ZoomRect{0.001, 0.999, 0.001, 0.999};
        // The selected area's own partition carries the inside vertices'
        // clusters negated; they count by their values again.
        if (fix.kind == FixSpec::Group)
            for (vint v = 1; v <= n; ++v)
                (*part)[static_cast<std::size_t>(v)] =
                    std::abs((*part)[static_cast<std::size_t>(v)]);
    }
    st.x.assign(nn + 1, 0);
    st.y.assign(nn + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        st.x[static_cast<std::size_t>(v)] = g.at(v).x;
        st.y[static_cast<std::size_t>(v)] = g.at(v).y;
    }
    LayoutRun run(w);
    run.Redraw(true);
    run.RestartTimer();
    // Usable only until the closing sweeps overwrite the distances with their inverses.
    auto dist = [&](vint i, vint j) {
        return d[static_cast<std::size_t>(i - 1) * nn + static_cast<std::size_t>(j - 1)];
    };
    // The optimiser knows only st, so both callbacks write the coordinates back before anything is
    // drawn. The second is the stop test: false at once while no interrupt is due, true to end the
    // run.
    OptimizeKamadaKawai(
        st, n, dist,
        [&](std::int64_t) {
            WriteBack(g, st);
            run.Redraw(false);
        },
        [&] {
            if (!run.InterruptDue())
                return false;
            return AskToStop(run, "Still want to continue?", [&] { WriteBack(g, st); });
        });
    // A run stopped by the user goes straight to the final fit, without closing sweeps.
    if (!st.interrupted) {
        // The distances are not needed any more: their inverses take their
        // place for the closing sweeps.
        for (std::size_t i = 0; i < nn; ++i)
            for (std::size_t j = 0; j < nn; ++j) {
                double& e = d[i * nn + j];
                // A distance of 4 becomes 0.25. The diagonal gets 0 instead of a division by 0,
                // and so do pairs without a path.
                e = i == j || e >= Far || e <= 0 ? 0 : 1 / e;
            }
        SettleKamadaKawai(st, n, d.data(), SettleSweeps, SettledMove, [&] {
            if (!run.InterruptDue())
                return false;
            return AskToStop(run, "Still want to continue?", [&] { WriteBack(g, st); });
        });
    }
    WriteBack(g, st);
    // The selected area is fitted back into its old rectangle, and SelectedGroupLayout redraws.
    // With fixed clusters the coordinates stay as found, since normalising would move the fixed
    // vertices too. The remaining kinds are normalised, which can shift the points given as
    // triples.
    if (fix.kind == FixSpec::Group) {
        FitFreeVerticesToWindow(g, *part, zoom);
        w.LayoutZoom() = zoom;
    } else if (fix.kind == FixSpec::Selected) {
        w.LayoutZoom() = zoom;
        run.Redraw(true);
    } else {
        NormalizeLayoutCommonRange(s);
        run.Redraw(true);
    }
    return true;
}

// In each round the repulsion sets DX, DY and DZ, the lines add their pull, and every vertex then
// moves by a bounded step. It ends after 1000 rounds, when the vertices settle or when the user
// stops it.
bool FruchtermanReingoldLayout(LayoutWindow& w, bool is3D) {
    Session& s = w.S();
    net1* net = EnergyNetwork(w);
    if (net == nullptr)
        return false;
    LayoutGraph g = WholeLayoutGraph(*net);
    const vint n = g.n;
    const std::size_t nn = static_cast<std::size_t>(n);
    SetStartingPositions(w, g, w.Layouts().Options.Start, nullptr, is3D, w.Layouts().GivenZ());
    // Shrinks with the root of n, so that more vertices share the same area: with a factor of 1,
    // 100 vertices give 0.062 and 400 give 0.031.
    const double k =
        std::abs(w.Layouts().FruchtFaktor) * 0.62 * std::sqrt(1.0 / static_cast<double>(n));
    const double k2 = k * k;
    std::vector<double> X(nn + 1), Y(nn + 1), Z(nn + 1);
    for (vint v = 1; v <= n; ++v) {
        X[static_cast<std::size_t>(v)] = g.at(v).x;
        Y[static_cast<std::size_t>(v)] = g.at(v).y;
        Z[static_cast<std::size_t>(v)] = g.at(v).z;
    }
    // Positions before the last step and before the one preceding it, three numbers for each
    // vertex from index 3 * v. They serve the test for the end of the run.
    std::vector<double> before(3 * (nn + 1), 1.0), beforePrevious(3 * (nn + 1), 0.0);
    std::vector<double> DX(nn + 1), DY(nn + 1), DZ(nn + 1);
    auto sync = [&] {
        for (vint v = 1; v <= n; ++v) {
            g.at(v).x = X[static_cast<std::size_t>(v)];
            g.at(v).y = Y[static_cast<std::size_t>(v)];
            g.at(v).z = Z[static_cast<std::size_t>(v)];
        }
    };
    // The counterpart of sync. Without it the run would go on from the old scale, and the next
    // sync would undo the normalisation.
    auto reload = [&] {
        for (vint v = 1; v <= n; ++v) {
            X[static_cast<std::size_t>(v)] = g.at(v).x;
            Y[static_cast<std::size_t>(v)] = g.at(v).y;
            Z[static_cast<std::size_t>(v)] = g.at(v).z;
        }
    };
    // Repulsion: every pair up to ApproximateAbove vertices; above that the
    // distant vertices by groups (RepulsionField), which keeps a run on tens
    // of thousands of vertices to about a second.
    constexpr vint ApproximateAbove = 1000;
    const bool grouped = n > ApproximateAbove;
    RepulsionField field;
    // The pushes on the vertices of a large network in slices side by side
    // (each vertex's push is its own: the same layout on any number of
    // threads).
    ThreadTeam team(nn >= 4096 ? TeamSize(16) : 1);
    // At least one slice, of roughly a thousand vertices or more, and at most four per thread,
    // which evens out slices of unequal cost. 50000 vertices on 8 threads give min(49, 32) = 32.
    const std::size_t slices = std::min(nn / 1024 + 1, 4 * team.Size());
    auto repulse = [&] {
        if (grouped) {
            // Built from this round's positions before any slice starts; each slice then writes
            // only the entries of its own vertices.
            field.Build(X, Y, Z, nn, is3D, 2.0);
            team.Run(slices, [&](std::size_t part) {
                // Neighbouring slices share the same rounded bound, so they leave no gap and no
                // overlap: of 5000 vertices in 4 slices, slice 1 takes 1251 to 2500.
                for (std::size_t i = 1 + nn * part / slices; i < 1 + nn * (part + 1) / slices;
                     ++i) {
                    field.Push(X[i], Y[i], Z[i], DX[i], DY[i], DZ[i]);
                    // The field's push lacks the factor k2, which the exact loop below has in f.
                    DX[i] *= k2;
                    DY[i] *= k2;
                    DZ[i] *= k2;
                }
            });
            return;
        }
        for (std::size_t i = 1; i <= nn; ++i) {
            const double xi = X[i], yi = Y[i], zi = Z[i];
            double sx = 0, sy = 0, sz = 0;
            for (std::size_t j = 1; j <= nn; ++j) {
                const double ex = xi - X[j], ey = yi - Y[j], ez = zi - Z[j];
                // The 0.01 keeps the division finite for vertices at the same place, which then do
                // not push each other at all. At a distance of 0.1 along x the push is 0.1 * k2 /
                // 0.02 = 5 * k2.
                const double f = k2 / (ex * ex + ey * ey + ez * ez + 0.01);
                sx += f * ex;
                sy += f * ey;
                sz += f * ez;
            }
            // The vertex itself added nothing (a zero difference).
            DX[i] = sx;
            DY[i] = sy;
            DZ[i] = sz;
        }
    };
    LayoutRun run(w);
    run.RestartTimer();
    double t = 1.0 / 30;
    const char mode = w.LineValues();
    for (int it = 1; it <= 1000; ++it) {
        // Has to come before the lines: it overwrites the pushes, to which they only add.
        repulse();
        for (const LayoutGraph::Line& l : g.lines) {
            const std::size_t i = static_cast<std::size_t>(l.i), j = static_cast<std::size_t>(l.j);
            const double ex = X[i] - X[j], ey = Y[i] - Y[j], ez = Z[i] - Z[j];
            const double dist2 = ex * ex + ey * ey + ez * ez + 0.01;
            // Raising values to at least 0.1 keeps both divisions away from 0. The weight enters
            // squared, so a value of 2 makes the pull a quarter as strong, and in mode 's' four
            // times as strong.
            double wgt = mode == 'n' ? 1 : std::max(l.value, 0.1);
            if (mode == 's')
                wgt = 1 / wgt;
            const double c = dist2 / (k * wgt * wgt);
            // The difference points from j to i, so j is moved along it and i against it by the
            // same amount. A line from a vertex to itself adds nothing.
            DX[j] += c * ex;
            DY[j] += c * ey;
            DZ[j] += c * ez;
            DX[i] -= c * ex;
            DY[i] -= c * ey;
            DZ[i] -= c * ez;
        }
        // The cap on the step falls from about 0.115 at t = 1/30 to 0.1 as t nears 0.
        const double T = std::sqrt(3 * t * t + 0.01);
        bool stillPrevious = true, stillCurrent = true;
        for (std::size_t v = 1; v <= nn; ++v) {
            double* b = &before[3 * v];
            double* bp = &beforePrevious[3 * v];
            // The older position is saved before the newer one is overwritten, and both before the
            // vertex moves.
            bp[0] = b[0];
            bp[1] = b[1];
            bp[2] = b[2];
            b[0] = X[v];
            b[1] = Y[v];
            b[2] = Z[v];
            // At least 0.1, so the division below is safe from 0. While o is below T a vertex
            // moves by half its force; beyond that the move stays under T / 2, about 0.058 at the
            // start and a fifth of it after round 30.
            const double o = std::sqrt(DX[v] * DX[v] + DY[v] * DY[v] + DZ[v] * DZ[v] + 0.01);
            double step = 0.5 * std::min(o, T);
            if (it > 30)
                step /= 5;
            if (step > 0) {
                X[v] += DX[v] * step / o;
                Y[v] += DY[v] * step / o;
                if (is3D)
                    Z[v] += DZ[v] * step / o;
            }
            auto near = [&](const double* p) {
                return std::abs(X[v] - p[0]) <= 0.001 && std::abs(Y[v] - p[1]) <= 0.001 &&
                       std::abs(Z[v] - p[2]) <= 0.001;
            };
            stillPrevious = stillPrevious && near(bp);
            stillCurrent = stillCurrent && near(b);
        }
        // Ends when no vertex moved by more than 0.001 on any axis in this round, or when all are
        // back where they were two steps ago, that is, swinging between two places.
        if (stillPrevious || stillCurrent)
            break;
        t = (1 - it / 1000.0) / 30;
        if (it == 10 || it == 20 || it % 30 == 0) {
            // The three calls belong together in this order: the coordinates go out to be rescaled
            // and come back for the next round.
            sync();
            NormalizeLayoutPerAxis(s, false);
            reload();
            run.Redraw(false);
        }
        if (run.InterruptDue()) {
            sync();
            NormalizeLayoutPerAxis(s, false);
            reload();
            run.Redraw(false);
            // The same rule as in AskToStop, with the normalised coordinates already read back in
            // case the run goes on. The question comes last, so it is not put when the stop is
            // already settled.
            if (run.StopAsked() || w.StopAfterFirstInterrupt() || s.DrawWindowOff ||
                !run.Ask("Still want to continue?"))
                break;
            run.RestartTimer();
        }
    }
    // The loop can end with moves that the graph has not seen yet.
    sync();
    NormalizeLayoutPerAxis(s, false);
    run.Redraw(true);
    return true;
}

// Component p gets the tile in row (p - 1) / c and slot (p - 1) % c, with sides in proportion to
// the root of its size. Each pass measures the components and moves them into their tiles.
void TileComponents(LayoutWindow& w, int passes, bool writeLog) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr || net->dimen < 1)
        return;
    const vint n = net->dimen;
    IntArray comp, sized;
    ComputeComponents(*s.CurrentNetwork, comp, WeakComponents, 1);
    ReportComponentsSearched(s, s.CurrentNetwork->dimen);
    sized = comp;
    RenumberBySize(comp, sized, n);
    vint k = 0;
    for (vint v = 1; v <= n; ++v)
        k = std::max(k, sized[static_cast<std::size_t>(v)]);
    std::vector<double> size(static_cast<std::size_t>(k) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        size[static_cast<std::size_t>(sized[static_cast<std::size_t>(v)])] += 1;
    // A grid as square as possible: 7 components give 3 columns and 3 rows. The small subtraction
    // keeps a root rounded just above a whole number from adding a column.
    const vint c = static_cast<vint>(std::ceil(std::sqrt(static_cast<double>(k)) - 1e-12));
    const vint rows = (k + c - 1) / c;
    // Slots past the last component count as copies of it. With 7 components in 3 columns, the
    // seventh therefore takes a third of the last row instead of all of it.
    auto root = [&](vint p) { return std::sqrt(size[static_cast<std::size_t>(std::min(p, k))]); };
    // The first component of a row sets its height, which fits only if the numbering by size puts
    // no larger one after it in that row.
    double H = 0;
    for (vint r = 0; r < rows; ++r)
        H += root(r * c + 1);
    std::vector<double> W(static_cast<std::size_t>(rows), 0);
    for (vint r = 0; r < rows; ++r)
        for (vint slot = 0; slot < c; ++slot)
            W[static_cast<std::size_t>(r)] += root(r * c + slot + 1);
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<double> x0(static_cast<std::size_t>(k) + 1, std::numeric_limits<double>::max()),
            x1(x0.size(), -std::numeric_limits<double>::max()), y0(x0), y1(x1);
        // All boxes are measured before any vertex moves, since the next loop overwrites the
        // coordinates they come from.
        for (vint v = 1; v <= n; ++v) {
            const std::size_t p = static_cast<std::size_t>(sized[static_cast<std::size_t>(v)]);
            const datav& d = *net->vd[static_cast<std::size_t>(v)];
            x0[p] = std::min(x0[p], d.x);
            x1[p] = std::max(x1[p], d.x);
            y0[p] = std::min(y0[p], d.y);
            y1[p] = std::max(y1[p], d.y);
        }
        for (vint v = 1; v <= n; ++v) {
            const vint p = sized[static_cast<std::size_t>(v)];
            const std::size_t pi = static_cast<std::size_t>(p);
            const vint row = (p - 1) / c, slot = (p - 1) % c;
            const double Wr = W[static_cast<std::size_t>(row)];
            double ox = 0, oy = 0;
            // The shares of the tiles before this one. For sizes 9, 4, 1, 1 the rows are 5 and 2
            // wide and H is 4: component 2 starts at x = 3/5, 2/5 wide and 2/4 high, and component
            // 3 at y = 3/4.
            for (vint q = 0; q < slot; ++q)
                ox += root(row * c + q + 1) / Wr;
            for (vint r = 0; r < row; ++r)
                oy += root(r * c + 1) / H;
            // The margin gives a component of one vertex a box 0.03 wide, so nothing is divided by
            // 0 and it lands in the middle of its tile.
            const double minx = x0[pi] - 0.015, maxx = x1[pi] + 0.015;
            const double miny = y0[pi] - 0.015, maxy = y1[pi] + 0.015;
            datav& d = *net->vd[static_cast<std::size_t>(v)];
            d.x = ((d.x - minx) / (maxx - minx) * root(p) / Wr + ox) * 0.95;
            d.y = ((d.y - miny) / (maxy - miny) * root(p) / H + oy) * 0.95;
        }
        NormalizeLayoutToMargins(s);
    }
    if (writeLog)
        AppendLogLine(s, Head(*net) + std::string(TileECode.word));
}

// Lays out the vertices inside the zoom rectangle, with their direct neighbours outside held in
// place. Marks: 1 inside, 2 such a neighbour, 0 left out.
bool SelectedGroupLayout(LayoutWindow& w) {
    Session& s = w.S();
    net1* net = EnergyNetwork(w);
    if (net == nullptr)
        return false;
    const vint n = net->dimen;
    const ZoomRect z = w.LayoutZoom();
    std::vector<int> mark(static_cast<std::size_t>(n) + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        const datav& d = *net->vd[static_cast<std::size_t>(v)];
        mark[static_cast<std::size_t>(v)] =
            z.xmin <= d.x && d.x <= z.xmax && z.ymin <= d.y && d.y <= z.ymax ? 1 : 0;
    }
    ForEachLine(*net, [&](const lines& l) {
        int& a = mark[static_cast<std::size_t>(l.i)];
        int& b = mark[static_cast<std::size_t>(l.j)];
        // Only a 1 spreads, never a 2, so the order of the lines does not matter and a neighbour's
        // neighbour stays out.
        if (a == 1 && b == 0)
            b = 2;
        if (b == 1 && a == 0)
            a = 2;
    });
    std::vector<bool> keep(static_cast<std::size_t>(n) + 1, false);
    for (vint v = 1; v <= n; ++v)
        keep[static_cast<std::size_t>(v)] = mark[static_cast<std::size_t>(v)] != 0;
    LayoutGraph g = PartLayoutGraph(*net, keep);
    if (g.n == 0 || g.lines.empty())
        return false;
    const clu1* p0 = MatchingPartition(s, *net);
    std::vector<std::int64_t> part(static_cast<std::size_t>(g.n) + 1, 0);
    for (vint v = 1; v <= g.n; ++v) {
        // The part graph has its own numbering; marks and clusters are looked up by the old one.
        // Cluster 3 becomes -3: not above 0, so the vertex may move, but not 0 either, so it
        // starts from where it is.
        const vint old = g.vertex[static_cast<std::size_t>(v)];
        part[static_cast<std::size_t>(v)] =
            mark[static_cast<std::size_t>(old)] == 2
                ? OutsideNeighbour
                : (p0 != nullptr ? -static_cast<std::int64_t>(p0->p[static_cast<std::size_t>(old)])
                                 : 0);
    }
    FixSpec fix;
    fix.kind = FixSpec::Group;
    const bool done = KamadaKawaiLayout(w, g, fix, &part);
    LayoutRun(w).Redraw(true);
    return done;
}

bool RunEnergyLayout(LayoutWindow& w, EnergyLayoutKind kind) {
    Session& s = w.S();
    net1* net = EnergyNetwork(w);
    if (net == nullptr)
        return false;
    const vint n = net->dimen;
    // A reference to the window's own flag, restored after the switch; a case must therefore leave
    // with break, not return.
    bool& moving = w.RedrawWhileMoving();
    const bool movingWas = moving;
    moving = false;
    bool done = false;
    std::string log;
    switch (kind) {
    case EnergyLayoutKind::KamadaFree:
    case EnergyLayoutKind::KamadaFixFirstLast:
    case EnergyLayoutKind::KamadaFixMiddle:
    case EnergyLayoutKind::KamadaFixSelected: {
        FixSpec fix;
        std::vector<std::int64_t> part;
        if (kind == EnergyLayoutKind::KamadaFixFirstLast) {
            fix.kind = FixSpec::Triples;
            fix.triples = {{1, 0.15, 0.85}, {n, 0.85, 0.15}};
        } else if (kind == EnergyLayoutKind::KamadaFixMiddle) {
            vint v = 1;
            bool chosen = false;
            // Asks again after a number out of range; a cancelled question leaves chosen false,
            // and the run ends without a layout.
            for (;;) {
                std::string prompt = "Number between 1 and " + IntToString(n) + " or vertex label:";
                if (!InputVertexByLabel(s, "Select vertex", prompt, v))
                    break;
                if (1 <= v && v <= n) {
                    chosen = true;
                    break;
                }
            }
            if (!chosen)
                break;
            fix.kind = FixSpec::Triples;
            fix.triples = {{v, 0.5, 0.5}};
        } else if (kind == EnergyLayoutKind::KamadaFixSelected) {
            const clu1* p = MatchingPartition(s, *net);
            if (p == nullptr)
                break;
            fix.kind = FixSpec::Selected;
            // A copy with the unused slot 0, so the current partition itself is not touched.
            part.assign(p->p.begin(), p->p.begin() + n + 1);
        }
        LayoutGraph g = WholeLayoutGraph(*net);
        done = KamadaKawaiLayout(w, g, fix, part.empty() ? nullptr : &part);
        // The variants with fixed vertices leave log empty and so write no line.
        if (kind == EnergyLayoutKind::KamadaFree)
            log = std::string(KamadaECode.word);
        break;
    }
    case EnergyLayoutKind::SelectedGroup:
        done = SelectedGroupLayout(w);
        break;
    case EnergyLayoutKind::Fruchterman3D:
    case EnergyLayoutKind::Fruchterman2D:
        done = FruchtermanReingoldLayout(w, kind == EnergyLayoutKind::Fruchterman3D);
        log = kind == EnergyLayoutKind::Fruchterman3D ? std::string(Frucht3dECode.word)
                                                      : std::string(FruchtECode.word);
        break;
    case EnergyLayoutKind::KamadaComponents:
    case EnergyLayoutKind::KamadaInsideClusters:
        done = KamadaKawaiByParts(w, kind == EnergyLayoutKind::KamadaComponents);
        log = kind == EnergyLayoutKind::KamadaComponents
                  ? std::string(KamadacompECode.word)
                  : std::string(KamadainsideECode.word) + " " +
                        IntToString(
                            s.CurrentPartition != nullptr ? s.CurrentPartition->oznaka_tabele : 0);
        break;
    }
    moving = movingWas;
    // Only a finished layout is logged.
    if (done && !log.empty())
        AppendLogLine(s, Head(*net) + log);
    return done;
}

} // namespace vanzo
