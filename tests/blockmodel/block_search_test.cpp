/*
 * Runs BlockSearch on small matrices and checks both the result it returns and what its callbacks
 * report. Several cases plant clusters that fit an image exactly, and one tries every partition,
 * so the right answer is known without trusting the search. Each test fills a BlockSearchOptions,
 * hands it to a BlockSearch with the matrix, model, parameters and generator, and calls Run once
 * per search. ErrorOf works out an error from the partition alone, and Renumbered removes
 * differences that lie only in the cluster numbers. One generator serves planting and searching
 * within a test, so an extra draw shifts everything after it.
 */
#include "blockmodel/block_search.h"

#include "core/model/partition_arrays.h"
#include "platform/random.h"

#include "support/session_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vanzo {
namespace {

// Vertices and clusters are signed and counted from 1, while vectors index with size_t. A negative
// value would wrap to a huge index, so callers pass 0 or more.
std::size_t At(vint v) {
    return static_cast<std::size_t>(v);
}

// Two partitions are compared by sending both through the same renumbering. The search may number
// its clusters in another order than the planted ones, so comparing the raw arrays would fail on
// equal clusterings.
IntArray Renumbered(const IntArray& p, vint n) {
    IntArray out = MakeIntArray(n);
    RenumberClustersPlain(p, out, n);
    return out;
}

// Builds a clustering from nothing but the partition, so the result does not depend on any state a
// search has kept. The caller passes k because the largest number present could be smaller when a
// cluster is empty. The sizes are counted after the copy, since they follow from the copied
// numbers.
double ErrorOf(const BlockMatrix& m, const BlockModel& model, const BlockParameters& p,
               const IntArray& partition, int k) {
    BlockClustering c(m.rows);
    c.k = k;
    CopyInts(partition, c.of, m.rows);
    c.CountSizes();
    BlockErrors1M e(m, model, p);
    BlockImage image;
    return e.ModelError(c, image, false);
}

// A one-mode network on n vertices whose planted partition fits the image
// (1 where a cluster sends a complete block, 0 for a null block) exactly.
struct Planted {
    IntArray partition;
    BlockMatrix matrix;
};

// Deals the vertices to the clusters in random order and then draws each line the image asks for,
// leaving out loops. The row of the image is the sending cluster and the column the receiving one.
// The matrix is built last, when all lines are in the network.
Planted PlantOneMode(Session& s, Random& random, vint n,
                     const std::vector<std::vector<int>>& image) {
    const int k = static_cast<int>(image.size());
    Planted out{MakeIntArray(n), {}};
    IntArray order = MakeIntArray(n);
    RandomPermutation(random, order, n);
    // Position i gets cluster (i - 1) % k + 1, so the sizes differ by at most one. With n = 40 and
    // k = 3 they are 14, 13 and 13. The permutation decides which vertex stands at each position,
    // so vertex numbers tell nothing about the clusters.
    for (vint i = 1; i <= n; ++i)
        out.partition[At(order[At(i)])] = static_cast<vint>((i - 1) % k + 1);
    net1* net = nullptr;
    NewNetwork(s, net, n, 0);
    for (vint i = 1; i <= n; ++i)
        for (vint j = 1; j <= n; ++j)
            if (i != j && image[At(out.partition[At(i)] - 1)][At(out.partition[At(j)] - 1)])
                AddLine(*net, i, j, 1, 1, 1.0, false);
    out.matrix = BuildBlockMatrix1M(*net);
    return out;
}

// Cluster 1 sends to 1 and 3, cluster 2 to 3, and cluster 3 to 2. No two rows are equal, so each
// planted cluster has a sending pattern of its own.
const std::vector<std::vector<int>> Image3 = {{1, 0, 1}, {0, 0, 1}, {0, 1, 0}};

class BlockSearchTest : public SessionTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts again from this seed
    // whatever ran before it.
    Random random{11};
    BlockParameters p = InitBlockTypes1M();
    BlockModel model; // structural equivalence
};

