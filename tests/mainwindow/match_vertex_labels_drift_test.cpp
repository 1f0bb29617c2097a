// Networks > Match Vertex Labels and its macro line (MATCHVERTEXLABELS) on
// the same two networks: the same two partitions, the same refusals, and
// the menu shows the first of the two partitions as the current one.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Network 1 of 4 vertices and network 2 of 3 (shown in the second selector
// when `shown`), each with its default labels; the first current.
struct TwoNetworks : drift::World {
    explicit TwoNetworks(bool shown = true) : drift::World(4) {
        net1* first = s.CurrentNetwork;
        NewCurrentNetwork(s, 3, 0);
        second = s.CurrentNetwork;
        second->vsebina = "2. Second";
        f.Druginet.Visible = shown;
        f.Druginet.Text = second->vsebina;
        s.CurrentNetwork = first;
    }
    net1* second = nullptr;
};

TEST(MatchVertexLabelsDrift, MenuAndMacroAgree) {
    for (const bool repeated : {false, true}) {
        SCOPED_TRACE(repeated ? "a label repeated" : "unique labels");
        TwoNetworks menuWorld, macroWorld;
        if (repeated)
            for (TwoNetworks* w : {&menuWorld, &macroWorld})
                w->second->vd[2]->id = w->second->vd[1]->id;
        const Outcome menu = menuWorld.Menu("MatchVertexLabels1");
        const Outcome macro = macroWorld.Macro("C 1 MATCHVERTEXLABELS 1 2 (4)");
        EXPECT_EQ(menu, macro);
        if (repeated) {
            EXPECT_EQ(menu.messages, std::vector<std::string>{"Operation not possible:\nVertex "
                                                              "labels in second network are not "
                                                              "unique."});
            EXPECT_EQ(menuWorld.s.PartitionList, nullptr);
            continue;
        }
        EXPECT_TRUE(menu.messages.empty());
        EXPECT_EQ(menu.partition, "1. Positions of Vertex Labels of N1 in N2 (4): 1 2 3 0");
        // Both partitions are in the selector, the first of them chosen.
        EXPECT_EQ(menuWorld.f.Clustering.Items.size(), 2u);
        EXPECT_EQ(menuWorld.f.Clustering.ItemIndex, 0);
        EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
    }
}

// Without a second network the item says so and makes nothing.
TEST(MatchVertexLabelsDrift, WithoutSecondNetwork) {
    TwoNetworks w(false);
    const Outcome o = w.Menu("MatchVertexLabels1");
    EXPECT_EQ(o.messages, std::vector<std::string>{"Select two Networks first."});
    EXPECT_EQ(w.s.PartitionList, nullptr);
}

} // namespace
} // namespace vanzo
