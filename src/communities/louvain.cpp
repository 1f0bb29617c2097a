#include "communities/louvain.h"

#include "analysis/partition_indices.h"
#include "communities/level_graph.h"
#include "communities/quality.h"
#include "core/base/edition.h"
#include "core/base/vertex_array.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// How much the quality changed relative to `base`; the absolute change when
// base is 0.
double RelativeChange(double other, double base) {
    const double change = std::abs(other - base);
    return base != 0 ? change / std::abs(base) : change;
}

// One level of a restart: its graph, its partition, its vertex sizes (VOS).
struct Level {
    LevelGraph graph;
    IntArray partition;
    RealArray sizes;
};

// The sizes of the clusters of a level: the vertex sizes summed per cluster.
RealArray ClusterSizes(const Level& level, vint clusters) {
    RealArray sizes(VertexSlot(clusters) + 1, 0.0);
    for (vint v = 1; v <= level.graph.n; ++v)
        sizes[VertexSlot(level.partition[v])] += level.sizes[VertexSlot(v)];
    return sizes;
}

vint LargestNumber(const IntArray& p, vint n) {
    vint k = 0;
    for (vint v = 1; v <= n; ++v)
        k = std::max(k, p[v]);
    return k;
}

class Detection {
public:
    Detection(const net1& net, Random& random, const CommunityOptions& options)
        : random_(random), o_(options), method_(options.method), p_(options.params), net_(net),
          n_(net_.dimen), work_(net_.dimen) {
        vos_ = IsVosMethod(method_);
        signed_ = !vos_ && HasNegativeLine(net_);
        moving_.quality = vos_      ? MovingQuality::Vos
                          : signed_ ? MovingQuality::SignedModularity
                                    : MovingQuality::Modularity;
        moving_.resolution = p_.resolution;
        moving_.alpha = p_.alpha;
        moving_.maxRepetitions = p_.repetitions;
        moving_.live = o_.live;
    }

    Communities Run();

private:
    void Tell(const DetectionStep& step) const {
        if (o_.step)
            o_.step(step);
    }
    void PrepareOriginal();
    LocalMovingResult Move(Level& level, bool singletons, int number);
    LocalMovingResult MoveQuietly(Level& level, bool singletons);
    void Coarsen(std::vector<Level>& levels, vint clusters);
    LocalMovingResult CoarsenAndCarryBack(std::vector<Level>& levels, LocalMovingResult last,
                                          std::vector<std::vector<vint>>* groups);
    void RefineBest();
    void SingleRefinement(LocalMovingResult& last);
    void MultiLevelRefinement(LocalMovingResult& last);
    bool KeepIfBest(const IntArray& partition, const LocalMovingResult& last);

    Random& random_;
    const CommunityOptions& o_;
    CommunityMethod method_;
    CommunityParams p_;
    const net1& net_;
    vint n_;
    bool vos_ = false, signed_ = false;
    LocalMovingParams moving_;
    LocalMovingWork work_;
    Level original_;
    double bestQuality_ = -99999999999999.0;
    IntArray best_;
    Communities result_;
};

// The original network as level 1; VOS replaces the line values of this
// private copy by association strengths, the network keeps its own.
void Detection::PrepareOriginal() {
    original_.graph = LevelGraphOf(net_);
    original_.partition = MakeIntArray(n_);
    original_.sizes.assign(VertexSlot(n_) + 1, 1.0);
    if (!vos_)
        return;
    LevelGraph& g = original_.graph;
    RealArray d(VertexSlot(n_) + 1, 0.0);
    double total = 0, strength = 0;
    for (vint v = 1; v <= n_; ++v)
        for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
            const double x = std::abs(g.w[static_cast<std::size_t>(e)]);
            const bool loop = g.to[static_cast<std::size_t>(e)] == v;
            d[VertexSlot(v)] += loop ? 2 * x : x;
            total += loop ? x : x / 2;
        }
    for (vint v = 1; v <= n_; ++v)
        for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
            const vint u = g.to[static_cast<std::size_t>(e)];
            double& x = g.w[static_cast<std::size_t>(e)];
            x = std::abs(x) / d[VertexSlot(v)] / d[VertexSlot(u)];
            strength += u == v ? x : x / 2;
        }
    moving_.totalValue = total;
    moving_.totalStrength = strength;
}

