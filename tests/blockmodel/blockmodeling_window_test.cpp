// The blockmodeling windows: preparing them for a start mode, the image
// grid and its block editor, the RUN buttons' checks, the run parameters,
// model files saved, loaded and dropped.
#include "blockmodel/blockmodeling_window.h"

#include "blockmodel/model_file.h"
#include "platform/message_pump.h"
#include "platform/random.h"

#include "support/session_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace vanzo {
namespace {

// Holds one window of each kind on the same session. The windows are built with the fixture,
// before SetUp runs, so SetUp only has to hook them up. They share one generator and one set of
// settings, and a test steers both through these members.
class BlockmodelingWindowTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(5);
        // The casts give both pointers the type of the common base, because a braced list in a for
        // loop must have a single element type.
        for (BlockmodelingWindow* w :
             {static_cast<BlockmodelingWindow*>(&one), static_cast<BlockmodelingWindow*>(&two)}) {
            w->Rng = &random;
            // The windows ask for the settings through a function, so a change made by a test
            // after SetUp is seen at the next call.
            w->RunSettings = [this] { return settings; };
        }
    }
    // The pump of a test refers to its local variables and to the fixture, so it is taken away
    // before the session is torn down.
    void TearDown() override {
        SetMessagePump(nullptr);
        SessionTest::TearDown();
    }
    // Two clusters {1,2,3} and {4,5,6}: the first sends to the second.
    net1& Planted(vint n = 6) {
        net1& net = Network(n);
        for (vint i = 1; i <= 3; ++i)
            for (vint j = 4; j <= 6; ++j)
                AddLine(net, i, j, 1, 1, 1.0, false);
        return net;
    }
    // Places the name in the session's working folder, so that files written by a test stay within
    // its own session.
    std::string Scratch(const std::string& name) {
        return (std::filesystem::path(s.WorkingFolder) / name).string();
    }

    Random random{3};
    BlockRunSettings settings;
    TForm1m one{s};
    Tform2m two{s};
};

TEST_F(BlockmodelingWindowTest, RandomStartShowsTheChosenModel) {
    Planted();
    settings.randomStart = true;
    one.LoadBlockModel(true, ModelFileSource::None);
    EXPECT_TRUE(one.Visible);
    // Opened at the designer's size, the window fits its shown controls.
    EXPECT_EQ(one.ClientWidth(), one.RUNnotranspose.Left + one.RUNnotranspose.Width + 10);
    EXPECT_EQ(one.ClientHeight(), one.RUNnotranspose.Top + one.RUNnotranspose.Height + 10);
    EXPECT_EQ(one.ComboBox1.ItemIndex, ModelStructural);
    EXPECT_TRUE(one.Button3.Visible);
    EXPECT_TRUE(one.Button4.Visible);
    EXPECT_FALSE(one.StringGrid1.Visible);
    EXPECT_FALSE(one.Constraints.Visible);
    EXPECT_FALSE(one.ListBox1.Visible); // "Restricted Options" checked
    EXPECT_EQ(one.State.params.StartClusters, 2);
    EXPECT_EQ(one.Button4.Caption, "2 clusters");
    EXPECT_EQ(one.Button3.Caption, "100 repetitions");

    // "User Defined": the grid k x k with the types of each block.
    one.State.model.Types(1, 2) = RegularEquivalenceSet;
    one.ComboBox1.ItemIndex = ModelUserDefined;
    // Setting ItemIndex in code is followed by a direct call of the handler, as a user's choice
    // would trigger it.
    one.ComboBox1Change();
    EXPECT_TRUE(one.StringGrid1.Visible);
    EXPECT_TRUE(one.Button2.Visible);
    EXPECT_EQ(one.StringGrid1.ColCount(), 2);
    EXPECT_EQ(one.StringGrid1.Cell(0, 0), " -  com ");
    // The grid is addressed by column and row from 0, the model by row and column from 1. Cell(1,
    // 0) is therefore block (1, 2), the one given the regular types above.
    EXPECT_EQ(one.StringGrid1.Cell(1, 0), " -  com reg ");
    EXPECT_EQ(one.StringGrid1.DefaultColWidth, 100);
    // Two columns of 100 and three times 2 on top make 206.
    EXPECT_EQ(one.StringGrid1.Width, 2 * 100 + 3 * 2);
    EXPECT_EQ(one.AConstraints.Text, "Vertex belongs to selected cluster");

    // The given partition: no cluster buttons, the grid follows it.
    settings.randomStart = false;
    // The highest cluster is 4, so the grid gets four rows although two clusters were chosen
    // before. StartClusters becomes 0 because the partition decides the number.
    Partition({1, 2, 3, 4, 4, 4});
    one.LoadBlockModel(false, ModelFileSource::None);
    EXPECT_FALSE(one.Button4.Visible);
    EXPECT_EQ(one.State.params.StartClusters, 0);
    EXPECT_EQ(one.StringGrid1.RowCount(), 4);
    // Options shown when "Restricted Options" is off.
    settings.restrictedOptions = false;
    one.LoadBlockModel(false, ModelFileSource::None);
    EXPECT_TRUE(one.ListBox1.Visible);
    EXPECT_TRUE(one.RadioGroup2.Visible);
}

