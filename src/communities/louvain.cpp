#include "communities/louvain.h"

#include "analysis/partition_indices.h"
#include "communities/level_graph.h"
#include "communities/local_moving.h"
#include "communities/quality.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/live_work.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

constexpr std::int64_t ProgressMilliseconds = 10000;

bool IsVos(CommunityMethod m) {
    return m == CommunityMethod::VosSingle || m == CommunityMethod::VosMultiLevel;
}
bool IsMultiLevel(CommunityMethod m) {
    return m == CommunityMethod::LouvainMultiLevel || m == CommunityMethod::VosMultiLevel;
}

std::string BoxedTitle(CommunityMethod m, bool isSigned) {
    switch (m) {
    case CommunityMethod::LouvainSingle:
        return isSigned ? "# Louvain Community Detection for Signed Network. Coarsening only.      "
                          "     #"
                        : "# Louvain Community Detection. Coarsening only.                         "
                          "     #";
    case CommunityMethod::LouvainMultiLevel:
        return isSigned ? "# Louvain Community Detection for Signed Network. Coarsening and "
                          "Refinement. #"
                        : "# Louvain Community Detection. Coarsening and Refinement.               "
                          "     #";
    case CommunityMethod::VosSingle:
        return "# VOS Clustering. Coarsening only.                                           #";
    case CommunityMethod::VosMultiLevel:
        return "# VOS Clustering. Coarsening and Refinement.                                 #";
    }
    return {};
}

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
    Detection(Session& s, Random& random, CommunityMethod method, const CommunityParams& params)
        : s_(s), random_(random), method_(method), p_(params), net_(*s.CurrentNetwork),
          n_(net_.dimen), work_(net_.dimen) {
        vos_ = IsVos(method);
        signed_ = !vos_ && HasNegativeLine(net_);
        report_ = p_.restarts == 1 ? &s_ : nullptr;
        moving_.quality = vos_      ? MovingQuality::Vos
                          : signed_ ? MovingQuality::SignedModularity
                                    : MovingQuality::Modularity;
        moving_.resolution = p_.resolution;
        moving_.alpha = p_.alpha;
        moving_.maxRepetitions = p_.repetitions;
        // The windows stay live during the run, and "#" ends it: the run
        // adds its partition to the lists only at the end.
        live_ = [this] { KeepWindowsLiveOrStop(s_); };
        moving_.live = live_;
    }

    CommunityResult Run();

private:
    std::int64_t Now() const { return RunClock(s_).MonotonicMilliseconds(); }
    std::string Elapsed() const { return ElapsedTimeText(Now() - start_).substr(0, 50); }

    void ReportHeader();
    void PrepareOriginal();
    LocalMovingResult Move(Level& level, bool singletons, int number);
    LocalMovingResult MoveQuietly(Level& level, bool singletons);
    void Coarsen(std::vector<Level>& levels, vint clusters);
    LocalMovingResult CoarsenAndCarryBack(std::vector<Level>& levels, LocalMovingResult last,
                                          std::vector<std::vector<vint>>* groups);
    void RefineBest();
    void SingleRefinement(LocalMovingResult& last);
    void MultiLevelRefinement(LocalMovingResult& last);
    void KeepIfBest(const IntArray& partition, const LocalMovingResult& last, int restart);
    void Frame(const std::string& title) {
        if (report_ != nullptr) {
            BeginCommandWithoutWorking(s_, title);
            EndCommand(s_);
        }
    }

    Session& s_;
    Random& random_;
    CommunityMethod method_;
    CommunityParams p_;
    const net1& net_;
    vint n_;
    bool vos_ = false, signed_ = false;
    Session* report_ = nullptr;
    std::function<void()> live_;
    LocalMovingParams moving_;
    LocalMovingWork work_;
    Level original_;
    std::int64_t start_ = 0;
    double bestQuality_ = -99999999999999.0;
    IntArray best_;
    CommunityResult result_;
};

