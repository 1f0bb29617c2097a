// File > Network > Export as Matrix to: its items in the editions, the
// questions of its commands and the pictures they write.
#include "core/model/network.h"
#include "objects/partition_object.h"
#include "options_window_fixture.h"
#include "platform/fileattr.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Adds builders for the current network and partition to the options window fixture. They work on
// run, and the tests below call them after Start.
class MatrixExportMenu : public OptionsWindow {
protected:
    void Network(vint n) {
        NewCurrentNetwork(*run, n, 0);
        if (FullVertexData)
            SetDefaultVertexData(*run->CurrentNetwork, "");
        AddLine(*run, *run->CurrentNetwork, 1, 2, 1, 1, 1, true);
    }
    void Partition(std::vector<vint> values) {
        AppendPartitionNode(*run, run->PartitionList, run->CurrentPartition,
                            static_cast<vint>(values.size()), true);
        // Entries of p are numbered from vertex 1 while the vector counts from 0: {1, 1, 2, 2}
        // fills p[1] to p[4] and leaves p[0] as it was made.
        for (std::size_t i = 0; i < values.size(); ++i)
            run->CurrentPartition->p[i + 1] = values[i];
    }
};

TEST_F(MatrixExportMenu, ItemsInTheEditions) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    // The large editions only hide the submenu. It stays enabled there, so its handlers can still
    // be run through OnClick, as happens below.
    EXPECT_EQ(f.Item("ExportasMatrixto1").Visible, !LargeEdition);
    EXPECT_TRUE(f.Item("ExportasMatrixto1").Enabled);
    for (const char* name : {"Original1", "UsingPermutation1", "UsingPermutationPartition1",
                             "Structural1", "Delta1", "Original2", "UsingPermutation2",
                             "UsingPermutationPartition2", "Structural2", "Delta2", "Options6"})
        EXPECT_TRUE(f.Item(name).Enabled) << name;
    EXPECT_EQ(f.Item("UsingPermutationPartition2").ShortCut, "Shift+F4");
    f.Item("Options6").OnClick();
    EXPECT_EQ(w.Form9.Caption, "  Export as Matrix to EPS + SVG + PDF");
    // The large editions keep no vertex records: the commands end silently.
    Network(3);
    f.Item("Original1").OnClick();
    EXPECT_EQ(d.Records().size(), LargeEdition ? 0u : 1u); // the save dialog, cancelled
    // Queued only now, because an answer waiting earlier would go to the save dialog above, which
    // has to find none to count as cancelled.
    d.AddAnswer("ok");
    Stop();
}

TEST_F(MatrixExportMenu, VertexMatrixAsksTheFileAndKeepsItsFolder) {
    if (LargeEdition)
        GTEST_SKIP() << "the menu is hidden in the large editions";
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    // Without a network: Original ends silently, the others say what they need.
    f.Item("Original2").OnClick();
    EXPECT_TRUE(d.Records().empty());
    f.Item("UsingPermutation2").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network and Permutation of equal size needed.");
    Network(3);
    const std::string folder = Folder("pictures");
    d.AddAnswer(folder + "/m.eps\t2");
    f.Item("Original1").OnClick();
    EXPECT_TRUE(FileExists(folder + "/m.eps"));
    EXPECT_EQ(run->Export_Dir, folder);
    // A permutation that is not one.
    AppendPartitionNode(*run, run->PermutationList, run->CurrentPermutation, 3, false);
    // p[0] belongs to no vertex. Vertices 1 to 3 get 1, 1 and 3, so 1 comes twice and 2 is
    // missing. The length equals that of the network, which takes the command past its size check
    // to the validity check.
    run->CurrentPermutation->p = {0, 1, 1, 3};
    f.Item("UsingPermutation1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "This is not a valid Permutation.");
    // The permutation is still the bad one, yet the message is about sizes: without a partition
    // the size check ends the command before validity matters.
    f.Item("UsingPermutationPartition1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network, Permutation, and Partition of equal size needed.");
    d.AddAnswer("ok");
    Stop();
}

TEST_F(MatrixExportMenu, LargeMatrixIsAskedAboutFirst) {
    if (LargeEdition)
        GTEST_SKIP() << "the menu is hidden in the large editions";
    ProgramWindows& w = Start();
    Network(1001);
    d.AddAnswer("no");
    w.Form1.Item("Original1").OnClick();
    // Fatal on failure, since the next check reads record 0.
    ASSERT_EQ(d.Records().size(), 1u); // the question only, no save dialog
    EXPECT_EQ(d.Records()[0].text,
              "The matrix has 1001 rows and 1001 columns.\nIts picture will be 10095 x 10125 "
              "points. Export it?");
    d.AddAnswer("ok");
    Stop();
}

TEST_F(MatrixExportMenu, BlockMatrixAsksTheClustersAndKeepsThem) {
    if (LargeEdition)
        GTEST_SKIP() << "the menu is hidden in the large editions";
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    Network(4);
    f.Item("Delta2").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network and Partition of equal size needed.");
    Partition({1, 1, 2, 2});
    const std::string folder = Folder("pictures");
    // A negative row cluster is refused and asked again; Cancel at the file
    // keeps the accepted numbers.
    d.AddAnswers({"-1\t0", "2\t1", ""});
    f.Item("Delta2").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Input row cluster number (>=0) to show in details.");
    EXPECT_EQ(f.Remembered.MatrixRowCluster, 2);
    EXPECT_EQ(f.Remembered.MatrixColumnCluster, 1);
    // The first answer types no numbers, it accepts the cluster question as it stands.
    d.AddAnswers({"<ok>", folder + "/b.eps"});
    f.Item("Structural1").OnClick();
    EXPECT_TRUE(FileExists(folder + "/b.eps"));
    // One answer went to the cluster question and one to the save dialog; a leftover would mean
    // that one of them never opened.
    EXPECT_EQ(d.PendingAnswers(), 0u);
    d.AddAnswer("ok");
    Stop();
}

} // namespace
} // namespace vanzo
