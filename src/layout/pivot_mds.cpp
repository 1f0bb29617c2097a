#include "layout/pivot_mds.h"

#include "analysis/components.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/model/partition_arrays.h"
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

void Tell(const PivotMdsOptions& o, PivotMdsStep step, std::int64_t count) {
    if (o.progress)
        o.progress(step, count);
}

void LetEventsThrough(const PivotMdsOptions& o) {
    if (o.letEventsThrough)
        o.letEventsThrough();
}

// The power iteration on the pivots' k x k matrix and the layout it gives,
// written into X (n x dims, the random start on entry).
template <class L>
void LayoutFromLevels(const PivotMdsOptions& o, const PivotLevels<L>& d, DenseMatrix& X,
                      ThreadTeam& team) {
    const std::size_t dims = o.threeD ? 3 : 2;
    Tell(o, PivotMdsStep::AllSearches, static_cast<std::int64_t>(d.k));
    PrepareStart(X);
    // The double centring C = -1/2 J D2 J (J subtracts the mean) is never
    // formed: C C^T = 1/4 J (D2 D2^T - S S^T / n) J with S the row sums of D2,
    // and C x = -1/2 J D2 J x, C^T u = -1/2 J D2^T J u.
    PivotSums sums = SumPivotProducts(d, X, team);
    CentrePivotSums(sums, d.n);
    LetEventsThrough(o);
    Tell(o, PivotMdsStep::Products, 0);
    std::int64_t it = 0;
    const DenseMatrix U = PivotAxes(
        sums, d.n, dims,
        [&](std::int64_t step) {
            LetEventsThrough(o);
            Tell(o, PivotMdsStep::Iteration, step);
        },
        it);
    Tell(o, PivotMdsStep::AllIterations, it);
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

// X normalised keeping the aspect into the result's coordinates of the
// graph's vertices (network numbers through its vertex map, when it has one).
void PlaceCoordinates(const LayoutGraph& g, const DenseMatrix& X, bool threeD, ThreadTeam& team,
                      PivotMds& r) {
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
            const std::size_t at =
                g.vertex.empty() ? v + 1 : static_cast<std::size_t>(g.vertex[v + 1]);
            r.x[at] = normal.Placed(0, X(v, 0));
            r.y[at] = normal.Placed(1, X(v, 1));
            r.z[at] = threeD ? normal.Placed(2, X(v, 2)) : 0.5;
        }
    });
}

// The layout with hop levels in L; false when a distance does not fit.
template <class L>
bool LayOutWithLevels(const PivotMdsOptions& o, const LayoutGraph& g,
                      const std::vector<vint>& pivots, DenseMatrix& X, ThreadTeam& team,
                      const std::function<void(std::size_t)>& afterLevel, PivotMds& r) {
    PivotLevels<L> levels;
    if (!PivotDistances(g, pivots, levels, team, afterLevel))
        return false;
    LayoutFromLevels(o, levels, X, team);
    ReleaseAside(std::move(levels.at));
    PlaceCoordinates(g, X, o.threeD, team, r);
    return true;
}

// The layout of one connected graph with the given pivots (local numbers)
// from the random start X, into the result's coordinates of its vertices.
void RunPivotMds(const PivotMdsOptions& o, const LayoutGraph& g, const std::vector<vint>& pivots,
                 DenseMatrix X, PivotMds& r) {
    const std::size_t nc = static_cast<std::size_t>(g.n), k = pivots.size();
    // Large networks: the searches' levels, the products and the coordinates
    // over slices of the vertices, side by side.
    const double work = static_cast<double>(k) * static_cast<double>(nc);
    ThreadTeam team(work < 1e6 ? 1 : TeamSize(16));
    Tell(o, PivotMdsStep::Start, static_cast<std::int64_t>(k));
    const std::function<void(std::size_t)> afterLevel = [&](std::size_t done) {
        Tell(o, PivotMdsStep::Searches, static_cast<std::int64_t>(done));
        LetEventsThrough(o);
    };
    // Hop levels in 8 bits, or 16 or 32 when the network's paths are longer.
    if (!LayOutWithLevels<std::uint8_t>(o, g, pivots, X, team, afterLevel, r) &&
        !LayOutWithLevels<std::uint16_t>(o, g, pivots, X, team, afterLevel, r))
        LayOutWithLevels<std::uint32_t>(o, g, pivots, X, team, afterLevel, r);
    Tell(o, PivotMdsStep::Finished, 0);
}

