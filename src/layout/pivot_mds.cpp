#include "layout/pivot_mds.h"

#include "analysis/components.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/model/drawing_walks.h"
#include "core/model/partition_arrays.h"
#include "core/model/session.h"
#include "core/numeric/side_by_side.h"
#include "core/numeric/thread_team.h"
#include "core/text/number_text.h"
#include "layout/energy_layouts.h"
#include "layout/layout_menus.h"
#include "layout/layout_run.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"
#include "layout/pivot_algebra.h"
#include "layout/pivot_distances.h"
#include "layout/pivot_products.h"
#include "platform/clock.h"
#include "platform/processors.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <system_error>
#include <utility>

namespace vanzo {

namespace {

std::string Elapsed(Session& s) {
    return ElapsedSinceCommandStart(s);
}

double SecondsSinceStart(Session& s) {
    return static_cast<double>(RunClock(s).MonotonicMilliseconds() - s.CommandStartTime) / 1000;
}

// A progress line at most every 10 seconds.
struct Progress {
    Session& s;
    std::int64_t last;
    explicit Progress(Session& session)
        : s(session), last(RunClock(session).MonotonicMilliseconds()) {}
    bool Due() {
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        if (now - last < 10000)
            return false;
        last = now;
        return true;
    }
};

// The power iteration on the pivots' k x k matrix and the layout it gives,
// written into X (n x dims, the random start on entry).
template <class L>
void LayoutFromLevels(LayoutRun& run, const PivotLevels<L>& d, DenseMatrix& X, bool threeD,
                      ThreadTeam& team, Progress& progress) {
    Session& s = run.S();
    const std::int64_t k = static_cast<std::int64_t>(d.k);
    const std::size_t dims = threeD ? 3 : 2;
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, IntToStringWidth(k, 4) + "/" + IntToString(k) + " =" +
                          RealToString(100, 7, 2) +
                          "% Breadth First Searches finished. Time spent: " + Elapsed(s));
    PrepareStart(X);
    // The double centring C = -1/2 J D2 J (J subtracts the mean) is never
    // formed: C C^T = 1/4 J (D2 D2^T - S S^T / n) J with S the row sums of D2,
    // and C x = -1/2 J D2 J x, C^T u = -1/2 J D2^T J u.
    PivotSums sums = SumPivotProducts(d, X, team);
    CentrePivotSums(sums, d.n);
    run.LetEventsThrough();
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, RealToString(100, 7, 2) +
                          "% Constructing t(C)*C finished. Time spent: " + Elapsed(s));
    std::int64_t it = 0;
    const DenseMatrix U = PivotAxes(
        sums, d.n, dims,
        [&](std::int64_t step) {
            run.LetEventsThrough();
            if (progress.Due())
                ReportLine(s, IntToStringWidth(step, 3) +
                                  " SVD iterations on pivots finished. Time spent: " + Elapsed(s));
        },
        it);
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, " All (" + IntToString(it) +
                          ") SVD iterations on pivots finished. Time spent: " + Elapsed(s));
    ProjectOnPivots(d, U, X, team);
    FinishLayout(X);
}

// The random start of the layout, n x dims.
DenseMatrix RandomStart(Random& random, vint n, int dims) {
    DenseMatrix X(static_cast<std::size_t>(n), static_cast<std::size_t>(dims));
    for (std::size_t v = 0; v < X.rows; ++v)
        for (std::size_t a = 0; a < X.cols; ++a)
            X(v, a) = random.NextDouble();
    return X;
}

// X normalised keeping the aspect into the records, slices of the vertices
// side by side (the records lie apart in memory).
void PlaceRecords(LayoutGraph& g, const DenseMatrix& X, bool threeD, ThreadTeam& team) {
    const std::size_t nc = X.rows;
    const std::size_t dims = threeD ? 3 : 2;
    KeepAspect normal(dims);
    for (std::size_t v = 0; v < nc; ++v)
        for (std::size_t a = 0; a < dims; ++a)
            normal.Take(a, X(v, a));
    normal.Close();
    const std::size_t p = std::clamp<std::size_t>(nc / 8192, 1, team.Size());
    team.Run(p, [&](std::size_t part) {
        const std::size_t from = nc * part / p, to = nc * (part + 1) / p;
        for (std::size_t v = from; v < to; ++v) {
            datav& d = g.at(static_cast<vint>(v + 1));
            d.x = normal.Placed(0, X(v, 0));
            d.y = normal.Placed(1, X(v, 1));
            d.z = threeD ? normal.Placed(2, X(v, 2)) : 0.5;
        }
    });
}

// The layout with hop levels in L; false when a distance does not fit.
template <class L>
bool LayOutWithLevels(LayoutRun& run, LayoutGraph& g, const std::vector<vint>& pivots,
                      DenseMatrix& X, bool threeD, ThreadTeam& team, Progress& progress,
                      const std::function<void(std::size_t)>& afterLevel) {
    PivotLevels<L> levels;
    if (!PivotDistances(g, pivots, levels, team, afterLevel))
        return false;
    LayoutFromLevels(run, levels, X, threeD, team, progress);
    ReleaseAside(std::move(levels.at));
    PlaceRecords(g, X, threeD, team);
    return true;
}

