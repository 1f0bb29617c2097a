// The network panel and File menu reach the network window: View/Edit opens
// the line editor, Dispose asks and updates the selector, a double click on
// a network selector shows the network as text.
#include "mainwindow/program_windows.h"

#include "core/model/network.h"
#include "core/text/number_text.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace vanzo {
namespace {

// The windows start in a scratch folder, where they make their log file.
class NetworkCommandsWiring : public TempFolderTest {
protected:
    // The base SetUp must run first, because Create already needs the scratch folder. If Create
    // fails, the assertion ends the test here, before a body touches half-built windows.
    void SetUp() override {
        TempFolderTest::SetUp();
        windows = std::make_unique<ProgramWindows>(s, d);
        ASSERT_TRUE(windows->Create());
    }
    void TearDown() override {
        // The windows go while the folder, the session and the dialogs still exist.
        windows.reset();
        TempFolderTest::TearDown();
    }
    // Makes an n-vertex network the current one and titles it by its number. A second Add(5) gives
    // "2. N (5)". The refresh comes after the title is set, so the selector shows the new text.
    net1& Add(vint n) {
        NewCurrentNetwork(s, n, 0);
        s.CurrentNetwork->vsebina =
            IntToString(s.CurrentNetwork->oznaka_tabele) + ". N (" + IntToString(n) + ")";
        windows->Form1.RefreshSelectors();
        return *s.CurrentNetwork;
    }

    // Session and dialogs stand before the windows built on them, so they are also destroyed after
    // them.
    Session s;
    ScriptedDialogs d;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(NetworkCommandsWiring, ViewEditOpensTheEditorOnTheAskedVertex) {
    Add(4);
    EXPECT_TRUE(windows->Form1.Item("ViewEdit1").Enabled);
    // Answers are queued before the click, since the handler asks while it runs.
    d.AddAnswers({"3"});
    windows->Form1.NetEdit.OnClick();
    EXPECT_TRUE(windows->Form2.Visible);
    EXPECT_EQ(windows->Form2.Caption, "Editing Network: 1. N (4). Vertex:3");
    EXPECT_EQ(windows->Form2.Lineslist.Items, std::vector<std::string>{"      Newline"});
}

TEST_F(NetworkCommandsWiring, DisposeShowsTheFirstNetworkAfterwards) {
    Add(4);
    Add(5);
    // "no" serves the first click and leaves both networks; "yes" serves the second and removes
    // the current one, number 2.
    d.AddAnswers({"no", "yes"});
    windows->Form1.Item("Dispose1").OnClick();
    EXPECT_EQ(windows->Form1.Relations.Items.size(), 2u);
    windows->Form1.Item("Dispose1").OnClick();
    EXPECT_EQ(windows->Form1.Relations.Items, std::vector<std::string>{"1. N (4)"});
    EXPECT_EQ(windows->Form1.Relations.Text, "1. N (4)");
    EXPECT_EQ(d.MessageTexts().back(), "Dispose network 2. N (5) ?");
    d.AddAnswers({"yes"});
    windows->Form1.Item("Dispose1").OnClick();
    EXPECT_TRUE(windows->Form1.Relations.Items.empty());
    EXPECT_EQ(windows->Form1.Relations.Text, "");
}

TEST_F(NetworkCommandsWiring, DoubleClickViewsOnlyANetworkWithLines) {
    // Without lines the double click leaves Form2 hidden, so no answers are queued yet.
    net1& net = Add(150);
    windows->Form1.Relations.OnDblClick();
    EXPECT_FALSE(windows->Form2.Visible);
    AddLine(net, 2, 1, 1, 1, 1.0, false);
    d.AddAnswers({"1", "3"});
    windows->Form1.Relations.OnDblClick();
    EXPECT_TRUE(windows->Form2.Visible);
    EXPECT_EQ(windows->Form2.Caption, "Viewing Network  ---    1. N (150)");
    EXPECT_EQ(windows->Form2.Memo1.Lines,
              (std::vector<std::string>{"Arcslist", "", "          2  --         1", "",
                                        "Edgeslist", ""}));
}

TEST_F(NetworkCommandsWiring, SubdivisionAddsTheCopyToTheSelector) {
    net1& net = Add(2);
    AddLine(net, 1, 2, 1, 1, 1.0, false);
    // The 2-vertex network gains one vertex in the copy, hence "[1]" and "(3)" in the title.
    windows->Form2.ShowVertexLinesEditor(1, 0);
    d.AddAnswers({"yes"});
    windows->Form2.LineslistMouseUp(MouseButton::Middle);
    EXPECT_EQ(windows->Form1.Relations.Items.back(), "2. Copy of N1 [1]  (3)");
    EXPECT_EQ(windows->Form1.Relations.Text, "2. Copy of N1 [1]  (3)");
}

} // namespace
} // namespace vanzo
