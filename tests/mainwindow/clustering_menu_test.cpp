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

class ClusteringMenu : public OptionsWindow {
protected:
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
    EXPECT_EQ(f.Item("ExportasDendrogramto1").Tag, 3);
    // No network: the warning only.
    o.Button8.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Input is Network (Matrix) of Dissimilarities.");

    Three();
    const std::string folder = Folder("pictures");
    // General, cancelled at beta: nothing made, yet the folder follows the file.
    run->Options.RadioGroup3 = 0;
    d.AddAnswers({folder + "/g.eps", "0.5", "0.5", "<cancel>"});
    o.Button8.OnClick();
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
    EXPECT_EQ(d.PendingAnswers(), 0u);
    d.AddAnswer("ok");
    Stop();
}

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
