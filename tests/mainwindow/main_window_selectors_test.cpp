/*
 * Drives the main window's object selectors through their handlers, with scripted answers in place
 * of dialogs. The fixture holds one session, one dialog script and one form built on both, so a
 * test can put objects straight into the session, call a handler and compare the session, the
 * selector texts and the log. Choosing goes by title, which is why the helpers and tests keep node
 * titles and selector items in step. Layout, colors, fonts and the recent file items are checked
 * on the same form.
 */
#include "mainwindow/main_window.h"

#include "core/model/network.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class Selectors : public TempFolderTest {
protected:
    void SetUp() override {
        // Created runs here because it gives the session its log file, which LogLines reads
        // afterwards.
        TempFolderTest::SetUp();
        form_ = std::make_unique<TForm1>(s_, d_);
        form_->Created();
    }
    TForm1& F() { return *form_; }
    // Makes a partition of n vertices current and copies its title by hand into the selector's
    // items and text. Appending to the session list does not go through the form, and the handlers
    // under test find a partition by its title.
    clu1* AddPartition(const std::string& title, vint n = 5) {
        AppendPartitionNode(s_, s_.PartitionList, s_.CurrentPartition, n, true);
        s_.CurrentPartition->vsebina = title;
        F().Clustering.Items.push_back(title);
        F().Clustering.Text = title;
        return s_.CurrentPartition;
    }
    // Unlike AddPartition this leaves the selector alone, so whatever a test later finds in
    // Vector.Text was put there by the command it ran.
    vec* AddVector(const std::string& title, vint n) {
        NewVector(s_, s_.VectorList, s_.CurrentVector, n);
        s_.CurrentVector->vsebina = title;
        return s_.CurrentVector;
    }
    // Cuts the log at each line feed and drops carriage returns. Text after the last line feed is
    // not returned: "a\r\nb" gives only "a".
    std::vector<std::string> LogLines() {
        std::vector<std::string> out;
        std::string text = Read(s_.LogFileName), line;
        for (char c : text) {
            if (c == '\n') {
                out.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        return out;
    }
    // The form is built on the session and the dialogs, so they are declared before it: members
    // are destroyed in reverse order and the form goes first.
    Session s_;
    ScriptedDialogs d_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(Selectors, ChoosingByTitleWithFallbacks) {
    clu1* p1 = AddPartition("1. First (5)");
    clu1* p2 = AddPartition("2. Second (5)");
    clu1* p3 = AddPartition("2. Second (5)"); // same title as p2
    (void)p3;
    struct Case {
        clu1* before;
        std::string typed;
        clu1* after;
        std::string text;
    } cases[] = {
        {p1, "2. Second (5)", p2, "2. Second (5)"}, // equal titles: the first wins
        {p2, "no such title", p2, "2. Second (5)"},
        {p2, "*", p1, "1. First (5)"},
        {p2, "Sec*", p1, "1. First (5)"},
        {p2, "", p1, "1. First (5)"},
        {p2, "a", p2, "2. Second (5)"}, // only the network selector knows "a"
    };
    // Each row sets both the current partition and the typed text, so no row depends on the one
    // before. An asterisk leads to the first partition and is no pattern: "Sec*" gives p1 although
    // only the second title starts that way. An unknown title keeps the current partition and
    // brings its text back.
    for (const Case& c : cases) {
        s_.CurrentPartition = c.before;
        F().Clustering.Text = c.typed;
        F().ClusteringChange();
        EXPECT_EQ(s_.CurrentPartition, c.after) << c.typed;
        EXPECT_EQ(F().Clustering.Text, c.text) << c.typed;
    }
}

TEST_F(Selectors, TypingAInTheNetworkSelectorTakesTheFirstNetwork) {
    NewCurrentNetwork(s_, 2, 0);
    net1* first = s_.CurrentNetwork;
    first->vsebina = "1. A (2)";
    // The new network becomes the current one, so ending on the first network later can only come
    // from the typed "a".
    NewCurrentNetwork(s_, 3, 0);
    s_.CurrentNetwork->vsebina = "2. B (3)";
    F().Relations.Text = "a";
    F().RelationsChange();
    EXPECT_EQ(s_.CurrentNetwork, first);
    EXPECT_EQ(F().Relations.Text, "1. A (2)");
}

TEST_F(Selectors, EmptyListEmptiesTheText) {
    F().Vector.Text = "something";
    F().VectorChange();
    EXPECT_EQ(F().Vector.Text, "");
    EXPECT_EQ(s_.CurrentVector, nullptr);
}

TEST_F(Selectors, VKeyAddsTheVectorToTheClusterOnce) {
    NewCluster(s_, s_.ClusterList, s_.CurrentCluster);
    s_.CurrentCluster->vsebina = "1. Vectors (0)";
    // The item is entered by hand so that the key handler has an old title to replace when the
    // count in it goes from 0 to 1.
    F().Cluster.Items = {"1. Vectors (0)"};
    vec* v = AddVector("1. Values (4)", 4);
    for (int i = 0; i < 2; ++i) {
        char key = 'v';
        F().VectorKeyPress(key);
    }
    char other = 'x';
    F().VectorKeyPress(other);
    EXPECT_EQ(s_.CurrentCluster->dimen, 1);
    EXPECT_EQ(s_.CurrentCluster->vsebina, "1. Vectors (1)");
    EXPECT_EQ(F().Cluster.Items, std::vector<std::string>{"1. Vectors (1)"});
    EXPECT_EQ(F().Cluster.Text, "1. Vectors (1)");
    std::vector<std::string> log = LogLines();
    // The vector is logged under its own number (oznaka_tabele). One line for two presses shows
    // that the repeated press is not logged either.
    EXPECT_EQ(std::count(log.begin(), log.end(), "S 1 ADDCLS " + std::to_string(v->oznaka_tabele)),
              1);
}

TEST_F(Selectors, PKeyAddsThePartitionToTheCluster) {
    NewCluster(s_, s_.ClusterList, s_.CurrentCluster);
    s_.CurrentCluster->vsebina = "1. Parts (0)";
    AddPartition("1. P (5)");
    // The capital letter works as well, and the second press changes neither the count in the
    // title nor the log.
    char key = 'P';
    F().ClusteringKeyPress(key);
    F().ClusteringKeyPress(key);
    EXPECT_EQ(s_.CurrentCluster->vsebina, "1. Parts (1)");
    std::vector<std::string> log = LogLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "S 1 ADDCLSP 1"), 1);
}

