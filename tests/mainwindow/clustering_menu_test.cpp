// Network > Create Hierarchy: the clustering page's RUN and its dialogs,
// the dissimilarities going straight on to it, and the symmetric-acyclic
// item.
#include "core/model/network.h"
#include "mainwindow/options_openers.h"
#include "options_window_fixture.h"
#include "platform/fileattr.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Adds a small network to the options window fixture. Tests open a page through a menu item of
// Form1, press its button on Form9, and check the session in run and the selectors of the main
// window.
class ClusteringMenu : public OptionsWindow {
protected:
    // Makes a current triangle with values 1 for 1-2, 4 for 1-3 and 2 for 2-3. Every pair has a
    // line, so the network can serve as a full table of dissimilarities.
    void Three() {
        NewCurrentNetwork(*run, 3, 0);
        net1& net = *run->CurrentNetwork;
        AddLine(*run, net, 1, 2, 1, 1, 1, true);
        AddLine(*run, net, 1, 3, 1, 1, 4, true);
        AddLine(*run, net, 2, 3, 1, 1, 2, true);
    }
};

TEST_F(ClusteringMenu, RunAsksFileAndGeneralCoefficients) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    TForm9& o = w.Form9;
    MenuItem& item = f.Item("Clustering1");
    ASSERT_TRUE(item.Enabled);
    item.OnClick();
    EXPECT_EQ(o.Caption, "  Hierarchical Clustering");
    // The page is shared: Button8 clusters or exports depending on the item that opened it last,
    // and this remembered value tells which.
    EXPECT_EQ(f.Remembered.DendrogramPage, DendrogramRun::Clustering);
    // No network: the warning only.
    o.Button8.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Input is Network (Matrix) of Dissimilarities.");

    Three();
    const std::string folder = Folder("pictures");
    // General, cancelled at beta: nothing made, yet the folder follows the file.
    run->Options.RadioGroup3 = 0;
    d.AddAnswers({folder + "/g.eps", "0.5", "0.5", "<cancel>"});
    o.Button8.OnClick();
    // Cancelling a coefficient has to stop the run before anything is made, so both the hierarchy
    // list and the picture file are checked.
    EXPECT_EQ(run->HierarchyList, nullptr);
    EXPECT_EQ(run->Export_Dir, folder);
    EXPECT_FALSE(FileExists(folder + "/g.eps"));
    // Ward asks nothing more; numbers (the second filter entry).
    run->Options.RadioGroup3 = 4;
    d.AddAnswers({folder + "/w.eps\t2"});
    o.Button8.OnClick();
    ASSERT_NE(run->CurrentHierarchy, nullptr);
    EXPECT_EQ(f.Hierarchy.Text, "1. Hierarchical Clustering [Ward] of N1 (3)");
    EXPECT_EQ(f.Permutation.Text, "1. Hierarchical Clustering Permutation [Ward] of N1 (3)");
    EXPECT_TRUE(FileExists(folder + "/w.eps"));
    // One answer was queued for this run, so a count of 0 shows that the file dialog took it.
    EXPECT_EQ(d.PendingAnswers(), 0u);
    // Queued just before Stop, and after the count above, which would otherwise be 1.
    d.AddAnswer("ok");
    Stop();
}