// The whole network's graph, its neighbours built on a thread of its own
// while the caller counts the components: a connected network (the usual
// case) needs it next. Built here when no thread can be started, or on one
// usable processor, where the thread would only take turns with the caller.
class WholeGraphAhead {
public:
    explicit WholeGraphAhead(const net1& net) : net_(net) {
        if (UsableProcessors() < 2)
            return;
        try {
            ahead_ = std::async(std::launch::async, [&net] { return HopLayoutGraph(net); });
        } catch (const std::system_error&) {
        }
    }
    LayoutGraph Get() { return ahead_.valid() ? ahead_.get() : HopLayoutGraph(net_); }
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

// The fixed places of a component of at most four vertices, in the order of
// its members.
void PlaceSmallComponent(const std::vector<vint>& members, PivotMds& r) {
    static constexpr double places[4][4][2] = {
        {{0.5, 0.5}},
        {{0, 0}, {0.5, 0}},
        {{0.375, 0}, {0, 0.65}, {-0.375, 0}},
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}},
    };
    const std::size_t nc = members.size();
    for (std::size_t i = 0; i < nc; ++i) {
        const std::size_t v = static_cast<std::size_t>(members[i]);
        r.x[v] = places[nc - 1][i][0];
        r.y[v] = places[nc - 1][i][1];
        r.z[v] = 0.5;
    }
}

// The records of the network laid out get the result's coordinates: every
// vertex, or with several components those of the components laid out.
// Slices of the vertices side by side (the records lie apart in memory).
void PlaceRecords(net1& net, const PivotMds& r) {
    const std::size_t n = static_cast<std::size_t>(net.dimen);
    const bool whole = r.components.empty();
    ThreadTeam team(n < 16384 ? 1 : TeamSize(16));
    const std::size_t p = std::clamp<std::size_t>(n / 8192, 1, team.Size());
    team.Run(p, [&](std::size_t part) {
        const std::size_t from = 1 + n * part / p, to = 1 + n * (part + 1) / p;
        for (std::size_t v = from; v < to; ++v) {
            if (!whole && r.components[v] > r.laidOut)
                continue;
            datav& d = *net.vd[v];
            d.x = r.x[v];
            d.y = r.y[v];
            d.z = r.z[v];
        }
    });
}

// Tiled components in 3D: the depths of each component scaled by its size
// against the largest one's, the width of the largest one's tile the unit.
void ScaleTiledDepths(net1& net, const PivotMds& r) {
    const vint n = net.dimen;
    double wx = 0;
    for (vint v = 1; v <= n; ++v)
        if (r.components[static_cast<std::size_t>(v)] == 1)
            wx = std::max(wx, net.vd[static_cast<std::size_t>(v)]->x);
    const double first = std::sqrt(static_cast<double>(r.sizes[1]));
    for (vint v = 1; v <= n; ++v) {
        datav& d = *net.vd[static_cast<std::size_t>(v)];
        const double root = std::sqrt(static_cast<double>(
            r.sizes[static_cast<std::size_t>(r.components[static_cast<std::size_t>(v)])]));
        d.z = (d.z - 0.5) * wx * root / first + 0.5;
    }
}

std::string Elapsed(Session& s) {
    return ElapsedSinceCommandStart(s);
}

double SecondsSinceStart(Session& s) {
    return static_cast<double>(RunClock(s).MonotonicMilliseconds() - s.CommandStartTime) / 1000;
}