// A size of its own (from the settings file) is kept at the first showing.
TEST_F(BlockmodelingWindowTest, SavedSizeStays) {
    Planted();
    settings.randomStart = true;
    // The size is set before the first showing, as a stored one would be. Fitting the window to
    // its controls must then be skipped.
    two.SetClientWidth(700);
    two.SetClientHeight(600);
    two.LoadBlockModel(true, ModelFileSource::None);
    EXPECT_EQ(two.ClientWidth(), 700);
    EXPECT_EQ(two.ClientHeight(), 600);
}

TEST_F(BlockmodelingWindowTest, TypeListsAndBlockEditor) {
    // The one-mode window has types 0 to 12 and the two-mode window one fewer. The density entry
    // shows two densities for one mode and a single one for two modes. Priorities start at the
    // type number plus one.
    ASSERT_EQ(one.ListBox1.Items.size(), 13u);
    EXPECT_EQ(one.ListBox1.Items[0], " 1.000 null");
    EXPECT_EQ(one.ListBox1.Items[9], " 1.000 density [0.75 0.50]");
    EXPECT_EQ(one.ListBox2.Items[0], "  1");
    EXPECT_EQ(one.ListBox2.Items[12], "13");
    EXPECT_EQ(one.ListBox3.Items[4], "4.\tregular");
    EXPECT_EQ(one.ListBox3.Items[12], "12.\tsymmetric");
    ASSERT_EQ(two.ListBox1.Items.size(), 12u);
    EXPECT_EQ(two.ListBox1.Items[9], " 1.000 density [0.75]");

    Planted();
    settings.randomStart = true;
    one.ComboBox1.ItemIndex = ModelUserDefined;
    one.LoadBlockModel(true, ModelFileSource::None);
    // The editor takes column and row from 0 as the grid does, so (1, 0) opens block (1, 2). Its
    // null and complete types, items 0 and 1, start checked.
    one.StringGrid1SelectCell(1, 0); // block (1, 2)
    EXPECT_TRUE(one.Panel2.Visible);
    EXPECT_TRUE(one.ListBox3.IsChecked(0));
    EXPECT_TRUE(one.ListBox3.IsChecked(1));
    EXPECT_FALSE(one.ListBox3.IsChecked(4));
    // Checking an item only changes the list. The click handler carries the checks into the model
    // and redraws the cell, so it has to be called after each set of changes.
    one.ListBox3.SetChecked(0, false);
    one.ListBox3.SetChecked(1, false);
    one.ListBox3Click();
    // The types of a block are a set of bits, one for each list item. With nothing checked the set
    // is 0 and the cell is empty.
    EXPECT_EQ(one.State.model.Types(1, 2), 0);
    EXPECT_EQ(one.StringGrid1.Cell(1, 0), "");
    one.ListBox3.SetChecked(9, true);
    one.ListBox3Click();
    EXPECT_EQ(one.State.model.Types(1, 2), BlockTypeBit(BlockDen));
    EXPECT_EQ(one.StringGrid1.Cell(1, 0), "den ");
    // Penalty: out of range asks again.
    dialogs.AddAnswers({"0", "7"});
    one.Panel1Click();
    EXPECT_EQ(one.State.model.Penalty(1, 2), 7);
    EXPECT_EQ(one.Panel1.Caption, "7");
}