// File > Hierarchy > Export as Dendrogram to: the page in modes 0 and 1,
// RUN's checks, and the export of the clustering's hierarchy.
TEST_F(ClusteringMenu, ExportDendrogramOfTheCurrentHierarchy) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    TForm9& o = w.Form9;
    MenuItem& eps = f.Item("EPS2");
    ASSERT_TRUE(eps.Enabled);
    f.Item("SVGPDF1").OnClick();
    EXPECT_EQ(o.Caption, "  SVG + PDF Dendrogram");
    EXPECT_EQ(f.Remembered.DendrogramPage, DendrogramRun::SvgPdf);
    eps.OnClick();
    EXPECT_EQ(o.Caption, "  EPS Dendrogram");
    EXPECT_EQ(f.Remembered.DendrogramPage, DendrogramRun::Eps);
    // The choice of method and the SVG/PDF options have no use in an EPS export, so both must be
    // hidden although the same page shows them in other modes.
    EXPECT_FALSE(o.RadioGroup3.Visible);
    EXPECT_FALSE(o.DendroSVGPDF.Visible);
    o.Button8.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Hierarchy and corresponding Network needed.");

    Three();
    const std::string folder = Folder("pictures");
    // Puts the shared page back into clustering mode, so that the next RUN makes the hierarchy the
    // export needs.
    f.Item("Clustering1").OnClick();
    d.AddAnswers({folder + "/w.eps"});
    o.Button8.OnClick();
    ASSERT_NE(run->CurrentHierarchy, nullptr);
    // A root without a height is refused.
    run->CurrentHierarchy->k->ime = "Root";
    // Switches the page from clustering back to EPS; without this click RUN would cluster again
    // instead of exporting.
    eps.OnClick();
    o.Button8.OnClick();
    EXPECT_EQ(d.MessageTexts().back(),
              "Dissimilarities must be stored in nodes of Hierarchy between [ and ].");
    // A number in brackets in the root's label supplies the height whose absence was refused
    // above, and the same RUN now goes through.
    run->CurrentHierarchy->k->ime = "Root [3.00]";
    const std::string other = Folder("other");
    d.AddAnswers({other + "/dendro.eps\t2"});
    o.Button8.OnClick();
    EXPECT_TRUE(FileExists(other + "/dendro.eps"));
    // The export folder follows the last accepted file, so it moves here from pictures to other.
    EXPECT_EQ(run->Export_Dir, other);
    EXPECT_EQ(d.PendingAnswers(), 0u);
    d.AddAnswer("ok");
    Stop();
}

// Clustering with Relational Constraint: the page's RUN and the three cuts
// with their questions and remembered answers.
TEST_F(ClusteringMenu, RelationalConstraintRunAndCuts) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    TForm9& o = w.Form9;
    // Nothing is selected yet. The threshold cut needs both the tree and its heights, the size cut
    // only the tree, hence the two different refusals.
    f.Item("Threshold1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Select Partition with tree and Vector with heights/sizes.");
    f.Item("SizeofCluster1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Select Partition with tree.");
    MenuItem& run4 = f.Item("Run4");
    ASSERT_TRUE(run4.Enabled);
    run4.OnClick();
    EXPECT_EQ(o.Caption, "  Clustering with Constraint");
    // A path 1 - 2 - 3 with values 1 and 2 (Maximum, Tolerant).
    NewCurrentNetwork(*run, 3, 0);
    AddLine(*run, *run->CurrentNetwork, 1, 2, 1, 1, 1, true);
    AddLine(*run, *run->CurrentNetwork, 2, 3, 1, 1, 2, true);
    // A line from 3 to itself is the loop that makes RUN refuse; the empty partition list below
    // shows that it stops before making a tree.
    AddLine(*run, *run->CurrentNetwork, 3, 3, 1, 1, 2, true);
    o.Button9.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "There are loops in the network. Remove them first.");
    EXPECT_EQ(run->PartitionList, nullptr);
    // Starts again with the same path but no loop, so that only the loop can account for the
    // refusal.
    NewCurrentNetwork(*run, 3, 0);
    AddLine(*run, *run->CurrentNetwork, 1, 2, 1, 1, 1, true);
    AddLine(*run, *run->CurrentNetwork, 2, 3, 1, 1, 2, true);
    o.Button9.OnClick();
    ASSERT_NE(run->CurrentPartition, nullptr);
    EXPECT_EQ(f.Clustering.Text, run->CurrentPartition->vsebina);
    EXPECT_EQ(f.Permutation.Text, run->CurrentPermutation->vsebina);
    // Each cut makes its own result the current partition. The tree and the heights are kept here
    // so they can be selected again before the next cut; otherwise it would be applied to a
    // finished partition.
    clu1* tree = run->CurrentPartition;
    // Takes the head of the list, the first vector made and the V1 of the titles below, whichever
    // vector RUN left current.
    vec* heights = run->VectorList;
    // The threshold is proposed in the middle of 1..2; 1 is typed.
    run->CurrentVector = heights;
    d.AddAnswer("1");
    f.Item("Threshold1").OnClick();
    EXPECT_EQ(run->CurrentPartition->vsebina, "2. Partition from C1 and V1 [th=1.00] (3)");
    EXPECT_EQ(f.Remembered.ClusterTreeThreshold, "1.0000");
    run->CurrentPartition = tree;
    // Size 3 is the largest possible for three units. The result is partition 3, after the tree
    // and the threshold cut.
    d.AddAnswer("3");
    f.Item("SizeofCluster1").OnClick();
    EXPECT_EQ(run->CurrentPartition->vsebina, "3. Partition from C1 [n=3] (3)");
    EXPECT_EQ(f.Remembered.ClusterTreeSize, 3);
    run->CurrentPartition = tree;
    run->CurrentVector = heights;
    // Accepts the proposed node, the root. Three units need two merges, so the tree has nodes 1 to
    // 5 and the last merge is 5.
    d.AddAnswer("<ok>");
    f.Item("MakeHierarchy2").OnClick();
    EXPECT_EQ(f.Hierarchy.Text, "1. Hierarchy from C1 and V1 [5] (3)");
    EXPECT_EQ(f.Remembered.ClusterTreeNode, 5);
    EXPECT_EQ(d.PendingAnswers(), 0u);
    d.AddAnswer("ok");
    Stop();
}

