// Time records of vertex descriptions and line labels.
#include "support/session_fixture.h"
#include "temporal/time_records.h"

namespace vanzo {
namespace {

// Checks how bracketed time records are read from descriptions and labels, and when a network
// counts as fully timed. Two tests run the parser on bare texts and pass its intervals to the
// lookup and range functions. The third uses Net, which makes each new network the current one, so
// CheckTimeRecords(s) looks at the network built last.
class TimeRecordsTest : public SessionTest {
protected:
    net1& Net(vint n, std::initializer_list<const char*> descriptions) {
        net1& net = Network(n);
        SetDefaultVertexData(net, " ");
        // Vertices count from 1, so v is raised before each use; it must not pass n.
        vint v = 0;
        for (const char* d : descriptions)
            net.vd[static_cast<std::size_t>(++v)]->opis = std::make_shared<std::string>(d);
        return net;
    }
};

TEST(TimeRecords, ParsedInTheOrderWritten) {
    // The first '[' decides even when its text is no number: "a[b] [1-2]" gives {0, 0} and the
    // later record is ignored. A missing ']' is accepted, and an empty bracket gives no interval.
    const std::pair<const char*, Selection> cases[] = {
        {" [3]", {{3, 3}}},
        {" [3-5/8]", {{3, 5}, {8, 8}}},
        {" [ 2 - 4 ]", {{2, 4}}},
        {" [3-*]", {{3, Infinity}}},
        {" [from-4]", {{4, Infinity}}},
        {" [5-7,1-2]", {{5, 7}, {1, 2}}},
        {" [2.5]", {{0, 0}}},
        {"no record", {}},
        {" []", {}},
        {" [ ]", {}},
        {"] x [1-2", {{1, 2}}},
        {"a[b] [1-2]", {{0, 0}}},
        {" [1-2] tail [4]", {{1, 2}}},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(ParseTimeRecord(text), want) << text;
    const Selection open = ParseTimeRecord(" [3-*]");
    EXPECT_TRUE(ActiveAt(3, open) && ActiveAt(1000000, open) && !ActiveAt(2, open));
    const Selection two = ParseTimeRecord(" [5-7,1-2]");
    // The finders return pointers into the selection itself, whose intervals keep their written
    // order, so start 1 is found in two[1].
    EXPECT_EQ(FindIntervalStartingAt(1, two), &two[1]);
    EXPECT_EQ(FindIntervalEndingAt(7, two), &two[0]);
    EXPECT_EQ(FindIntervalEndingAt(3, two), nullptr);
}

TEST(TimeRecords, OpenEndsTakeNoPartInTheRange) {
    const TimeList list = {ParseTimeRecord(" [3-*]")};
    vint max = 0, min = Infinity, max2 = 0;
    LargestTime(list, max);
    TimeRangeOfLists(list, min, max2);
    EXPECT_EQ(max, 3);
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max2, 3);
    const TimeList none = {Selection{}};
    // Starting from Infinity and 0 lets an empty list show itself afterwards as a minimum above
    // the maximum.
    vint emptyMin = Infinity, emptyMax = 0;
    TimeRangeOfLists(none, emptyMin, emptyMax);
    EXPECT_GT(emptyMin, emptyMax);
}

TEST_F(TimeRecordsTest, CheckStopsAtTheFirstVertexOrLineWithoutARecord) {
    Net(4, {" [1]", " [2-3]", "] before [1-2", "plain"});
    AddLine(*s.CurrentNetwork, 3, 1, 1, 1, 1, false); // no label, not looked at
    EXPECT_FALSE(CheckTimeRecords(s));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Vertex 4 does not have valid time record!"}));
    net1& b = Net(3, {" [1]", " [1-2", " [3]"});
    EXPECT_FALSE(CheckTimeRecords(s));
    EXPECT_EQ(Messages().back(), "Vertex 2 does not have valid time record!");
    // With a valid record on vertex 2 the check gets past the vertices and reaches the lines.
    b.vd[2]->opis = std::make_shared<std::string>(" [1-2]");
    AddLine(s, b, 1, 2, 1, 1, 1, false, " [1]");
    AddLine(b, 3, 2, 1, 1, 1, false);
    EXPECT_FALSE(CheckTimeRecords(s));
    EXPECT_EQ(Messages().back(),
              "Line connecting vertices 2 and 3 does not have valid time record!");
    const TimeList lineTimes = ParseLineTimes(b);
    ASSERT_EQ(lineTimes.size(), 2u);
    EXPECT_EQ(lineTimes[0], (Selection{{1, 1}}));
    EXPECT_TRUE(lineTimes[1].empty());
    EXPECT_EQ(ParseVertexTimes(b)[1], (Selection{{1, 2}}));
    // No vertices and no lines: valid.
    Net(0, {});
    EXPECT_TRUE(CheckTimeRecords(s));
}

} // namespace
} // namespace vanzo
