// Viewing a network as lists of neighbours or as a small matrix.
#include "network_window_fixture.h"
#include "transform/network_view.h"

#include "core/report/report_window.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"

namespace vanzo {
namespace {

// Adds access to the lines the view writes, which the tests compare as whole panes.
class ViewTest : public NetworkWindowTest {
protected:
    const std::vector<std::string>& Pane() const { return window.Memo1.Lines; }
};

// An answer of <ok> accepts what the dialog proposes, so the caption afterwards shows which
// presentation was proposed. At 99 vertices a matrix is offered, at 100 the lists come without a
// question, and from 101 the two ends of a range are asked.
TEST_F(ViewTest, SizeAndValuesChooseThePresentationProposed) {
    // One network and the dialog run expected for it; an empty answer list means that no dialog
    // may appear.
    struct Case {
        vint n;
        double value;
        std::vector<std::string> answers;
        std::string firstQuestion; // its caption ("" none)
        std::string captionStart;  // of the window afterwards
    };
    const Case cases[] = {
        {99, 0.5, {"<ok>"}, "Type of presentation", "Viewing Network as a Matrix  ---    "},
        {99, 1.0, {"3"}, "Type of presentation", "Viewing Network  ---    "},
        {100, 0.5, {}, "", "Viewing Network  ---    "},
        {101, 0.5, {"<ok>", "<ok>"}, " Network has 101 vertices. ", "Viewing Network  ---    "},
    };
    // Each pass adds another network to the same session, so titles are numbered on and the
    // caption is compared with the network's own title. The records are cleared first, since entry
    // 0 must be this pass's first dialog.
    for (const Case& c : cases) {
        dialogs.ClearRecords();
        net1& net = AddNetwork(c.n);
        AddLine(net, 1, 2, 1, 1, c.value, false);
        Answer(c.answers);
        ViewNetwork(s, window, net);
        if (c.firstQuestion.empty()) {
            EXPECT_TRUE(dialogs.Records().empty()) << c.n;
        } else {
            ASSERT_FALSE(dialogs.Records().empty()) << c.n;
            EXPECT_EQ(dialogs.Records()[0].caption, c.firstQuestion) << c.n;
        }
        EXPECT_EQ(window.Caption, c.captionStart + net.vsebina) << c.n;
        EXPECT_TRUE(window.Visible);
        EXPECT_FALSE(window.Lineslist.Visible);
    }
    // The 99 vertices with value 0.5: a valued matrix, 2 decimals, 6 wide.
    dialogs.ClearRecords();
    net1& net = AddNetwork(99);
    AddLine(net, 1, 2, 1, 1, 0.5, false);
    Answer({"<ok>"});
    ViewNetwork(s, window, net);
    EXPECT_EQ(dialogs.Records()[0].text, "1-Binary Matrix, 2-Valued Matrix, 3-Lists");
    ASSERT_GE(Pane().size(), 4u);
    // Nineteen characters cover the row heading, 7 wide, and two columns of 6, that is up to the
    // value 0.50 of the arc from 1 to 2.
    EXPECT_EQ(Pane()[1].substr(0, 19), "            1     2");
    EXPECT_EQ(Pane()[3].substr(0, 19), "   1.    0.00  0.50");
    EXPECT_EQ(Pane()[3].substr(Pane()[3].size() - 4), "  v1");
}

// Vertex 1 has 40 arc neighbours, 2 to 41, which fill three lines with 18, 16 and 6 numbers.
TEST_F(ViewTest, ListsBreakLongLinesAndListEdgesAtTheirSmallerEnd) {
    net1& net = AddNetwork(41);
    for (vint w = 2; w <= 41; ++w)
        AddLine(net, 1, w, 1, 1, 1.0, false);
    AddLine(net, 2, 1, 1, 1, 1.0, true);
    AddLine(net, 3, 3, 1, 1, 1.0, true);
    Answer({"3"});
    ViewNetwork(s, window, net);
    // The heading takes 1 + 10 + 4 = 15 characters, and 18 numbers of width 10 bring the line to
    // 195.
    std::string first = " " + IntToStringWidth(1, 10) + "  --";
    for (vint w = 2; w <= 19; ++w)
        first += IntToStringWidth(w, 10);
    // A continuation starts with a dot and 33 blanks, 34 characters, so 16 numbers bring it to
    // 194; one more number would pass 200 here as in the first line.
    std::string second = "." + std::string(33, ' ');
    for (vint w = 20; w <= 35; ++w)
        second += IntToStringWidth(w, 10);
    std::string third = "." + std::string(33, ' ');
    for (vint w = 36; w <= 41; ++w)
        third += IntToStringWidth(w, 10);
    // The edge was added as 2-1 but stands under vertex 1, its smaller end, and not again under 2.
    // The loop at 3 appears once.
    EXPECT_EQ(Pane(),
              (std::vector<std::string>{"Arcslist", "", first, second, third, "", "Edgeslist", "",
                                        "          1  --         2", "          3  --         3"}));
}

// With 7 vertices and a first mode of 3, the rows are vertices 1 to 3 and the columns 4 to 7. The
// values are 1, so accepting the proposal gives the binary matrix.
TEST_F(ViewTest, BinaryMatrixOfATwoModeNetwork) {
    net1& net = AddNetwork(7, 3);
    AddLine(net, 1, 4, 1, 1, 1.0, true);
    AddLine(net, 2, 5, 1, 1, 1.0, false);
    AddLine(net, 7, 3, 1, 1, 1.0, false); // from the second mode: no row
    Answer({"<ok>"});
    ViewNetwork(s, window, net);
    EXPECT_EQ(window.Caption, "Viewing Network as a Matrix  ---    1. Net (7)");
    EXPECT_EQ(Pane(), (std::vector<std::string>{"", "              ", "       4 5 6 7   Label",
                                                "------------------------", "   1.  # . . .   v1",
                                                "   2.  . # . .   v2", "   3.  . . . .   v3"}));
}

// The two arcs from 1 to 2 add up to 2 + 3 = 5 in one cell, and the cell from 2 to 1 stays zero
// because arcs count one way. The edge 2-3 puts -1.50 in both of its cells.
TEST_F(ViewTest, ValuedMatrixAddsMultipleLinesAndCountsEdgesBothWays) {
    net1& net = AddNetwork(3);
    AddLine(net, 1, 2, 1, 1, 2.0, false);
    AddLine(net, 1, 2, 1, 1, 3.0, false);
    AddLine(net, 2, 3, 1, 1, -1.5, true);
    Answer({"<ok>"});
    ViewNetwork(s, window, net);
    EXPECT_EQ(Pane(), (std::vector<std::string>{"", "            1     2     3  Label",
                                                "-----------------" + std::string(18, '-'),
                                                "   1.    0.00  5.00  0.00  v1",
                                                "   2.    0.00  0.00 -1.50  v2",
                                                "   3.    0.00 -1.50  0.00  v3"}));
}

TEST_F(ViewTest, RangeOfALargeNetworkIsAskedUntilValid) {
    net1& net = AddNetwork(150);
    AddLine(net, 120, 7, 1, 1, 1.0, false);
    AddLine(net, 10, 7, 1, 1, 1.0, false);
    // For the first end 0 and 151 are refused and 100 is taken; for the second, 99 lies below the
    // first end and 200 above the network's 150 vertices, so 150 ends the questions.
    Answer({"0", "151", "100", "99", "200", "150"});
    ViewNetwork(s, window, net);
    ASSERT_EQ(dialogs.Records().size(), 6u);
    EXPECT_EQ(dialogs.Records()[3].text, "Show vertices from 100 to");
    // The arc from vertex 10 is left out because its tail lies outside 100 to 150.
    EXPECT_EQ(Pane(), (std::vector<std::string>{"Arcslist", "", "        120  --         7", "",
                                                "Edgeslist", ""}));
}

TEST_F(ViewTest, NoAndCancelEndTheViewWithoutAutoReport) {
    const std::string folder = CreateTempFolder(TempFolder(), "vanzo-view-");
    TForm4 report(s);
    s.Report = &report;
    s.ReportFileName = JoinPath(folder, "rep1.rep");
    s.Options.AutoReport = true;
    net1& net = AddNetwork(1200);
    // Odd vertices start an arc and even ones an edge to the next vertex, so both lists are long
    // enough to raise the question.
    for (vint v = 1; v < 1200; ++v)
        AddLine(net, v, v + 1, 1, 1, 1.0, v % 2 == 0);

    // Lists of vertices 1..1200: the question comes at vertex 1001 of the arcs.
    Answer({"<ok>", "<ok>", "no"});
    ViewNetwork(s, window, net);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Still want to continue?"});
    EXPECT_EQ(dialogs.Records().back().icon, MessageKind::Confirmation);
    // Vertex 999 is the last odd one before 1001, so the pane keeps what was written until the
    // refusal.
    EXPECT_EQ(Pane().back(), "        999  --      1000");
    // Automatic reporting is on, yet a view that was broken off adds nothing to the report.
    EXPECT_TRUE(report.Lines().empty());

    // Yes goes on; the edges ask at vertices 101 and 1001.
    dialogs.ClearRecords();
    Answer({"<ok>", "<ok>", "yes", "yes", "yes"});
    ViewNetwork(s, window, net);
    EXPECT_EQ(dialogs.MessageTexts().size(), 3u);
    EXPECT_EQ(Pane().back(), "       1198  --      1199");
    EXPECT_NE(std::find(report.Lines().begin(), report.Lines().end(), "Edgeslist"),
              report.Lines().end());
    EXPECT_TRUE(FileExists(s.ReportFileName));

    // Cancel of the range: an empty pane.
    Answer({"<cancel>"});
    ViewNetwork(s, window, net);
    // The pane still held the previous view, so its being empty shows that it is cleared even when
    // the range is cancelled.
    EXPECT_TRUE(Pane().empty());
    DeleteFolderTree(folder);
}

} // namespace
} // namespace vanzo