// The Report's progress lines of a run: a line at most every 10 seconds
// while the searches and the iterations go on, and the lines of the steps
// done once the command has run for more than 10 seconds.
class PivotMdsProgressLines {
public:
    explicit PivotMdsProgressLines(Session& s) : s_(s) {}

    void operator()(PivotMdsStep step, std::int64_t count) {
        switch (step) {
        case PivotMdsStep::Start:
            last_ = Now();
            k_ = count;
            break;
        case PivotMdsStep::Searches:
            if (Due())
                ReportLine(s_, IntToStringWidth(count, 4) + "/" + IntToString(k_) + " =" +
                                   RealToString(100.0 * static_cast<double>(count) /
                                                    static_cast<double>(k_),
                                                7, 2) +
                                   "% Breadth First Searches finished. Time spent: " + Elapsed(s_));
            break;
        case PivotMdsStep::AllSearches:
            if (SecondsSinceStart(s_) > 10)
                ReportLine(s_, IntToStringWidth(count, 4) + "/" + IntToString(count) + " =" +
                                   RealToString(100, 7, 2) +
                                   "% Breadth First Searches finished. Time spent: " + Elapsed(s_));
            break;
        case PivotMdsStep::Products:
            if (SecondsSinceStart(s_) > 10)
                ReportLine(s_, RealToString(100, 7, 2) +
                                   "% Constructing t(C)*C finished. Time spent: " + Elapsed(s_));
            break;
        case PivotMdsStep::Iteration:
            if (Due())
                ReportLine(s_,
                           IntToStringWidth(count, 3) +
                               " SVD iterations on pivots finished. Time spent: " + Elapsed(s_));
            break;
        case PivotMdsStep::AllIterations:
            if (SecondsSinceStart(s_) > 10)
                ReportLine(s_,
                           " All (" + IntToString(count) +
                               ") SVD iterations on pivots finished. Time spent: " + Elapsed(s_));
            break;
        case PivotMdsStep::Finished:
            if (SecondsSinceStart(s_) > 10)
                ReportLine(s_, " SVD finished. Time spent: " + Elapsed(s_));
            break;
        }
    }

private:
    std::int64_t Now() const { return RunClock(s_).MonotonicMilliseconds(); }
    bool Due() {
        const std::int64_t now = Now();
        if (now - last_ < 10000)
            return false;
        last_ = now;
        return true;
    }

    Session& s_;
    std::int64_t last_ = 0;
    std::int64_t k_ = 0;
};

} // namespace