// Networks > Fragment (First in Second) and the page's Find.
TEST_F(ClusteringMenu, FragmentFind) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    TForm9& o = w.Form9;
    MenuItem& item = f.Item("Labeledfragment1");
    ASSERT_TRUE(item.Enabled);
    item.OnClick();
    EXPECT_EQ(o.Caption, "  Searching for Fragments");
    // With this box ticked Find wants a cluster and says so first, although no network exists yet
    // either. It is cleared below to reach the check of the networks.
    run->Options.CheckBox7 = true;
    o.Button7.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Select Cluster first.");
    run->Options.CheckBox7 = false;
    Three();
    // Kept because the next NewCurrentNetwork makes the two-vertex fragment current. The fragment
    // is the first network and the triangle is to be the second.
    net1* triangle = run->CurrentNetwork;
    triangle->vsebina = "1. Triangle (3)";
    NewCurrentNetwork(*run, 2, 0);
    AddLine(*run, *run->CurrentNetwork, 1, 2, 1, 1, 1, true);
    o.Button7.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Select first and second network!");
    // The second network is chosen through its selector: it has to be shown and hold the title of
    // the triangle, which is why the triangle was given one above.
    f.Druginet.Visible = true;
    f.Druginet.Text = triangle->vsebina;
    o.Button7.OnClick();
    ASSERT_NE(run->CurrentPartition, nullptr);
    // N2 is the fragment and N1 the triangle, numbered by creation and not by the order of
    // selection. The partition covers the triangle's 3 vertices.
    EXPECT_EQ(f.Clustering.Text, "1. Ind fragments like N2 in N1 (3)");
    EXPECT_EQ(f.Hierarchy.Text, "1. Ind fragments like N2 in N1 (3)");
    EXPECT_EQ(f.Relations.Text, run->CurrentNetwork->vsebina);
    EXPECT_EQ(run->ReportedConstants[0], 3);
    d.AddAnswer("ok");
    Stop();
}

// The item merges vertices joined in both directions. A single arc 1 to 2 gives it nothing to
// merge and only brings the warning; adding 2 to 1 makes a pair, and then a hierarchy is made.
TEST_F(ClusteringMenu, SymmetricAcyclicWarnsWhenNothingIsMerged) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    NewCurrentNetwork(*run, 2, 0);
    net1* first = run->CurrentNetwork;
    AddLine(*run, *first, 1, 2, 1, 1, 1, false);
    f.Item("AcyclicSymmetric1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "There are no bidirected arcs or edges in Network.");
    // The selectors were refilled: the last network made is current.
    EXPECT_NE(run->CurrentNetwork, first);
    AddLine(*run, *first, 2, 1, 1, 1, 1, false);
    // The first click left another network current, so the one that now has both arcs must be
    // selected again before the second try.
    run->CurrentNetwork = first;
    f.Item("AcyclicSymmetric1").OnClick();
    ASSERT_NE(run->CurrentHierarchy, nullptr);
    EXPECT_EQ(f.Hierarchy.Text, run->CurrentHierarchy->vsebina);
    EXPECT_EQ(f.Relations.Text, run->CurrentNetwork->vsebina);
    d.AddAnswer("ok");
    Stop();
}

} // namespace
} // namespace vanzo
