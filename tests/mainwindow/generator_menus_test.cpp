// The generator items of the Network and Partition menus: the values they
// keep in their menu items, the scale-free and extended-model dialogs'
// checks, and what they show in the selectors.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "mainwindow/main_window.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {
namespace {

class GeneratorMenus : public ::testing::Test {
protected:
    GeneratorMenus() : f(s, d) {
        folder = CreateTempFolder(TempFolder(), "vanzo-gen-");
        s.Net_Dir = folder;
        f.Rng.FixClockSeeds(3);
    }
    ~GeneratorMenus() override { DeleteFolderTree(folder); }
    std::string folder;
    Session s;
    ScriptedDialogs d;
    TForm1 f;
};

TEST_F(GeneratorMenus, ScaleFreeDialogChecksAndKeepsItsValues) {
    // 0 vertices and 0 lines, then 100 vertices: an average degree up to 99.
    d.AddAnswers({"0\t0", "100\t0\t99\t10\t0.2\t0.25\t0"});
    f.Item("Directed2").OnClick();
    EXPECT_EQ(d.MessageTexts()[0],
              "Constraint must be set to Number of Vertices or/and Number of Lines.");
    ASSERT_NE(s.CurrentNetwork, nullptr);
    EXPECT_EQ(s.CurrentNetwork->dimen, 100);
    EXPECT_EQ(f.Remembered.ScaleFreeVertices, 100);
    EXPECT_EQ(f.Remembered.ScaleFreeLines, 0); // no bound stays 0
    EXPECT_EQ(f.Relations.Text, s.CurrentNetwork->vsebina);
    // Acyclic with both Alpha and Beta above 0 is refused; Cancel ends.
    d.AddAnswers({"100\t0\t2\t10\t0.2\t0.2\t0.1", "<cancel>"});
    f.Item("Acyclic3").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "For acycling networks Alpha or Beta should be set to 0");
    // Undirected, Alpha 0.5 with free adding: asked, and Beta follows Alpha.
    d.AddAnswers({"50\t0\t2\t5\t0.2\t0.5", "yes"});
    f.Item("Undirected3").OnClick();
    EXPECT_EQ(d.Records().back().text,
              "Your selection: adding=free and Alpha+Beta=1.00000. Do you want to continue?");
    EXPECT_EQ(f.Remembered.ScaleFreeBeta, "0.500000");
    EXPECT_EQ(s.NetworkCounter, 3);
    // Adding > Free unchecked: the first end is the newest vertex, nothing
    // is asked.
    f.Item("Free1").OnClick();
    EXPECT_FALSE(f.Remembered.ScaleFreeFree);
    EXPECT_FALSE(f.Item("Free1").Checked);
    const std::size_t asked = d.Records().size();
    d.AddAnswers({"50\t0\t2\t5\t0.2\t0.5"});
    f.Item("Undirected3").OnClick();
    for (std::size_t i = asked; i < d.Records().size(); ++i)
        EXPECT_EQ(d.Records()[i].text.find("Your selection"), std::string::npos);
}

TEST_F(GeneratorMenus, ExtendedModelDialog) {
    d.AddAnswers({"10\t20", "<cancel>"});
    f.Item("ExtendedModel1").OnClick();
    EXPECT_EQ(d.MessageTexts()[0], "Input Number of Isolated Vertices to Start (0..10].");
    EXPECT_EQ(d.Records()[2].answer, "<cancel>");
    d.AddAnswers({"20\t4\t2\t0\t0", "yes"});
    f.Item("ExtendedModel1").OnClick();
    ASSERT_NE(s.CurrentNetwork, nullptr);
    EXPECT_EQ(s.CurrentNetwork->dimen, 20);
    EXPECT_EQ(f.Remembered.ExtendedStartVertices, 4);
    EXPECT_EQ(f.Remembered.ExtendedRewireProbability, "0.00000");
}

TEST_F(GeneratorMenus, BernoulliKeepsDegreeAndFirstSetAndShowsThePartition) {
    d.AddAnswers({"40\t3\t10"});
    f.Item("Bipartite2").OnClick();
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(f.Clustering.Text, s.CurrentPartition->vsebina);
    EXPECT_EQ(f.Remembered.BernoulliPoissonFirstMode, 10);
    EXPECT_EQ(f.Remembered.BernoulliPoissonDegree, "3.000000");
    d.AddAnswers({"<ok>"});
    f.Item("General2").OnClick(); // proposes the current network's 40 vertices
    EXPECT_EQ(s.CurrentNetwork->dimen, 40);
}

TEST_F(GeneratorMenus, PartitionItemsNeedAPartition) {
    f.Item("Undirected4").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Partition must be defined first.");
    f.Item("All33").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Partition must be selected first.");
    f.Item("Complete1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(),
              "Network and appropriate partition (marking of places) needed.");
    EXPECT_EQ(s.NetworkList, nullptr);
}

} // namespace
} // namespace vanzo