// Structural equivalence planted in networks of 24 and 60 vertices is found
// exactly (error 0, the planted clusters up to their numbers) by the
// standard search and by the fast search with and without exchanges.
TEST_F(BlockSearchTest, RecoversAPlantedBlockmodel) {
    // Two sizes and four factors make eight runs, each on a newly planted network. The trace names
    // the pair that failed.
    for (vint n : {24, 60})
        for (int factor : {-1, 0, 50, 100}) {
            SCOPED_TRACE(::testing::Message() << "n " << n << " factor " << factor);
            const Planted planted = PlantOneMode(s, random, n, Image3);
            BlockSearchOptions o;
            o.startClusters = 3;
            o.repetitions = 10;
            o.searchReductionFactor = factor;
            int exact = 0, firsts = 0;
            // Called for solutions that fit exactly. The flag is true for one of them only, so
            // adding it as 0 or 1 must end at 1, while the number of calls depends on how many
            // repetitions succeed.
            o.equivalence = [&](const BlockSolution& solution, bool first) {
                ++exact;
                firsts += first;
                EXPECT_EQ(Renumbered(solution.partition, n), Renumbered(planted.partition, n));
            };
            BlockSearch search(planted.matrix, model, p, random, o, false);
            const BlockSearchResult r = search.Run();
            EXPECT_EQ(r.repetitionsDone, 10);
            EXPECT_EQ(r.clusters, 3);
            // The Top Ten counts from 1, so entry 1 is the best. The planted fit has no deviation
            // to sum, which is why the error can be compared with 0.0 exactly.
            EXPECT_EQ(r.topTen[1].error, 0.0);
            EXPECT_EQ(Renumbered(r.topTen[1].partition, n), Renumbered(planted.partition, n));
            EXPECT_GE(exact, 1);
            EXPECT_EQ(firsts, 1);
        }
}

// Vertices 1..12 are the rows and 13..27 the columns, so column j is vertex nr + j. The three
// columns of the image differ, as do its two rows, so both partitions can be told from the lines.
TEST_F(BlockSearchTest, RecoversAPlantedTwoModeBlockmodel) {
    const vint nr = 12, nc = 15;
    const std::vector<std::vector<int>> image = {{1, 0, 1}, {0, 1, 1}};
    IntArray rows = MakeIntArray(nr), cols = MakeIntArray(nc);
    for (vint i = 1; i <= nr; ++i)
        rows[At(i)] = 1 + random.Below(2);
    // The random draw could put all rows into one cluster. Setting the first two by hand keeps
    // both row clusters filled, as the comparison with two found clusters needs.
    rows[1] = 1;
    rows[2] = 2;
    // The columns are dealt 2, 3, 1, 2, 3, 1 and so on: j = 1 gives 1 + 7 % 3 = 2. Each column
    // cluster gets five of the 15 columns.
    for (vint j = 1; j <= nc; ++j)
        cols[At(j)] = 1 + (j * 7) % 3;
    net1* net = nullptr;
    NewNetwork(s, net, nr + nc, nr);
    for (vint i = 1; i <= nr; ++i)
        for (vint j = 1; j <= nc; ++j)
            if (image[At(rows[At(i)] - 1)][At(cols[At(j)] - 1)])
                AddLine(*net, nr + j, i, 1, 1, 1.0, true);
    const BlockMatrix m = BuildBlockMatrix2M(*net);
    BlockParameters p2 = InitBlockTypes2M();
    for (int factor : {-1, 0}) {
        BlockSearchOptions o;
        o.startClusters = 2;
        o.startColClusters = 3;
        o.repetitions = 10;
        o.searchReductionFactor = factor;
        BlockSearch search(m, model, p2, random, o, true);
        const BlockSearchResult r = search.Run();
        EXPECT_EQ(r.clusters, 2);
        EXPECT_EQ(r.colClusters, 3);
        EXPECT_EQ(r.topTen[1].error, 0.0);
        // Rows and columns are renumbered apart, each over its own length, because each mode has
        // its own cluster numbers in the result.
        EXPECT_EQ(Renumbered(r.topTen[1].partition, nr), Renumbered(rows, nr));
        EXPECT_EQ(Renumbered(r.topTen[1].colPartition, nc), Renumbered(cols, nc));
    }
}

