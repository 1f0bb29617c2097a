// The rank of a line, the degree indices and the acyclic-network report.
#include "analysis/acyclic_info.h"
#include "analysis/line_rank.h"
#include "analysis/network_indices.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

using InfoTest = SessionTest;

using Lines = std::vector<std::string>;

TEST_F(InfoTest, LineRankFindsEdgesBothWaysAndArcsOneWay) {
    net1& n = Network(3);
    AddLine(s, n, 1, 2, 1, 1, 1, false);
    AddLine(s, n, 3, 2, 1, 1, 5, true);
    AddLine(s, n, 1, 3, 1, 1, 3, false);
    // The edge's 5 is the largest of the values 1, 5 and 3, so rank 1 goes to the highest value.
    LineRankCommand(s, 3, 2);
    const Lines expected = {
        "Total number of lines: 3",
        "",
        "      Rank           Line                          Value    Line-Id",
        std::string(67, '-'),
        "         1            3-2                        5.00000    v3-v2",
    };
    EXPECT_EQ(Body(), expected);
    EXPECT_EQ(LogLines(), Lines{"N 1 INFOLINERANK 1 3 2 (3)"});
    // The edge asked the other way round is found; an arc is not.
    report.Memo1.Lines.clear();
    // The row keeps the order of the question, 2-3 and v2-v3, although the edge was added as 3-2.
    LineRankCommand(s, 2, 3);
    EXPECT_TRUE(Reported("         1            2-3                        5.00000    v2-v3"));
    LineRankCommand(s, 3, 1);
    EXPECT_EQ(dialogs.MessageTexts(), Lines{"Line from 3 to 1 does not exist."});
    // Both ranks found are logged; the refusal only shows a message.
    EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(InfoTest, DegreeIndices) {
    net1& n = Network(3);
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    AddLine(s, n, 2, 3, 1, 1, 1, false);
    AddLine(s, n, 3, 3, 1, 1, 1, true);
    NetworkIndicesCommand(s);
    // The loop adds 2 to the degree of vertex 3, so the degrees are 1, 2 and 3. M1 = 1 + 4 + 9 =
    // 14, M2 = 1*2 + 2*3 + 3*3 = 17, Xr = 1/sqrt(2) + 1/sqrt(6) + 1/3, and F sums both end degrees
    // less 2 over the lines: 1 + 3 + 4 = 8.
    const Lines expected = {
        "The number of vertices: n=3",
        "n ln n =3.29584",
        "Total adjacency index: m=3",
        "The Zagreb group index 1: M1=14",
        "The Zagreb group index 2: M2=17",
        "The Randic connectivity index: Xr=1.44869",
        "The Platt index: F=8",
        "",
    };
    EXPECT_EQ(Body(), expected);
    EXPECT_EQ(LogLines(), Lines{"N 1 NETINDICES1 1 (3)"});
}

TEST_F(InfoTest, AcyclicNetworkReport) {
    net1& n = Network(5);
    for (auto [from, to] : {std::pair<vint, vint>{1, 2}, {1, 3}, {2, 4}, {3, 4}})
        AddLine(s, n, from, to, 1, 1, 1, false);
    AcyclicInfoCommand(s);
    EXPECT_EQ(report.Lines()[2], "Info of Acyclic Network 1. Net (5)");
    // Vertex 5 has no lines, so it counts as a source, as a sink and as a component of its own.
    // The index is (4 arcs - 5 vertices + 2 components) / (5 + 2 - 2*2) = 1/3.
    const Lines expected = {
        " Number of First Vertices (Sources):          2",
        " Number of Last Vertices (Sinks):             2",
        " Maximum Input Degree:                        2",
        " Maximum Output Degree:                       2",
        " Number of Components:                        2",
        " Size of the Largest Component:               4 vertices (80.000%).",
        " Acyclic Network might represent pgraph. Relinking Index: 0.3333",
        "",
    };
    EXPECT_EQ(Body(), expected);
    // The constant keeps the full value, not the four decimals printed.
    EXPECT_DOUBLE_EQ(Constant(1), 1.0 / 3);
    EXPECT_EQ(LogLines(), Lines{"N 1 NETINDICES 1 (5)"});
}

TEST_F(InfoTest, AcyclicReportRefusesCyclesAndLeavesOutTheIndexForHighOutDegrees) {
    net1& cyclic = Network(2);
    AddLine(s, cyclic, 1, 2, 1, 1, 1, false);
    AddLine(s, cyclic, 2, 1, 1, 1, 1, false);
    AcyclicInfoCommand(s);
    EXPECT_EQ(dialogs.MessageTexts(), Lines{"Network is not acyclic."});
    EXPECT_TRUE(report.Lines().empty());

    net1& star = Network(4);
    for (vint v : {2, 3, 4})
        AddLine(s, star, 1, v, 1, 1, 1, false);
    AcyclicInfoCommand(s);
    EXPECT_TRUE(Reported(" Maximum Output Degree:                       3"));
    // 3 arcs - 4 vertices + 1 component gives 0, so this is the text that would appear if the
    // out-degree of 3 did not suppress the index.
    EXPECT_FALSE(Reported(" Acyclic Network might represent pgraph. Relinking Index: 0.0000"));
    EXPECT_EQ(Constant(1), Reset());
    // The cyclic network was refused before logging, so the star's line is the only one.
    EXPECT_EQ(LogLines(), Lines{"N 2 NETINDICES 2 (4)"});
}

} // namespace
} // namespace vanzo
