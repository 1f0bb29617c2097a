/*
 * Checks the search for partitions into positive, negative and null blocks of a signed network
 * against counts made independently here. Small networks with drawn lines go through the search,
 * and its result must reach the least inconsistency found by walking through every partition with
 * EveryPartition and valuing each one. The remaining tests pin hand-worked values, report lines,
 * titles, log lines and refusals. The session s carries the state between steps: a command works
 * on the current network and partition and makes its result the current partition, so the order in
 * which a test makes its objects matters.
 */
#include "communities/block_balance.h"

#include "core/model/network_walks.h"
#include "platform/random.h"

#include "support/session_fixture.h"

#include <algorithm>
#include <limits>

namespace vanzo {
namespace {

class BlockBalanceTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Runs that reseed from the clock then repeat their draws, so a failing search can be
        // repeated. It comes after the base set-up and before a test makes its first run.
        random.FixClockSeeds(23);
    }
    Random random{5};
};

// ---- An independent count of the block measure, straight from the lines.

struct Blocks {
    vint rows, cols;
    // Both tables hold sums of absolute line values: a line of value -2 adds 2 to neg.
    std::vector<double> pos, neg;
    // Vertices per cluster, with slot 0 unused. In the two-mode count the row clusters come first,
    // so column cluster j is at k1 + j.
    std::vector<vint> size;
    // Blocks are numbered from 1 and stored row by row: with cols = 3, block (2, 1) is at (2 - 1)
    // * 3 + 1 - 1 = 3. Nothing checks the range, so i must be in 1..rows and j in 1..cols.
    double& P(vint i, vint j) { return pos[static_cast<std::size_t>((i - 1) * cols + j - 1)]; }
    double& N(vint i, vint j) { return neg[static_cast<std::size_t>((i - 1) * cols + j - 1)]; }
};

// Fills the k by k tables for a partition whose values lie in 1..k; a value outside would index
// past the tables.
Blocks CountOneMode(const net1& net, const IntArray& p, vint k) {
    Blocks b{k, k, std::vector<double>(static_cast<std::size_t>(k * k)),
             std::vector<double>(static_cast<std::size_t>(k * k)),
             std::vector<vint>(static_cast<std::size_t>(k) + 1)};
    for (vint v = 1; v <= net.dimen; ++v)
        ++b.size[static_cast<std::size_t>(p[v])];
    ForEachLine(net, [&](const lines& l) {
        vint from = 0, to = 0;
        LineEnds(net, &l, from, to);
        // Rows are the clusters of the line's start and columns those of its end. A line of value
        // 0 goes into neither table.
        auto add = [&](vint a, vint c) {
            if (l.val > 0)
                b.P(p[a], p[c]) += l.val;
            else if (l.val < 0)
                b.N(p[a], p[c]) -= l.val;
        };
        add(from, to);
        // An edge counts once in each direction, so an edge of value 1 inside a cluster adds 2 to
        // its diagonal block.
        if (l.edge)
            add(to, from);
    });
    return b;
}

// In a null block every line is an error, positive ones weighted by 1 - alpha and negative ones by
// alpha. The penalty is scaled by share, the part of all cells that lies outside the block, so a
// large null block costs less than a small one with the same lines.
double NullError(Blocks& b, vint i, vint j, double alpha, double penalty, double share) {
    return (1 - alpha) * b.P(i, j) + alpha * b.N(i, j) + penalty * share;
}

