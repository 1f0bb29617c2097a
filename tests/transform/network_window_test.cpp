// The network editor: the list of a vertex's lines, and the edits made
// from it with their log lines.
#include "network_window_fixture.h"
#include "transform/editor_line_item.h"

#include "core/frame/command_frame.h"
#include "core/report/report_window.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"

namespace vanzo {
namespace {

// Adds a small network around vertex 5 and a way to choose items by their text. The list is driven
// as a user would: select an item, queue the dialog answers, then send the mouse event.
class EditorTest : public NetworkWindowTest {
protected:
    // Vertex 5 of 7 vertices with an arc 3->5, an arc 5->7 and an edge 2-5,
    // attached to vertex 5 in the order edge, arc out, arc in.
    net1& Star() {
        net1& net = AddNetwork(7);
        // The lines are added in the reverse of the order the list shows them, so a list that
        // merely followed the order of adding would fail the test.
        AddLine(net, 2, 5, 1, 1, 1.0, true);
        AddLine(net, 5, 7, 1, 1, 2.5, false);
        AddLine(net, 3, 5, 1, 1, 1.0, false);
        return net;
    }
    // Selects the item that begins like text (the whole item for Newline).
    void Select(const std::string& start) {
        // rfind with position 0 matches only at the start of the item, so text in the middle of
        // another item can't be picked by mistake.
        for (std::size_t i = 0; i < window.Lineslist.Items.size(); ++i)
            if (window.Lineslist.Items[i].rfind(start, 0) == 0) {
                // Only the index is set; no event runs until the test calls a mouse handler.
                window.Lineslist.ItemIndex = static_cast<int>(i);
                return;
            }
        // Reached only when no item matched. FAIL returns from this helper but not from the test
        // that called it.
        FAIL() << "no item " << start;
    }
    const std::vector<std::string>& Items() const { return window.Lineslist.Items; }
};

// The order is arcs in, arcs out, edges, and then the item for a new line. A dot between the
// vertices marks an arc and a hyphen an edge.
TEST_F(EditorTest, ListsArcsInThenArcsOutThenEdgesInFixedColumns) {
    Star();
    window.ShowVertexLinesEditor(5, 0);
    EXPECT_EQ(window.Caption, "Editing Network: 1. Net (7). Vertex:5");
    EXPECT_TRUE(window.Visible);
    EXPECT_TRUE(window.Lineslist.Visible);
    EXPECT_EQ(window.Lineslist.Tag, 5);
    // The value 1.00000 with its blank takes 8 characters, and these 12 fill the column up to 20.
    const std::string pad(12, ' ');
    EXPECT_EQ(Items(), (std::vector<std::string>{
                           "         1:           3.5           val=1.00000 " + pad + " / v3.v5",
                           "         1:           5.7           val=2.50000 " + pad + " / v5.v7",
                           "         1:           2-5           val=1.00000 " + pad + " / v2-v5",
                           "      Newline"}));
    // A second argument of 0 names no other end, and the first item is selected.
    EXPECT_EQ(window.Lineslist.ItemIndex, 0);
    // Each item can be read back into the line it shows.
    const std::optional<EditorLine> arc = ReadEditorLineItem(Items()[1]);
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->relation, 1);
    EXPECT_EQ(arc->tail, 5);
    EXPECT_EQ(arc->head, 7);
    EXPECT_FALSE(arc->isEdge);
    EXPECT_EQ(arc->valueText, "2.50000");
    EXPECT_TRUE(ReadEditorLineItem(Items()[2])->isEdge);
    // The item for a new line shows no line, so reading it gives nothing; the handlers must be
    // able to tell it from the others.
    EXPECT_FALSE(ReadEditorLineItem(NewlineItem));
}

// A loop arc at 2 is both an arc in and an arc out, but it may appear only once: the four items
// are the loop, the arc to 4, the edge to 1 and the new line item.
TEST_F(EditorTest, LoopArcIsListedOnceAndSelectionFindsTheOtherEnd) {
    net1& net = AddNetwork(4);
    AddLine(net, 2, 2, 1, 1, 1.0, false);
    AddLine(net, 2, 4, 1, 3, 1.0, false);
    AddLine(net, 1, 2, 1, 1, 1.0, true);
    // A negative second argument asks for the line whose other end is that vertex, here 4.
    window.ShowVertexLinesEditor(2, -4);
    ASSERT_EQ(Items().size(), 4u);
    EXPECT_EQ(window.Lineslist.ItemIndex, 1); // the arc 2->4
    EXPECT_NE(Items()[1].find("3:           2.4"), std::string::npos);
    window.ShowVertexLinesEditor(2, -3); // no line to 3: nothing selected
    EXPECT_EQ(window.Lineslist.ItemIndex, -1);
}

// The text in brackets follows an l standing between blanks in the line's label; quotes let it
// hold several words and are not shown. The label of 1.3 starts with the l, without a blank before
// it, so nothing is shown for it.
TEST_F(EditorTest, LabelsOfLinesShowTheirLItem) {
    net1& net = AddNetwork(3);
    AddLine(s, net, 1, 2, 1, 1, 1.0, false, "c Red l \"first line\" w 2");
    AddLine(s, net, 1, 3, 1, 1, 1.0, false, "l strong");
    AddLine(s, net, 2, 3, 1, 1, 1.0, false, " l strong");
    window.ShowVertexLinesEditor(1, 0);
    const auto endsWith = [](const std::string& item, const std::string& end) {
        return item.size() >= end.size() &&
               item.compare(item.size() - end.size(), end.size(), end) == 0;
    };
    EXPECT_TRUE(endsWith(Items()[0], " / v1.v2 [first line]")) << Items()[0];
    EXPECT_TRUE(endsWith(Items()[1], " / v1.v3")) << Items()[1]; // no " l " in its label
    window.ShowVertexLinesEditor(3, 0);
    // Item 0 is the arc from 1 and item 1 the arc from 2, whose label does have the leading blank.
    EXPECT_TRUE(endsWith(Items()[1], " / v2.v3 [strong]")) << Items()[1];
}

// From vertex 5 the answer -7 makes an arc out, 5 to 7, and +7 an arc in, 7 to 5. A number without
// a sign makes an edge, logged with the answered vertex first.
TEST_F(EditorTest, AddingReadsSignAndAsksAgainForBadNumbers) {
    struct Case {
        std::vector<std::string> answers;
        std::string logged;
        vint from, to;
        bool edge;
    };
    const Case cases[] = {
        {{"-7"}, " ADDA [5,7] (7)", 5, 7, false},
        {{"+7"}, " ADDA [7,5] (7)", 7, 5, false},
        {{"7"}, " ADDE [7,5] (7)", 7, 5, true},
        {{"0", "8", "x", "-8", "5"}, " ADDE [5,5] (7)", 5, 5, true},
    };
    // In the last case 0, 8, x and -8 are refused in a network of 7 vertices and 5 makes a loop
    // edge, so five answers mean five dialogs.
    for (const Case& c : cases) {
        log.clear();
        dialogs.ClearRecords();
        // Each case gets a new network, so its number in the log line is read from the network and
        // not written into the table.
        net1& net = AddNetwork(7);
        window.ShowVertexLinesEditor(5, 0);
        Select(NewlineItem);
        Answer(c.answers);
        window.LineslistDblClick();
        EXPECT_EQ(dialogs.Records().size(), c.answers.size()) << c.logged;
        EXPECT_EQ(dialogs.Records()[0].caption, "Add line In/Out of vertex:5");
        EXPECT_EQ(log, std::vector<std::string>{"E " + IntToString(net.oznaka_tabele) + c.logged});
        const linesp line = FindLine(net, c.from, c.to, true, c.edge);
        ASSERT_NE(line, nullptr) << c.logged;
        // A line added by hand starts with value 1 in relation 1.
        EXPECT_EQ(line->val, 1.0);
        EXPECT_EQ(line->nnum, 1);
        EXPECT_EQ(line->k, 1);
        // The new line and the new line item.
        EXPECT_EQ(Items().size(), 2u); // refreshed
    }
}

// A cancel must leave the network without lines and must not write a log line, since the log
// records the edits made.
TEST_F(EditorTest, CancelledAddChangesNothing) {
    net1& net = AddNetwork(3);
    window.ShowVertexLinesEditor(1, 0);
    Select(NewlineItem);
    Answer({"<cancel>"});
    window.LineslistDblClick();
    EXPECT_EQ(net.l, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(EditorTest, DeletingAsksAndLogsOnlyWhatWasRemoved) {
    net1& net = Star();
    window.ShowVertexLinesEditor(5, 0);
    Select("         1:           5.7");
    Answer({"no"});
    window.LineslistDblClick();
    // The question repeats the item's relation, vertices and value; after a no the arc is still
    // there.
    EXPECT_EQ(dialogs.MessageTexts().back(), "Delete line: rel=1, 5.7, val= 2.50000 ?");
    EXPECT_NE(FindLine(net, 5, 7, true, false), nullptr);
    Answer({"yes"});
    window.LineslistDblClick();
    EXPECT_EQ(FindLine(net, 5, 7, true, false), nullptr);
    // The log line holds the two ends, the relation and the value, with DELA for an arc.
    EXPECT_EQ(log, std::vector<std::string>{"E 1 DELA [5,7,1,2.50000] (7)"});
    EXPECT_EQ(Items().size(), 3u);
    // A list that no longer matches the network (the line went meanwhile)
    // removes nothing and logs nothing.
    Select("         1:           2-5");
    // The line is removed directly in the network, so the list still shows it. The edit must look
    // the line up again and not rely on the item.
    DeleteLine(net, 2, 5, 1, true, 1.0);
    Answer({"yes"});
    window.LineslistDblClick();
    // Still only the entry of the first deletion.
    EXPECT_EQ(log.size(), 1u);
}

// The value and the relation number are entered in one dialog and checked together; a bad field
// brings a message and the dialog again.
TEST_F(EditorTest, ChangingWritesBothLinesAndAsksAgainForBadFields) {
    net1& net = Star();
    window.ShowVertexLinesEditor(5, 0);
    Select("         1:           2-5");
    // Tab separates the two fields of the answer.
    Answer({"x\t1", "2\t0", "2\t2147483647", "2\t1"});
    window.LineslistMouseUp(MouseButton::Right);
    EXPECT_EQ(dialogs.Records()[0].caption, "Change Line 1: 2-5");
    EXPECT_EQ(dialogs.Records()[0].text, "Line Value\nRelation Number");
    // The value x is refused first, then relation 0 and then 2147483647, which is one above the
    // largest relation allowed. The fourth answer is valid.
    EXPECT_EQ(
        dialogs.MessageTexts(),
        (std::vector<std::string>{"Input Line Value.", "Input Relation Number [1..2147483646].",
                                  "Input Relation Number [1..2147483646]."}));
    // The value is changed before the relation number, so the second log line already carries the
    // new value 2.00000. It is written even though the relation stays 1.
    EXPECT_EQ(log, (std::vector<std::string>{"E 1 CHVALE [2,5,1, 1.00000, 2.00000] (7)",
                                             "E 1 CHRNUME [2,5,1, 2.00000, 1] (7)"}));
    EXPECT_EQ(FindLine(net, 2, 5, true, true)->val, 2.0);
    // The list is built again after the change, and the changed line is found and selected in it.
    EXPECT_EQ(window.Lineslist.ItemIndex, 2);
    EXPECT_NE(Items()[2].find("val=2.00000"), std::string::npos);

    log.clear();
    Select("         1:           3.5");
    Answer({"-1.5\t2147483646"});
    window.LineslistMouseUp(MouseButton::Right);
    // Arcs are logged with a final A where edges have an E, and the largest relation number,
    // 2147483646, is accepted.
    EXPECT_EQ(log, (std::vector<std::string>{"E 1 CHVALA [3,5,1, 1.00000, -1.50000] (7)",
                                             "E 1 CHRNUMA [3,5,1, -1.50000, 2147483646] (7)"}));
    EXPECT_EQ(FindLine(net, 3, 5, true, false)->nnum, 2147483646);
}

// The left button never edits, and on the new line item neither the right nor the middle button
// has a line to work on. No dialog may appear in these cases.
TEST_F(EditorTest, OtherButtonsAndNewlineDoNothing) {
    Star();
    window.ShowVertexLinesEditor(5, 0);
    Select("         1:           3.5");
    window.LineslistMouseUp(MouseButton::Left);
    Select(NewlineItem);
    window.LineslistMouseUp(MouseButton::Right);
    window.LineslistMouseUp(MouseButton::Middle);
    EXPECT_TRUE(dialogs.Records().empty());
}

// Subdividing replaces one line by two through a new vertex, in a copy of the network; the source
// is left as it was.
TEST_F(EditorTest, SubdivisionFromTheDrawWindowMakesACopyWithABendVertex) {
    net1& net = Star();
    net.vd[3]->x = 0.1;
    net.vd[3]->y = 0.2;
    net.vd[3]->z = 0.3;
    net.vd[5]->x = 0.7;
    net.vd[5]->y = 0.8;
    net.vd[5]->z = 0.9;
    // This local list hides the fixture's member of the same name: it collects titles of networks,
    // while the member collects titles of commands.
    std::vector<std::string> titles;
    int redraws = 0;
    window.AddNetworkTitle = [&](const std::string& t) { titles.push_back(t); };
    window.RedrawDrawWindow = [&] { ++redraws; };
    // The question about mirroring is asked only when the editor was opened from the draw window.
    s.FromDrawWindowFlag = true;
    window.ShowVertexLinesEditor(5, 0);
    Select("         1:           3.5");
    Answer({"yes", "no"});
    window.LineslistMouseUp(MouseButton::Middle);
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<std::string>{"Subdivide line: 3.5 ?", "Mirror new line ?"}));
    net1& copy = *s.CurrentNetwork;
    ASSERT_NE(&copy, &net);
    ASSERT_EQ(copy.dimen, 8);
    EXPECT_EQ(copy.vsebina, "2. Copy of N1 [1]  (8)");
    EXPECT_EQ(log, std::vector<std::string>{"N 2 NCOPY 1 [1]  (8)"});
    EXPECT_EQ(titles, std::vector<std::string>{"2. Copy of N1 [1]  (8)"});
    EXPECT_EQ(redraws, 1);
    const datav& bend = *copy.vd[8];
    EXPECT_EQ(bend.id, "");
    // The bend vertex takes the tail's x, 0.1, the head's y, 0.8, and the middle of both z values,
    // (0.3 + 0.9) / 2 = 0.6. The z is compared with a tolerance because it is computed.
    EXPECT_EQ(bend.x, 0.1);
    EXPECT_EQ(bend.y, 0.8);
    EXPECT_DOUBLE_EQ(bend.z, 0.6);
    EXPECT_EQ(*bend.opis, " empty ");
    // An edge 3-8 and an arc 8->5, both of value 1; the source keeps its arc.
    EXPECT_EQ(FindLine(copy, 3, 5, true, false), nullptr);
    ASSERT_NE(FindLine(copy, 3, 8, true, true), nullptr);
    ASSERT_NE(FindLine(copy, 8, 5, true, false), nullptr);
    EXPECT_EQ(FindLine(copy, 8, 5, true, false)->val, 1.0);
    EXPECT_NE(FindLine(net, 3, 5, true, false), nullptr);
    // The list shows the copy, the line to the bend vertex selected.
    EXPECT_EQ(window.Caption, "Editing Network: 2. Copy of N1 [1]  (8). Vertex:5");
    // An index of -1 would turn into a huge position in the cast below, so the test stops here if
    // nothing is selected.
    ASSERT_GE(window.Lineslist.ItemIndex, 0);
    EXPECT_EQ(
        ReadEditorLineItem(Items()[static_cast<std::size_t>(window.Lineslist.ItemIndex)])->tail, 8);

    // Mirrored: the bend vertex moves to the head's x and the tail's y.
    s.CurrentNetwork->vd[8]->y = 0.4;
    // This arc runs from vertex 8 at (0.1, 0.4) to vertex 5 at (0.7, 0.8). Unmirrored, the new
    // vertex 9 would lie at (0.1, 0.8); mirrored, it lies at (0.7, 0.4).
    Select("         1:           8.5");
    Answer({"yes", "yes"});
    window.LineslistMouseUp(MouseButton::Middle);
    const datav& mirrored = *s.CurrentNetwork->vd[9];
    EXPECT_EQ(mirrored.x, 0.7);
    EXPECT_EQ(mirrored.y, 0.4);
    // The first subdivision drew once; the mirrored one adds two more redraws.
    EXPECT_EQ(redraws, 3);
}

TEST_F(EditorTest, SubdivisionKeepsTheLinesLabelAndAsksNoMirrorOutsideTheDrawWindow) {
    net1& net = AddNetwork(2);
    AddLine(s, net, 1, 2, 1, 4, 3.0, true, "l road");
    window.ShowVertexLinesEditor(1, 0);
    Select("         4:");
    // One answer is enough, as the only question here is whether to subdivide.
    Answer({"yes"});
    window.LineslistMouseUp(MouseButton::Middle);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Subdivide line: 1-2 ?"});
    net1& copy = *s.CurrentNetwork;
    // An edge is split into two edges, 1-3 and 3-2, where an arc gives an edge and an arc. Both
    // parts keep relation 4.
    const linesp first = FindLine(copy, 1, 3, true, true);
    const linesp second = FindLine(copy, 3, 2, true, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->nnum, 4);
    ASSERT_NE(LineLabel(second), nullptr);
    EXPECT_EQ(LineLabel(second)->op, "l road");
    // Both parts refer to the same label object, not merely to equal texts.
    EXPECT_EQ(LineLabel(first), LineLabel(second));
}

TEST_F(EditorTest, ActivationClosesTheListOfAnotherNetwork) {
    Star();
    window.ShowVertexLinesEditor(5, 0);
    // The network shown is still the current one, so activation keeps the window open and sets the
    // list's font from the session.
    window.Activated();
    EXPECT_TRUE(window.Visible);
    EXPECT_EQ(window.Lineslist.Font.name, s.FontMonospacedName);
    EXPECT_EQ(window.Lineslist.Font.size, s.FontSize);
    AddNetwork(3);
    // Another network is current now, so the list no longer belongs to it and the window hides.
    window.Activated();
    EXPECT_FALSE(window.Visible);
    // Edits of a list left over from another network do nothing.
    window.Lineslist.ItemIndex = 0;
    // An item is selected, so only the check for the network can stop the edit here; a question
    // would show up in the dialog records.
    window.LineslistDblClick();
    EXPECT_TRUE(dialogs.Records().empty());
}

// The hook supplies the text pane's colour, the list's colour, the font colour and the font style.
// It must be set before the list is shown, because the look is taken then; the test never calls
// Activated itself.
TEST_F(EditorTest, ActivationTakesTheMainWindowsLook) {
    Star();
    window.MainWindowLook = [] {
        return EditorLook{
            RgbColor(1, 2, 3), RgbColor(4, 5, 6), RgbColor(7, 8, 9), {true, false, false, false}};
    };
    window.ShowVertexLinesEditor(5, 0);
    EXPECT_EQ(window.Memo1.Color, RgbColor(1, 2, 3));
    EXPECT_EQ(window.Lineslist.Color, RgbColor(4, 5, 6));
    EXPECT_EQ(window.Lineslist.Font.color, RgbColor(7, 8, 9));
    EXPECT_TRUE(window.Memo1.Font.style.bold);
}

TEST_F(EditorTest, EditNetworkCommandAsksTheVertex) {
    Star();
    s.FromDrawWindowFlag = true;
    // In a network of 7 vertices 9 and 0 are refused and asked again, while the label v3 is
    // resolved to vertex 3.
    Answer({"9", "0", "v3"});
    ASSERT_TRUE(EditNetworkCommand(s, window));
    EXPECT_EQ(dialogs.Records().size(), 3u);
    EXPECT_EQ(dialogs.Records()[0].caption, "Edit lines incident to vertex");
    EXPECT_EQ(dialogs.Records()[0].text, "Select vertex number or vertex label:");
    // Started as a command, the editor clears the flag left from the draw window, so a later
    // subdivision won't ask about mirroring.
    EXPECT_FALSE(s.FromDrawWindowFlag);
    EXPECT_EQ(window.Caption, "Editing Network: 1. Net (7). Vertex:3");
    // Hidden first, so that the last check can show that a cancel doesn't open the window.
    window.Hide();
    Answer({"<cancel>"});
    EXPECT_FALSE(EditNetworkCommand(s, window));
    EXPECT_FALSE(window.Visible);
}

TEST_F(EditorTest, AppendToReportSavesTheListUnderTheCaption) {
    const std::string folder = CreateTempFolder(TempFolder(), "vanzo-editor-");
    TForm4 report(s);
    s.Report = &report;
    // The report file lies in a temporary folder, which is deleted at the end with all that was
    // saved.
    s.ReportFileName = JoinPath(folder, "rep1.rep");
    Star();
    window.ShowVertexLinesEditor(7, 0);
    window.Save1Click();
    const std::vector<std::string>& lines = report.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Editing Network: 1. Net (7). Vertex:7"),
              lines.end());
    // The whole list is saved, the new line item included.
    EXPECT_NE(std::find(lines.begin(), lines.end(), NewlineItem), lines.end());
    EXPECT_TRUE(FileExists(s.ReportFileName));
    // The name is answered without an extension, and .rep is added to it.
    Answer({JoinPath(folder, "list")});
    window.SaveAs1Click();
    EXPECT_TRUE(FileExists(JoinPath(folder, "list.rep")));
    DeleteFolderTree(folder);
}

} // namespace
} // namespace vanzo
