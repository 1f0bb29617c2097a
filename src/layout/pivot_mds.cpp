#include "layout/pivot_mds.h"

#include "analysis/components.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/model/partition_arrays.h"
#include "core/model/session.h"
#include "core/numeric/side_by_side.h"
#include "core/text/number_text.h"
#include "draw/draw_walks.h"
#include "draw/draw_window.h"
#include "draw/layout_transforms.h"
#include "layout/energy_layouts.h"
#include "layout/layout_run.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <Eigen/Dense>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>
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

void Unit(Eigen::VectorXd& v) {
    const double len = v.norm();
    if (len > 0)
        v /= len;
}

// The hop distances from the pivots, a column of k levels per local vertex
// (level[v * k + i]: from pivot i to vertex v + 1; Unreached<L> where no path
// leads), 64 pivots at a time: each vertex keeps a word of the pivots that
// have reached it, and each level ORs the words of the last level's new
// arrivals over the lines. A level is one pass over the neighbour lists, cut
// into slices of the vertices done side by side. Levels are kept in the
// smallest type that holds them: false when a level does not fit L.
template <class L> constexpr L Unreached = static_cast<L>(~L{0});

template <class L, class Slice>
bool PivotDistances(LayoutRun& run, const LayoutGraph& g, const std::vector<vint>& pivots,
                    std::size_t parts, Slice slice, std::vector<L>& levels, Progress& progress) {
    Session& s = run.S();
    const std::size_t n = static_cast<std::size_t>(g.n);
    const std::size_t k = pivots.size();
    levels.assign(n * k, Unreached<L>);
    std::vector<std::uint64_t> seen, front, next;
    // The last level's new arrivals, while they are few.
    std::vector<vint> arrivals, more;
    for (std::size_t b0 = 0; b0 < k; b0 += 64) {
        const std::size_t nb = std::min<std::size_t>(64, k - b0);
        const std::uint64_t all = nb == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << nb) - 1;
        seen.assign(n + 1, 0);
        front.assign(n + 1, 0);
        next.assign(n + 1, 0);
        arrivals.clear();
        for (std::size_t b = 0; b < nb; ++b) {
            const std::size_t p = static_cast<std::size_t>(pivots[b0 + b]);
            if (front[p] == 0)
                arrivals.push_back(static_cast<vint>(p));
            seen[p] |= std::uint64_t{1} << b;
            front[p] |= std::uint64_t{1} << b;
            levels[(p - 1) * k + b0 + b] = 0;
        }
        bool few = true;
        const auto arrive = [&](std::size_t v, std::uint64_t w, L level) {
            seen[v] |= w;
            L* column = levels.data() + (v - 1) * k + b0;
            for (; w != 0; w &= w - 1)
                column[std::countr_zero(w)] = level;
        };
        for (std::size_t level = 1;; ++level) {
            if (level >= Unreached<L>)
                return false;
            const L at = static_cast<L>(level);
            bool any = false;
            if (few) {
                // From the arrivals to their neighbours.
                more.clear();
                for (vint u : arrivals)
                    for (std::size_t e = g.start[static_cast<std::size_t>(u)];
                         e < g.start[static_cast<std::size_t>(u) + 1]; ++e) {
                        const std::size_t v = static_cast<std::size_t>(g.adjacency[e]);
                        const std::uint64_t w = front[static_cast<std::size_t>(u)] & ~seen[v];
                        if (w == 0)
                            continue;
                        if (next[v] == 0)
                            more.push_back(static_cast<vint>(v));
                        next[v] |= w;
                    }
                for (vint u : arrivals)
                    front[static_cast<std::size_t>(u)] = 0;
                for (vint v : more)
                    arrive(static_cast<std::size_t>(v), next[static_cast<std::size_t>(v)], at);
                front.swap(next);
                arrivals.swap(more);
                any = !arrivals.empty();
                // Past a twentieth of the vertices every vertex looks at its
                // neighbours instead, from then on.
                few = arrivals.size() * 20 < n;
            } else {
                std::vector<char> arrived(parts, 0);
                SideBySide(parts, [&](std::size_t part) {
                    const auto [first, size] = slice(part, parts);
                    char got = 0;
                    for (std::size_t v = static_cast<std::size_t>(first) + 1;
                         v <= static_cast<std::size_t>(first + size); ++v) {
                        std::uint64_t w = 0;
                        if (seen[v] != all)
                            for (std::size_t e = g.start[v]; e < g.start[v + 1]; ++e)
                                w |= front[static_cast<std::size_t>(g.adjacency[e])];
                        w &= ~seen[v];
                        next[v] = w;
                        if (w != 0) {
                            got = 1;
                            arrive(v, w, at);
                        }
                    }
                    arrived[part] = got;
                });
                front.swap(next);
                any = std::find(arrived.begin(), arrived.end(), 1) != arrived.end();
            }
            if (progress.Due())
                ReportLine(
                    s, IntToStringWidth(static_cast<std::int64_t>(b0), 4) + "/" +
                           IntToString(static_cast<std::int64_t>(k)) + " =" +
                           RealToString(100.0 * static_cast<double>(b0) / static_cast<double>(k), 7,
                                        2) +
                           "% Breadth First Searches finished. Time spent: " + Elapsed(s));
            run.LetEventsThrough();
            if (!any)
                break;
        }
    }
    return true;
}