TEST_F(BlockmodelingWindowTest, WeightsAndPriorities) {
    // A cancelled density weight still asks both densities; 0 is refused.
    one.ListBox1.ItemIndex = BlockDen;
    // The answers are used up in order. The weight is cancelled and stays 1.0, the first density
    // refuses 0 and takes 0.4, and the second is cancelled and stays 0.5. Asking again shows no
    // message, as the last check proves.
    dialogs.AddAnswers({"<cancel>", "0", "0.4", "<cancel>"});
    one.ListBox1DblClick();
    EXPECT_EQ(one.State.params.BlockTypeWeight[BlockDen], 1.0);
    EXPECT_EQ(one.State.params.DiaDensity, 0.4);
    EXPECT_EQ(one.State.params.OutDensity, 0.5);
    EXPECT_EQ(one.ListBox1.Items[9], " 1.000 density [0.40 0.50]");
    // The priority of another type exchanges the two.
    one.ListBox2.ItemIndex = 0;
    dialogs.AddAnswer("5");
    one.ListBox2DblClick();
    EXPECT_EQ(one.State.params.BlockTypePriority[0], 5);
    EXPECT_EQ(one.State.params.BlockTypePriority[4], 1);
    EXPECT_EQ(one.State.params.BlockTypeSequence[1], 4);
    EXPECT_EQ(one.State.params.BlockTypeSequence[5], 0);
    EXPECT_EQ(one.ListBox2.Items[0], "  5");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BlockmodelingWindowTest, RunButtonsCheckTheNetworkAndPartition) {
    Network(257);
    one.RUNClick();
    EXPECT_EQ(Messages().back(), "Number of vertices must be lower than 256.");
    dialogs.ClearRecords();

    Planted();
    // Five entries for six vertices, so the run is refused. This partition still takes number 1 in
    // the session, and the oversized network was network 1.
    Partition({1, 1, 1, 2, 2});
    one.RUNClick();
    EXPECT_EQ(Messages().back(), "Network and Partition of equal size needed!");
    EXPECT_EQ(one.State.params.SearchReductionFactor, -1);

    // Optimise the given partition.
    Partition({1, 1, 2, 2, 2, 2});
    // The window is prepared again so that it takes up the new partition. The three repetitions do
    // not matter for a given start.
    one.LoadBlockModel(false, ModelFileSource::None);
    one.Button3.Caption = "3 repetitions";
    one.State.repetitionsCaption = "3 repetitions";
    one.RUNClick();
    // Two partitions were made by hand, so the result is number 3, and the planted network is
    // number 2.
    EXPECT_EQ(LastLog(), "C 3 BLOCKMODEL1M 2 (6)");
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 1, 1, 2, 2, 2}));

    // "RUN - Fast": Cancel runs nothing and keeps the Tag; OK stores the factor.
    dialogs.AddAnswer("<cancel>");
    one.RUNnotranspose.OnClick();
    EXPECT_EQ(one.RUNnotranspose.Tag, 100);
    EXPECT_EQ(LastLog(), "C 3 BLOCKMODEL1M 2 (6)");
    // The factor 40 goes into the Tag and the parameters before the run. The run starts from the
    // current partition, which is the earlier result, and makes number 4.
    dialogs.AddAnswer("40");
    one.RUNnotranspose.OnClick();
    EXPECT_EQ(one.RUNnotranspose.Tag, 40);
    EXPECT_EQ(one.State.params.SearchReductionFactor, 40);
    EXPECT_EQ(LastLog(), "C 4 BLOCKMODEL1M 2 (6)");
}