// The layout of one connected graph with the given pivots (local numbers)
// from the random start X; writes x, y and z of its records, normalised
// keeping the aspect (z is 0.5 in 2D).
void RunPivotMds(LayoutRun& run, LayoutGraph& g, const std::vector<vint>& pivots, bool threeD,
                 DenseMatrix X) {
    Session& s = run.S();
    const std::size_t nc = static_cast<std::size_t>(g.n), k = pivots.size();
    // Large networks: the searches' levels, the products and the records
    // over slices of the vertices, side by side.
    const double work = static_cast<double>(k) * static_cast<double>(nc);
    ThreadTeam team(work < 1e6 ? 1 : TeamSize(16));
    Progress progress(s);
    const std::function<void(std::size_t)> afterLevel = [&](std::size_t done) {
        if (progress.Due())
            ReportLine(
                s,
                IntToStringWidth(static_cast<std::int64_t>(done), 4) + "/" +
                    IntToString(static_cast<std::int64_t>(k)) + " =" +
                    RealToString(100.0 * static_cast<double>(done) / static_cast<double>(k), 7, 2) +
                    "% Breadth First Searches finished. Time spent: " + Elapsed(s));
        run.LetEventsThrough();
    };
    // Hop levels in 8 bits, or 16 or 32 when the network's paths are longer.
    if (!LayOutWithLevels<std::uint8_t>(run, g, pivots, X, threeD, team, progress, afterLevel) &&
        !LayOutWithLevels<std::uint16_t>(run, g, pivots, X, threeD, team, progress, afterLevel))
        LayOutWithLevels<std::uint32_t>(run, g, pivots, X, threeD, team, progress, afterLevel);
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, " SVD finished. Time spent: " + Elapsed(s));
}

// The whole network's graph, its neighbours built on a thread of its own
// while the caller counts the components, draws the start and gathers the
// records: a connected network (the usual case) needs it next. Built here
// when no thread can be started.
class WholeGraphAhead {
public:
    explicit WholeGraphAhead(const net1& net) : net_(net) {
        try {
            ahead_ = std::async(std::launch::async, [&net] { return HopLayoutGraph(net); });
        } catch (const std::system_error&) {
        }
    }
    LayoutGraph Get() {
        std::vector<datav*> record = WholeRecords(net_);
        LayoutGraph g = ahead_.valid() ? ahead_.get() : HopLayoutGraph(net_);
        g.record = std::move(record);
        return g;
    }
    // Not needed after all: waits for it and lets it go.
    void Drop() {
        if (ahead_.valid())
            ahead_.wait();
        ahead_ = {};
    }

private:
    const net1& net_;
    std::future<LayoutGraph> ahead_;
};

} // namespace

