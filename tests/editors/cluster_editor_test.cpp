// The cluster window: adding and deleting members, with the title, the main
// window's selector item and the log following, and the editor's limit.
#include "objects/cluster_window.h"

#include "editor_fixture.h"
#include "objects/hierarchy_walk.h"

namespace vanzo {
namespace {

class ClusterEditorTest : public EditorTest {
protected:
    // The editor renames entries in this selector, so it is linked before a test shows the window.
    ClusterEditorTest() { w.ClusterSelector = &selector; }

    // Builds an editor row: two right-aligned fields ten wide with a dot between, 21 characters in
    // all. Numbers must have at most ten digits, or 10 - t.size() wraps around.
    static std::string Line(vint i, vint member) {
        auto pad = [](vint x) {
            std::string t = std::to_string(x);
            return std::string(10 - t.size(), ' ') + t;
        };
        return pad(i) + "." + pad(member);
    }
    // Walks the member ring from the cluster's k, so the result shows ring order and would reveal
    // a duplicate.
    std::vector<vint> Members() const {
        std::vector<vint> out;
        ForEachRingMember(s.CurrentCluster->k, [&](vint v) { out.push_back(v); });
        return out;
    }
    void Click(int index, const std::string& answer) {
        w.ListBox1.ItemIndex = index;
        // The answer is queued first because the window asks for it while it handles the double
        // click.
        dialogs.AddAnswer(answer);
        w.ListBox1DblClick();
        // The edits log through their commands' runs, into the log file.
        log = LogLines();
    }

    Form mainWindow{"Form1"};
    ComboBox selector{mainWindow, "Cluster"};
    TForm6 w{s};
};

TEST_F(ClusterEditorTest, AddingAVertexAppendsItAndRenewsTheTitle) {
    skupina& c = Cluster({3, 5});
    selector.Items = {"x", c.vsebina};
    w.ShowClusterEditor();
    EXPECT_EQ(w.ListBox1.Items,
              (std::vector<std::string>{Line(1, 3), Line(2, 5), "  Add new vertex"}));
    // Index 2 is the line after the two members, the one that adds. The new member takes its
    // place, so the selection stays at 2.
    Click(2, "7");
    EXPECT_EQ(Members(), (std::vector<vint>{3, 5, 7}));
    EXPECT_EQ(w.ListBox1.Items,
              (std::vector<std::string>{Line(1, 3), Line(2, 5), Line(3, 7), "  Add new vertex"}));
    EXPECT_EQ(w.ListBox1.ItemIndex, 2);
    EXPECT_EQ(c.vsebina, "1. c (3)");
    EXPECT_EQ(w.Caption, "Editing Cluster: 1. c (3)");
    EXPECT_EQ(selector.Items, (std::vector<std::string>{"x", "1. c (3)"}));
    EXPECT_EQ(selector.Text, "1. c (3)");
    EXPECT_EQ(log, std::vector<std::string>{"S 1 ADDCLS 7"});
}

TEST_F(ClusterEditorTest, AddingAMemberAgainOrNoVertexChangesNothing) {
    // 5 is already a member, 0 and -2 are no vertex numbers, and the last answer dismisses the
    // question.
    for (const char* answer : {"5", "0", "-2", "<cancel>"}) {
        SCOPED_TRACE(answer);
        skupina& c = Cluster({3, 5});
        // A title without a real count makes the later rewriting visible.
        c.vsebina = "1. c (old)";
        w.ShowClusterEditor();
        Click(2, answer);
        EXPECT_EQ(Members(), (std::vector<vint>{3, 5}));
        EXPECT_EQ(w.ListBox1.Items.size(), 3u);
        EXPECT_TRUE(log.empty());
        // The title is rewritten with the same count.
        EXPECT_EQ(c.vsebina, "1. c (2)");
    }
}

TEST_F(ClusterEditorTest, DeletingAMemberRenumbersTheLinesBelow) {
    Cluster({3, 5, 7});
    w.ShowClusterEditor();
    Click(0, "yes");
    EXPECT_EQ(Members(), (std::vector<vint>{5, 7}));
    EXPECT_EQ(w.ListBox1.Items,
              (std::vector<std::string>{Line(1, 5), Line(2, 7), "  Add new vertex"}));
    EXPECT_EQ(w.ListBox1.ItemIndex, 0);
    EXPECT_EQ(s.CurrentCluster->dimen, 2);
    EXPECT_EQ(s.CurrentCluster->vsebina, "1. c (2)");
    EXPECT_EQ(log, std::vector<std::string>{"S 1 DELCLS 3"});
    EXPECT_EQ(dialogs.Records().back().text, "Delete vertex 3?");
}

TEST_F(ClusterEditorTest, AnsweringNoKeepsTheMember) {
    Cluster({3, 5, 7});
    w.ShowClusterEditor();
    Click(1, "no");
    EXPECT_EQ(Members(), (std::vector<vint>{3, 5, 7}));
    EXPECT_EQ(w.ListBox1.Items.size(), 4u);
    EXPECT_TRUE(log.empty());
}

TEST_F(ClusterEditorTest, LargeClustersAreRefused) {
    std::vector<vint> members(10001);
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = static_cast<vint>(i + 1);
    Cluster(members);
    w.ShowClusterEditor();
    EXPECT_EQ(
        dialogs.MessageTexts(),
        std::vector<std::string>{"Does not work (too slow) for dimensions larger than 10000."});
    EXPECT_FALSE(w.Visible);
    // Without the last member the cluster has exactly 10000, which is accepted: 10000 member rows
    // and the line that adds.
    members.pop_back();
    Cluster(members);
    w.ShowClusterEditor();
    EXPECT_EQ(w.ListBox1.Items.size(), 10001u);
}

TEST_F(ClusterEditorTest, ActivationRefillsForAnotherClusterAndTheViewerListsMembers) {
    Network(3);
    Cluster({1});
    w.ShowClusterEditor();
    // Network labels the vertices a, b and c, and a row ends with its vertex's label.
    EXPECT_EQ(w.ListBox1.Items[0], Line(1, 1) + " - a");
    Cluster({2, 3});
    // The current cluster has changed while the window still shows the first one; activation picks
    // that up.
    w.FormActivate();
    EXPECT_EQ(w.Caption, "Editing Cluster: 2. c (2)");
    w.ViewClusterObject(*s.CurrentCluster);
    EXPECT_EQ(w.Caption, "Viewing Cluster   ---    2. c (2)");
    EXPECT_FALSE(w.ListBox1.Visible);
    EXPECT_EQ(w.Memo1.Lines, (std::vector<std::string>{"         1.          2 - b",
                                                       "         2.          3 - c"}));
}

} // namespace
} // namespace vanzo