// "RUN - Fast" of a random start shows its progress and stops at "#".
TEST_F(BlockmodelingWindowTest, FastRunShowsProgressAndCanBeInterrupted) {
    net1& net = Network(30);
    Random lines(8);
    for (vint i = 1; i <= 30; ++i)
        for (vint j = 1; j <= 30; ++j)
            if (i != j && lines.Below(100) < 30)
                AddLine(net, i, j, 1, 1, 1.0, false);
    settings.randomStart = true;
    one.LoadBlockModel(true, ModelFileSource::None);
    // The repetitions are asked for by the button's handler. The check of the caption must stop
    // the test if they were not taken, because a shorter run could end before the pump asks for a
    // stop.
    dialogs.AddAnswer("1000");
    one.Button3Click();
    ASSERT_EQ(one.Button3.Caption, "1000 repetitions");
    int pumps = 0;
    // Each pump adds 200 ms of simulated time, so the stop at pump 3000 comes after 600 seconds,
    // long enough for several progress lines.
    SetMessagePump([&] {
        clock.Advance(std::chrono::milliseconds(200));
        if (++pumps == 3000)
            s.StopRequested = true;
    });
    // A factor of 0 is a valid answer and differs from cancelling: the run starts and the Tag
    // becomes 0.
    dialogs.AddAnswer("0");
    one.RUNnotranspose.OnClick();
    const auto& all = ReportLines();
    EXPECT_GE(std::count_if(all.begin(), all.end(),
                            [](const std::string& l) {
                                return l.find("% finished. Time spent: ") != std::string::npos;
                            }),
              2);
    EXPECT_TRUE(Reported(" Interrupted."));
    EXPECT_EQ(LastLog(), "C 1 BLOCKMODEL1M 1 (30)");
    EXPECT_EQ(one.RUNnotranspose.Tag, 0);
}

TEST_F(BlockmodelingWindowTest, TwoModeWindow) {
    // One row and 257 columns. The limit holds for each mode by itself, so the second mode alone
    // causes the refusal.
    Network(258, 1); // 257 in the second mode
    two.RUNClick();
    EXPECT_EQ(Messages().back(), "Number of vertices in both modes must be lower than 256.");

    // Rows 1..3 and columns 4..7 with a given partition: kr 2, kc 2.
    net1& net = Network(7, 3);
    AddLine(net, 1, 4, 1, 1, 1.0, false);
    AddLine(net, 2, 5, 1, 1, 1.0, false);
    // The rows use clusters 1 and 2 and the columns 3 and 4. The number of column clusters is the
    // highest number less the row clusters, 4 - 2 = 2.
    Partition({1, 1, 2, 3, 3, 4, 4});
    two.ComboBox1.ItemIndex = ModelUserDefined;
    two.LoadBlockModel(false, ModelFileSource::None);
    EXPECT_EQ(two.State.params.RowClusters, 2);
    EXPECT_EQ(two.State.params.ColClusters, 2);
    EXPECT_EQ(two.Button1.Hint, "2");
    EXPECT_EQ(two.StringGrid1.RowCount(), 2);
    EXPECT_EQ(two.StringGrid1.ColCount(), 2);
    EXPECT_FALSE(two.Button1.Visible);
    // The box is ticked after the window was prepared, so its state has to reach the parameters
    // when the run button is clicked.
    two.IgnoreDiagonal.Checked = true;
    two.State.repetitionsCaption = "2 rep.";
    two.RUNClick();
    EXPECT_EQ(LastLog(), "C 2 BLOCKMODEL2M 2 (7)");
    EXPECT_TRUE(two.State.params.IgnoreDiagonal);

    // Random start: row and column clusters from their buttons.
    settings.randomStart = true;
    two.LoadBlockModel(true, ModelFileSource::None);
    EXPECT_TRUE(two.Button1.Visible);
    EXPECT_EQ(two.Button4.Caption, "2 ROW clusters");
    // There are four columns, so 5 is turned down and the question is asked again. The grid
    // follows at once, with one column for each column cluster.
    dialogs.AddAnswers({"5", "3"}); // columns: 2..4
    two.Button1Click();
    EXPECT_EQ(two.State.params.ColClusters, 3);
    EXPECT_EQ(two.Button1.Caption, "3 COL clusters");
    EXPECT_EQ(two.StringGrid1.ColCount(), 3);
    dialogs.AddAnswer("3");
    two.Button4Click();
    EXPECT_EQ(two.State.params.RowClusters, 3);
    EXPECT_EQ(two.StringGrid1.RowCount(), 3);
    EXPECT_EQ(two.Button4.Tag, 3);
}