void Detection::ReportHeader() {
    const bool multi = IsMultiLevel(method_);
    const bool vosSingle = method_ == CommunityMethod::VosSingle;
    std::string title = BoxedTitle(method_, signed_);
    if (report_ != nullptr)
        BeginCommandWithoutWorking(s_, title);
    else
        BeginCommand(s_, title.substr(1, title.size() - 2));
    auto label = [&](std::string text) {
        if (vosSingle)
            text.pop_back();
        return text;
    };
    ReportLine(s_, " Network: " + net_.vsebina);
    ReportLine(s_, label(" Number of Restarts:                           ") +
                       IntToStringWidth(p_.restarts, 4));
    if (multi)
        ReportLine(s_, " Maximum Number of Iterations in each Restart: " +
                           IntToStringWidth(p_.iterations, 4));
    ReportLine(s_, label(" Maximum Number of Levels in each Iteration:   ") +
                       IntToStringWidth(p_.levels, 4));
    ReportLine(s_, label(" Maximum Number of Repetitions in each Level:  ") +
                       IntToStringWidth(p_.repetitions, 4));
    if (signed_)
        ReportLine(s_,
                   " Importance of Neg/Pos Modularity (Alpha): " + RealToString(p_.alpha, 0, 6));
    ReportLine(s_, " Resolution: " + RealToString(p_.resolution, 0, 6));
    if (report_ != nullptr)
        EndCommand(s_);
    else
        ReportLine(s_, " ");
}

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
    const LocalMovingResult r =
        RunLocalMoving(level.graph, level.partition, moving_, work_, random_, report_, number);
    result_.repetitionsReached = std::max(result_.repetitionsReached, r.repetitions);
    return r;
}

// The same without a Report and without counting in the maxima reached: the
// work after the restarts.
LocalMovingResult Detection::MoveQuietly(Level& level, bool singletons) {
    moving_.singletons = singletons;
    moving_.sizes = &level.sizes;
    return RunLocalMoving(level.graph, level.partition, moving_, work_, random_, nullptr, 0);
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
    coarse.graph = CoarsenLevel(fine.graph, fine.partition, clusters, signed_, live_);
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
        if (report_ != nullptr)
            BeginCommandWithoutWorking(s_, " Single Refinement on the Original Network.");
        last = Move(levels[0], false, level);
        if (report_ != nullptr)
            EndCommand(s_);
    }
    original_ = std::move(levels[0]);
}