// On networks of 7 vertices the best of all partitions into k clusters.
TEST_F(BlockSearchTest, FindsTheBestPartitionOfSmallNetworks) {
    // The parameters are changed before either side uses them, so the exhaustive minimum and the
    // search measure the same kind of error.
    p.ErrorType = BlockErrorType::Size;
    BlockModel regular;
    regular.Fill(RegularEquivalenceSet, 1);
    for (int round = 0; round < 6; ++round) {
        const vint n = 7;
        BlockMatrix m(n, n);
        for (vint i = 1; i <= n; ++i)
            for (vint j = 1; j <= n; ++j)
                if (random.Below(100) < 35)
                    m.Set(i, j);
        // The rounds alternate between 2 and 3 clusters. Rounds 0 to 2 use the structural model
        // and rounds 3 to 5 the regular one, so each model meets both values of k.
        const int k = 2 + round % 2;
        const BlockModel& mdl = round < 3 ? model : regular;
        double best = std::numeric_limits<double>::max();
        IntArray q = MakeIntArray(n);
        std::fill(q.begin() + 1, q.end(), 1);
        // Counts through all k^7 assignments, 128 for k = 2 and 2187 for k = 3. The same
        // clustering turns up under several numberings, which costs time but cannot change the
        // minimum.
        for (;;) {
            std::vector<int> used(static_cast<std::size_t>(k) + 1, 0);
            for (vint v = 1; v <= n; ++v)
                used[At(q[At(v)])] = 1;
            // Only assignments that use all k numbers count. Without this test a partition with an
            // empty cluster could set a minimum that does not belong to k clusters.
            if (std::count(used.begin() + 1, used.end(), 1) == k)
                best = std::min(best, ErrorOf(m, mdl, p, q, k));
            // Works like an odometer with vertex 1 as the fastest digit. Digits at k fall back to
            // 1 and the next one rises, so for k = 2 the start 2,1,1 becomes 1,2,1. When every
            // digit was k, i passes n and the loop ends.
            vint i = 1;
            while (i <= n && q[At(i)] == k)
                q[At(i++)] = 1;
            if (i > n)
                break;
            ++q[At(i)];
        }
        BlockSearchOptions o;
        o.startClusters = k;
        o.repetitions = 30;
        o.searchReductionFactor = -1;
        BlockSearch search(m, mdl, p, random, o, false);
        const BlockSearchResult r = search.Run();
        EXPECT_DOUBLE_EQ(r.topTen[1].error, best) << "round " << round;
    }
}

// The Top Ten ascends, holds what its partitions err, and every entry
// comes from a repetition of the run.
TEST_F(BlockSearchTest, TopTenIsOrderedAndTrue) {
    const vint n = 30;
    BlockMatrix m(n, n);
    for (vint i = 1; i <= n; ++i)
        for (vint j = 1; j <= n; ++j)
            if (random.Below(100) < 30)
                m.Set(i, j);
    BlockSearchOptions o;
    o.startClusters = 4;
    o.repetitions = 25;
    o.searchReductionFactor = 30;
    std::vector<std::pair<std::int64_t, double>> lines;
    o.repetitionLine = [&](std::int64_t rep, double error) { lines.emplace_back(rep, error); };
    BlockSearch search(m, model, p, random, o, false);
    const BlockSearchResult r = search.Run();
    // Stops the test here if nothing was reported, because front and back of an empty vector are
    // undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().first, 1); // the first repetition is always reported
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i].second, lines[i - 1].second);
    EXPECT_EQ(lines.back().second, r.topTen[1].error);
    // All ten places must be filled by the 25 repetitions. The sentinel is tested first, so the
    // later checks read only real entries.
    for (int e = 1; e <= 10; ++e) {
        ASSERT_LT(r.topTen[At(e)].error, EmptyTopTenError);
        if (e > 1) {
            EXPECT_LE(r.topTen[At(e - 1)].error, r.topTen[At(e)].error);
        }
        EXPECT_GE(r.topTen[At(e)].repetition, 1);
        EXPECT_LE(r.topTen[At(e)].repetition, 25);
        // Working the error out again from the stored partition shows that both belong to the same
        // solution.
        EXPECT_DOUBLE_EQ(ErrorOf(m, model, p, r.topTen[At(e)].partition, 4), r.topTen[At(e)].error);
    }
}

