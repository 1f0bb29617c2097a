// Every window that makes objects shows them in the main window's
// selectors, the new current object as the selector's text: the
// blockmodeling window's RUN, the Draw window's layout info, the Options
// window's hierarchical clustering and File > Read Time Events.
#include "core/base/edition.h"
#include "core/model/network.h"
#include "networkfiles/network_file_reader.h"
#include "objects/partition_object.h"
#include "options_window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vanzo {
namespace {

class MadeObjectsSelectors : public OptionsWindow {
protected:
    // The selector shows the object as its text and lists it.
    static void Shows(const ComboBox& selector, const std::string& title) {
        EXPECT_EQ(selector.Text, title);
        EXPECT_NE(std::find(selector.Items.begin(), selector.Items.end(), title),
                  selector.Items.end())
            << title;
    }
};

TEST_F(MadeObjectsSelectors, EveryWindowShowsTheObjectsItMakes) {
    if (!FullVertexData)
        GTEST_SKIP() << "the windows' commands need vertex records";
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    // Two groups of three with their coordinates, read as the user would.
    Write(work + "/two.net", "*Vertices 6\n1 \"a\" 0.1 0.1\n2 \"b\" 0.2 0.1\n3 \"c\" 0.3 0.1\n"
                             "4 \"d\" 0.1 0.9\n5 \"e\" 0.2 0.9\n6 \"f\" 0.3 0.9\n*Arcs\n"
                             "1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n3 6\n");
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(*run, work + "/two.net", kind, n1, NetworkFileSettings{}));
    f.Relations.Items.push_back(run->CurrentNetwork->vsebina);
    f.Relations.Text = run->CurrentNetwork->vsebina;

    // Blockmodeling: Optimize Partition, then the window's RUN button.
    clu1* given = nullptr;
    AppendPartitionNode(*run, run->PartitionList, given, 6, true);
    given->p = {0, 1, 1, 2, 2, 2, 2};
    given->vsebina = "1. Given (6)";
    run->CurrentPartition = given;
    f.Clustering.Items = {given->vsebina};
    f.Clustering.Text = given->vsebina;
    f.Item("Partition5").OnClick();
    ASSERT_TRUE(w.Form1m.Visible);
    w.Form1m.State.repetitionsCaption = "2 repetitions";
    w.Form1m.RUN.OnClick();
    ASSERT_NE(run->CurrentPartition, given);
    Shows(f.Clustering, run->CurrentPartition->vsebina);
    EXPECT_NE(std::find(f.Clustering.Items.begin(), f.Clustering.Items.end(), given->vsebina),
              f.Clustering.Items.end());

    // Draw > Info > Closest Vertices: a partition of the layout.
    const clu1* before = run->CurrentPartition;
    w.Form8.ClosestVertices1.OnClick();
    ASSERT_NE(run->CurrentPartition, before);
    Shows(f.Clustering, run->CurrentPartition->vsebina);

    // Hierarchical clustering from the Options window: a hierarchy and a
    // permutation.
    f.Item("Clustering1").OnClick();
    d.AddAnswer(work + "/tree.eps");
    w.Form9.Button8.OnClick();
    ASSERT_NE(run->CurrentHierarchy, nullptr);
    ASSERT_NE(run->CurrentPermutation, nullptr);
    Shows(f.Hierarchy, run->CurrentHierarchy->vsebina);
    Shows(f.Permutation, run->CurrentPermutation->vsebina);

    // File > Read Time Events: a network.
    Write(work + "/events.tim", "*Vertices 2\n*Events\nTI 1\nAV 1 a\nAV 2 b\nAE 1 2 1\n");
    d.AddAnswer(work + "/events.tim");
    const net1* drawn = run->CurrentNetwork;
    f.Item("ReadTimeEvents1").OnClick();
    ASSERT_NE(run->CurrentNetwork, drawn);
    Shows(f.Relations, run->CurrentNetwork->vsebina);

    d.AddAnswer("ok"); // the question before the program ends
    Stop();
}

} // namespace
} // namespace vanzo
