// Bernoulli/Poisson random networks: the numbering of the candidate pairs,
// the refusals, the two-mode and bipartite results, and line counts and
// degrees against their expectations.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "platform/random.h"
#include "transform/bernoulli_poisson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vanzo {
namespace {

using testing::Lines;
using K = BernoulliPoissonKind;

class BernoulliPoisson : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(7);
    }
    Random random;
};

struct Numbering {
    K kind;
    std::int64_t n, f;
    std::vector<std::int64_t> numbers;
    std::vector<VertexPair> pairs;
};

TEST(CandidatePairNumbering, Table) {
    const Numbering cases[] = {
        {K::Undirected, 3, 0, {1, 2, 3}, {{2, 1}, {3, 1}, {3, 2}}},
        {K::Directed, 3, 0, {1, 2, 3, 4, 5, 6}, {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}},
        {K::BipartiteDirected, 5, 2, {1, 6, 7, 8, 12}, {{1, 3}, {2, 5}, {3, 1}, {3, 2}, {5, 2}}},
        {K::BipartiteUndirected, 5, 2, {1, 4, 6}, {{1, 3}, {2, 3}, {2, 5}}},
    };
    for (const Numbering& c : cases) {
        CandidatePairs pairs(c.kind, c.n, c.f);
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            const VertexPair p = pairs.Decode(c.numbers[i]);
            EXPECT_EQ(p.a, c.pairs[i].a) << BernoulliPoissonNumber(c.kind) << " " << c.numbers[i];
            EXPECT_EQ(p.b, c.pairs[i].b) << BernoulliPoissonNumber(c.kind) << " " << c.numbers[i];
        }
    }
    EXPECT_EQ(CandidatePairs(K::BipartiteDirected, 5, 2).Count(), 12);
    EXPECT_EQ(CandidatePairs(K::Directed, 1000000, 0).Count(), 999999000000);
}

TEST_F(BernoulliPoisson, DegreeBoundsAndTheDoubledProbability) {
    EXPECT_TRUE(GenerateBernoulliPoisson(s, random, 10, 8, K::Undirected, 0));
    EXPECT_FALSE(GenerateBernoulliPoisson(s, random, 10, 8.5, K::Undirected, 0));
    EXPECT_EQ(Messages().back(), "Average degree of vertices can be 8 at most!");
    // Acyclic with d = (n - 1) / 2 has p = 1: refused, nothing made.
    EXPECT_FALSE(GenerateBernoulliPoisson(s, random, 11, 5, K::Acyclic, 0));
    EXPECT_EQ(Messages().back(), "Average degree of vertices must be lower than 5.000!");
    EXPECT_TRUE(GenerateBernoulliPoisson(s, random, 11, 4.9, K::Acyclic, 0));
    // Acyclic bipartite with f(n - f) / n = 2.5 on 10 vertices, f = 5.
    EXPECT_FALSE(GenerateBernoulliPoisson(s, random, 10, 2.5, K::AcyclicBipartite, 5));
    EXPECT_EQ(s.NetworkCounter, 3);
}

TEST_F(BernoulliPoisson, DirectionsAndTwoModes) {
    ASSERT_TRUE(GenerateBernoulliPoisson(s, random, 60, 20, K::Acyclic, 0));
    for (const auto& l : Lines(*s.CurrentNetwork))
        EXPECT_GT(l.from, l.to); // acyclic: from the larger number to the smaller
    ASSERT_TRUE(GenerateBernoulliPoisson(s, random, 60, 10, K::AcyclicBipartite, 20));
    for (const auto& l : Lines(*s.CurrentNetwork)) {
        EXPECT_LE(l.from, 20);
        EXPECT_GT(l.to, 20);
    }
    ASSERT_TRUE(GenerateBernoulliPoisson(s, random, 60, 4, K::TwoMode, 20));
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.dimen2, 20);
    EXPECT_EQ(net.vsebina, "3. 2-Mode Erdos-Renyi random network [4.000,20] [2-Mode] (60)");
    EXPECT_EQ(LastLog(), "N 3 ERDREN  [60, 4.000, 7, 20] (60)");
    const clu1& sets = *s.CurrentPartition;
    EXPECT_EQ(sets.vsebina, "2. Partition into two subsets in N3 (60)");
    EXPECT_EQ(sets.p[20], 1);
    EXPECT_EQ(sets.p[21], 2);
    ASSERT_TRUE(GenerateBernoulliPoisson(s, random, 1000, 4, K::Undirected, 0));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "4. Undirected Erdos-Renyi random network [4.000] (1000)");
    EXPECT_EQ(LastLog(), "N 4 ERDREN  [1000, 4.000, 1, 0] (1000)");
    const std::string count =
        IntToStringWidth(static_cast<std::int64_t>(Lines(*s.CurrentNetwork).size()), 15);
    EXPECT_TRUE(Reported(count + " lines generated."));
}