// Repetitions 1, 2, 3, 4 start from kinds 1, 2, 0, 1: the sizes of kind 1
// are 1, ..., 1, n - k + 1 and those of kind 0 differ by at most one.
TEST_F(BlockSearchTest, StartPartitionsByRepetition) {
    const vint n = 20;
    BlockMatrix m(n, n);
    BlockSearchOptions o;
    o.startClusters = 3;
    o.repetitions = 4;
    std::vector<std::vector<vint>> sizes;
    o.startMade = [&](const BlockSearch& search) {
        const BlockClustering& c = search.Trial();
        // Copies the sizes of clusters 1 to 3, leaving out slot 0. The copy is needed because the
        // trial clustering goes on changing once the search moves units.
        sizes.emplace_back(c.size.begin() + 1, c.size.begin() + 4);
        BlockClustering counted = c;
        counted.CountSizes();
        EXPECT_EQ(counted.size, c.size);
    };
    BlockSearch search(m, model, p, random, o, false);
    search.Run();
    ASSERT_EQ(sizes.size(), 4u);
    // With 20 units and 3 clusters, kind 1 gives 20 - 3 + 1 = 18 to the last cluster. Kind 0
    // shares out 20 as 6 each with 2 left over, and the last two clusters take one more.
    EXPECT_EQ(sizes[0], (std::vector<vint>{1, 1, 18}));
    EXPECT_EQ(sizes[2], (std::vector<vint>{6, 7, 7}));
    EXPECT_EQ(sizes[3], (std::vector<vint>{1, 1, 18}));
    EXPECT_NE(sizes[1], sizes[0]);
    for (vint size : sizes[1])
        EXPECT_GE(size, 1);
}

// More start clusters than units (a model file of 100 clusters on a small
// network) are taken down to the units: every cluster holds one unit and
// only exchanges change the partition.
TEST_F(BlockSearchTest, StartClustersAreClampedToTheUnits) {
    const vint n = 5;
    BlockMatrix m(n, n);
    m.Set(1, 2);
    m.Set(3, 4);
    // Requests of 100 and 6 both exceed the five units and become 5. A request of 0 gives 2
    // clusters instead.
    for (int requested : {100, 6, 0}) {
        BlockSearchOptions o;
        o.startClusters = requested;
        o.repetitions = 3;
        o.searchReductionFactor = -1;
        o.startMade = [&](const BlockSearch& search) {
            for (vint v = 1; v <= n; ++v) {
                EXPECT_GE(search.Trial().of[At(v)], 1);
                EXPECT_LE(search.Trial().of[At(v)], search.Trial().k);
            }
        };
        BlockSearch search(m, model, p, random, o, false);
        const BlockSearchResult r = search.Run();
        EXPECT_EQ(r.clusters, requested == 0 ? 2 : 5);
        EXPECT_LT(r.topTen[1].error, EmptyTopTenError);
    }
    BlockParameters p2 = InitBlockTypes2M();
    BlockSearchOptions o;
    o.startClusters = 9;
    o.startColClusters = 40;
    o.repetitions = 2;
    // Each mode is held to its own length: 9 row clusters become 3 and 40 column clusters become
    // 4.
    const BlockMatrix two(3, 4);
    BlockSearch search(two, model, p2, random, o, true);
    const BlockSearchResult r = search.Run();
    EXPECT_EQ(r.clusters, 3);
    EXPECT_EQ(r.colClusters, 4);
}