LocalMovingResult Detection::Move(Level& level, bool singletons, int number) {
    moving_.singletons = singletons;
    moving_.sizes = &level.sizes;
    const LocalMovingResult r = RunLocalMoving(level.graph, level.partition, moving_, work_,
                                               random_, o_.levelSteps, number);
    result_.repetitionsReached = std::max(result_.repetitionsReached, r.repetitions);
    return r;
}

// The same untold and without counting in the maxima reached: the
// work after the restarts.
LocalMovingResult Detection::MoveQuietly(Level& level, bool singletons) {
    moving_.singletons = singletons;
    moving_.sizes = &level.sizes;
    return RunLocalMoving(level.graph, level.partition, moving_, work_, random_, {}, 0);
}

// From the clusters `last` found on levels.back(): coarser levels while they
// merge, moved quietly from singletons, then the clusters carried back to
// levels[0], whose partition they replace. With groups, each level's moves
// keep to the groups of its vertices (groups->back() for the last level).
LocalMovingResult Detection::CoarsenAndCarryBack(std::vector<Level>& levels, LocalMovingResult last,
                                                 std::vector<std::vector<vint>>* groups) {
    int level = static_cast<int>(levels.size());
    while (last.clusters > 2 && last.clusters < levels.back().graph.n && level < p_.levels) {
        ++level;
        const Level& fine = levels.back();
        if (groups != nullptr) {
            std::vector<vint> coarse(VertexSlot(last.clusters) + 1, 0);
            for (vint v = 1; v <= fine.graph.n; ++v)
                coarse[VertexSlot(fine.partition[v])] = groups->back()[VertexSlot(v)];
            groups->push_back(std::move(coarse));
            moving_.within = &groups->back();
        }
        Coarsen(levels, last.clusters);
        last = MoveQuietly(levels.back(), true);
    }
    for (std::size_t k = levels.size() - 1; k >= 1; --k) {
        IntArray& fine = levels[k - 1].partition;
        for (vint v = 1; v <= levels[k - 1].graph.n; ++v)
            fine[v] = levels[k].partition[fine[v]];
    }
    levels.resize(1);
    return last;
}

// The coarse levels can join communities whose vertices met in mixed small
// clusters early on, and moving single vertices never parts them again. So
// each cluster of the best partition is searched once more on its own (moves
// only between its vertices, from singletons, level by level, the quality
// still that of the whole network), and the parts found then move freely:
// whole parts on the coarser levels, then single vertices on the original
// network. The result is kept when its quality is higher.
void Detection::RefineBest() {
    std::vector<Level> levels;
    levels.push_back(std::move(original_));
    Level& original = levels[0];
    std::vector<std::vector<vint>> groups(1, std::vector<vint>(best_.begin(), best_.end()));
    for (vint v = 1; v <= n_; ++v)
        original.partition[v] = v;
    moving_.within = &groups.back();
    LocalMovingResult parts = MoveQuietly(original, true);
    parts = CoarsenAndCarryBack(levels, parts, &groups);
    moving_.within = nullptr;
    groups.clear();
    // The parts, numbered 1..clusters on the coarsest level, as the vertices
    // of a new level 2 in their own clusters.
    LocalMovingResult last = parts;
    if (parts.clusters < n_ && p_.levels > 1) {
        Coarsen(levels, parts.clusters);
        last = MoveQuietly(levels.back(), true);
        last = CoarsenAndCarryBack(levels, last, nullptr);
    }
    last = MoveQuietly(levels[0], false);
    if (last.quality > bestQuality_) {
        bestQuality_ = last.quality;
        best_ = levels[0].partition;
    }
    original_ = std::move(levels[0]);
}

// A new coarsest level: the clusters of the last level become its vertices.
void Detection::Coarsen(std::vector<Level>& levels, vint clusters) {
    const Level& fine = levels.back();
    Level coarse;
    coarse.graph = CoarsenLevel(fine.graph, fine.partition, clusters, signed_, o_.live);
    coarse.partition = MakeIntArray(clusters);
    for (vint c = 1; c <= clusters; ++c)
        coarse.partition[c] = c;
    coarse.sizes = ClusterSizes(fine, clusters);
    levels.push_back(std::move(coarse));
}

