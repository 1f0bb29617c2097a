// The permutation window: interchanging two entries in the standard edition,
// editing a VertexID in the large ones, and the limit of the editor.
#include "objects/permutation_window.h"

#include "editor_fixture.h"
#include "objects/object_file_common.h"

namespace vanzo {
namespace {

class PermutationEditorTest : public EditorTest {
protected:
    TForm5 w{s};
    // The expected list row: position and value, each right-aligned in ListingWidth, with a dot
    // between them. Both numbers must fit that width, as the unsigned subtraction would wrap
    // otherwise.
    static std::string Line(vint i, vint value) {
        auto pad = [](vint x) {
            std::string t = std::to_string(x);
            return std::string(static_cast<std::size_t>(ListingWidth) - t.size(), ' ') + t;
        };
        return pad(i) + "." + pad(value);
    }
};

TEST_F(PermutationEditorTest, ListsTheCurrentPermutation) {
    Permutation({2, 1, 3});
    w.ShowPermutationEditor();
    EXPECT_EQ(w.Caption, "Editing Permutation: 1. q (3)");
    EXPECT_TRUE(w.ListBox1.Visible);
    EXPECT_TRUE(w.Redisplay1.Visible);
    EXPECT_FALSE(w.File1.Visible);
    EXPECT_EQ(w.ListBox1.Items, (std::vector<std::string>{Line(1, 2), Line(2, 1), Line(3, 3)}));
}

TEST_F(PermutationEditorTest, DoubleClickInterchangesOrEditsTheVertexId) {
    clu1& p = Permutation({2, 1, 3});
    w.ShowPermutationEditor();
    // ItemIndex counts from 0 and positions from 1, so item 0 is position 1, which holds 2.
    w.ListBox1.ItemIndex = 0;
    dialogs.AddAnswer("3");
    w.ListBox1DblClick();
    // The edition decides what the answer 3 means: a new value for the clicked position alone, or
    // the vertex to change places with. In the expected vectors p.p[0] is compared with itself,
    // because positions start at 1 and slot 0 says nothing about the permutation.
    if (LargeEdition) {
        // The clicked position gets the typed VertexID.
        EXPECT_EQ(p.p, (std::vector<vint>{p.p[0], 3, 1, 3}));
        EXPECT_EQ(LogLines(), std::vector<std::string>{"P 1 PUT 1 3"});
        EXPECT_EQ(dialogs.Records().back().caption, "New Vertex ID ");
    } else {
        // 2 and 3 change places: position 3 gets 2, position 1 gets 3.
        EXPECT_EQ(p.p, (std::vector<vint>{p.p[0], 3, 1, 2}));
        // Two entries change, so two lines are logged: first the position that gets the clicked
        // value, then the clicked one.
        EXPECT_EQ(LogLines(), (std::vector<std::string>{"P 1 PUT 3 2", "P 1 PUT 1 3"}));
        EXPECT_EQ(dialogs.Records().back().caption, "Interchanging two vertices in permutation ");
    }
    // The row is rewritten after the edit and the selection stays on it.
    EXPECT_EQ(w.ListBox1.Items[0], Line(1, 3));
    EXPECT_EQ(w.ListBox1.ItemIndex, 0);
}

TEST_F(PermutationEditorTest, AnswersThatChangeNothing) {
    // Cancel, the clicked value itself, a vertex out of range (or, for a
    // VertexID, a number that is not positive).
    for (const char* answer : {"<cancel>", "2", "4", "0", "-1"}) {
        SCOPED_TRACE(answer);
        // The log keeps growing from round to round, so each round compares with the count taken
        // at its own start.
        const std::size_t logged = LogLines().size();
        clu1& p = Permutation({2, 1, 3});
        w.ShowPermutationEditor();
        w.ListBox1.ItemIndex = 0;
        dialogs.AddAnswer(answer);
        w.ListBox1DblClick();
        // Where VertexIDs are edited, any positive number is taken: 4 is stored although there are
        // three positions, and 2 is logged although position 1 already holds it. Where entries are
        // interchanged, none of the answers has an effect.
        const bool changes = LargeEdition && std::string(answer) != "<cancel>" &&
                             std::string(answer) != "0" && std::string(answer) != "-1";
        EXPECT_EQ(p.p[1], changes ? std::stoi(answer) : 2);
        EXPECT_EQ(LogLines().size(), logged + (changes ? 1u : 0u));
    }
}

TEST_F(PermutationEditorTest, AVertexThatDoesNotOccurOnlyTakesTheClickedPlace) {
    if (LargeEdition)
        GTEST_SKIP() << "VertexIDs are edited, not interchanged";
    // Vertex 2 is nowhere in {1, 1, 3}, so there is no entry to swap with.
    clu1& p = Permutation({1, 1, 3});
    w.ShowPermutationEditor();
    w.ListBox1.ItemIndex = 1;
    dialogs.AddAnswer("2");
    w.ListBox1DblClick();
    // Only the clicked position 2 changes; the other 1 and the 3 stay where they were.
    EXPECT_EQ(p.p, (std::vector<vint>{p.p[0], 1, 2, 3}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"P 1 PUT 4 1", "P 1 PUT 2 2"}));
}

TEST_F(PermutationEditorTest, WithAMatchingNetworkTheOtherVertexIsAskedByLabel) {
    if (!FullVertexData)
        GTEST_SKIP() << "no vertex labels in this edition";
    // The network has as many vertices as the permutation, which adds the label of each value to
    // its row.
    Network(3);
    clu1& p = Permutation({2, 1, 3});
    w.ShowPermutationEditor();
    EXPECT_EQ(w.ListBox1.Items[0], Line(1, 2) + " - b");
    w.ListBox1.ItemIndex = 0;
    // The answer is a label here, not a number: "c" is vertex 3, so the outcome equals that of
    // typing 3 without a network. Both changed rows must show the labels of their new values.
    dialogs.AddAnswer("c");
    w.ListBox1DblClick();
    EXPECT_EQ(p.p, (std::vector<vint>{p.p[0], 3, 1, 2}));
    EXPECT_EQ(w.ListBox1.Items[0], Line(1, 3) + " - c");
    EXPECT_EQ(w.ListBox1.Items[2], Line(3, 2) + " - b");
}

TEST_F(PermutationEditorTest, LargePermutationsAreRefused) {
    // Only the length matters to the limit; the entries need not form a permutation. 25001 is
    // refused and 25000 below is listed in full.
    Permutation(std::vector<vint>(25001, 1));
    w.ShowPermutationEditor();
    EXPECT_EQ(
        dialogs.MessageTexts(),
        std::vector<std::string>{"Does not work (too slow) for dimensions larger than 25000."});
    EXPECT_FALSE(w.Visible);
    Permutation(std::vector<vint>(25000, 1));
    w.ShowPermutationEditor();
    EXPECT_EQ(w.ListBox1.Items.size(), 25000u);
}

TEST_F(PermutationEditorTest, ActivationRefillsForAnotherPermutation) {
    Permutation({2, 1});
    w.ShowPermutationEditor();
    Permutation({1}, "one");
    // Activation notices that the current permutation is another one and rebuilds both caption and
    // list.
    w.FormActivate();
    EXPECT_EQ(w.Caption, "Editing Permutation: 2. one (1)");
    EXPECT_EQ(w.ListBox1.Items, std::vector<std::string>{Line(1, 1)});
    // Switching to the viewer hides the list box and Redisplay1; the listing goes into the memo
    // instead.
    w.ViewPermutation(*s.CurrentPermutation);
    EXPECT_FALSE(w.ListBox1.Visible);
    EXPECT_FALSE(w.Redisplay1.Visible);
    EXPECT_EQ(w.Memo1.Lines.size(), 1u);
}

} // namespace
} // namespace vanzo
