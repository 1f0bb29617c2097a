/*
 * Places the vertices of the laid-out network on circles by writing x, y and z straight into their
 * records. Two layouts put all vertices on one circle and differ in where the order comes from;
 * the other two give each cluster of the current partition a circle that depends on the number of
 * its vertices. The checks on the network and its partition or permutation come before the first
 * write, so a refused call leaves the coordinates as they were.
 */
#include "layout/circular_layouts.h"

#include "core/base/edition.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "layout/layout_menus.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vanzo {

namespace {

constexpr double Pi = 3.141592653589793;

datav& Rec(net1& net, vint v) {
    return *net.vd[static_cast<std::size_t>(v)];
}

void Place(net1& net, vint v, vint i, vint n) {
    datav& d = Rec(net, v);
    d.x = ShadeCos(i, n);
    d.y = ShadeSin(i, n);
    d.z = 0.5;
}

void Log(Session& s, const net1& net, const std::string& rest) {
    AppendLogLine(s, "E " + IntToString(net.oznaka_tabele) + " " + rest);
}

// Turns away an object of another size, since its array is indexed by this network's vertices.
clu1* Sized(clu1* p, const net1& net) {
    return p != nullptr && p->dimen == net.dimen ? p : nullptr;
}

// Per cluster value: its size and, for each vertex, its rank in the cluster
// in vertex order (1-based). Any cluster numbers, negative ones too.
struct ClusterRanks {
    std::map<vint, vint> size;
    std::vector<vint> rank;
};

ClusterRanks RankInClusters(const clu1& p, vint n) {
    ClusterRanks r;
    r.rank.assign(static_cast<std::size_t>(n) + 1, 0);
    // A new cluster starts from the 0 the map gives it: clusters 5, -1, 5 yield ranks 1, 1, 2 and
    // the sizes 2 for 5 and 1 for -1.
    for (vint v = 1; v <= n; ++v)
        r.rank[static_cast<std::size_t>(v)] = ++r.size[p.p[static_cast<std::size_t>(v)]];
    return r;
}

} // namespace

bool RandomCircularLayout(LayoutWindow& w) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr || net->dimen < 1)
        return false;
    const vint n = net->dimen;
    w.Layouts().random->SeedFromClock();
    IntArray p = MakeIntArray(n);
    RandomPermutation(*w.Layouts().random, p, n);
    // p[i] is the vertex on place i, not the place of vertex i.
    for (vint i = 1; i <= n; ++i)
        Place(*net, p[static_cast<std::size_t>(i)], i, n);
    Log(s, *net, std::string(RandomcircularECode.word));
    return true;
}

bool CircularLayoutByPermutation(LayoutWindow& w) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    clu1* perm = net != nullptr ? Sized(s.CurrentPermutation, *net) : nullptr;
    // The values serve as vertex numbers, so the array must hold 1 to n once each; for 3 1 2,
    // vertex 3 takes the first place.
    if (perm == nullptr || !IsPermutation(perm->p, net->dimen))
        return false;
    const vint n = net->dimen;
    for (vint i = 1; i <= n; ++i)
        Place(*net, perm->p[static_cast<std::size_t>(i)], i, n);
    Log(s, *net, std::string(PermutcircularECode.word) + " " + IntToString(perm->oznaka_tabele));
    return true;
}

bool CircularLayoutByPartition(LayoutWindow& w) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    clu1* part = net != nullptr ? Sized(s.CurrentPartition, *net) : nullptr;
    if (part == nullptr)
        return false;
    const vint n = net->dimen;
    const ClusterRanks r = RankInClusters(*part, n);
    std::map<vint, std::pair<double, double>> centre;
    // The centres come from the present coordinates, so they must be complete before the last loop
    // overwrites these.
    for (vint v = 1; v <= n; ++v) {
        auto& c = centre[part->p[static_cast<std::size_t>(v)]];
        c.first += Rec(*net, v).x;
        c.second += Rec(*net, v).y;
    }
    for (auto& [c, xy] : centre) {
        const double size = static_cast<double>(r.size.at(c));
        xy.first /= size;
        xy.second /= size;
    }
    for (vint v = 1; v <= n; ++v) {
        const vint c = part->p[static_cast<std::size_t>(v)];
        const vint size = r.size.at(c), k = r.rank[static_cast<std::size_t>(v)];
        // The circle grows with the root of the cluster size: the factor is 0.02 for 4 vertices
        // and 0.05 for 25.
        const double root = std::sqrt(static_cast<double>(size));
        datav& d = Rec(*net, v);
        d.x = root * ShadeCos(k, size) / 100 + centre[c].first;
        d.y = root * ShadeSin(k, size) / 100 + centre[c].second;
        d.z = 0.5;
    }
    NormalizeLayoutKeepAspect(s, false, false);
    Log(s, *net, std::string(PartcircularECode.word) + " " + IntToString(part->oznaka_tabele));
    return true;
}

bool ConcentricLayoutByPartition(LayoutWindow& w) {
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    clu1* part = net != nullptr ? Sized(s.CurrentPartition, *net) : nullptr;
    if (part == nullptr)
        return false;
    const vint n = net->dimen;
    const ClusterRanks r = RankInClusters(*part, n);
    vint largest = 0;
    for (const auto& [c, size] : r.size)
        largest = std::max(largest, size);
    for (vint v = 1; v <= n; ++v) {
        const vint size = r.size.at(part->p[static_cast<std::size_t>(v)]);
        const vint k = r.rank[static_cast<std::size_t>(v)];
        datav& d = Rec(*net, v);
        d.z = 0.5;
        if (size == 1) {
            d.x = d.y = 0.5;
            continue;
        }
        // Rank 1 gets the full turn and lies at x = 0.5 - radius, y = 0.5; in a cluster of 4, rank
        // 2 gets 3/4 of a turn and lies at x = 0.5, y = 0.5 - radius.
        const double a = 2 * Pi * static_cast<double>(size - k + 1) / static_cast<double>(size);
        // The largest cluster gets radius 0.475 and one half its size 0.2375, so coordinates stay
        // within 0.025 to 0.975 without normalising.
        const double radius = 0.475 * static_cast<double>(size) / static_cast<double>(largest);
        d.x = 0.5 - radius * std::cos(a);
        d.y = 0.5 + radius * std::sin(a);
    }
    Log(s, *net, std::string(PartcircconcECode.word) + " " + IntToString(part->oznaka_tabele));
    return true;
}

} // namespace vanzo