// A given start makes one repetition from the given partition, shows its
// image first, and never counts as a random start.
TEST_F(BlockSearchTest, GivenStarts) {
    const Planted planted = PlantOneMode(s, random, 12, Image3);
    // One cluster: no move, no exchange; the start is the result.
    IntArray one = MakeIntArray(12);
    std::fill(one.begin() + 1, one.end(), 1);
    BlockSearchOptions o;
    o.randomStart = false;
    o.givenPartition = &one;
    o.repetitions = 50;
    int images = 0, before = 0;
    o.initialImage = [&](const BlockImage& image, double error) {
        ++images;
        EXPECT_EQ(image.rows, 1);
        EXPECT_EQ(error, ErrorOf(planted.matrix, model, p, one, 1));
    };
    o.beforeRepetition = [&](std::int64_t) { ++before; };
    {
        // The inner block ends this search before the parameters and options change for the next
        // one. The 50 repetitions asked for shrink to one, so Top Ten entry 2 stays empty.
        BlockSearch search(planted.matrix, model, p, random, o, false);
        const BlockSearchResult r = search.Run();
        EXPECT_EQ(r.repetitionsDone, 1);
        EXPECT_EQ(r.clusters, 1);
        EXPECT_EQ(r.topTen[1].partition, one);
        EXPECT_EQ(r.topTen[2].error, EmptyTopTenError);
    }
    EXPECT_EQ(images, 1);
    EXPECT_EQ(before, 0);
    // A partition that skips cluster 2, with the "Size" error: the empty
    // cluster is a target of moves and nothing divides by 0.
    p.ErrorType = BlockErrorType::Size;
    p.ValuesMode = BlockValues::Averages;
    IntArray skipping = MakeIntArray(12);
    for (vint v = 1; v <= 12; ++v)
        skipping[At(v)] = v <= 6 ? 1 : 3;
    o.givenPartition = &skipping;
    // The earlier callback expects an image of one row and would fail for the three clusters of
    // this start.
    o.initialImage = nullptr;
    BlockSearch search(planted.matrix, model, p, random, o, false);
    const BlockSearchResult r = search.Run();
    EXPECT_EQ(r.clusters, 3);
    EXPECT_TRUE(std::isfinite(r.topTen[1].error));
    // Strictly less than the start, so the search must have moved units and not just returned the
    // given partition.
    EXPECT_LT(r.topTen[1].error, ErrorOf(planted.matrix, model, p, skipping, 3));
    for (int t = 0; t < 3 * 3; ++t)
        EXPECT_TRUE(std::isfinite(search.Image().value[At(t)]));
    // A partition the search cannot hold is refused before it starts.
    IntArray bad = one;
    // 101 is one above the highest number allowed, and 0 below is one under the lowest.
    bad[5] = 101;
    EXPECT_EQ(CheckGivenPartition1M(bad, 12),
              "Cluster numbers of the partition must be in 1..100.");
    o.givenPartition = &bad;
    BlockSearch refused(planted.matrix, model, p, random, o, false);
    EXPECT_EQ(refused.Run().repetitionsDone, 0);
    bad[5] = 0;
    EXPECT_FALSE(CheckGivenPartition1M(bad, 12).empty());
    // Two-mode: rows 1..2, columns 3..5.
    IntArray two = MakeIntArray(6);
    for (vint v = 1; v <= 6; ++v)
        two[At(v)] = std::vector<vint>{0, 1, 2, 3, 4, 5, 5}[At(v)];
    EXPECT_EQ(CheckGivenPartition2M(two, 2, 4), "");
    // Vertex 3 is the first column, and 2 is already a row cluster. With two row clusters the
    // columns may use 2 + 1 = 3 up to 2 + 100 = 102.
    two[3] = 2;
    EXPECT_EQ(CheckGivenPartition2M(two, 2, 4),
              "Cluster numbers of the columns must follow those of the rows (3..102).");
}

// Progress is reported during long work, and an interruption ends the
// running repetition with the state it reached (its error true) and the run.
TEST_F(BlockSearchTest, ProgressAndInterruption) {
    const Planted planted = PlantOneMode(s, random, 40, Image3);
    BlockSearchOptions o;
    o.startClusters = 3;
    o.repetitions = 100;
    o.searchReductionFactor = 0;
    int progress = 0, asked = 0;
    o.progress = [&] { ++progress; };
    // The answer turns true at question 701. The later check for exactly 701 shows that the search
    // does not ask again once it was told to stop.
    o.interrupted = [&] { return ++asked > 700; };
    BlockSearch search(planted.matrix, model, p, random, o, false);
    const BlockSearchResult r = search.Run();
    EXPECT_TRUE(r.interrupted);
    EXPECT_GT(progress, 10);
    EXPECT_LT(r.repetitionsDone, 100);
    EXPECT_GE(r.repetitionsDone, 1);
    EXPECT_EQ(asked, 701);
    EXPECT_DOUBLE_EQ(ErrorOf(planted.matrix, model, p, r.topTen[1].partition, 3),
                     r.topTen[1].error);
}

} // namespace
} // namespace vanzo