// The relaxed measure: the b candidates of least null error are null.
double RelaxedByHand(const net1& net, const IntArray& p, vint k, const RelaxedBalanceParams& r) {
    Blocks b = CountOneMode(net, p, k);
    const double n2 = static_cast<double>(net.dimen) * static_cast<double>(net.dimen);
    struct Candidate {
        double error;
        vint i, j;
    };
    std::vector<Candidate> candidates;
    for (vint i = 1; i <= k; ++i)
        for (vint j = 1; j <= k; ++j)
            if (r.location == NullAnywhere || (r.location == NullOnDiagonal) == (i == j))
                candidates.push_back(
                    {NullError(b, i, j, r.alpha, r.penalty,
                               1 - static_cast<double>(b.size[static_cast<std::size_t>(i)] *
                                                       b.size[static_cast<std::size_t>(j)]) /
                                       n2),
                     i, j});
    // The sort is stable, so of two blocks with equal null error the earlier one in row order
    // becomes null. This can change the total, because the block left over adds its own smaller
    // error instead.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& x, const Candidate& y) { return x.error < y.error; });
    std::vector<bool> isNull(static_cast<std::size_t>(k * k), false);
    // With fewer candidates than nullBlocks, each candidate becomes null and the rest of the
    // number is ignored.
    for (std::size_t c = 0; c < candidates.size() && c < static_cast<std::size_t>(r.nullBlocks);
         ++c)
        isNull[static_cast<std::size_t>((candidates[c].i - 1) * k + candidates[c].j - 1)] = true;
    double total = 0;
    // Counts the blocks in row order, in step with the index (i - 1) * k + j - 1 used to fill
    // isNull.
    std::size_t c = 0;
    for (vint i = 1; i <= k; ++i)
        for (vint j = 1; j <= k; ++j, ++c) {
            // Null is decided before diagonalPositive is looked at, so a diagonal block chosen as
            // null keeps its null error.
            if (isNull[c]) {
                for (const Candidate& x : candidates)
                    if (x.i == i && x.j == j)
                        total += x.error;
            } else if (r.diagonalPositive && i == j) {
                total += r.alpha * b.N(i, j);
            } else {
                // A free block takes the cheaper sign. With alpha 0.5, Pos 2 and Neg 1 it is
                // positive and costs min(1, 0.5) = 0.5.
                total += std::min((1 - r.alpha) * b.P(i, j), r.alpha * b.N(i, j));
            }
        }
    return total;
}