// The squared distances of the vertices first .. first + count - 1 (0-based)
// as the columns of a k x count block; an unreached vertex counts as
// MissingValue away.
template <class L>
void SquaredDistances(const std::vector<L>& levels, std::size_t k, Eigen::Index first,
                      Eigen::Index count, Eigen::MatrixXd& block) {
    const double unreached = static_cast<double>(MissingValue) * static_cast<double>(MissingValue);
    block.resize(static_cast<Eigen::Index>(k), count);
    const L* from = levels.data() + static_cast<std::size_t>(first) * k;
    double* to = block.data();
    for (std::size_t i = 0, size = k * static_cast<std::size_t>(count); i < size; ++i) {
        const double d = static_cast<double>(from[i]);
        to[i] = from[i] == Unreached<L> ? unreached : d * d;
    }
}

// Vertices per block of squared distances: a block of k doubles each stays
// within a few hundred kilobytes, in the cache while it is used.
Eigen::Index BlockWidth(std::size_t k) {
    return std::max<Eigen::Index>(
        64, static_cast<Eigen::Index>(262144 / (8 * std::max<std::size_t>(k, 1))));
}

} // namespace

void RunPivotMds(LayoutRun& run, LayoutGraph& g, const std::vector<vint>& pivots, bool threeD) {
    Session& s = run.S();
    Random& random = *run.W().L.random;
    const Eigen::Index nc = g.n, k = static_cast<Eigen::Index>(pivots.size());
    const int dims = threeD ? 3 : 2;
    Eigen::MatrixXd X(nc, dims);
    for (Eigen::Index v = 0; v < nc; ++v)
        for (int a = 0; a < dims; ++a)
            X(v, a) = random.NextDouble();
    // Squared distances from the pivots, a column per vertex, made block by
    // block from the hop levels. The double centring C = -1/2 J D2 J (J
    // subtracts the mean) is never formed: C C^T = 1/4 J (D2 D2^T - S S^T / n) J
    // with S the row sums of D2, and C x = -1/2 J D2 J x, C^T u = -1/2 J D2^T J u.
    // Large networks: the searches and the products over slices of the
    // vertices, side by side.
    const double work = static_cast<double>(k) * static_cast<double>(nc);
    const std::size_t parts =
        work < 1e6 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 16);
    // The first vertex (0-based) and the count of part `part` of `of`.
    const auto slice = [&](std::size_t part, std::size_t of) {
        const Eigen::Index first =
                               nc * static_cast<Eigen::Index>(part) / static_cast<Eigen::Index>(of),
                           last = nc * static_cast<Eigen::Index>(part + 1) /
                                  static_cast<Eigen::Index>(of);
        return std::pair{first, last - first};
    };
    Progress progress(s);
    // Hop levels in 16 bits, or 32 when a network's paths are longer.
    std::vector<std::uint16_t> short_levels;
    std::vector<std::uint32_t> long_levels;
    const bool short_ok = PivotDistances(run, g, pivots, parts, slice, short_levels, progress);
    if (!short_ok) {
        short_levels = {};
        PivotDistances(run, g, pivots, parts, slice, long_levels, progress);
    }
    const std::size_t ku = static_cast<std::size_t>(k);
    const auto squared = [&](Eigen::Index first, Eigen::Index count, Eigen::MatrixXd& block) {
        if (short_ok)
            SquaredDistances(short_levels, ku, first, count, block);
        else
            SquaredDistances(long_levels, ku, first, count, block);
    };
    const Eigen::Index width = BlockWidth(ku);
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, IntToStringWidth(k, 4) + "/" + IntToString(k) + " =" +
                          RealToString(100, 7, 2) +
                          "% Breadth First Searches finished. Time spent: " + Elapsed(s));
    for (int a = 0; a < dims; ++a) {
        const double len = X.col(a).norm();
        if (len > 0)
            X.col(a) /= len;
    }
    const Eigen::MatrixXd Xc = X.rowwise() - X.colwise().mean();
    // Each part: one triangle of its slice's D2 D2^T, D2 Xc and the row sums
    // of D2. With many pivots fewer parts, so that their k x k sums stay
    // within 256 MB.
    const std::size_t sums = std::clamp<std::size_t>(
        static_cast<std::size_t>(256e6 / (8.0 * static_cast<double>(k) * static_cast<double>(k))),
        1, parts);
    std::vector<Eigen::MatrixXd> Gs(sums, Eigen::MatrixXd::Zero(k, k));
    std::vector<Eigen::MatrixXd> Ps(sums, Eigen::MatrixXd::Zero(k, dims));
    std::vector<Eigen::VectorXd> Ss(sums, Eigen::VectorXd::Zero(k));
    SideBySide(sums, [&](std::size_t part) {
        const auto [first, size] = slice(part, sums);
        Eigen::MatrixXd block;
        for (Eigen::Index b = first; b < first + size; b += width) {
            const Eigen::Index count = std::min(width, first + size - b);
            squared(b, count, block);
            Gs[part].selfadjointView<Eigen::Lower>().rankUpdate(block);
            Ps[part].noalias() += block * Xc.middleRows(b, count);
            Ss[part].noalias() += block * Eigen::VectorXd::Ones(count);
        }
    });
    Eigen::MatrixXd G = Gs[0];
    Eigen::MatrixXd P = Ps[0];
    Eigen::VectorXd S = Ss[0];
    for (std::size_t part = 1; part < sums; ++part) {
        G += Gs[part];
        P += Ps[part];
        S += Ss[part];
    }
    Gs.clear();
    G = G.selfadjointView<Eigen::Lower>();
    G -= S * S.transpose() / static_cast<double>(nc);
    G.rowwise() -= G.colwise().mean();
    G.colwise() -= G.rowwise().mean();
    G *= 0.25;
    P.rowwise() -= P.colwise().mean();
    P *= -0.5;
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, RealToString(100, 7, 2) +
                          "% Constructing t(C)*C finished. Time spent: " + Elapsed(s));
    std::vector<Eigen::VectorXd> u(static_cast<std::size_t>(dims));
    for (int a = 0; a < dims; ++a) {
        u[static_cast<std::size_t>(a)] = P.col(a);
        Unit(u[static_cast<std::size_t>(a)]);
    }
    double conv = 0;
    std::int64_t it = 0;
    const std::int64_t most = 10 * static_cast<std::int64_t>(nc);
    // Converged when no vector turns by more than 1e-12 (in cosine) in a
    // step: the looser 0.99999 leaves an axis up to a few degrees off the
    // eigenvector when two eigenvalues lie close. Each step costs only k^2.
    while (conv < 1 - 1e-12 && it < most) {
        ++it;
        if (progress.Due())
            ReportLine(s, IntToStringWidth(it, 3) +
                              " SVD iterations on pivots finished. Time spent: " + Elapsed(s));
        const std::vector<Eigen::VectorXd> previous = u;
        for (int a = 0; a < dims; ++a)
            u[static_cast<std::size_t>(a)] = G * previous[static_cast<std::size_t>(a)];
        auto& u1 = u[0];
        auto& u2 = u[1];
        const double u11 = u1.dot(u1);
        if (std::abs(u11) > 1e-6)
            u2 -= u1.dot(u2) / u11 * u1;
        if (threeD) {
            auto& u3 = u[2];
            if (std::abs(u11) > 1e-6)
                u3 -= u1.dot(u3) / u11 * u1;
            const double u22 = u2.dot(u2);
            if (std::abs(u22) > 1e-6)
                u3 -= u2.dot(u3) / u22 * u2;
        }
        conv = 1;
        for (int a = 0; a < dims; ++a) {
            Unit(u[static_cast<std::size_t>(a)]);
            conv = std::min(conv, std::abs(u[static_cast<std::size_t>(a)].dot(
                                      previous[static_cast<std::size_t>(a)])));
        }
    }
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, " All (" + IntToString(it) +
                          ") SVD iterations on pivots finished. Time spent: " + Elapsed(s));
    Eigen::MatrixXd U(k, dims);
    for (int a = 0; a < dims; ++a)
        U.col(a) = u[static_cast<std::size_t>(a)].array() - u[static_cast<std::size_t>(a)].mean();
    SideBySide(parts, [&](std::size_t part) {
        const auto [first, size] = slice(part, parts);
        Eigen::MatrixXd block;
        for (Eigen::Index b = first; b < first + size; b += width) {
            const Eigen::Index count = std::min(width, first + size - b);
            squared(b, count, block);
            X.middleRows(b, count).noalias() = block.transpose() * U;
        }
    });
    X.rowwise() -= X.colwise().mean();
    X *= -0.5;
    for (int a = 0; a < dims; ++a) {
        const double len = X.col(a).norm();
        if (len > 0)
            X.col(a) /= len;
    }
    for (Eigen::Index v = 0; v < nc; ++v) {
        datav& d = g.at(static_cast<vint>(v + 1));
        d.x = X(v, 0);
        d.y = X(v, 1);
        d.z = threeD ? X(v, 2) : 0.5;
    }
    if (SecondsSinceStart(s) > 10)
        ReportLine(s, " SVD finished. Time spent: " + Elapsed(s));
}