TEST_F(Selectors, ChangeLabelWritesTitleSelectorAndLog) {
    NewCurrentNetwork(s_, 3, 0);
    s_.CurrentNetwork->vsebina = "1. Old name (3)";
    F().Relations.Items = {s_.CurrentNetwork->vsebina};
    // A cancelled dialog leaves the title as it was, yet the command still logs a line with the
    // old name, as the end of the test shows.
    d_.AddAnswer("<cancel>");
    F().Item("ChangeName1").OnClick();
    EXPECT_EQ(s_.CurrentNetwork->vsebina, "1. Old name (3)");

    AddVector("1. x (10)", 10);
    // Only the name between the number and the size is replaced: "1. x (10)" becomes "1. Ten &
    // more (10)".
    d_.AddAnswer("Ten & more");
    F().Item("ChangeName6").OnClick();
    EXPECT_EQ(s_.CurrentVector->vsebina, "1. Ten & more (10)");
    EXPECT_EQ(F().Vector.Text, "1. Ten & more (10)");

    vec* scalar = AddVector("2. s (Scalar, 1.5)", 1);
    // Cell 1 holds the scalar, and the value in the new title is read from it: the title says
    // 2.250000 and not the 1.5 it carried before.
    scalar->p[1] = 2.25;
    d_.AddAnswer("Mean");
    F().Item("ChangeName6").OnClick();
    EXPECT_EQ(scalar->vsebina, "2. Mean (Scalar, 2.250000)");
    EXPECT_EQ(s_.CurrentVector, scalar);

    std::vector<std::string> log = LogLines();
    // The lines are counted back from the end of the log, so there must be at least three. They
    // carry the bare name without number or size, and the ampersand is written as &#38; although
    // the title keeps it.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], "N 1 NETNAME Old name");
    EXPECT_EQ(log[log.size() - 2], "V 1 VECNAME Ten &#38; more");
    EXPECT_EQ(log[log.size() - 1], "V 2 VECNAME Mean");
}