void Detection::MultiLevelRefinement(LocalMovingResult& last) {
    std::vector<Level> levels;
    levels.push_back(std::move(original_));
    int iteration = 1;
    Frame(" * Iteration: 1. Coarsening Phase.");
    last = Move(levels[0], true, 1);
    double previous = -static_cast<double>(Infinity);
    bool refined = false;
    double afterCoarsening = 0;
    do {
        if (iteration > 1)
            Frame(" * Iteration: " + IntToString(iteration) + ". Coarsening Phase.");
        int level = 1;
        while (RelativeChange(previous, last.quality) > 1e-8 && level < p_.levels) {
            previous = last.quality;
            ++level;
            Coarsen(levels, LargestNumber(levels.back().partition, levels.back().graph.n));
            last = Move(levels.back(), true, level);
        }
        result_.levelsReached = std::max(result_.levelsReached, level);
        afterCoarsening = last.quality;
        Frame(" * Iteration: " + IntToString(iteration) + ". Refinement Phase.");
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

void Detection::KeepIfBest(const IntArray& partition, const LocalMovingResult& last, int restart) {
    if (!(last.quality > bestQuality_) && !best_.empty())
        return;
    bestQuality_ = last.quality;
    best_ = partition;
    if (p_.restarts > 1) {
        ReportLine(s_, IntToStringWidth(restart, 4) + "/" + IntToString(p_.restarts) +
                           " restarts finished. Time spent: " + Elapsed() +
                           (vos_ ? ". VOSQ=" + RealToString(last.quality, 0, 10)
                                 : ". Q=" + RealToString(last.quality, 0, 6)) +
                           ", NC=" + IntToString(last.clusters));
        s_.LastProgressTime = Now();
    }
}

CommunityResult Detection::Run() {
    start_ = Now();
    ReportHeader();
    PrepareOriginal();
    if (!IsMultiLevel(method_))
        result_.levelsReached = 1;
    for (int r = 1; r <= p_.restarts; ++r) {
        if (p_.restarts > 1 && !IsMultiLevel(method_) &&
            Now() - s_.LastProgressTime > ProgressMilliseconds) {
            ReportLine(s_, IntToStringWidth(r - 1, 4) + "/" + IntToString(p_.restarts) +
                               " restarts finished. Time spent: " + Elapsed());
            s_.LastProgressTime = Now();
        }
        for (vint v = 1; v <= n_; ++v)
            original_.partition[v] = v;
        std::fill(original_.sizes.begin(), original_.sizes.end(), 1.0);
        LocalMovingResult last;
        if (IsMultiLevel(method_))
            MultiLevelRefinement(last);
        else
            SingleRefinement(last);
        KeepIfBest(original_.partition, last, r);
        if (p_.restarts > 1 && IsMultiLevel(method_) &&
            Now() - s_.LastProgressTime > ProgressMilliseconds) {
            ReportLine(s_, IntToStringWidth(r, 4) + "/" + IntToString(p_.restarts) +
                               " restarts finished. Time spent: " + Elapsed());
            s_.LastProgressTime = Now();
        }
    }

    if (!vos_ && !signed_)
        RefineBest();
    IntArray final = best_;
    const vint clusters = SplitIntoConnectedParts(original_.graph, final, live_);
    AppendPartitionNode(s_, s_.PartitionList, s_.CurrentPartition, n_, true);
    clu1& part = *s_.CurrentPartition;
    for (vint v = 1; v <= n_; ++v)
        part.p[v] = final[v];
    const QualityResult q = vos_      ? ComputeVosQuality(net_, part, p_.resolution)
                            : signed_ ? ComputeSignedModularity(net_, part, p_.resolution, p_.alpha)
                                      : ComputeModularity(net_, part, p_.resolution);
    result_.clusters = clusters;
    result_.quality = q.value;

    const bool multi = IsMultiLevel(method_);
    const std::string number = IntToString(part.oznaka_tabele);
    const std::string net = IntToString(net_.oznaka_tabele);
    const std::string size = IntToString(n_);
    const std::string res = RealToString(p_.resolution, 0, 6);
    if (vos_)
        part.vsebina =
            number + (multi ? ". Multi-Level VOS Clustering in N" : ". VOS Clustering in N") + net +
            " (" + size + ", Res=" + res + ", VOS=" + RealToString(q.value, 0, 10) +
            ", NC=" + IntToString(clusters) + ")";
    else
        part.vsebina =
            number +
            (multi ? ". Multi-Level Louvain Communities in N" : ". Louvain Communities in N") +
            net + " (" + size + ", Res=" + res +
            (signed_ ? ", alpha=" + RealToString(p_.alpha, 0, 2) : std::string()) +
            ", Q=" + RealToString(q.value, 0, 6) + ", NC=" + IntToString(clusters) + ")";

    if (report_ != nullptr) {
        BeginCommandWithoutWorking(s_, " Final partition after additional refinement");
    } else {
        ReportLine(s_, " All/" + IntToString(p_.restarts) +
                           " restarts finished. Time spent: " + Elapsed() + ".");
        ReportLine(s_, " Final refinement.");
        ReportLine(s_, " ");
    }
    ReportLine(s_, " Number of Clusters: " + IntToString(clusters));
    ReportLine(s_, vos_ ? " VOS Quality: " + RealToString(q.value, 0, 10)
                        : " Modularity: " + RealToString(q.value, 0, 6));
    ReportLine(s_, "");
    if (multi)
        ReportLine(s_, " Maximum Number of Iterations in each Restart reached:" +
                           IntToStringWidth(result_.iterationsReached, 4));
    ReportLine(s_, " Maximum Number of Levels in each Iteration reached:  " +
                       IntToStringWidth(result_.levelsReached, 4));
    ReportLine(s_, " Maximum Number of Repetitions in each Level reached: " +
                       IntToStringWidth(result_.repetitionsReached, 4));
    if (report_ != nullptr)
        EndCommand(s_);
    else
        EndCommandWithTime(s_);

    s_.ReportedConstant = s_.ReportedConstants[0] = q.value;
    const std::string common = net + " " + IntToString(p_.levels) + " " +
                               IntToString(p_.repetitions) + " " + IntToString(p_.restarts) + " ";
    const std::string iterations = multi ? IntToString(p_.iterations) + " " : std::string();
    const std::string tail = RealToString(p_.resolution, 0, 10) +
                             (vos_ ? std::string() : " " + RealToString(p_.alpha, 0, 6)) + " (" +
                             size + ")";
    const CommandCode code = vos_ ? (multi ? VosMultiLevelCode : VosSingleCode)
                                  : (multi ? LouvainMultiLevelCode : LouvainCode);
    s_.Hooks.Log(code.Head(number) + common + iterations + tail);
    return result_;
}

} // namespace

CommunityResult RunCommunityDetection(Session& s, Random& random, CommunityMethod method,
                                      const CommunityParams& params) {
    Detection run(s, random, method, params);
    return run.Run();
}

} // namespace vanzo
