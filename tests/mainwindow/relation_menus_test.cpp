// The multiple-relations items: the selections and the Edit Relations
// fields they check and keep, and the new network question.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

class RelationMenus : public ::testing::Test {
protected:
    RelationMenus() : f(s, d) {}
    net1& Net() {
        NewCurrentNetwork(s, 3, 0);
        net1& net = *s.CurrentNetwork;
        AddLine(net, 1, 2, 1, 1, 1, false);
        AddLine(net, 2, 3, 1, 2, 1, false);
        AddLine(net, 3, 1, 1, 4, 1, false);
        return net;
    }
    // s and d must stay declared before f, whose constructor takes both: members are built in
    // declaration order.
    Session s;
    ScriptedDialogs d;
    TForm1 f;
};

TEST_F(RelationMenus, SelectionsAreKeptWithBlanksAsCommas) {
    net1& a = Net();
    d.AddAnswers({"1 4"});
    f.Item("SelectNetwork1").OnClick();
    EXPECT_EQ(f.Remembered.RelationsExtracted, "1,4");
    EXPECT_EQ(s.CurrentNetwork->vsebina.substr(s.CurrentNetwork->vsebina.find('.')),
              ". Relation :4 from N1 (3)");
    EXPECT_EQ(f.Relations.Text, s.CurrentNetwork->vsebina);
    // The extraction left the network of relation 4 current, so the first one is put back before
    // the next item runs.
    s.CurrentNetwork = &a;
    d.AddAnswers({"2", "no"});
    f.Item("RemoveallRelationsexcept1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Create a new Network as a result?");
    EXPECT_EQ(s.CurrentNetwork, &a);
    EXPECT_EQ(a.l->nnum, 2);
    // The lines form a ring, so a single remaining line is its own successor.
    EXPECT_EQ(a.l->nextl, a.l);
}

TEST_F(RelationMenus, EditRelationsChecksItsFields) {
    net1& a = Net();
    // Tabs part the three fields of one dialog. The first three answers fail one field each: no
    // old number, a new number of 0, an empty label. The fourth passes and "yes" asks for a new
    // network.
    d.AddAnswers({"\t5\tx", "1 2\t0\tx", "1 2\t5\t", "1 2\t5\tfive", "yes"});
    f.Item("ChangeRelationNumberLabel1").OnClick();
    const std::vector<std::string> messages = d.MessageTexts();
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Input Old Relation Number(s).\nExample: 1-3,6,10-15");
    EXPECT_EQ(messages[1], "Input New Relation Number [1..2147483646].");
    EXPECT_EQ(messages[2], "Input New Relation Label.");
    EXPECT_EQ(f.Remembered.RelationsChanged, "1,2");
    EXPECT_EQ(f.Remembered.NewRelationNumber, 5);
    ASSERT_NE(s.CurrentNetwork, &a);
    EXPECT_EQ(s.CurrentNetwork->mulnet, "*5* \"five\" ");
}

TEST_F(RelationMenus, PartitionItemsNeedAPartitionOfTheNetworksSize) {
    Net();
    f.Item("DifferentClustersRelationInitial1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network and Partition of equal size needed.");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    s.CurrentPartition->p = {0, 7, 8, 9};
    d.AddAnswers({"no"});
    f.Item("DifferentClustersRelationInitial1").OnClick();
    EXPECT_EQ(s.CurrentNetwork->l->nnum, 9);
    f.Item("Generate3ModeNetwork1").OnClick();
    EXPECT_EQ(s.CurrentNetwork->dimen, 15);
    EXPECT_EQ(f.Clustering.Text, s.CurrentPartition->vsebina);
}

} // namespace
} // namespace vanzo