TEST_F(Selectors, PartitionsButtonCyclesTheFurtherSelectors) {
    TForm1& f = F();
    // The button goes from both further selectors to the second alone, then to none, then back to
    // both. The panel height follows as h, h - step, h - 2 * step and h again.
    const int h = f.Panel5.Height, step = f.RowStep();
    // Both further selectors are shown at the start.
    EXPECT_TRUE(f.Drugipart.Visible && f.TretjiPart.Visible);
    EXPECT_TRUE(f.ParButton2.Visible && f.ParButton3.Visible);
    // The text is filled in so that the next click can be seen to empty the selector it hides.
    f.TretjiPart.Text = "x";
    f.PartButtonClick();
    EXPECT_TRUE(f.Drugipart.Visible && !f.TretjiPart.Visible);
    EXPECT_EQ(f.TretjiPart.Text, "");
    EXPECT_FALSE(f.ParButton3.Visible);
    EXPECT_EQ(f.Panel5.Height, h - step);
    f.PartButtonClick();
    EXPECT_FALSE(f.Drugipart.Visible || f.TretjiPart.Visible);
    EXPECT_EQ(f.Panel5.Height, h - 2 * step);
    f.PartButtonClick();
    EXPECT_TRUE(f.Drugipart.Visible && f.TretjiPart.Visible);
    EXPECT_EQ(f.Panel5.Height, h);
    // The panels stay stacked four pixels apart.
    EXPECT_EQ(f.Panel3.Top, f.Panel5.Top + f.Panel5.Height + 4);
    EXPECT_EQ(f.ClientHeight(), f.Panel2.Top + f.Panel2.Height + 5);
}

TEST_F(Selectors, SecondSelectorDropDownEndsWithAnEmptyItem) {
    clu1* p1 = AddPartition("1. A (5)");
    AddPartition("2. B (5)");
    // One click hides the third selector and leaves the second visible, which is the one used
    // here.
    F().PartButtonClick();
    F().DrugipartDropDown();
    EXPECT_EQ(F().Drugipart.Items, (std::vector<std::string>{"1. A (5)", "2. B (5)", ""}));
    F().Drugipart.ItemIndex = 0;
    F().DrugipartChange();
    EXPECT_EQ(s_.SecondPartition, p1);
    // Index 2 is the empty item after the two titles; choosing it takes the second partition away
    // again.
    F().Drugipart.ItemIndex = 2;
    F().DrugipartChange();
    EXPECT_EQ(s_.SecondPartition, nullptr);
}

TEST_F(Selectors, DoubleClicksAskAboveAThousandAndNeverShowHiddenSelectors) {
    std::vector<vint> shown;
    F().Commands.ViewVector = [&](vec& v) { shown.push_back(v.dimen); };
    // Partition sizes are recorded as negative numbers, so that one list can tell them from
    // vectors.
    F().Commands.ViewPartition = [&](clu1& p) { shown.push_back(-p.dimen); };
    AddVector("1. v (1000)", 1000);
    F().VectorDblClick();
    AddVector("2. v (1001)", 1001);
    d_.AddAnswer("no");
    // The limit lies between 1000, shown without a question, and 1001, which asks. The answer "no"
    // shows nothing, so the three double clicks leave two entries.
    F().VectorDblClick();
    d_.AddAnswer("yes");
    F().VectorDblClick();
    EXPECT_EQ(shown, (std::vector<vint>{1000, 1001}));
    EXPECT_EQ(d_.MessageTexts().back(),
              "Vector has 1001 vertices. It will take some time to show it on the screen. Do "
              "you really want to see it? ");

    AddPartition("1. P (5)");
    F().PartButtonClick(); // hides the third selector
    F().PartButtonClick(); // and the second
    ASSERT_FALSE(F().Drugipart.Visible);
    F().Drugipart.Text = "1. P (5)";
    F().DrugipartDblClick();
    // The text names an existing partition, but its selector is hidden, so the count stays at 2.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Selectors, DisposeRemovesTheTitleAndShowsTheNewHead) {
    AddPartition("1. Only (5)");
    F().Drugipart.Text = "1. Only (5)";
    // The callback takes the node out of the session, deletes it and returns true for done. The
    // window then has only its selector to bring up to date, and with an empty list the text
    // becomes empty.
    F().Commands[ObjectKind::Partition].AskDispose = [&] {
        clu1* gone = s_.CurrentPartition;
        s_.PartitionList = nullptr;
        s_.CurrentPartition = nullptr;
        delete gone;
        return true;
    };
    F().DisposeObject(ObjectKind::Partition);
    EXPECT_TRUE(F().Clustering.Items.empty());
    EXPECT_EQ(F().Clustering.Text, "");
    // The second selector keeps its text even though the partition it names is gone.
    EXPECT_EQ(F().Drugipart.Text, "1. Only (5)");
}

