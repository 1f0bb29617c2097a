/*
 * Tests community detection by modularity and by VOS quality, from single steps up to whole runs.
 * The lower tests turn a network into a LevelGraph and call CoarsenLevel or RunLocalMoving on it
 * directly, with start partitions chosen to reach particular situations. The upper ones run
 * complete detections and compare the quality returned with one computed afresh from the
 * partition, with the best of all partitions, or with a planted one. Clock seeds are fixed in the
 * fixture and set again in tests that loop over seeds, so each run can be repeated.
 */
#include "communities/level_graph.h"
#include "communities/local_moving.h"
#include "communities/louvain.h"
#include "communities/quality.h"
#include "platform/random.h"

#include "support/session_fixture.h"

#include <algorithm>
#include <tuple>

namespace vanzo {
namespace {

// The session fixture with repeatable draws and a network whose communities are known.
class LouvainTest : public SessionTest {
protected:
    // Reseeding from the clock gives the same draws on every run.
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(17);
    }
    // Two cliques of five joined by one edge, and vertex 11 without lines.
    net1& TwoCliques(double bridge = 1) {
        net1& net = Network(11);
        for (vint base : {0, 5})
            for (vint a = 1; a <= 5; ++a)
                for (vint b = a + 1; b <= 5; ++b)
                    AddLine(s, net, base + a, base + b, 1, 1, 2, true);
        // The bridge is an arc while the cliques are made of edges, so the runs also meet a
        // network with both kinds of line.
        AddLine(s, net, 5, 6, 1, 1, bridge, false);
        return net;
    }
    Random random{7};
};

// The cases share one session and must stay in this order: the partition numbers 1 to 4 in the log
// lines and titles count the runs.
TEST_F(LouvainTest, EveryMethodFindsTheTwoCliques) {
    struct Case {
        CommunityMethod method;
        const char* log;
        const char* title;
    };
    const Case cases[] = {
        {CommunityMethod::LouvainSingle, "C 1 MODULARITY 1 20 50 1 1.0000000000 0.500000 (11)",
         "1. Louvain Communities in N1 (11, Res=1.000000, Q="},
        {CommunityMethod::LouvainMultiLevel,
         "C 2 MODULARITYML 1 20 50 1 20 1.0000000000 0.500000 (11)",
         "2. Multi-Level Louvain Communities in N1 (11, Res=1.000000, Q="},
        {CommunityMethod::VosSingle, "C 3 VOSSINGLE 1 20 50 1 1.0000000000 (11)",
         "3. VOS Clustering in N1 (11, Res=1.000000, VOS="},
        {CommunityMethod::VosMultiLevel, "C 4 VOSML 1 20 50 1 20 1.0000000000 (11)",
         "4. Multi-Level VOS Clustering in N1 (11, Res=1.000000, VOS="},
    };
    const net1& net = TwoCliques();
    // A vector made beforehand shows that a run neither adds a vector nor changes which one is
    // current.
    NewVector(s, s.VectorList, s.CurrentVector, 11);
    const vec* vectorBefore = s.CurrentVector;
    for (const Case& c : cases) {
        const CommunityResult r = RunCommunityDetection(s, random, c.method, CommunityParams{});
        const clu1& p = *s.CurrentPartition;
        EXPECT_EQ(r.clusters, 3);
        EXPECT_EQ(std::vector<vint>(p.p.begin() + 1, p.p.end()),
                  (std::vector<vint>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
        // The quality is computed again from the stored partition, with the measure that belongs
        // to the method, so a value kept up to date wrongly during the moves would be noticed.
        const QualityResult q = c.method == CommunityMethod::LouvainSingle ||
                                        c.method == CommunityMethod::LouvainMultiLevel
                                    ? ComputeModularity(net, p, 1)
                                    : ComputeVosQuality(net, p, 1);
        EXPECT_DOUBLE_EQ(r.quality, q.value);
        EXPECT_EQ(Constant(1), q.value);
        EXPECT_EQ(LastLog(), c.log);
        // Compares the beginning of the title only, since the expected text stops before the
        // quality value.
        EXPECT_EQ(p.vsebina.rfind(c.title, 0), 0u) << p.vsebina;
        // The run leaves no other object and the network as it was.
        EXPECT_EQ(s.NetworkCounter, 2);
        EXPECT_EQ(s.VectorCounter, 2);
        EXPECT_EQ(s.CurrentVector, vectorBefore);
        // Walks the ring of lines once, from the successor of the last line to the last line
        // itself.
        for (const lines* l = net.l->nextl;; l = l->nextl) {
            EXPECT_TRUE(l->val == 2 || l->val == 1);
            EXPECT_EQ(l->k, 1);
            if (l == net.l)
                break;
        }
    }
    // Counters hold the next free number, so 5 means that the four runs stored one partition each.
    EXPECT_EQ(s.PartitionCounter, 5);
}

// The work reads the network only and tells its steps in order: the start,
// each restart between its beginning and end (its levels told inside it),
// makes no object and writes nothing.
TEST_F(LouvainTest, TheWorkTellsItsStepsAndMakesNothing) {
    const net1& net = TwoCliques();
    CommunityOptions o;
    o.method = CommunityMethod::LouvainMultiLevel;
    o.params.restarts = 2;
    std::string told;
    // The steps are written as a short text: B for the start, "(0" and "1)" around the first
    // restart, and L for each level begun. Other kinds of step add nothing.
    o.step = [&](const DetectionStep& step) {
        using Kind = DetectionStep::Kind;
        told += step.kind == Kind::Begins          ? "B"
                : step.kind == Kind::RestartBegins ? "(" + std::to_string(step.restart)
                : step.kind == Kind::RestartEnds   ? std::to_string(step.restart) + ")"
                                                   : "";
    };
    o.levelSteps = [&](const LevelStep& step) {
        if (step.kind == LevelStep::Kind::Begins)
            told += "L";
    };
    const int partitions = s.PartitionCounter;
    const Communities c = ComputeCommunities(net, random, o);
    EXPECT_EQ(c.partition, (IntArray{0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
    EXPECT_EQ(c.clusters, 3);
    // ComputeCommunities returns a bare array, so a partition object is filled by hand, outside
    // the session, to have its modularity computed.
    clu1 found;
    found.dimen = 11;
    found.p = c.partition;
    EXPECT_DOUBLE_EQ(c.quality, ComputeModularity(net, found, 1).value);
    EXPECT_EQ(told.substr(0, 4), "B(0L");
    // A restart begins with the number of restarts done and ends with one more, so the first
    // closes with 1 and the second opens with 1. The L shows that levels are told inside the
    // second one too.
    EXPECT_NE(told.find("1)(1L"), std::string::npos) << told;
    // A level begun after the last restart would add an L behind the bracket.
    EXPECT_EQ(told.back(), ')');
    EXPECT_EQ(s.PartitionCounter, partitions);
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(LouvainTest, OneRestartReportsEachLevelAndTheFinalPartition) {
    TwoCliques();
    CommunityParams p;
    RunCommunityDetection(s, random, CommunityMethod::LouvainSingle, p);
    EXPECT_TRUE(
        Reported("# Louvain Community Detection. Coarsening only.                              #"));
    EXPECT_TRUE(Reported(" Number of Restarts:" + std::string(27, ' ') + "   1"));
    EXPECT_TRUE(Reported("Level=1"));
    EXPECT_TRUE(Reported("Level=2"));
    EXPECT_TRUE(Reported(" Single Refinement on the Original Network."));
    EXPECT_TRUE(Reported(" Final partition after additional refinement"));
    EXPECT_TRUE(Reported(" Number of Clusters: 3"));
    EXPECT_TRUE(Reported(" Maximum Number of Levels in each Iteration reached:     2"));

    p.restarts = 3;
    RunCommunityDetection(s, random, CommunityMethod::VosMultiLevel, p);
    const std::string boxed =
        "# VOS Clustering. Coarsening and Refinement.                                 #";
    // Looks for the text without the # at either end.
    EXPECT_TRUE(Reported(boxed.substr(1, 76)));
    // The time shown holds only while three restarts on this small network finish fast enough to
    // count as zero seconds.
    EXPECT_TRUE(Reported(" All/3 restarts finished. Time spent: 0:00:00."));
    EXPECT_TRUE(Reported(" Final refinement."));
}

TEST_F(LouvainTest, SignedNetworksKeepNegativeLinesBetweenClusters) {
    // Two positive triangles whose vertices are all linked negatively
    // across; with a negative value the Louvain run is signed.
    net1& net = Network(6);
    for (vint base : {0, 3}) {
        AddLine(s, net, base + 1, base + 2, 1, 1, 1, true);
        AddLine(s, net, base + 2, base + 3, 1, 1, 1, true);
        AddLine(s, net, base + 1, base + 3, 1, 1, 1, true);
    }
    for (vint a = 1; a <= 3; ++a)
        for (vint b = 4; b <= 6; ++b)
            AddLine(s, net, a, b, 1, 1, -1, true);
    CommunityParams p;
    p.alpha = 0.5;
    // Both methods must put each triangle in one cluster, which leaves the nine negative lines
    // between the clusters. The heading checked after the loop is that of the multi-level run.
    for (CommunityMethod m : {CommunityMethod::LouvainSingle, CommunityMethod::LouvainMultiLevel}) {
        const CommunityResult r = RunCommunityDetection(s, random, m, p);
        EXPECT_EQ(r.clusters, 2);
        EXPECT_DOUBLE_EQ(r.quality,
                         ComputeSignedModularity(net, *s.CurrentPartition, 1, 0.5).value);
        EXPECT_NE(s.CurrentPartition->vsebina.find(", alpha=0.50, Q="), std::string::npos);
    }
    EXPECT_TRUE(
        Reported("# Louvain Community Detection for Signed Network. Coarsening and Refinement. #"));
}

// The signed moves weigh the negative lines by alpha and the positive ones
// by 1 - alpha. On this signed network the best of all partitions changes
// with alpha: vertex 6 joins 2 and 3 at alpha 0.1, but 1, 4 and 5 (away from
// its negative line to 3) at 0.5 and 0.9. Each run finds that best one.
TEST_F(LouvainTest, SignedMovesWeighNegativeLinesByAlpha) {
    const vint n = 6;
    net1& net = Network(n);
    const std::tuple<vint, vint, double> edges[] = {{2, 3, 2}, {3, 6, -1}, {1, 2, -2},
                                                    {4, 6, 3}, {2, 5, -1}, {1, 4, 2},
                                                    {4, 5, 3}, {3, 5, -2}, {2, 6, 3}};
    for (const auto& [a, b, value] : edges)
        AddLine(s, net, a, b, 1, 1, value, true);
    // The best signed modularity of every partition (restricted growth strings).
    const auto best = [&](double alpha) {
        clu1 p;
        p.dimen = n;
        // Starts with all vertices in one cluster; slot 0 is filled but not used.
        p.p.assign(n + 1, 1);
        double top = -1e300;
        for (vint i = n; i >= 2;) {
            top = std::max(top, ComputeSignedModularity(net, p, 1, alpha).value);
            // Finds the last vertex that can still go up, raises it and sets those after it back
            // to 1: 1,1,1,1,1,2 becomes 1,1,1,1,2,1. If none can, i ends at 1, which also ends the
            // outer loop.
            for (i = n; i >= 2; --i)
                if (p.p[i] <= *std::max_element(p.p.begin() + 1, p.p.begin() + i)) {
                    ++p.p[i];
                    std::fill(p.p.begin() + i + 1, p.p.end(), 1);
                    break;
                }
        }
        return top;
    };
    // The expected clusters are numbered in order of first appearance, as the runs number theirs.
    const std::pair<double, std::vector<vint>> cases[] = {
        {0.1, {1, 2, 2, 1, 1, 2}}, {0.5, {1, 2, 2, 1, 1, 1}}, {0.9, {1, 2, 2, 1, 1, 1}}};
    for (const auto& [alpha, expected] : cases) {
        CommunityParams params;
        params.alpha = alpha;
        for (CommunityMethod m :
             {CommunityMethod::LouvainSingle, CommunityMethod::LouvainMultiLevel}) {
            const CommunityResult r = RunCommunityDetection(s, random, m, params);
            const clu1& p = *s.CurrentPartition;
            EXPECT_EQ(std::vector<vint>(p.p.begin() + 1, p.p.end()), expected) << alpha;
            EXPECT_DOUBLE_EQ(r.quality, ComputeSignedModularity(net, p, 1, alpha).value);
            // Reaching the best value shows that the search found an optimum; the check before it
            // only shows that the quality returned fits the partition.
            EXPECT_NEAR(r.quality, best(alpha), 1e-12) << alpha;
        }
    }
}

TEST_F(LouvainTest, QualityZeroEndsTheMultiLevelRun) {
    // One edge: a single cluster has modularity 1 - 1 = 0 at resolution 1.
    net1& net = Network(2);
    AddLine(s, net, 1, 2, 1, 1, 1, true);
    const CommunityResult r =
        RunCommunityDetection(s, random, CommunityMethod::LouvainMultiLevel, CommunityParams{});
    EXPECT_EQ(r.clusters, 1);
    EXPECT_EQ(r.quality, 0);
}

TEST_F(LouvainTest, CoarseningMergesLinesPerClusterPair) {
    net1& net = Network(4);
    // Inside cluster 1 lies the edge of value 2. The clusters are joined by the arc of value 1 and
    // the edge of value -3, and vertex 3 has a loop of 5 inside cluster 2.
    AddLine(s, net, 1, 2, 1, 1, 2, true);
    AddLine(s, net, 2, 3, 1, 1, 1, false);
    AddLine(s, net, 1, 4, 1, 1, -3, true);
    AddLine(s, net, 3, 3, 1, 1, 5, true);
    const LevelGraph g = LevelGraphOf(net);
    const IntArray p = {0, 1, 1, 2, 2};
    // The neighbours of a vertex are sorted before comparing, so the test doesn't depend on the
    // order in which coarsening stores them.
    auto lines = [](const LevelGraph& h, vint v) {
        std::vector<std::pair<vint, double>> out;
        for (std::int64_t e = h.Begin(v); e < h.End(v); ++e)
            out.emplace_back(h.to[static_cast<std::size_t>(e)], h.w[static_cast<std::size_t>(e)]);
        std::sort(out.begin(), out.end());
        return out;
    };
    using Lines = std::vector<std::pair<vint, double>>;
    const LevelGraph plain = CoarsenLevel(g, p, 2, false);
    // The lines between the clusters add up to 1 - 3 = -2, seen from both sides. The inner edge
    // becomes a loop of value 2, not 4.
    EXPECT_EQ(lines(plain, 1), (Lines{{1, 2}, {2, -2}}));
    EXPECT_EQ(lines(plain, 2), (Lines{{1, -2}, {2, 5}}));
    // With signs kept apart, the same pair of clusters has two lines, -3 and 1, instead of one of
    // -2.
    const LevelGraph signs = CoarsenLevel(g, p, 2, true);
    EXPECT_EQ(lines(signs, 1), (Lines{{1, 2}, {2, -3}, {2, 1}}));
}

// A cluster whose total falls to 0 while a vertex without lines is still in
// it is not free: a vertex that moves to an empty cluster never joins it.
TEST_F(LouvainTest, ClusterWithAnIsolatedVertexIsNeverTakenAsEmpty) {
    // Vertex 1 has no lines, and vertex 6 has only a loop, so nothing ties vertex 6 to the cluster
    // it shares with 4 and 5.
    net1& net = Network(6);
    AddLine(s, net, 2, 3, 1, 1, 1, true);
    AddLine(s, net, 4, 5, 1, 1, 5, true);
    AddLine(s, net, 6, 6, 1, 1, 1, true);
    const LevelGraph g = LevelGraphOf(net);
    LocalMovingWork work(6);
    LocalMovingParams params;
    // Moving starts from the clusters in p rather than from single vertices, which the situation
    // tested here depends on.
    params.singletons = false;
    RealArray sizes(7, 1.0);
    params.sizes = &sizes;
    // The order of the moves differs by seed. If vertex 2 goes to 3, cluster 1 keeps only vertex 1
    // and its total is 0; if 3 goes to 2, cluster 2 is really empty.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        random.FixClockSeeds(seed);
        IntArray p = {0, 1, 1, 2, 3, 3, 3};
        RunLocalMoving(g, p, params, work, random, nullptr, 1);
        EXPECT_EQ(p[2], p[3]);
        // Sharing a cluster would mean that vertex 6 had moved into cluster 1 as if it were free.
        EXPECT_NE(p[1], p[6]) << seed;
    }
}

// With groups given, a vertex joins only clusters of its own group: vertex 5
// of the first clique is put in the second clique's group.
TEST_F(LouvainTest, MovesKeepToTheGroupsGiven) {
    TwoCliques();
    const LevelGraph g = LevelGraphOf(*s.CurrentNetwork);
    LocalMovingWork work(11);
    LocalMovingParams params;
    RealArray sizes(12, 1.0);
    params.sizes = &sizes;
    // Slot 0 is unused. Vertex 5 has four edges of value 2 to group 1 but only the bridge of value
    // 1 to its own group, so without the limit it would be drawn to the first clique.
    const std::vector<vint> groups = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3};
    params.within = &groups;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        random.FixClockSeeds(seed);
        IntArray p = MakeIntArray(11);
        for (vint v = 1; v <= 11; ++v)
            p[v] = v;
        RunLocalMoving(g, p, params, work, random, nullptr, 1);
        for (vint a = 1; a <= 11; ++a)
            for (vint b = a + 1; b <= 11; ++b)
                if (p[a] == p[b]) {
                    EXPECT_EQ(groups[static_cast<std::size_t>(a)],
                              groups[static_cast<std::size_t>(b)])
                        << seed << ": " << a << " " << b;
                }
        // The limit must not stop moves within a group: the rest of the first clique still comes
        // together.
        EXPECT_EQ(p[1], p[4]) << seed;
    }
}

// Many planted groups joined by random lines: the coarse levels tend to join
// some groups whole, which the refinement after the restarts parts again, so
// every run reaches the planted partition's modularity or more.
TEST_F(LouvainTest, PlantedGroupsAreNotJoined) {
    const vint groups = 60, size = 40;
    const vint n = groups * size;
    net1& net = Network(n);
    Random lines(11);
    // Draws 24000 lines over 2400 vertices, about 70 percent of them pulled into the group of u.
    // Vertices count from 0 here: u = 95 gives 95 / 40 * 40 = 80, so v falls in 80..119. Loops are
    // skipped.
    for (int k = 0; k < 10 * n; ++k) {
        const vint u = static_cast<vint>(lines.Below(n));
        vint v = static_cast<vint>(lines.Below(n));
        if (lines.NextDouble() < 0.7)
            v = u / size * size + static_cast<vint>(lines.Below(size));
        if (u != v)
            AddLine(s, net, u + 1, v + 1, 1, 1, 1, true);
    }
    std::vector<vint> group;
    for (vint v = 1; v <= n; ++v)
        group.push_back((v - 1) / size + 1);
    const clu1& planted = Partition(group);
    // The planted partition is a lower bound, not the expected result, since another partition may
    // score higher.
    const double plantedQ = ComputeModularity(net, planted, 1).value;
    for (CommunityMethod m : {CommunityMethod::LouvainSingle, CommunityMethod::LouvainMultiLevel})
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            random.FixClockSeeds(seed);
            // Makes sure that each run works on the planted network, whatever the run before left
            // as current.
            s.CurrentNetwork = &net;
            const CommunityResult r = RunCommunityDetection(s, random, m, CommunityParams{});
            // The small allowance is for rounding, as the same partition can be summed in another
            // order.
            EXPECT_GE(r.quality, plantedQ - 1e-9) << seed;
        }
}

TEST_F(LouvainTest, ReseedingFromTheClockNeverRepeatsTheDraws) {
    // A generator without fixed clock seeds, unlike the one in the fixture, which would repeat its
    // draws by design.
    Random r;
    r.SeedFromClock();
    const std::uint64_t first = r.Next();
    // The second seeding follows at once, possibly at the same clock reading, and must still give
    // another sequence.
    r.SeedFromClock();
    EXPECT_NE(r.Next(), first);
}

} // namespace
} // namespace vanzo
