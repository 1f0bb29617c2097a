// The Options window's page "Partitioning Signed Networks": its layout for
// the current network and partition, the grid's cells, fill and dropped
// files, and its RUN button with the procedure the boxes choose.
#include "core/model/network.h"
#include "mainwindow/menus/balance_menu_handlers.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/signed_page.h"
#include "objects/partition_object.h"
#include "options_window_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vanzo {
namespace {

// Runs the signed-networks page of the options window inside a started program and checks what it
// shows against the session. The fixture keeps the windows and the session at hand; PartitionOf
// makes a new current partition and Open clicks the menu item that shows the page. The tests
// change the options, the network or the partition, lay the page out again and read the form's
// grid, the options' grid, the messages and the log.
class SignedPage : public OptionsWindow {
protected:
    void SetUp() override {
        OptionsWindow::SetUp();
        w = &Start();
        s = run.get();
    }
    // The run holds objects, so closing would ask; the windows just go.
    void TearDown() override {
        windows.reset();
        run.reset();
        OptionsWindow::TearDown();
    }
    void PartitionOf(const std::vector<vint>& values) {
        AppendPartitionNode(*s, s->PartitionList, s->CurrentPartition,
                            static_cast<vint>(values.size()), true);
        // Entries of p count from 1, so values[0] is the cluster of vertex 1.
        for (std::size_t i = 0; i < values.size(); ++i)
            s->CurrentPartition->p[i + 1] = values[i];
        s->CurrentPartition->vsebina = "start";
    }
    void Open() { w->Form1.Item("StructuralBalanceMethod1").OnClick(); }
    TForm9& O() { return w->Form9; }
    std::vector<std::string> Messages() const { return d.MessageTexts(); }
    ProgramWindows* w = nullptr;
    Session* s = nullptr;
};

TEST_F(SignedPage, TheItemOpensThePageLaidOutForTheNetwork) {
    NewCurrentNetwork(*s, 4, 0);
    PartitionOf({1, 2, 3, 3});
    s->Options.RelaxedBalance = s->Options.RelPrespec = true;
    Open();
    TForm9& o = O();
    for (Control* p : o.Pages)
        EXPECT_EQ(p->Visible, p == &o.SignedOptions) << p->Name();
    EXPECT_EQ(o.Caption, "  Structural Balance Partitioning");
    EXPECT_FALSE(o.Edit12.Visible);
    EXPECT_EQ(o.Label16.Caption, "Min. number of vertices in Clusters");
    EXPECT_TRUE(o.StringGrid1.Visible && o.GroupBox5.Visible);
    // The highest cluster is 3, and one heading row and column come on top: 4 by 4. Cell takes the
    // column first, so Cell(0, 3) is a row heading and Cell(3, 0) a column heading.
    EXPECT_EQ(o.StringGrid1.RowCount(), 4);
    EXPECT_EQ(o.StringGrid1.ColCount(), 4);
    EXPECT_EQ(o.StringGrid1.Cell(0, 3), "3");
    EXPECT_EQ(o.StringGrid1.Cell(3, 0), "3");
    // Twelve clusters: row headings right-aligned in width 2.
    PartitionOf({1, 2, 12, 3});
    SetupSignedPartitionPanel(o, *s);
    EXPECT_EQ(o.StringGrid1.Cell(0, 1), " 1");
    // Two-mode: rows in clusters 1, 2 and columns in 3..5.
    NewCurrentNetwork(*s, 5, 2);
    // The first two vertices are the rows: two clusters and the heading make 3 rows, three column
    // clusters and the heading 4 columns, whose first is headed 3.
    PartitionOf({1, 2, 3, 4, 5});
    SetupSignedPartitionPanel(o, *s);
    EXPECT_TRUE(o.Edit12.Visible);
    EXPECT_EQ(o.StringGrid1.RowCount(), 3);
    EXPECT_EQ(o.StringGrid1.ColCount(), 4);
    EXPECT_EQ(o.StringGrid1.Cell(1, 0), "3");
    EXPECT_EQ(o.StringGrid1.Cell(3, 0), "5");
    // A partition of another dimension: 100 x 100.
    PartitionOf({1, 2});
    SetupSignedPartitionPanel(o, *s);
    EXPECT_EQ(o.StringGrid1.RowCount(), 100);
    // Without relaxed balance neither grid nor penalty.
    s->Options.RelaxedBalance = false;
    SetupSignedPartitionPanel(o, *s);
    // RelPrespec is still set here, yet its box is hidden too: relaxed balance decides alone.
    EXPECT_FALSE(o.StringGrid1.Visible);
    EXPECT_FALSE(o.Edit14.Visible);
    EXPECT_FALSE(o.RelPrespec.Visible);
}

TEST_F(SignedPage, CellsFillAndDroppedFiles) {
    // Only the first character counts and is put in upper case: px gives P, while the leading
    // space of " N" gives an empty cell.
    EXPECT_EQ(PrespecificationCellText("px"), "P");
    EXPECT_EQ(PrespecificationCellText("0"), "0");
    EXPECT_EQ(PrespecificationCellText(" N"), "");
    EXPECT_EQ(PrespecificationCellText("x"), "");
    PrespecificationGrid& g = s->Options.StringGrid1;
    EXPECT_TRUE(FillPrespecificationGrid(*s, "n"));
    EXPECT_EQ(g.Cell(5, 7), "N");
    EXPECT_FALSE(FillPrespecificationGrid(*s, "x"));
    EXPECT_EQ(Messages().back(), "Cells can be filled only with P, N, 0, or Space.");
    // A refused character leaves the earlier fill in place.
    EXPECT_EQ(g.Cell(5, 7), "N");
    EXPECT_TRUE(FillPrespecificationGrid(*s, " "));
    EXPECT_EQ(g.Cell(5, 7), "");

    std::ofstream(work + "/m.sml") << "P0\nNP\n";
    TForm9& o = O();
    DropSignedModels(o, *s, {work + "/m.sml"});
    EXPECT_EQ(Messages().back(), "Files can be dropped to this window only when partitioning "
                                 "signed networks using prespecifications is active.");
    EXPECT_EQ(g.Cell(2, 1), "");
    NewCurrentNetwork(*s, 2, 0);
    PartitionOf({1, 2});
    s->Options.RelaxedBalance = s->Options.RelPrespec = true;
    Open();
    const std::size_t before = Messages().size();
    // Row 1 of the file is P0 and row 2 is NP, so column 2 of row 1 is 0 and column 1 of row 2 is
    // N. The second name adds the single message and does not undo the first file.
    DropSignedModels(o, *s, {work + "/m.sml", work + "/x.net"});
    EXPECT_EQ(g.Cell(2, 1), "0");
    EXPECT_EQ(o.StringGrid1.Cell(1, 2), "N");
    EXPECT_EQ(Messages().size(), before + 1);
    EXPECT_EQ(Messages().back(), "Only SML files can be dropped to this window.");
    // A cell edited in the window is cut to its kind.
    o.StringGrid1.SetCell(2, 2, "nx");
    o.StringGrid1.OnChange();
    EXPECT_EQ(o.StringGrid1.Cell(2, 2), "N");
    EXPECT_EQ(g.Kind(2, 2), 'N');
}

TEST_F(SignedPage, RunChoosesTheProcedureByTheBoxes) {
    NewCurrentNetwork(*s, 4, 0);
    net1* net = s->CurrentNetwork;
    AddLine(*s, *net, 1, 2, 1, 1, 1, true);
    AddLine(*s, *net, 3, 4, 1, 1, 1, true);
    AddLine(*s, *net, 2, 3, 1, 1, -1, true);
    PartitionOf({1, 0, 2, 2});
    OptionsModel& m = s->Options;
    m.Edit10 = "3";
    SignedPartitioningRunClick(w->Form1);
    EXPECT_EQ(Messages().back(), "Value 0 in Partition not allowed.");
    // Now vertices 1 and 2 share a cluster, as do 3 and 4, and the run is no longer refused.
    s->CurrentPartition->p[2] = 1;
    const struct {
        bool relaxed, prespecified;
        const char* code;
    } cases[] = {
        {false, false, " BALANCE "},
        {true, false, " BALANCE1M "},
        {true, true, " BALANCE1M_PRE "},
    };
    for (const auto& c : cases) {
        m.RelaxedBalance = c.relaxed;
        m.RelPrespec = c.prespecified;
        clu1* start = s->CurrentPartition;
        SignedPartitioningRunClick(w->Form1);
        ASSERT_NE(s->CurrentPartition, start) << c.code;
        // Every case starts from the same partition and not from the previous case's result.
        s->CurrentPartition = start;
    }
    std::ifstream log(s->LogFileName);
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // The spaces around each code keep BALANCE from matching inside BALANCE1M, and BALANCE1M
    // inside BALANCE1M_PRE.
    for (const auto& c : cases)
        EXPECT_NE(all.find(c.code), std::string::npos) << c.code;
    // Two-mode: a column cluster not above the rows' clusters.
    NewCurrentNetwork(*s, 3, 1);
    // Vertex 1 is the only row and has cluster 2; vertex 2 is a column in cluster 1, which is not
    // above 2.
    PartitionOf({2, 1, 3});
    SignedPartitioningRunClick(w->Form1);
    EXPECT_EQ(Messages().back(), "Partition is not compatible with selected 2-mode network.");
}

} // namespace
} // namespace vanzo
