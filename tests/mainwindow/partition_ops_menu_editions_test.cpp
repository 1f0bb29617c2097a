// The handlers of the partition, permutation and VertexID commands: what
// their dialogs propose and refuse, what they keep for the next time, and
// the warnings of their preconditions.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/text/number_text.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Drives menu items on a real form and session, with scripted answers standing in for the user,
// and checks the messages, the object lists and the selector texts that result. A click consumes
// queued answers in order, so answers are added before it. A refused dialog is asked again and
// takes the next answer, which is why a script of bad input ends in a good answer or a cancel.
class PartitionOpsMenu : public ::testing::Test {
protected:
    void SetUp() override { f.Created(); }
    void Click(const std::string& name) { f.Item(name).OnClick(); }
    // Appends a permutation, makes it current and copies the values unchecked from index 0 to p[1]
    // onwards, so a test can also build an invalid one. The name starts with the object's number,
    // which keeps the names in the second selector apart.
    clu1& Permutation(const std::vector<vint>& values) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation,
                            static_cast<vint>(values.size()), false);
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentPermutation->p[i + 1] = values[i];
        s.CurrentPermutation->vsebina = IntToString(s.CurrentPermutation->oznaka_tabele) + ". P (" +
                                        IntToString(values.size()) + ")";
        return *s.CurrentPermutation;
    }
    std::string Top() const { return IntToString(Infinity - 2); }
    // The form is built from the session and the dialogs, so both must be declared before it.
    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
};

TEST_F(PartitionOpsMenu, ConstantPartitionProposesAndKeepsItsValues) {
    // No network: 100 and 0 at first.
    d.AddAnswer("<ok>");
    Click("CreateNullPartition1");
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(s.CurrentPartition->dimen, 100);
    EXPECT_EQ(s.CurrentPartition->p[1], 0);
    // Refusals come back with the typed texts; the first failing field speaks.
    d.AddAnswers({"7\t-1", "0\t3", "7\t3"});
    // One click uses all three answers: -1 fails as constant, 0 fails as dimension, and 7 with 3
    // is accepted.
    Click("CreateNullPartition1");
    const std::vector<std::string> m = d.MessageTexts();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "Input Constant [0.." + Top() + "].");
    EXPECT_EQ(m[1], "Input Dimension of Partition [1.." + Top() + "].");
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Constant [3] partition (7)");
    d.AddAnswer("<ok>");
    Click("CreateNullPartition1");
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Constant [3] partition (7)");
    EXPECT_EQ(f.Clustering.Text, s.CurrentPartition->vsebina);
    // A network's size is proposed before the kept one.
    NewCurrentNetwork(s, 20, 0);
    d.AddAnswer("<ok>");
    Click("CreateNullPartition1");
    EXPECT_EQ(s.CurrentPartition->vsebina, "4. Constant [3] partition (20)");
}

TEST_F(PartitionOpsMenu, RandomPartitionsAndPermutationsCheckTheirRanges) {
    NewCurrentNetwork(s, 34, 0);
    d.AddAnswers({"34\t35", "<cancel>"});
    Click("N1Mode3");
    // 35 clusters exceed the 34 vertices.
    EXPECT_EQ(d.MessageTexts().back(), "Input Number of clusters [1..34].");
    EXPECT_EQ(s.PartitionList, nullptr);
    NewCurrentNetwork(s, 12, 0);
    // A one-mode network proposes 12 and 0; OK refuses the 0.
    d.AddAnswers({"<ok>", "<cancel>"});
    Click("Random2Mode1");
    // The limit is 11 of 12, which leaves at least one vertex for the second mode.
    EXPECT_EQ(d.MessageTexts().back(), "Input Number of Vertices in the First Mode [1..11].");
    d.AddAnswers({"5\t6\t4\t1", "<cancel>"});
    Click("N2Mode7");
    // Six row clusters cannot fit five row vertices.
    EXPECT_EQ(d.MessageTexts().back(), "Input Number of Row Clusters [1..5].");
    d.AddAnswer("5\t2\t4\t1");
    Click("N2Mode7");
    ASSERT_NE(s.CurrentPartition, nullptr);
    // The two modes are put together: 5 + 4 = 9 vertices.
    EXPECT_EQ(s.CurrentPartition->dimen, 9);
}

TEST_F(PartitionOpsMenu, InvalidPermutationsAreRefused) {
    // 1 occurs twice and 3 is missing.
    Permutation({1, 1, 2});
    for (const char* item : {"Inverse1", "Mirror1", "MakeVector2", "IntoGivenNumberofClusters1"}) {
        Click(item);
        EXPECT_EQ(d.MessageTexts().back(), "This is not a valid Permutation.") << item;
    }
    // This item's text begins with a space, so it is checked outside the loop.
    Click("Orbits1");
    EXPECT_EQ(d.MessageTexts().back(), " This is not a valid Permutation.");
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(s.VectorList, nullptr);
}

TEST_F(PartitionOpsMenu, ComposingPermutationsOfOtherSizesMakesAPartition) {
    clu1& a = Permutation({2, 3, 1, 5, 4});
    Permutation({1, 2, 3, 4, 5, 6, 7});
    // The second call made the 7-element permutation current, so the 5-element one is selected
    // again as the first operand.
    s.CurrentPermutation = &a;
    f.Drugiperm.Visible = true;
    f.Drugiperm.Text = s.PermutationList->nasl->vsebina;
    Click("PermutationPermutation1");
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(f.Clustering.Text, s.CurrentPartition->vsebina);
    // Without a second permutation: the warning, nothing made.
    f.Drugiperm.Text = "";
    Click("PermutationPermutation1");
    EXPECT_EQ(d.MessageTexts().back(), "Two Permutations needed. Select them first.");
}

} // namespace
} // namespace vanzo