TEST_F(BlockmodelingWindowTest, ModelFilesSavedLoadedAndDropped) {
    Planted();
    settings.randomStart = true;
    one.ComboBox1.ItemIndex = ModelUserDefined;
    // This answer waits in the queue until Button4Click asks for the number of clusters; loading
    // the window asks nothing before that.
    dialogs.AddAnswer("3");
    one.LoadBlockModel(true, ModelFileSource::None);
    one.Button4Click();
    ASSERT_EQ(one.StringGrid1.RowCount(), 3);
    // One block gets types and a penalty unlike the others, so a file that lost or swapped rows
    // and columns would show in the checks below.
    one.State.model.Types(2, 3) = RegularEquivalenceSet;
    one.State.model.Penalty(2, 3) = 5;
    // Saved without an extension: ".mdl" is appended.
    const std::string path = Scratch("three");
    dialogs.AddAnswer(path);
    one.Button2Click();
    ASSERT_TRUE(std::filesystem::exists(path + ".mdl"));
    // The folder of the saved file is remembered in the session.
    EXPECT_EQ(s.Model_Dir, s.WorkingFolder);

    // Dropped on a fresh window: read, shown as "User Defined".
    TForm1m other{s};
    other.Rng = &random;
    other.RunSettings = [this] { return settings; };
    // The ending ".md" is refused by name alone, and the message gives the path. Nothing is
    // loaded, so the same window can take the right file next.
    other.DropModelFile({path + ".md"});
    EXPECT_EQ(Messages().back(), path + ".md not accepted.\nFile extension not recognized as "
                                        "blockmodeling MDL file.");
    other.DropModelFile({path + ".mdl"});
    EXPECT_EQ(Messages().back(), path + ".mdl successfully loaded.");
    EXPECT_EQ(other.ComboBox1.ItemIndex, ModelUserDefined);
    EXPECT_EQ(other.State.params.StartClusters, 3);
    EXPECT_EQ(other.State.model.Types(2, 3), RegularEquivalenceSet);
    EXPECT_EQ(other.State.model.Penalty(2, 3), 5);
    // Column 2 and row 1, both from 0, are block (2, 3) of the model.
    EXPECT_EQ(other.StringGrid1.Cell(2, 1), " -  com reg ");
    EXPECT_EQ(other.State.model.ModelName, path + ".mdl");

    // Chosen in the model box; a missing file falls back to the first model.
    TForm1m third{s};
    third.RunSettings = [this] { return settings; };
    third.ComboBox1.ItemIndex = ModelFromFile;
    dialogs.AddAnswer(Scratch("none.mdl"));
    third.ComboBox1Change();
    EXPECT_EQ(Messages().back(), "Cannot open the file");
    // After a failed load the box must not stay on the file entry, as no model from a file is in
    // place. Choosing the file entry again below therefore counts as a new choice.
    EXPECT_EQ(third.ComboBox1.ItemIndex, ModelStructural);
    third.ComboBox1.ItemIndex = ModelFromFile;
    dialogs.AddAnswer(path + ".mdl");
    third.ComboBox1Change();
    EXPECT_EQ(third.ComboBox1.ItemIndex, ModelUserDefined);
    EXPECT_EQ(third.State.model.Penalty(2, 3), 5);
    EXPECT_EQ(Messages().back(), path + ".mdl successfully loaded.");
}

TEST_F(BlockmodelingWindowTest, OneModeConstraints) {
    Planted();
    Partition({1, 2, 3, 4, 4, 4});
    one.ComboBox1.ItemIndex = ModelUserDefined;
    one.LoadBlockModel(false, ModelFileSource::None);
    // An unmatched kind adds nothing.
    one.AConstraints.Text = "Vertex belongs";
    one.AConstraintsDblClick();
    EXPECT_TRUE(dialogs.Records().empty());
    // Cluster 5 of a partition with clusters 1..4; a vertex that is no
    // number; a negative penalty; then accepted with penalty 0.
    one.AConstraints.Text = "Vertex belongs to selected cluster";
    // An answer holds vertex, cluster and penalty with tabs between them. Each of the first three
    // breaks one rule and gives one message before the question returns, and the fourth is stored.
    dialogs.AddAnswers({"2\t5\t1", "x", "2\t4\t-1", "2\t4\t0"});
    one.AConstraintsDblClick();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Input Cluster [1..4].", "Input Vertex [1..6].",
                                                    "Input Penalty (>=0)."}));
    ASSERT_EQ(one.State.model.constraints.size(), 1u);
    // The fields are the kind, the penalty and then the two operands: kind 1, penalty 0, vertex 2,
    // cluster 4. The text shown also begins with the penalty.
    EXPECT_EQ(one.State.model.constraints[0], (BlockConstraint{1, 0, 2, 4}));
    EXPECT_EQ(one.MConstraints.Text, "     0: Vertex 2 belongs to Cluster 4.");
    // A size constraint stores the number first and the cluster second.
    one.AConstraints.Text = "Maximum size of selected cluster";
    // Typed as cluster 3, number 2, penalty 7 and stored as kind 6, penalty 7, number 2, cluster
    // 3. Mixing up the last two would limit the wrong cluster.
    dialogs.AddAnswer("3\t2\t7");
    one.AConstraintsDblClick();
    ASSERT_EQ(one.State.model.constraints.size(), 2u);
    EXPECT_EQ(one.State.model.constraints[1], (BlockConstraint{6, 7, 2, 3}));
    EXPECT_EQ(one.MConstraints.Items.size(), 2u);
    // Removing the last one leaves nothing shown; the first stays.
    dialogs.ClearRecords();
    // Removing asks first, and the question quotes the constraint in words, so the test can tell
    // which one is about to go.
    dialogs.AddAnswer("yes");
    one.MConstraintsDblClick();
    EXPECT_EQ(dialogs.Records().back().text,
              "Remove constraint\rCluster 3 contains at most 2 vertices.");
    EXPECT_EQ(one.State.model.constraints.size(), 1u);
    EXPECT_EQ(one.MConstraints.Items.size(), 1u);
    EXPECT_EQ(one.MConstraints.Text, "");
}