bool PivotMdsCommand(LayoutWindow& w, std::int64_t pivots, bool threeD) {
    if (!FullVertexData)
        return false;
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr || net->dimen < 1)
        return false;
    const vint n = net->dimen;
    Random& random = *w.Layouts().random;
    random.SeedFromClock();
    WholeGraphAhead whole(*net);
    IntArray comp;
    const ComponentsResult components =
        ComputeComponents(*s.CurrentNetwork, comp, WeakComponents, 1);
    ReportComponentsSearched(s, s.CurrentNetwork->dimen);
    const vint h = components.count;
    const vint largest = components.largest;
    if (pivots == 0 && h != 1) {
        ShowWarning(s, "Network is not connected.\nYou can run only MDS with random pivots.");
        return false;
    }
    std::vector<vint> list;
    std::int64_t k = pivots;
    if (pivots == 0) {
        if (s.CurrentCluster != nullptr)
            ForEachMember(*s.CurrentCluster, [&](vint v) {
                if (v >= 1 && v <= n && static_cast<vint>(list.size()) < n)
                    list.push_back(v);
            });
        k = static_cast<std::int64_t>(list.size());
    } else {
        // More pivots than vertices: every vertex is a pivot.
        k = std::min<std::int64_t>(pivots, n);
    }
    if (threeD && k < 4) {
        ShowWarning(s, "You should provide at least 4 pivots for 3D Pivot MDS.");
        return false;
    }
    if (!threeD && k < 3) {
        ShowWarning(s, "You should provide at least 3 pivots for 2D Pivot MDS.");
        return false;
    }
    if (!CheckLayoutMatrix(s, k, largest, sizeof(std::uint32_t),
                           "the pivot distances of Pivot MDS"))
        return false;
    BeginCommand(s, "Pivot MDS");
    LayoutRun run(w);
    const int dims = threeD ? 3 : 2;
    if (h == 1) {
        if (pivots > 0) {
            IntArray p = MakeIntArray(n);
            RandomPermutation(random, p, n);
            list.assign(p.begin() + 1, p.begin() + 1 + k);
        }
        DenseMatrix start = RandomStart(random, n, dims);
        LayoutGraph g = whole.Get();
        RunPivotMds(run, g, list, threeD, std::move(start));
    } else {
        whole.Drop();
        IntArray sized = comp;
        RenumberBySize(comp, sized, n);
        IntArray order = MakeIntArray(n);
        OrderByCluster(sized, order, n);
        std::vector<vint> size(static_cast<std::size_t>(h) + 1, 0);
        for (vint v = 1; v <= n; ++v)
            ++size[static_cast<std::size_t>(sized[static_cast<std::size_t>(v)])];
        std::size_t pos = 1;
        for (vint c = 1; c <= h && !run.StopAsked(); ++c) {
            const vint nc = size[static_cast<std::size_t>(c)];
            std::vector<vint> members(order.begin() + static_cast<std::ptrdiff_t>(pos),
                                      order.begin() + static_cast<std::ptrdiff_t>(pos + nc));
            pos += static_cast<std::size_t>(nc);
            auto put = [&](std::size_t i, double x, double y) {
                datav& d = *net->vd[static_cast<std::size_t>(members[i])];
                d.x = x;
                d.y = y;
                d.z = 0.5;
            };
            if (nc == 1) {
                put(0, 0.5, 0.5);
            } else if (nc == 2) {
                put(0, 0, 0);
                put(1, 0.5, 0);
            } else if (nc == 3) {
                put(0, 0.375, 0);
                put(1, 0, 0.65);
                put(2, -0.375, 0);
            } else if (nc == 4) {
                put(0, 1, 0);
                put(1, 0, 1);
                put(2, -1, 0);
                put(3, 0, -1);
            } else {
                const vint kc = static_cast<vint>(std::min<std::int64_t>(k, nc));
                IntArray p = MakeIntArray(nc);
                RandomPermutation(random, p, nc);
                std::vector<vint> chosen(p.begin() + 1, p.begin() + 1 + kc);
                std::vector<bool> keep(static_cast<std::size_t>(n) + 1, false);
                for (vint v : members)
                    keep[static_cast<std::size_t>(v)] = true;
                LayoutGraph g = PartLayoutGraph(*net, keep);
                RunPivotMds(run, g, chosen, threeD, RandomStart(random, nc, dims));
            }
        }
        TileComponents(w, 2, false);
        if (threeD) {
            double wx = 0;
            for (vint v = 1; v <= n; ++v)
                if (sized[static_cast<std::size_t>(v)] == 1)
                    wx = std::max(wx, net->vd[static_cast<std::size_t>(v)]->x);
            const double first = std::sqrt(static_cast<double>(size[1]));
            for (vint v = 1; v <= n; ++v) {
                datav& d = *net->vd[static_cast<std::size_t>(v)];
                const double root = std::sqrt(static_cast<double>(
                    size[static_cast<std::size_t>(sized[static_cast<std::size_t>(v)])]));
                d.z = (d.z - 0.5) * wx * root / first + 0.5;
            }
        }
    }
    const std::string code = std::string(threeD ? " MDS3D" : " MDS2D") + (pivots == 0 ? "C " : " ");
    const std::int64_t last =
        pivots == 0 ? (s.CurrentCluster != nullptr ? s.CurrentCluster->oznaka_tabele : 0) : pivots;
    AppendLogLine(s, "E " + IntToString(net->oznaka_tabele) + code + IntToString(last));
    EndCommandWithTime(s);
    run.Redraw(true);
    return true;
}

void PivotMdsRandomDialog(LayoutWindow& w, bool threeD) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (!FullVertexData || net == nullptr || net->dimen < 1)
        return;
    const std::int64_t m = std::min<std::int64_t>(net->dimen, 10000);
    const std::int64_t low = threeD ? 4 : 3;
    std::int64_t k = std::min<std::int64_t>(w.Layouts().RandomPivots1.Tag, m);
    if (!InputIntegerInRange(s, "Pivots",
                             "Input number of pivots in range [" + IntToString(low) + ".." +
                                 IntToString(m) + "]",
                             k, low, m))
        return;
    PivotMdsCommand(w, k, threeD);
    w.Layouts().RandomPivots1.Tag = static_cast<int>(k);
}

void PivotMdsClusterDialog(LayoutWindow& w, bool threeD) {
    Session& s = w.S();
    if (!FullVertexData)
        return;
    const vint least = threeD ? 4 : 3;
    if (s.CurrentNetwork == nullptr || s.CurrentCluster == nullptr ||
        s.CurrentCluster->dimen < least) {
        ShowWarning(s, threeD ? "Network and Cluster with at least 4 pivots needed!"
                              : "Network and Cluster with at least 3 pivots needed!");
        return;
    }
    PivotMdsCommand(w, 0, threeD);
}

} // namespace vanzo