// Every kind: the number of lines is binomial(T, p); it lies within 5
// standard deviations of T·p, and the mean degree is d·(lines / T·p).
TEST_F(BernoulliPoisson, LineCountsMatchTheirExpectation) {
    for (int number = 1; number <= 7; ++number) {
        const K kind = *BernoulliPoissonKindNumbered(number);
        const std::int64_t n = 3000, f = 1000;
        const double d = 6;
        ASSERT_TRUE(GenerateBernoulliPoisson(s, random, static_cast<vint>(n), d, kind, f));
        const double p = BernoulliPoissonProbability(kind, n, d, f);
        const double total = static_cast<double>(CandidatePairs(kind, n, f).Count());
        const double expected = total * p;
        const double sd = std::sqrt(total * p * (1 - p));
        const auto count = static_cast<double>(Lines(*s.CurrentNetwork).size());
        EXPECT_NEAR(count, expected, 5 * sd) << "kind " << number;
        const bool edges =
            kind == K::Undirected || kind == K::BipartiteUndirected || kind == K::TwoMode;
        EXPECT_FALSE(testing::HasMultipleLines(*s.CurrentNetwork, edges)) << number;
        EXPECT_FALSE(testing::HasLoops(*s.CurrentNetwork));
    }
}

// The degrees of the general undirected network: binomial(n - 1, p), so the
// variance is d(1 - p); checked within 5% (about 8 standard errors of the
// variance over 20000 vertices), and the share of isolated vertices against
// (1 - p)^(n-1) within 0.005.
TEST_F(BernoulliPoisson, DegreeDistributionIsBinomial) {
    const vint n = 20000;
    const double d = 5;
    ASSERT_TRUE(GenerateBernoulliPoisson(s, random, n, d, K::Undirected, 0));
    const std::vector<double> deg = testing::Degrees(*s.CurrentNetwork);
    const auto [mean, variance] = testing::MeanAndVariance(deg);
    const double p = d / (n - 1);
    EXPECT_NEAR(mean, d, 0.05);
    EXPECT_NEAR(variance, d * (1 - p), 0.05 * d);
    double isolated = 0;
    for (std::size_t v = 1; v < deg.size(); ++v)
        isolated += deg[v] == 0 ? 1 : 0;
    EXPECT_NEAR(isolated / n, std::pow(1 - p, n - 1), 0.005);
}

TEST_F(BernoulliPoisson, DialogProposesTheSizeOfCurrentObjects) {
    Partition(std::vector<vint>(57, 1));
    double d = 1.0;
    std::int64_t f = 0;
    dialogs.AddAnswers({"<ok>"});
    ASSERT_TRUE(BernoulliPoissonCommand(s, random, 1000, d, K::Undirected, f));
    EXPECT_EQ(s.CurrentNetwork->dimen, 57);
    EXPECT_EQ(dialogs.Records()[0].caption, "Bernoulli/Poisson Random Network");
    // The kinds of two sets ask the first set, which must lie in 1..n-1.
    dialogs.AddAnswers({"10\t2\t10", "10\t2\t4"});
    ASSERT_TRUE(BernoulliPoissonCommand(s, random, 1000, d, K::BipartiteUndirected, f));
    EXPECT_EQ(Messages().back(), "Input Number of Vertices in the First Mode [1..9].");
    EXPECT_EQ(f, 4);
    EXPECT_DOUBLE_EQ(d, 2);
}

} // namespace
} // namespace vanzo