bool ComputePivotMdsLayout(TForm8& w, std::int64_t pivots, bool threeD) {
    if (!FullVertexData)
        return false;
    Session& s = w.S();
    net1* net = LaidOutNetwork(s);
    if (net == nullptr || net->dimen < 1)
        return false;
    const vint n = net->dimen;
    Random& random = *w.L.random;
    random.SeedFromClock();
    IntArray comp;
    vint largest = 0;
    const vint h = ComputeComponents(s, comp, WeakComponents, 1, largest, false);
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
    if (h == 1) {
        LayoutGraph g = WholeLayoutGraph(*net);
        if (pivots > 0) {
            IntArray p = MakeIntArray(n);
            RandomPermutation(random, p, n);
            list.assign(p.begin() + 1, p.begin() + 1 + k);
        }
        RunPivotMds(run, g, list, threeD);
        NormalizeLayoutKeepAspect(s, false, threeD);
    } else {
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
                RunPivotMds(run, g, chosen, threeD);
                NormalizeKeepAspect(std::vector<datav*>(g.record.begin() + 1, g.record.end()),
                                    threeD);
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

void PivotMdsRandomDialog(TForm8& w, bool threeD) {
    Session& s = w.S();
    net1* net = LaidOutNetwork(s);
    if (!FullVertexData || net == nullptr || net->dimen < 1)
        return;
    const std::int64_t m = std::min<std::int64_t>(net->dimen, 10000);
    const std::int64_t low = threeD ? 4 : 3;
    std::int64_t k = std::min<std::int64_t>(w.L.RandomPivots1.Tag, m);
    if (!InputIntegerInRange(s, "Pivots",
                             "Input number of pivots in range [" + IntToString(low) + ".." +
                                 IntToString(m) + "]",
                             k, low, m))
        return;
    ComputePivotMdsLayout(w, k, threeD);
    w.L.RandomPivots1.Tag = static_cast<int>(k);
}

void PivotMdsClusterDialog(TForm8& w, bool threeD) {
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
    ComputePivotMdsLayout(w, 0, threeD);
}

} // namespace vanzo