TEST_F(Selectors, DisposeAnsweredNoChangesNothing) {
    AddPartition("1. Kept (5)");
    // A false answer must leave the title in the selector, because the object still exists.
    F().Commands[ObjectKind::Partition].AskDispose = [] { return false; };
    F().DisposeObject(ObjectKind::Partition);
    EXPECT_EQ(F().Clustering.Items, std::vector<std::string>{"1. Kept (5)"});
}

TEST_F(Selectors, ResizingShrinksTheSelectors) {
    TForm1& f = F();
    f.Resized(300, f.ClientHeight());
    EXPECT_EQ(f.Panel6.Width, 300 - f.Panel6.Left - 6);
    // While the drawing buttons are shown, the selector gives up the width of one button besides
    // the fixed 15 pixels. Hiding them below hands that width back.
    EXPECT_EQ(f.Relations.Width, f.Panel6.Width - f.Relations.Left - 15 - f.NetButton1.Width);
    EXPECT_EQ(f.NetButton1.Left, f.Relations.Left + f.Relations.Width + 2);
    EXPECT_EQ(f.ParButton1.Left, f.NetButton1.Left + 7);
    f.HideDrawingButtons1Click();
    EXPECT_EQ(f.Relations.Width, f.Panel6.Width - f.Relations.Left - 15);
    EXPECT_FALSE(f.NetButton1.Visible || f.ParButton1.Visible || f.ClsButton.Visible);
    EXPECT_EQ(f.Hierarchy.Width, f.Relations.Width);
    EXPECT_EQ(f.Panel2.Width, f.Panel6.Width);
    // Showing the second partition selector keeps its check box hidden.
    f.PartButtonClick();
    EXPECT_FALSE(f.ParButton2.Visible);
}

TEST_F(Selectors, DefaultColorsAndFonts) {
    TForm1& f = F();
    // The color is spoiled first, so the check after ApplyDefaultColors cannot pass on a value
    // left from the start.
    f.Relations.Color = 0;
    f.ApplyDefaultColors();
    EXPECT_EQ(f.Color, 6842469u);
    EXPECT_EQ(f.Relations.Color, 11788021u);
    EXPECT_EQ(f.Drugivekt.Color, 11788021u);
    EXPECT_EQ(f.Panel6.Hint, "8420702");
    EXPECT_EQ(f.Panel3.Hint, "11788021");
    // One answer sets the name, size, style and color of the font. The size is kept in the
    // session, and going back to the defaults afterwards must replace both name and color.
    d_.AddAnswer("Times,14,italic,#0000FF");
    f.Selectfont1Click();
    EXPECT_EQ(f.Relations.Font.name, "Times");
    EXPECT_EQ(f.S().FontSize, 14);
    f.UseDefaultFonts1Click();
    EXPECT_EQ(f.Relations.Font.name, "Arial");
    EXPECT_EQ(f.Relations.Font.color, RgbColor(128, 0, 0));
    EXPECT_TRUE(f.ListBox1.Font.style.bold);
    EXPECT_EQ(d_.MessageTexts().back(), "Proportional font set to Arial (Bold, Maroon).\n"
                                        "Monospaced font set to Courier New (Bold, Maroon).");
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

TEST_F(Selectors, RecentFileItemsOpenTheirFiles) {
    std::vector<std::string> opened;
    F().Commands.OpenFileByExtension = [&](const std::string& n) {
        opened.push_back(n);
        return true;
    };
    // The items start hidden and appear as files are added. The newest file takes Prog1 and moves
    // the earlier one to Prog2, so clicking Prog2 first opens a.net.
    RecentFileItems items = F().RecentFiles();
    EXPECT_FALSE(F().Item("Prog1").Visible);
    AddRecentFile(items, "/data/a.net");
    AddRecentFile(items, "/data/b&c.clu");
    EXPECT_TRUE(F().Item("Prog2").Visible);
    F().Item("Prog2").OnClick();
    F().Item("Prog1").OnClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"/data/a.net", "/data/bc.clu"}));
}

} // namespace
} // namespace vanzo
