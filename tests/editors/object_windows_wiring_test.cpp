// The object windows as the main window reaches them: View/Edit opens the
// editors, the selectors' double clicks the viewers (asking first for more
// than 1000 elements), and Auto Report copies a listing into the Report.
#include "mainwindow/program_windows.h"

#include "core/model/hierarchy_nodes.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class ObjectWindowsWiring : public ::testing::Test {
protected:
    ObjectWindowsWiring() { s.WorkingFolder = folder; }
    // The body runs before the members are destroyed, so folder still holds the path here.
    ~ObjectWindowsWiring() override { DeleteFolderTree(folder); }

    // Appends a partition of n vertices, all in class 1, and makes it current. p is indexed from
    // 1. The title starts with "1." whatever the place in the list, so partitions differ by their
    // count.
    clu1& Partition(vint n) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        for (vint v = 1; v <= n; ++v)
            s.CurrentPartition->p[static_cast<std::size_t>(v)] = 1;
        s.CurrentPartition->vsebina = "1. P (" + std::to_string(n) + ")";
        return *s.CurrentPartition;
    }

    std::string folder = CreateTempFolder(TempFolder(), "vanzo_editors_");
    Session s;
    ScriptedDialogs d;
    // w is built from s and d, and f refers into w, so these members must keep their order.
    ProgramWindows w{s, d};
    TForm1& f = w.Form1;
};

TEST_F(ObjectWindowsWiring, ViewEditItemsOpenTheEditors) {
    // The items are enabled even while the session holds no object.
    for (MenuItem* item : {&f.Item("ViewEdit2"), &f.Item("ViewEdit3"), &f.Item("ViewEdit4"), &f.Item("ViewEdit5"), &f.Item("ViewEdit6")})
        EXPECT_TRUE(item->Enabled) << item->Name();
    Partition(3);
    f.Item("ViewEdit2").OnClick();
    EXPECT_EQ(w.Form3.Caption, "Editing Partition: 1. P (3)");
    EXPECT_EQ(w.Form3.StringGrid1.RowCount(), 4);

    NewCluster(s, s.ClusterList, s.CurrentCluster);
    s.CurrentCluster->vsebina = "1. C (0)";
    f.Cluster.Items = {"1. C (0)"};
    f.Item("ViewEdit5").OnClick();
    // The cluster is empty, so index 0 is the line that adds a vertex.
    w.Form6.ListBox1.ItemIndex = 0;
    d.AddAnswer("4");
    w.Form6.ListBox1DblClick();
    // The selector entry is renamed although the test links nothing itself, which shows that
    // ProgramWindows connected the editor to the main window.
    EXPECT_EQ(f.Cluster.Items, std::vector<std::string>{"1. C (1)"});
    EXPECT_EQ(f.Cluster.Text, "1. C (1)");

    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    s.CurrentHierarchy->vsebina = "1. H (0)";
    AddChildNode(s.CurrentHierarchy->k, "A", "1", 2, 0, NodePlain, 0);
    f.HierarchyDblClick();
    EXPECT_EQ(w.Form7.Caption, "Viewing Hierarchy: 1. H (0)");
    w.Form7.TreeView1.Selected = {0, 0};
    // The path {0, 0} is node A. Its vertices are listed in Form6, so this also checks the link
    // from the hierarchy window to the cluster window.
    w.Form7.TreeView1DblClick();
    EXPECT_EQ(w.Form6.Caption, "Viewing Cluster   ---    Subtree of 1 A (0)");
}

TEST_F(ObjectWindowsWiring, LargeObjectsAskBeforeTheyAreListed) {
    // 1000 is the largest size listed without a question, 1001 the first that asks.
    Partition(1000);
    f.ClusteringDblClick();
    EXPECT_TRUE(d.Records().empty());
    EXPECT_EQ(w.Form3.Memo1.Lines.size(), 1000u);

    Partition(1001);
    // The first answer starts the listing. The second, asked after 1000 lines, stops it, so the
    // last vertex is not listed.
    d.AddAnswers({"yes", "no"});
    f.ClusteringDblClick();
    EXPECT_EQ(d.MessageTexts(),
              (std::vector<std::string>{"Partition has 1001 vertices. It will take some time to "
                                        "show it on the screen. Do you really want to see it? ",
                                        "Still want to continue?"}));
    // The line count is 1000 after both runs, so the caption is what proves that the second
    // listing ran.
    EXPECT_EQ(w.Form3.Caption, "Viewing Partition   ---    1. P (1001)");
    EXPECT_EQ(w.Form3.Memo1.Lines.size(), 1000u);
}

TEST_F(ObjectWindowsWiring, AutoReportCopiesTheListingIntoTheReport) {
    s.Options.AutoReport = true;
    NewVector(s, s.VectorList, s.CurrentVector, 2);
    s.CurrentVector->vsebina = "1. V (2)";
    f.VectorDblClick();
    const std::vector<std::string>& report = w.Form4.Lines();
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(report[2], "Viewing Vector   ---    1. V (2)");
    // The title is at index 2 and the listing begins at index 4, which is why at least five lines
    // are required first.
    EXPECT_EQ(report[4], w.Form12.Memo1.Lines[0]);
    EXPECT_TRUE(w.Form4.Visible);
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

TEST_F(ObjectWindowsWiring, FileMenusAppendToTheReportOrSaveAFile) {
    Partition(2);
    w.Form3.ViewPartition(*s.CurrentPartition);
    // Save1 adds the listing to the Report without AutoReport being set, while SaveAs1 below asks
    // for a file name.
    w.Form3.Save1.OnClick();
    const std::vector<std::string>& report = w.Form4.Lines();
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[2], "Viewing Partition   ---    1. P (2)");
    EXPECT_EQ(report[4], w.Form3.Memo1.Lines[0]);

    const std::string listing = JoinPath(folder, "listing.rep");
    d.AddAnswer(listing);
    w.Form3.SaveAs1.OnClick();
    EXPECT_EQ(d.Records().back().kind, DialogKind::SaveFile);
    TextFileReader in;
    ASSERT_TRUE(in.Open(listing));
    std::string line;
    ASSERT_TRUE(in.ReadLine(line));
    // The file begins with the listing itself, without the title that precedes it in the Report.
    EXPECT_EQ(line, w.Form3.Memo1.Lines[0]);

    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    s.CurrentHierarchy->vsebina = "1. H (0)";
    AddChildNode(s.CurrentHierarchy->k, "A", "1", 2, 0, NodePlain, 0);
    w.Form7.ShowHierarchyTree();
    const std::string tree = JoinPath(folder, "tree.rep");
    d.AddAnswer(tree);
    w.Form7.SaveAs1.OnClick();
    ASSERT_TRUE(in.Open(tree));
    std::vector<std::string> lines;
    while (in.ReadLine(line))
        lines.push_back(line);
    // The saved tree has one line per node in preorder, with a tab for the level below the root.
    EXPECT_EQ(lines, (std::vector<std::string>{" Root (0)", "\t1 A (0)"}));
}

} // namespace
} // namespace vanzo
