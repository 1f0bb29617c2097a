// The extended random network model: the degree order, the growth and its
// time events, rewiring, the stop of a run that cannot go on, and the file.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "platform/random.h"
#include "transform/extended_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

using testing::Lines;

TEST(DegreeOrder, StaysSortedWhenSeveralVerticesMove) {
    DegreeOrder order(6);
    // Raised together after one pass, as a new vertex's targets are: each
    // moves from where it stands when its turn comes.
    for (vint v : {5, 6, 6, 4, 6, 5})
        order.Raise(v, 1);
    EXPECT_TRUE(order.Sorted(6));
    EXPECT_EQ(order.At(1), 6);
    EXPECT_EQ(order.At(2), 5);
    EXPECT_EQ(order.MaxDegree(), 3);
    order.LowerWithin(6, 6);
    order.LowerWithin(6, 6);
    EXPECT_TRUE(order.Sorted(6));
    EXPECT_EQ(order.At(1), 5);
    order.RecomputeMax(6);
    EXPECT_EQ(order.MaxDegree(), 2);
    for (vint r = 1; r <= 6; ++r)
        EXPECT_EQ(order.RankOf(order.At(r)), r);
}

class ExtendedModel : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        s.Net_Dir = folder;
        random.FixClockSeeds(13);
    }
    std::vector<std::string> Events() const {
        std::ifstream in(Path("random.tim"));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    Random random;
};

TEST_F(ExtendedModel, OnlyVertexAdditions) {
    ASSERT_TRUE(GenerateExtendedRandomNetwork(s, random, 30, 5, 2, 0, 0, true));
    EXPECT_EQ(Lines(*s.CurrentNetwork).size(), 50u);
    EXPECT_FALSE(testing::HasMultipleLines(*s.CurrentNetwork, false));
    EXPECT_FALSE(testing::HasLoops(*s.CurrentNetwork));
    const auto events = Events();
    EXPECT_EQ(events[0], "*Vertices 30");
    EXPECT_EQ(events[1], "TI 1");
    EXPECT_EQ(events[2], "AV 1 v1");
    int steps = 0;
    for (const std::string& e : events)
        steps += e.rfind("TI ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(steps, 26); // TI 1 and the 25 steps
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "1. Simple Extended Random Network [5, 2, 0.000, 0.000] (30)");
    EXPECT_EQ(LastLog(), "N 1 EXTRNDS  [5,2,0.000,0.000] (30)");
    EXPECT_TRUE(Reported("25 addittions of 1 vertex, and 2 lines attached to it."));
}

TEST_F(ExtendedModel, NoStepWhenAllVerticesStart) {
    ASSERT_TRUE(GenerateExtendedRandomNetwork(s, random, 4, 4, 1, 0.5, 0.5, false));
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"*Vertices 4", "TI 1", "AV 1 v1", "AV 2 v2",
                                                  "AV 3 v3", "AV 4 v4"}));
}

// Replaying the events gives the network: every AA makes an arc, every DA
// ends one, so the arcs present at the end are those of the network.
TEST_F(ExtendedModel, EventsDescribeTheNetwork) {
    ASSERT_TRUE(GenerateExtendedRandomNetwork(s, random, 200, 5, 3, 0.3, 0.3, false));
    std::multiset<std::pair<vint, vint>> present;
    for (const std::string& e : Events()) {
        std::istringstream in(e.substr(2));
        vint a = 0, b = 0;
        in >> a >> b;
        if (e.rfind("AA ", 0) == 0)
            present.insert({a, b});
        else if (e.rfind("DA ", 0) == 0) {
            auto at = present.find({a, b});
            ASSERT_NE(at, present.end()) << e;
            present.erase(at);
        }
    }
    std::multiset<std::pair<vint, vint>> arcs;
    for (const auto& l : Lines(*s.CurrentNetwork)) {
        EXPECT_NE(l.from, l.to);
        arcs.insert({l.from, l.to});
    }
    EXPECT_EQ(arcs, present);
    EXPECT_FALSE(Reported(" WARNING! "));
}

TEST_F(ExtendedModel, DenseSimpleRunStopsAndIsNoNormalLogLine) {
    // Five vertices hold 20 arcs at most; adding lines must give up long
    // before a step adds a vertex.
    ASSERT_TRUE(GenerateExtendedRandomNetwork(s, random, 1000, 5, 3, 0.9999, 0, true));
    EXPECT_TRUE(Reported(" WARNING! "));
    EXPECT_EQ(s.CurrentNetwork->vsebina.substr(0, 10), "1. ERROR: ");
    EXPECT_TRUE(LogLines().empty()); // the line is a comment
    EXPECT_FALSE(testing::HasMultipleLines(*s.CurrentNetwork, false));
}

TEST_F(ExtendedModel, ExistingFileIsKeptUnlessTheUserAgrees) {
    std::ofstream(Path("random.tim")) << "keep\n";
    EXPECT_FALSE(GenerateExtendedRandomNetwork(s, random, 10, 2, 1, 0, 0, false));
    EXPECT_EQ(Events(), std::vector<std::string>{"keep"});
    EXPECT_EQ(s.NetworkList, nullptr);
    dialogs.AddAnswer("yes");
    EXPECT_TRUE(GenerateExtendedRandomNetwork(s, random, 10, 2, 1, 0, 0, false));
    EXPECT_EQ(Events()[0], "*Vertices 10");
    // A folder that cannot take the file: reported, nothing made.
    s.Net_Dir = Path("no-such-folder");
    EXPECT_FALSE(GenerateExtendedRandomNetwork(s, random, 10, 2, 1, 0, 0, false));
    EXPECT_EQ(Messages().back().rfind("It is not possible to write to file ", 0), 0u);
    EXPECT_EQ(s.NetworkCounter, 2);
}

} // namespace
} // namespace vanzo
