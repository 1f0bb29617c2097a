// Scale-free random networks: the bounds that stop the growth, the kinds'
// orientations, failed attempts and their frames, and the degree tail.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "platform/random.h"
#include "transform/scale_free.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vanzo {
namespace {

using testing::Lines;

class ScaleFree : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        random.Seed(3);
    }
    static ScaleFreeParameters Params(ScaleFreeKind kind, std::int64_t nMax, std::int64_t mMax) {
        ScaleFreeParameters p;
        p.kind = kind;
        p.nMax = nMax;
        p.mMax = mMax;
        p.nInit = 5;
        p.d = 4;
        p.p0 = 0.3;
        p.alpha = kind == ScaleFreeKind::Undirected ? 0.4 : 0.3;
        p.beta = kind == ScaleFreeKind::Undirected ? 0.4 : kind == ScaleFreeKind::Acyclic ? 0 : 0.3;
        return p;
    }
    Random random;
};

TEST_F(ScaleFree, GrowthStopsAtTheBound) {
    ASSERT_TRUE(
        GenerateScaleFreeRetrying(s, random, Params(ScaleFreeKind::Directed, 500, Infinity)));
    EXPECT_EQ(s.CurrentNetwork->dimen, 500);
    ASSERT_TRUE(
        GenerateScaleFreeRetrying(s, random, Params(ScaleFreeKind::Directed, Infinity, 700)));
    EXPECT_EQ(Lines(*s.CurrentNetwork).size(), 700u);
    const std::string inf = IntToString(Infinity);
    EXPECT_EQ(LastLog(), "N 2 SCALEF  [1 1 " + inf + " 700 5 4.00000 0.30000 0.30000 0.30000] (" +
                             IntToString(s.CurrentNetwork->dimen) + ")");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Directed Scale free random network (" +
                                             IntToString(s.CurrentNetwork->dimen) + ")");
}

TEST_F(ScaleFree, KindsAndOrientations) {
    ASSERT_TRUE(
        GenerateScaleFreeRetrying(s, random, Params(ScaleFreeKind::Undirected, 300, Infinity)));
    for (const auto& l : Lines(*s.CurrentNetwork)) {
        EXPECT_TRUE(l.edge);
        EXPECT_NE(l.from, l.to);
    }
    for (const lines* l : testing::AllLines(*s.CurrentNetwork))
        ASSERT_TRUE(RunsFromI(*s.CurrentNetwork, l));
    ASSERT_TRUE(
        GenerateScaleFreeRetrying(s, random, Params(ScaleFreeKind::Acyclic, 300, Infinity)));
    for (const auto& l : Lines(*s.CurrentNetwork))
        EXPECT_LT(l.from, l.to); // alpha > 0: from the smaller number to the larger
    ScaleFreeParameters p = Params(ScaleFreeKind::Acyclic, 300, Infinity);
    p.alpha = 0;
    p.beta = 0.5;
    ASSERT_TRUE(GenerateScaleFreeRetrying(s, random, p));
    for (const auto& l : Lines(*s.CurrentNetwork))
        EXPECT_GT(l.from, l.to);
    // Newest first, no preference: the first end of each grown line is the newest vertex.
    p = Params(ScaleFreeKind::Directed, 300, Infinity);
    p.adding = ScaleFreeAdding::NewestFirst;
    p.nInit = 1; // no initial lines; the first ends are uniform then
    p.alpha = p.beta = 0;
    ASSERT_TRUE(GenerateScaleFreeRetrying(s, random, p));
    vint newest = 0;
    for (const auto& l : Lines(*s.CurrentNetwork)) {
        EXPECT_GE(l.from, newest);
        newest = std::max(newest, l.from);
        EXPECT_LE(l.to, l.from);
    }
}

TEST_F(ScaleFree, FailedAttemptsCloseTheirFrames) {
    int begins = 0, ends = 0;
    s.Hooks.BeginCommand = [&](const std::string&) { ++begins; };
    s.Hooks.EndCommandWithTime = [&] { ++ends; };
    // Room for 5 lines, while the initial network draws about 44.
    ScaleFreeParameters p = Params(ScaleFreeKind::Directed, 100, 5);
    p.nInit = 10;
    p.p0 = 0.99;
    EXPECT_FALSE(GenerateScaleFreeRetrying(s, random, p));
    EXPECT_EQ(begins, 100);
    EXPECT_EQ(ends, 100);
    EXPECT_EQ(Messages().back(), "Generation not successful!");
    EXPECT_EQ(s.NetworkList, nullptr);
}

TEST_F(ScaleFree, ReplayedLineIsChecked) {
    ScaleFreeParameters p = Params(ScaleFreeKind::Acyclic, 100, Infinity);
    p.alpha = 0.2;
    p.beta = 0.1; // acyclic needs one of them 0
    EXPECT_FALSE(GenerateScaleFreeRetrying(s, random, p));
    EXPECT_FALSE(
        GenerateScaleFreeRetrying(s, random, Params(ScaleFreeKind::Directed, Infinity, Infinity)));
    EXPECT_EQ(s.NetworkList, nullptr);
}

// Preferential attachment gives a heavy tail: with alpha = beta = 0.5 the
// largest degree of 20000 vertices is far above that of a uniform choice
// (about 20 for a mean of 4), and a few hubs take many lines.
TEST_F(ScaleFree, HeavyDegreeTail) {
    ScaleFreeParameters p = Params(ScaleFreeKind::Undirected, 20000, Infinity);
    p.alpha = p.beta = 0.5;
    ASSERT_TRUE(GenerateScaleFreeRetrying(s, random, p));
    std::vector<double> deg = testing::Degrees(*s.CurrentNetwork);
    const auto [mean, variance] = testing::MeanAndVariance(deg);
    EXPECT_NEAR(mean, 4, 0.2);
    EXPECT_GT(*std::max_element(deg.begin(), deg.end()), 100);
    EXPECT_GT(variance, 5 * mean);
    p.alpha = p.beta = 0;
    ASSERT_TRUE(GenerateScaleFreeRetrying(s, random, p));
    deg = testing::Degrees(*s.CurrentNetwork);
    EXPECT_LT(*std::max_element(deg.begin(), deg.end()), 60);
}

} // namespace
} // namespace vanzo