void Detection::SingleRefinement(LocalMovingResult& last) {
    std::vector<Level> levels;
    levels.push_back(std::move(original_));
    int level = 1;
    last = Move(levels[0], true, level);
    if (p_.levels > 1) {
        while (last.clusters > 2 && last.clusters < levels.back().graph.n && level < p_.levels) {
            ++level;
            Coarsen(levels, last.clusters);
            last = Move(levels.back(), true, level);
        }
        result_.levelsReached = std::max(result_.levelsReached, level);
        // Carry the clusters back to the original network.
        for (std::size_t k = levels.size() - 1; k >= 1; --k) {
            IntArray& fine = levels[k - 1].partition;
            for (vint v = 1; v <= levels[k - 1].graph.n; ++v)
                fine[v] = levels[k].partition[fine[v]];
        }
        levels.resize(1);
        Tell({.kind = DetectionStep::Kind::SingleRefinementBegins});
        last = Move(levels[0], false, level);
        Tell({.kind = DetectionStep::Kind::SingleRefinementEnds});
    }
    original_ = std::move(levels[0]);
}

void Detection::MultiLevelRefinement(LocalMovingResult& last) {
    std::vector<Level> levels;
    levels.push_back(std::move(original_));
    int iteration = 1;
    Tell({.kind = DetectionStep::Kind::CoarseningPhase, .iteration = 1});
    last = Move(levels[0], true, 1);
    double previous = -static_cast<double>(Infinity);
    bool refined = false;
    double afterCoarsening = 0;
    do {
        if (iteration > 1)
            Tell({.kind = DetectionStep::Kind::CoarseningPhase, .iteration = iteration});
        int level = 1;
        while (RelativeChange(previous, last.quality) > 1e-8 && level < p_.levels) {
            previous = last.quality;
            ++level;
            Coarsen(levels, LargestNumber(levels.back().partition, levels.back().graph.n));
            last = Move(levels.back(), true, level);
        }
        result_.levelsReached = std::max(result_.levelsReached, level);
        afterCoarsening = last.quality;
        Tell({.kind = DetectionStep::Kind::RefinementPhase, .iteration = iteration});
        ++iteration;
        refined = false;
        for (int k = level - 1; k >= 1; --k) {
            Level& coarse = levels[VertexSlot(k)];
            Level& fine = levels[VertexSlot(k - 1)];
            const vint largest = LargestNumber(coarse.partition, coarse.graph.n);
            if (largest < coarse.graph.n) {
                for (vint v = 1; v <= fine.graph.n; ++v)
                    fine.partition[v] = coarse.partition[fine.partition[v]];
                last = Move(fine, false, k);
                refined = true;
            }
            levels.pop_back();
        }
    } while (RelativeChange(last.quality, afterCoarsening) >= 1e-8 && refined &&
             iteration <= p_.iterations);
    result_.iterationsReached = std::max(result_.iterationsReached, iteration - 1);
    original_ = std::move(levels[0]);
}

// Whether the partition of the restart just ended is the best so far (the
// first always is); it is then kept.
bool Detection::KeepIfBest(const IntArray& partition, const LocalMovingResult& last) {
    if (!(last.quality > bestQuality_) && !best_.empty())
        return false;
    bestQuality_ = last.quality;
    best_ = partition;
    return true;
}

Communities Detection::Run() {
    Tell({.kind = DetectionStep::Kind::Begins, .isSigned = signed_});
    PrepareOriginal();
    if (!IsMultiLevelMethod(method_))
        result_.levelsReached = 1;
    for (int r = 1; r <= p_.restarts; ++r) {
        Tell({.kind = DetectionStep::Kind::RestartBegins, .restart = r - 1});
        for (vint v = 1; v <= n_; ++v)
            original_.partition[v] = v;
        std::fill(original_.sizes.begin(), original_.sizes.end(), 1.0);
        LocalMovingResult last;
        if (IsMultiLevelMethod(method_))
            MultiLevelRefinement(last);
        else
            SingleRefinement(last);
        const bool better = KeepIfBest(original_.partition, last);
        Tell({.kind = DetectionStep::Kind::RestartEnds,
              .restart = r,
              .better = better,
              .quality = last.quality,
              .clusters = last.clusters});
    }

    if (!vos_ && !signed_)
        RefineBest();
    clu1 found;
    found.dimen = n_;
    found.p = best_;
    result_.clusters = SplitIntoConnectedParts(original_.graph, found.p, o_.live);
    result_.quality = vos_ ? ComputeVosQuality(net_, found, p_.resolution).value
                      : signed_
                          ? ComputeSignedModularity(net_, found, p_.resolution, p_.alpha).value
                          : ComputeModularity(net_, found, p_.resolution).value;
    result_.partition = std::move(found.p);
    result_.isSigned = signed_;
    return result_;
}

} // namespace

Communities ComputeCommunities(const net1& net, Random& random, const CommunityOptions& options) {
    Detection run(net, random, options);
    return run.Run();
}

} // namespace vanzo