// Operands are kept in one byte each: a vertex above 255 is refused.
TEST_F(BlockmodelingWindowTest, ConstraintOperandsAbove255AreRefused) {
    Network(300);
    settings.randomStart = true;
    one.LoadBlockModel(true, ModelFileSource::None);
    one.AConstraints.Text = "Vertex belongs to selected cluster";
    // Vertex 300 exists in this network and would pass a range check, so the refusal comes from
    // the byte alone. 255 is the largest value that fits and is accepted.
    dialogs.AddAnswers({"300\t1\t1", "255\t1\t1"});
    one.AConstraintsDblClick();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Vertex and cluster numbers above 255 cannot be kept in a constraint."}));
    ASSERT_EQ(one.State.model.constraints.size(), 1u);
    EXPECT_EQ(one.State.model.constraints[0], (BlockConstraint{1, 1, 255, 1}));
}

TEST_F(BlockmodelingWindowTest, TwoModeConstraints) {
    // Rows 1..3, columns 4..5; kr 3, kc 2.
    Network(5, 3);
    Partition({1, 2, 3, 4, 5});
    two.LoadBlockModel(false, ModelFileSource::None);
    ASSERT_EQ(two.State.params.RowClusters, 3);
    ASSERT_EQ(two.State.params.ColClusters, 2);
    two.AConstraints.Text = "Vertex belongs to selected cluster";
    // Vertex nr with cluster kr is accepted; vertex nr + 1 with kr is not (kc < kr).
    dialogs.AddAnswers({"4\t3\t1", "3\t3\t1"});
    two.AConstraintsDblClick();
    EXPECT_EQ(Messages().back(), "Input Cluster [1..2].");
    EXPECT_EQ(two.State.model.constraints.back(), (BlockConstraint{1, 1, 3, 3}));
    two.AConstraints.Text = "Two vertices in the same cluster";
    // Vertex 1 is a row and 4 a column, so they cannot share a cluster. Vertex 6 lies beyond the
    // five vertices and gets the same message. With the cluster message from before that makes
    // three; cancelling adds none.
    dialogs.AddAnswers({"1\t4\t1", "1\t6\t1", "<cancel>"});
    two.AConstraintsDblClick();
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Messages().back(), "Two Vertices from the Same Mode Must be Selected.");
    // Column cluster 1 with kr = 3 is stored as cluster 4.
    two.AConstraints.Text = "Minimum size of selected COL cluster";
    // Column clusters are typed from 1 but stored after the row clusters, so 1 becomes 3 + 1 = 4.
    // The text shows both numbers.
    dialogs.AddAnswer("1\t2\t5");
    two.AConstraintsDblClick();
    EXPECT_EQ(two.State.model.constraints.back(), (BlockConstraint{5, 5, 2, 4}));
    EXPECT_EQ(two.MConstraints.Text,
              "     5: COL cluster 1 (Vanzo cluster 4) contains at least 2 vertices.");
}

} // namespace
} // namespace vanzo