PivotMds ComputePivotMds(const net1& net, const PivotMdsOptions& o) {
    PivotMds r;
    const vint n = net.dimen;
    if (n < 1 || o.random == nullptr)
        return r;
    Random& random = *o.random;
    WholeGraphAhead whole(net);
    IntArray comp;
    const ComponentsResult components = ComputeComponents(net, comp, WeakComponents, 1);
    std::vector<vint> list;
    std::int64_t k = o.pivots;
    if (o.pivots == 0) {
        for (vint v : o.members)
            if (v >= 1 && v <= n && static_cast<vint>(list.size()) < n)
                list.push_back(v);
        k = static_cast<std::int64_t>(list.size());
    } else {
        // More pivots than vertices: every vertex is a pivot.
        k = std::min<std::int64_t>(o.pivots, n);
    }
    r.plan = {components.count, components.largest, k};
    if (o.proceed && !o.proceed(r.plan))
        return r;
    r.ran = true;
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    r.x.assign(slots, 0);
    r.y.assign(slots, 0);
    r.z.assign(slots, 0.5);
    const int dims = o.threeD ? 3 : 2;
    const vint h = components.count;
    if (h == 1) {
        if (o.pivots > 0) {
            IntArray p = MakeIntArray(n);
            RandomPermutation(random, p, n);
            list.assign(p.begin() + 1, p.begin() + 1 + k);
        }
        DenseMatrix start = RandomStart(random, n, dims);
        RunPivotMds(o, whole.Get(), list, std::move(start), r);
        r.laidOut = 1;
        return r;
    }
    whole.Drop();
    IntArray sized = comp;
    RenumberBySize(comp, sized, n);
    IntArray order = MakeIntArray(n);
    OrderByCluster(sized, order, n);
    std::vector<vint> size(static_cast<std::size_t>(h) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        ++size[static_cast<std::size_t>(sized[static_cast<std::size_t>(v)])];
    std::size_t pos = 1;
    for (vint c = 1; c <= h && !(o.stopAsked && o.stopAsked()); ++c) {
        const vint nc = size[static_cast<std::size_t>(c)];
        std::vector<vint> members(order.begin() + static_cast<std::ptrdiff_t>(pos),
                                  order.begin() + static_cast<std::ptrdiff_t>(pos + nc));
        pos += static_cast<std::size_t>(nc);
        if (nc <= 4) {
            PlaceSmallComponent(members, r);
        } else {
            const vint kc = static_cast<vint>(std::min<std::int64_t>(k, nc));
            IntArray p = MakeIntArray(nc);
            RandomPermutation(random, p, nc);
            std::vector<vint> chosen(p.begin() + 1, p.begin() + 1 + kc);
            std::vector<bool> keep(slots, false);
            for (vint v : members)
                keep[static_cast<std::size_t>(v)] = true;
            RunPivotMds(o, PartLayoutGraph(net, keep), chosen, RandomStart(random, nc, dims), r);
        }
        r.laidOut = c;
    }
    r.components = std::move(sized);
    r.sizes = std::move(size);
    return r;
}

bool PivotMdsCommand(LayoutWindow& w, std::int64_t pivots, bool threeD) {
    if (!FullVertexData)
        return false;
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr || net->dimen < 1)
        return false;
    Random& random = *w.Layouts().random;
    random.SeedFromClock();
    LayoutRun run(w);
    PivotMdsProgressLines lines(s);
    PivotMdsOptions o;
    o.pivots = pivots;
    o.threeD = threeD;
    o.random = &random;
    if (pivots == 0 && s.CurrentCluster != nullptr)
        ForEachMember(*s.CurrentCluster, [&](vint v) { o.members.push_back(v); });
    o.proceed = [&](const PivotMdsPlan& plan) {
        ReportComponentsSearched(s, net->dimen);
        if (pivots == 0 && plan.components != 1) {
            ShowWarning(s, "Network is not connected.\nYou can run only MDS with random pivots.");
            return false;
        }
        if (threeD && plan.pivots < 4) {
            ShowWarning(s, "You should provide at least 4 pivots for 3D Pivot MDS.");
            return false;
        }
        if (!threeD && plan.pivots < 3) {
            ShowWarning(s, "You should provide at least 3 pivots for 2D Pivot MDS.");
            return false;
        }
        if (!CheckLayoutMatrix(s, plan.pivots, plan.largest, sizeof(std::uint32_t),
                               "the pivot distances of Pivot MDS"))
            return false;
        BeginCommand(s, "Pivot MDS");
        return true;
    };
    o.progress = [&](PivotMdsStep step, std::int64_t count) { lines(step, count); };
    o.letEventsThrough = [&] { run.LetEventsThrough(); };
    o.stopAsked = [&] { return run.StopAsked(); };
    const PivotMds layout = ComputePivotMds(*net, o);
    if (!layout.ran)
        return false;
    PlaceRecords(*net, layout);
    if (!layout.components.empty()) {
        TileComponents(w, 2, false);
        if (threeD)
            ScaleTiledDepths(*net, layout);
    }
    const CommandCode& code =
        pivots == 0 ? (threeD ? Mds3dcECode : Mds2dcECode) : (threeD ? Mds3dECode : Mds2dECode);
    const std::int64_t last =
        pivots == 0 ? (s.CurrentCluster != nullptr ? s.CurrentCluster->oznaka_tabele : 0) : pivots;
    AppendLogLine(s, code.Head(IntToString(net->oznaka_tabele)) + IntToString(last));
    EndCommandWithTime(s);
    run.Redraw(true);
    return true;
}

} // namespace vanzo
