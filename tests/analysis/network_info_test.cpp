// The general network Info report: counts of lines, loops and multiple
// lines, densities, the listing of the highest or lowest line values, the
// question and the log line.
#include "analysis/network_info.h"

#include "core/model/network_walks.h"
#include "platform/message_pump.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vanzo {
namespace {

using InfoTest = SessionTest;

using Lines = std::vector<std::string>;

// Sets both numbers flush right in columns of 15 characters. A number must not be longer than
// that, because the difference of sizes is unsigned and would wrap.
std::string Counts(const std::string& label, const std::string& arcs, const std::string& edges) {
    return label + std::string(15 - arcs.size(), ' ') + arcs + std::string(15 - edges.size(), ' ') +
           edges;
}

// As wide as a row of counts: a label of 28 characters and two columns of 15.
const std::string Rule(58, '-');

TEST_F(InfoTest, NetworkWithoutLines) {
    Network(4);
    // Five lines are asked for, but the network has none, so the expected body ends after the
    // average degree without a listing.
    NetworkInfoCommand(s, 5, 1);
    const Lines expected = {
        "Number of vertices (n): 4",
        Rule,
        "                                       Arcs          Edges",
        Rule,
        Counts("Total number of lines       ", "0", "0"),
        Rule,
        Counts("Number of loops             ", "0", "0"),
        Counts("Number of multiple lines    ", "0", "0"),
        Rule,
        "",
        "Density1 [loops allowed]    = 0.00000000",
        "Density2 [no loops allowed] = 0.00000000",
        "Average Degree = 0.00000000",
        "",
    };
    EXPECT_EQ(Body(), expected);
    // After the network number come the count and the first rank as given, then the number of
    // vertices.
    EXPECT_EQ(LogLines(), Lines{"N 1 INFONET 1 5 1 (4)"});
    // Only the first constant, the number of vertices, is not zero. The densities must come out as
    // 0 as well.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Constant(i), i == 1 ? 4 : 0) << i;
}

TEST_F(InfoTest, NetworkCountsOfLinesLoopsAndRepetitions) {
    struct Case {
        const char* name;
        std::vector<std::tuple<vint, vint, double, bool, std::int32_t>>
            lines;      // from, to, value, edge, relation
        Lines expected; // lines that must appear
        Lines absent;
    };
    // Two edges on 4 vertices give 2*2/16 = 0.25 with loops and 2*2/12 = 0.3333 without; a loop
    // counts once, so two loops give 2/16 = 0.125. In the last case only the second arc 1->2 is a
    // repeat, although its relation differs; the arc 2->1 and the edge are not. The rows by value
    // are left out when every line has value 1.
    const Case cases[] = {
        {"two equal edges",
         {{1, 2, 1, true, 1}, {1, 2, 1, true, 1}},
         {Counts("Total number of lines       ", "0", "2"),
          Counts("Number of multiple lines    ", "0", "1"),
          "Density1 [loops allowed]    = 0.25000000", "Density2 [no loops allowed] = 0.33333333",
          "Average Degree = 1.00000000"},
         {Counts("Number of lines with value=1", "0", "2")}},
        {"a loop edge twice",
         {{3, 3, 1, true, 1}, {3, 3, 1, true, 1}},
         {Counts("Total number of lines       ", "0", "2"),
          Counts("Number of loops             ", "0", "2"),
          Counts("Number of multiple lines    ", "0", "1"), "Density [loops allowed] = 0.12500000"},
         {}},
        {"opposite arcs, an arc beside an edge, another relation, a negative value",
         {{1, 2, 2, false, 1}, {2, 1, 1, false, 1}, {1, 2, 1, true, 1}, {1, 2, -1, false, 2}},
         {"Multiple Relations, Signed Network.", Counts("Number of lines with value=1", "1", "1"),
          Counts("Number of lines with value#1", "2", "0"),
          Counts("Total number of lines       ", "3", "1"),
          Counts("Number of multiple lines    ", "1", "0")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reported looks through the whole Report, so lines of the case before could satisfy this
        // one or break its absent list.
        report.Memo1.Lines.clear();
        net1& n = Network(4);
        for (const auto& [from, to, value, edge, relation] : c.lines)
            AddLine(s, n, from, to, 1, relation, value, edge);
        NetworkInfoCommand(s, 0, 1);
        for (const std::string& line : c.expected)
            EXPECT_TRUE(Reported(line)) << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(Reported(line)) << line;
    }
}

TEST_F(InfoTest, NetworkListingOfLowestValuesFromARank) {
    net1& n = Network(3);
    AddLine(s, n, 1, 2, 1, 1, 4, false);
    AddLine(s, n, 2, 3, 1, 1, 1, true);
    AddLine(s, n, 3, 1, 1, 1, 2, false);
    AddLine(s, n, 1, 3, 1, 1, 3, true);
    // The minus sign asks for the lowest values: ranks 2 to 3 of the order 1, 2, 3, 4. Rank 1, the
    // edge 2-3 with value 1, is left out.
    NetworkInfoCommand(s, -3, 2);
    const Lines body = Body();
    const auto at = std::find(body.begin(), body.end(), "The lowest values of lines: ");
    // The range below starts at this position, so the test must stop here when the heading is
    // missing.
    ASSERT_NE(at, body.end());
    const Lines expected = {
        "The lowest values of lines: ",
        "",
        "      Rank           Line                          Value    Line-Id",
        std::string(67, '-'),
        "         2            3.1                        2.00000    v3.v1",
        "         3            1-3                        3.00000    v1-v3",
    };
    // Compared up to the end of the body, so a further rank after the third would fail too. An arc
    // is written 3.1 and an edge 1-3.
    EXPECT_EQ(Lines(at, body.end()), expected);
}

TEST_F(InfoTest, NetworkQuestionSetsCountAndFirst) {
    Network(2);
    struct Case {
        const char* answer;
        const char* log;
    };
    // The larger number without its sign becomes the count and the smaller the first rank, in
    // whichever order they are typed. A minus on either one asks for the lowest values, so 5 -2
    // gives -5 and 2, and -2 7 gives -7 and 2. A single number starts at rank 1.
    for (const Case& c :
         {Case{"5 -2", "N 1 INFONET 1 -5 2 (2)"}, Case{"3", "N 1 INFONET 1 3 1 (2)"},
          Case{"-2 7", "N 1 INFONET 1 -7 2 (2)"}}) {
        dialogs.AddAnswer(c.answer);
        // This first rank is the value that makes the command ask; the numbers then come from the
        // answer.
        NetworkInfoCommand(s, 0, 1000000000);
        EXPECT_EQ(LogLines().back(), c.log);
    }
    dialogs.AddAnswer("<cancel>");
    // The log already holds the lines of the cases above, so a cancelled question is shown by a
    // count that does not grow.
    const std::size_t logged = LogLines().size();
    NetworkInfoCommand(s, 0, 1000000000);
    EXPECT_EQ(LogLines().size(), logged);
}

TEST_F(InfoTest, TwoModeNetwork) {
    // Five vertices, the first 2 as rows and the other 3 as columns. Each edge below joins a row
    // to a column.
    net1& n = Network(5, 2);
    AddLine(s, n, 1, 3, 1, 1, 1, true);
    AddLine(s, n, 2, 4, 1, 1, 1, true);
    AddLine(s, n, 2, 5, 1, 1, -1, true);
    Permutation({1, 2, 3, 4, 5});
    NetworkInfoCommand(s, 0, 1);
    EXPECT_EQ(report.Lines()[2], "Info on 2-Mode Network 1. Net (5)");
    EXPECT_TRUE(Reported("2-Mode, Signed Network."));
    EXPECT_TRUE(Reported("2-Mode Network: Rows=2, Cols=3"));
    // 3 lines out of the 2*3 that are possible between rows and columns.
    EXPECT_TRUE(Reported("Density [2-Mode] = 0.50000000"));
    EXPECT_EQ(Constant(4), Reset());
    EXPECT_EQ(Constant(5), 0.5);
    // The selection of the permutation stands before the line of the command, so the order of the
    // two is checked as well.
    EXPECT_EQ(LogLines(), (Lines{"P 1 SELECT", "N 1 INFONET 1 0 1 (5)"}));
}

TEST_F(InfoTest, OneVertexWithoutLinesHasDensityZero) {
    Network(1);
    // Without loops one vertex allows 1*0 = 0 lines. The density must be reported as 0 and not as
    // the result of a division by zero.
    NetworkInfoCommand(s, 0, 1);
    EXPECT_TRUE(Reported("Density2 [no loops allowed] = 0.00000000"));
}

// The counts as a walk of every vertex's ring finds them: each line leaving
// v (every edge at v), a repeat when its other end was last reached from v
// by a line of the same kind.
LineCounts CountsByRingWalks(const net1& net) {
    LineCounts c;
    // Entry w holds the vertex from which w was last reached by an edge. As v only grows, old
    // entries never equal the current v and the array needs no clearing between vertices; 0 is no
    // vertex.
    std::vector<vint> byEdge(static_cast<std::size_t>(net.dimen) + 1, 0);
    std::vector<vint> byArc(static_cast<std::size_t>(net.dimen) + 1, 0);
    for (vint v = 1; v <= net.dimen; ++v) {
        const linesp entry = net.vl[static_cast<std::size_t>(v)];
        for (linesp l = FirstIncidentLine(entry, v, RingFilter(net, 1)); l != nullptr;
             l = NextIncidentLine(entry, l, v, RingFilter(net, 1))) {
            const vint w = OtherEnd(l, v);
            const bool loop = l->i == l->j;
            // An edge between two vertices is met once from each end and so counts a half each
            // time; a loop is met once and counts whole. Halves add up exactly, which lets the
            // test compare the sums for equality.
            const double share = loop ? 1 : 0.5;
            if (l->edge) {
                c.edges += share;
                c.edgesOne += l->val == 1 ? share : 0;
                c.edgeLoops += loop ? 1 : 0;
                // For two edges 1-2 the second one met from 1 adds a half, and so does the second
                // met from 2: one repeat in all.
                c.multipleEdges += byEdge[static_cast<std::size_t>(w)] == v ? share : 0;
                byEdge[static_cast<std::size_t>(w)] = v;
            } else {
                // An arc is met from its tail only and needs no halving, unlike an edge.
                c.arcs += 1;
                c.arcsOne += l->val == 1 ? 1 : 0;
                c.arcLoops += loop ? 1 : 0;
                c.multipleArcs += byArc[static_cast<std::size_t>(w)] == v ? 1 : 0;
                byArc[static_cast<std::size_t>(w)] = v;
            }
            c.multipleRelations = c.multipleRelations || l->nnum != 1;
            c.isSigned = c.isSigned || l->val < 0;
        }
    }
    return c;
}

// Random networks with arcs both ways, edges, loops, repeated lines and
// deleted lines: the one-pass counts equal those of the ring walks.
TEST_F(InfoTest, NetworkCountsEqualThoseOfTheRingWalks) {
    Random random(38);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const vint n = 1 + static_cast<vint>(random.Below(12));
        net1& net = Network(n);
        for (int k = 0; k < 80; ++k) {
            const vint a = 1 + static_cast<vint>(random.Below(n));
            const vint b = 1 + static_cast<vint>(random.Below(n));
            const bool edge = random.Below(3) == 0;
            // One line in four is negative, and the rest are split evenly between 1 and 2, so both
            // the sign and the count of values equal to 1 are tried.
            const double value = random.Below(4) == 0 ? -1.0 : random.Below(2) == 0 ? 1.0 : 2.0;
            // Every fifth round has a single relation; without such rounds the flag for multiple
            // relations would hardly be tried as false.
            const auto relation =
                static_cast<std::int32_t>(round % 5 == 0 ? 1 : 1 + random.Below(2));
            AddLine(s, net, a, b, 1, relation, value, edge);
            // About one addition in eight is followed by the removal of a line with the same ends,
            // relation, kind and value, so the counts also run over rings that have lost lines.
            if (random.Below(8) == 0)
                DeleteLine(net, a, b, relation, edge, value);
        }
        int progressCalls = 0;
        // The braces give the count, the first rank and the progress call. A count of 0 leaves
        // only the counting to do.
        const NetworkInfo info =
            ComputeNetworkInfo(net, {0, 1, [&progressCalls] { ++progressCalls; }});
        const LineCounts want = CountsByRingWalks(net);
        const LineCounts& got = info.counts;
        EXPECT_EQ(got.arcs, want.arcs);
        EXPECT_EQ(got.edges, want.edges);
        EXPECT_EQ(got.arcsOne, want.arcsOne);
        EXPECT_EQ(got.edgesOne, want.edgesOne);
        EXPECT_EQ(got.arcLoops, want.arcLoops);
        EXPECT_EQ(got.edgeLoops, want.edgeLoops);
        EXPECT_EQ(got.multipleArcs, want.multipleArcs);
        EXPECT_EQ(got.multipleEdges, want.multipleEdges);
        EXPECT_EQ(got.multipleRelations, want.multipleRelations);
        EXPECT_EQ(got.isSigned, want.isSigned);
        EXPECT_EQ(progressCalls, 0); // called only every 2^20 lines
    }
}

// The listing in the result: the lines at ranks first..|count| of the
// decreasing (or, for count < 0, increasing) order, and none past the last line.
TEST_F(InfoTest, NetworkInfoListsTheRanksAsked) {
    net1& n = Network(3);
    AddLine(s, n, 1, 2, 1, 1, 4, false);
    AddLine(s, n, 2, 3, 1, 1, 1, true);
    AddLine(s, n, 3, 1, 1, 1, 2, false);
    // The decreasing order is 4, 2, 1, so count 2 from rank 1 gives 4 and 2. Count -5 from rank 2
    // takes the increasing order 1, 2, 4 and gives 2 and 4, ending at the last line. A first rank
    // beyond the count gives nothing, and so does a count of 0.
    const struct {
        int count, first;
        std::vector<double> values;
    } cases[] = {{2, 1, {4, 2}}, {-5, 2, {2, 4}}, {3, 4, {}}, {0, 1, {}}};
    for (const auto& c : cases) {
        const NetworkInfo info = ComputeNetworkInfo(n, {c.count, c.first, {}});
        std::vector<double> values;
        for (const lines* l : info.listed)
            values.push_back(l->val);
        EXPECT_EQ(values, c.values) << c.count << " " << c.first;
        // The rank is returned even when nothing is listed, as for count 3 from rank 4.
        EXPECT_EQ(info.firstRank, std::max(c.first, 1));
    }
}

// Lines of equal value are listed in the order of the program's sort of all
// lines (LinesByDecreasingValue, reversed for the lowest), at every rank.
TEST_F(InfoTest, NetworkInfoListsEqualValuesInTheOrderOfTheSortOfAllLines) {
    Random random(54);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        net1& net = Network(40);
        const int lineCount = 1 + static_cast<int>(random.Below(300));
        // Few distinct values make many ties: two or five whole numbers, and in every fourth round
        // 1, 0 and -0. The two zeros compare equal, so their sign must not decide the order.
        for (int k = 0; k < lineCount; ++k)
            AddLine(s, net, 1 + static_cast<vint>(random.Below(40)),
                    1 + static_cast<vint>(random.Below(40)), 1, 1,
                    round % 4 == 3 ? (random.Below(2) == 0   ? 1.0
                                      : random.Below(2) == 0 ? 0.0
                                                             : -0.0)
                                   : static_cast<double>(random.Below(round % 3 == 0 ? 2 : 5)),
                    k % 4 == 0);
        vint m = 0;
        // Returns the lines at positions 1 to m and sets m, so a rank serves as index without a
        // shift.
        const std::vector<linesp> all = LinesByDecreasingValue(net, m, {});
        // 40 and -400 can exceed the number of lines, which is between 1 and 300; the listing then
        // ends at the last line.
        for (const int count : {1, 5, 40, -1, -7, -400}) {
            const int first = 1 + static_cast<int>(random.Below(4));
            const NetworkInfo info = ComputeNetworkInfo(net, {count, first, {}});
            std::vector<const lines*> want;
            // For the lowest values the order is read from the end: with m = 10, rank 1 is
            // position 10 and rank 2 is position 9. When first is above the count the loop does
            // not run and nothing is expected.
            for (std::int64_t r = first; r <= std::min<std::int64_t>(std::abs(count), m); ++r)
                want.push_back(all[static_cast<std::size_t>(count > 0 ? r : m + 1 - r)]);
            // Lines are compared by address and not by value, so two equal values in the wrong
            // order are found.
            EXPECT_EQ(info.listed, want) << count << " " << first;
        }
    }
}

// With more distinct values than the sort by their ranks takes, and with a
// NaN among them, the listing is the same.
TEST_F(InfoTest, NetworkInfoListsManyDistinctValuesInTheOrderOfTheSortOfAllLines) {
    Random random(55);
    for (const bool withNaN : {false, true}) {
        net1& net = Network(300);
        for (int k = 0; k < 120000; ++k)
            AddLine(net, 1 + static_cast<vint>(random.Below(300)),
                    1 + static_cast<vint>(random.Below(300)), 1, 1,
                    withNaN && k == 600 ? std::nan("")
                    : k % 4 == 0        ? 1.0
                                        : static_cast<double>(random.Below(1 << 30)),
                    false);
        vint m = 0;
        const std::vector<linesp> all = LinesByDecreasingValue(net, m, {});
        for (const int count : {30, -30}) {
            const NetworkInfo info = ComputeNetworkInfo(net, {count, 1, {}});
            std::vector<const lines*> want;
            // The network has far more than 30 lines, so no bound by m is needed here.
            for (vint r = 1; r <= 30; ++r)
                want.push_back(all[static_cast<std::size_t>(count > 0 ? r : m + 1 - r)]);
            EXPECT_EQ(info.listed, want) << count << " " << withNaN;
        }
    }
}

// The counting pass and the sort of a network of more than 2^20 lines let
// window messages through before the first line of the block is reported,
// while the frame is open (so the windows are disabled).
TEST_F(InfoTest, NetworkInfoLetsMessagesThroughWhileItCounts) {
    net1& net = Network(1000);
    // Five lines more than 2^20, enough to reach a point where progress is called. The ends run
    // through all 1000 by 1000 pairs before they repeat.
    for (vint k = 0; k < (1 << 20) + 5; ++k)
        AddLine(net, 1 + k % 1000, 1 + (k / 1000) % 1000, 1, 1, static_cast<double>(k % 7), false);
    int beforeBody = 0;
    std::size_t titleLines = 0;
    SetMessagePump([&] {
        // The first pass inside the open frame notes how long the Report is, with 0 meaning not
        // yet noted. Later passes count only while that length is unchanged, that is, before the
        // body is written.
        if (titleLines == 0 && s.FrameOpen)
            titleLines = report.Lines().size();
        if (report.Lines().size() == titleLines && s.MessagePassDepth == 1)
            ++beforeBody;
    });
    // A listing of one line is asked for because the sort runs only for a listing, and its message
    // passes are part of the number expected below.
    NetworkInfoCommand(s, 1, 1);
    // The pump refers to local variables of this test and must be gone before they are.
    SetMessagePump({});
    // Two passes over the lines and the sort of the listing.
    EXPECT_GE(beforeBody, 3);
    // 2^20 + 5 = 1048581, all of them arcs, which shows that letting messages through did not
    // disturb the count.
    EXPECT_TRUE(Reported(Counts("Total number of lines       ", "1048581", "0")));
}

} // namespace
} // namespace vanzo