// Two-mode, prespecified by kinds ('P', 'N', '0', ' ').
double TwoModeByHand(const net1& net, const IntArray& p, vint k1, vint k2, double alpha,
                     double penalty, const std::vector<std::string>& kinds) {
    // Row clusters are 1..k1 and column clusters k1 + 1..k1 + k2, so a column's cluster is shifted
    // down by k1 to give its block number.
    Blocks b{k1, k2, std::vector<double>(static_cast<std::size_t>(k1 * k2)),
             std::vector<double>(static_cast<std::size_t>(k1 * k2)),
             std::vector<vint>(static_cast<std::size_t>(k1 + k2) + 1)};
    for (vint v = 1; v <= net.dimen; ++v)
        ++b.size[static_cast<std::size_t>(p[v])];
    // Each line is counted once, from its row vertex l.i to its column vertex l.j; a line stored
    // the other way would index outside the tables.
    ForEachLine(net, [&](const lines& l) {
        if (l.val > 0)
            b.P(p[l.i], p[l.j] - k1) += l.val;
        else
            b.N(p[l.i], p[l.j] - k1) -= l.val;
    });
    const double R = static_cast<double>(net.dimen2),
                 C = static_cast<double>(net.dimen - net.dimen2);
    double total = 0;
    for (vint i = 1; i <= k1; ++i)
        for (vint j = 1; j <= k2; ++j) {
            const char kind =
                kinds[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
            // The same share as in the one-mode count, but out of the R * C cells between the
            // modes. With 4 rows and 3 columns, a block of 2 rows and 2 columns gives (12 - 4) /
            // 12.
            const double share =
                (R * C - static_cast<double>(b.size[static_cast<std::size_t>(i)] *
                                             b.size[static_cast<std::size_t>(k1 + j)])) /
                (R * C);
            // A block prescribed as '0' pays for its lines and the penalty, 'P' pays for negative
            // lines, 'N' for positive ones, and a blank takes the cheaper sign.
            total += kind == '0'   ? NullError(b, i, j, alpha, penalty, share)
                     : kind == 'P' ? alpha * b.N(i, j)
                     : kind == 'N' ? (1 - alpha) * b.P(i, j)
                                   : std::min((1 - alpha) * b.P(i, j), alpha * b.N(i, j));
        }
    return total;
}

// Calls visit on every partition of vertices first..last into clusters
// offset + 1..offset + k (empty clusters allowed).
template <class Visit>
void EveryPartition(IntArray& p, vint first, vint last, vint offset, vint k, Visit visit) {
    // The values work like the digits of a counter in which the first vertex turns fastest. This
    // gives k to the power of the number of vertices visits, for example 3^6 = 729 for six
    // vertices and three clusters, and counts partitions that differ only in cluster numbers
    // separately.
    for (vint v = first; v <= last; ++v)
        p[v] = offset + 1;
    for (;;) {
        visit();
        vint v = first;
        // Carry: digits at their highest value go back to the lowest. When the last one wraps too,
        // the walk ends with the range reset to offset + 1, so a nested walk leaves the outer
        // one's vertices untouched.
        while (v <= last && p[v] == offset + k)
            p[v++] = offset + 1;
        if (v > last)
            return;
        ++p[v];
    }
}

void RandomSignedLines(Session& s, net1& net, Random& draw, bool twoMode) {
    const vint n = net.dimen;
    for (vint a = 1; a <= n; ++a)
        for (vint b = 1; b <= n; ++b) {
            // Loops are left out. In a two-mode network only pairs from a row to a column remain,
            // as TwoModeByHand needs.
            if (a == b || (twoMode && (a > net.dimen2 || b <= net.dimen2)))
                continue;
            // Ordered pairs are drawn separately, so in a one-mode network two vertices can be
            // joined by a line in each direction, even with opposite signs.
            if (draw.NextDouble() < 0.4)
                AddLine(s, net, a, b, 1, 1, draw.NextDouble() < 0.45 ? -1 : 2,
                        !twoMode && draw.NextDouble() < 0.3);
        }
}

// Each expected value can be worked out from the sums noted beside the lines. Both clusters have
// two vertices, so every null block pays the penalty 0.01 * (1 - 4 / 16) = 0.0075.
TEST_F(BlockBalanceTest, MeasureOfAHandCountedPartition) {
    net1& net = Network(4);
    AddLine(s, net, 1, 2, 1, 1, 1, true);   // Pos(1,1) 2
    AddLine(s, net, 2, 1, 1, 1, -1, false); // Neg(1,1) 1
    AddLine(s, net, 3, 4, 1, 1, -2, false); // Neg(2,2) 2
    AddLine(s, net, 1, 3, 1, 1, -1, false); // Neg(1,2) 1
    AddLine(s, net, 4, 2, 1, 1, 3, false);  // Pos(2,1) 3
    const IntArray p = {0, 1, 1, 2, 2};
    RelaxedBalanceParams r;
    r.alpha = 0.5;
    r.nullBlocks = 0;
    // Only block (1,1) mixes signs: min(0.5 * 2, 0.5 * 1) = 0.5. The others hold one sign each and
    // cost nothing.
    EXPECT_DOUBLE_EQ(RelaxedInconsistency(net, p, 2, r), 0.5);
    // One null block: (1,2) has the least null error 0.5 + 0.01 * 3/4.
    r.nullBlocks = 1;
    // Block (1,2) cost nothing as a negative block and costs 0.5075 as a null one, which is added
    // to the 0.5 of block (1,1).
    EXPECT_DOUBLE_EQ(RelaxedInconsistency(net, p, 2, r), 0.5 + 0.5075);
    // Only on the diagonal: (2,2) with 1 + 0.0075.
    r.location = NullOnDiagonal;
    EXPECT_DOUBLE_EQ(RelaxedInconsistency(net, p, 2, r), 0.5 + 1.0075);
    // Diagonal blocks positive: alpha * Neg on the diagonal.
    r.nullBlocks = 0;
    r.diagonalPositive = true;
    EXPECT_DOUBLE_EQ(RelaxedInconsistency(net, p, 2, r), 0.5 + 1);
    // More null blocks than candidates: all four are null.
    r = RelaxedBalanceParams{};
    r.alpha = 0.5;
    r.nullBlocks = 9;
    EXPECT_DOUBLE_EQ(RelaxedInconsistency(net, p, 2, r), 1.5 + 1.5 + 0.5 + 1 + 4 * 0.0075);
    // An empty grid prescribes nothing: the relaxed measure without null blocks.
    r.nullBlocks = 0;
    PrespecificationGrid grid;
    EXPECT_DOUBLE_EQ(PrespecifiedInconsistency(net, p, 2, r, grid), 0.5);
    grid.SetCell(1, 1, "N");
    // SetCell takes the column first: the expected 0.5075 is the null error of block (1,2), while
    // block (2,1) would give 1.5075. The 1 comes from block (1,1), whose positive sum 2 is an
    // error in a negative block.
    grid.SetCell(2, 1, "0");
    EXPECT_DOUBLE_EQ(PrespecifiedInconsistency(net, p, 2, r, grid), 1 + 0.5075);
}

// The search is a heuristic with random restarts, so the networks are kept small enough for 40
// repetitions to reach the true optimum. Changed seeds or case order give other networks, as one
// generator draws for all cases.
TEST_F(BlockBalanceTest, RelaxedOptimaEqualBruteForce) {
    Random draw(41);
    const RelaxedBalanceParams cases[] = {
        {40, 0.5, 0.01, 0, 0, NullAnywhere, false},
        {40, 0.3, 0.01, 1, 0, NullAnywhere, false},
        {40, 0.5, 0.5, 2, 0, NullOffDiagonal, false},
        {40, 0.6, 0.01, 1, 0, NullOnDiagonal, true},
    };
    int round = 0;
    for (const RelaxedBalanceParams& r : cases) {
        const vint n = 6, k = 3;
        net1& net = Network(n);
        RandomSignedLines(s, net, draw, false);
        std::vector<vint> start(static_cast<std::size_t>(n), 1);
        // Clusters 1, 2 and 3 each get a vertex, so the run works with k = 3 blocks per side like
        // the brute force.
        start[2] = 2;
        start[5] = k;
        Partition(start);
        ASSERT_TRUE(PartitionByRelaxedBalance(s, random, r));
        IntArray p = MakeIntArray(n);
        double best = std::numeric_limits<double>::max();
        EveryPartition(p, 1, n, 0, k, [&] { best = std::min(best, RelaxedByHand(net, p, k, r)); });
        // The first check values the found partition with the independent count, the second with
        // the library's own measure, so an error in the search and one in the measure show up
        // separately.
        EXPECT_NEAR(RelaxedByHand(net, s.CurrentPartition->p, k, r), best, 1e-9) << round;
        EXPECT_NEAR(RelaxedInconsistency(net, s.CurrentPartition->p, k, r), best, 1e-9) << round;
        ++round;
    }
}

TEST_F(BlockBalanceTest, TwoModeOptimaEqualBruteForce) {
    Random draw(43);
    for (int round = 0; round < 3; ++round) {
        const vint rows = 4, n = 7, k1 = 2, k2 = 2;
        net1& net = Network(n, rows);
        RandomSignedLines(s, net, draw, true);
        Partition({1, 2, 1, 2, 3, 4, 3});
        TwoModeBalanceParams t;
        t.repetitions = 40;
        t.alpha = round == 1 ? 0.3 : 0.5;
        // Empty clusters must be allowed in the search because EveryPartition visits them too;
        // otherwise the two would look for the best of different sets.
        t.minimumRows = t.minimumColumns = 0;
        t.nullBlocks = round == 2 ? 1 : 0;
        PrespecificationGrid grid;
        std::vector<std::string> kinds = {"  ", "  "};
        if (round == 0) {
            grid.SetCell(1, 1, "P");
            grid.SetCell(2, 2, "0");
            kinds = {"P ", " 0"};
        }
        const BalanceConstraints none;
        ASSERT_TRUE(round == 0 ? PartitionTwoModeByPrespecifiedBalance(s, random, t, grid, none)
                               : PartitionTwoModeByBalance(s, random, t));
        IntArray p = MakeIntArray(n);
        double best = std::numeric_limits<double>::max();
        // TwoModeByHand can't choose null blocks by itself, so round 2 uses the library's measure.
        // That round therefore tests the search but not the measure.
        auto measure = [&](const IntArray& q) {
            return round == 2 ? TwoModeInconsistency(net, q, k1, k2, t, nullptr)
                              : TwoModeByHand(net, q, k1, k2, t.alpha, t.penalty, kinds);
        };
        // The inner walk goes through the column clusters 3 and 4 for each choice of row clusters:
        // 2^4 * 2^3 = 128 partitions.
        EveryPartition(p, 1, rows, 0, k1, [&] {
            EveryPartition(p, rows + 1, n, k1, k2, [&] { best = std::min(best, measure(p)); });
        });
        EXPECT_NEAR(measure(s.CurrentPartition->p), best, 1e-9) << round;
    }
}

TEST_F(BlockBalanceTest, RelaxedRunReportTitlesAndLogLine) {
    // Two positive pairs joined by a negative edge: balanced in two clusters.
    net1& net = Network(4);
    AddLine(s, net, 1, 2, 1, 1, 1, true);
    AddLine(s, net, 3, 4, 1, 1, 1, true);
    AddLine(s, net, 2, 3, 1, 1, -1, true);
    // Blocks (1,2) and (2,1) each hold Pos 2 and Neg 1, so the start costs 0.5 + 0.5 = 1. Going
    // down to 0 gives the proportional reduction (1 - 0) / 1.
    Partition({2, 1, 2, 1});
    RelaxedBalanceParams r;
    r.repetitions = 5;
    r.minimum = 1;
    ASSERT_TRUE(PartitionByRelaxedBalance(s, random, r));
    EXPECT_TRUE(Reported(" Number of Null blocks: 0"));
    EXPECT_TRUE(Reported(" Analysis of the initial partition:"));
    // Error 0 does not settle the partition: {1, 1, 2, 2} and {1, 2, 2, 1} both have blocks of one
    // sign only.
    EXPECT_TRUE(Reported(" 1 partition with total inconsistency measure 0.00000 found."));
    EXPECT_TRUE(Reported(" Proportional reduction of error = 1.00000."));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Balancing (Pos/Neg/Null) N1 starting with C1 [alpha=0.50, err=0.00, null=0] (4)");
    // Renumbered in order of first appearance.
    EXPECT_EQ(s.CurrentPartition->p[1], 1);
    EXPECT_EQ(LastLog(), "C 2 BALANCE1M 1 1 [5 0.500 0 1 0 0.01000] (4)");
    r.diagonalPositive = true;
    r.nullBlocks = 1;
    r.location = NullOffDiagonal;
    // This run starts from the result of the first one, which is now the current partition, and
    // stores partition 3.
    ASSERT_TRUE(PartitionByRelaxedBalance(s, random, r));
    EXPECT_TRUE(Reported(" Null blocks located only off the diagonal."));
    EXPECT_EQ(LastLog().substr(0, 14), "C 3 BALANCE1P ");
}

TEST_F(BlockBalanceTest, StartPartitionsThatCannotBeServedAreRefused) {
    Network(3);
    Partition({1, 0, 2});
    EXPECT_FALSE(PartitionByRelaxedBalance(s, random, RelaxedBalanceParams{}));
    EXPECT_EQ(Messages().back(), "Value 0 in Partition not allowed.");
    // The limit goes by the highest value, not by the number of different ones: 2000 * 2000 =
    // 4000000 blocks.
    Partition({1, 2000, 2});
    EXPECT_FALSE(PartitionByRelaxedBalance(s, random, RelaxedBalanceParams{}));
    EXPECT_EQ(Messages().back(), "Too many clusters: at most 1000000 blocks can be valued.");
    // A valid start partition, so the refusal that follows comes from the zero repetitions.
    Partition({1, 1, 2});
    RelaxedBalanceParams none;
    none.repetitions = 0;
    EXPECT_FALSE(PartitionByRelaxedBalance(s, random, none));
    // Two-mode: columns must lie above the rows' clusters.
    net1& two = Network(4, 2);
    AddLine(s, two, 1, 3, 1, 1, 1, false);
    // Vertex 3 is a column but shares cluster 2 with the row vertex 2.
    Partition({1, 2, 2, 3});
    EXPECT_FALSE(PartitionTwoModeByBalance(s, random, TwoModeBalanceParams{}));
    EXPECT_EQ(Messages().back(), "Partition is not compatible with selected 2-mode network.");
    // A line inside a mode.
    AddLine(s, two, 1, 2, 1, 1, 1, false);
    // These clusters keep the modes apart, which leaves the line between the rows 1 and 2 as the
    // cause of the refusal.
    Partition({1, 2, 3, 4});
    EXPECT_FALSE(PartitionTwoModeByBalance(s, random, TwoModeBalanceParams{}));
    EXPECT_EQ(Messages().back(), "2-Mode Network with lines between the two modes needed.");
}

TEST_F(BlockBalanceTest, TwoModeRandomStartsWithMoreRowClustersThanRowsStayInTheirModes) {
    // Two rows but row clusters up to 3: random starts leave a row cluster
    // empty, and the columns must still be numbered above 3.
    net1& net = Network(5, 2);
    AddLine(s, net, 1, 3, 1, 1, 1, false);
    AddLine(s, net, 2, 4, 1, 1, -1, false);
    AddLine(s, net, 1, 5, 1, 1, 1, false);
    Partition({1, 3, 4, 5, 4});
    TwoModeBalanceParams t;
    t.repetitions = 30;
    t.minimumRows = t.minimumColumns = 0;
    ASSERT_TRUE(PartitionTwoModeByBalance(s, random, t));
    // A run can leave several partitions, so the whole list after its first element is checked,
    // not just the current partition.
    for (clu1* p = s.PartitionList->nasl; p != nullptr; p = p->nasl) {
        for (vint v = 1; v <= 2; ++v)
            EXPECT_TRUE(p->p[v] >= 1 && p->p[v] <= 3) << p->vsebina;
        for (vint v = 3; v <= 5; ++v)
            EXPECT_TRUE(p->p[v] >= 4 && p->p[v] <= 5) << p->vsebina;
    }
    EXPECT_TRUE(Reported(" Number of ROW clusters: 3"));
    EXPECT_EQ(LastLog().substr(0, 14),
              "C " + IntToString(s.CurrentPartition->oznaka_tabele) + " BALANCE2M ");
}

TEST_F(BlockBalanceTest, PrespecifiedRunKeepsFixedVerticesAndSaysWhenBoundsBreak) {
    net1& net = Network(4);
    AddLine(s, net, 1, 2, 1, 1, -1, true);
    AddLine(s, net, 3, 4, 1, 1, 1, true);
    // A value of 0 leaves a vertex free. Vertices 1 and 2 are held in cluster 1, although the
    // start partition made next puts vertex 2 in cluster 2.
    clu1& fixed = Partition({1, 1, 0, 0}, "Fixed");
    Partition({1, 2, 1, 2});
    // One bound per cluster: at most 1 vertex in cluster 1 and 4 in cluster 2. The fixed vertices
    // already break the first bound, and they take precedence over it.
    vec& most = Vector({1, 4});
    BalanceConstraints c;
    c.useFixed = true;
    c.fixed = &fixed;
    c.useMaximum = true;
    c.maximum = &most;
    RelaxedBalanceParams r;
    r.repetitions = 10;
    r.minimum = 0;
    PrespecificationGrid grid;
    ASSERT_TRUE(PartitionByPrespecifiedBalance(s, random, r, grid, c));
    EXPECT_TRUE(Reported(" The initial partition was modified to fulfill constraints."));
    EXPECT_TRUE(Reported("  Vertex 2 (v2) belongs to cluster 1."));
    EXPECT_TRUE(Reported("  Cluster 1 contains at most 1 vertices."));
    // Both fixed vertices sit in cluster 1, above its maximum of 1.
    EXPECT_TRUE(Reported(" The best partition found breaks the size bounds: cluster 1 has 2 "
                         "vertices."));
    for (clu1* p = s.CurrentPartition; p != nullptr; p = p->nasl) {
        EXPECT_EQ(p->p[1], 1);
        EXPECT_EQ(p->p[2], 1);
    }
    EXPECT_EQ(LastLog().substr(LastLog().find(" BALANCE")),
              " BALANCE1M_PRE 1 2 [10 0.500 0 0 0 0.01000] (4)");
    // A vector of the wrong dimension ends the command after its frame.
    const std::int32_t before = s.PartitionCounter;
    Vector({1, 2, 3});
    c.maximum = s.CurrentVector;
    EXPECT_FALSE(PartitionByPrespecifiedBalance(s, random, r, grid, c));
    EXPECT_EQ(Messages().back(), "Second Vector cannot be used as a constraint.\nDimension of "
                                 "Second Vector must be equal to the number of clusters.");
    EXPECT_EQ(s.PartitionCounter, before);
}

} // namespace
} // namespace vanzo
