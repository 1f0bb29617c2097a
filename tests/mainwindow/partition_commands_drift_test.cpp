// The menu items and macro lines of the commands on partitions that have a
// definition, side by side: the same new partition from the same objects,
// and on a bad state each path's message and no new object.
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/vertex_lists.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

// A copy of the session state after one command, taken by PartitionWorld::Result. It holds values
// and no pointers into the object lists, so it can be compared with another world's outcome and
// stays usable after its own world is gone, as for the temporary world that plays a line in
// ObjectPairCommandsMenuAndMacroAgree.
struct PartitionOutcome {
    std::vector<std::string> messages;
    int partitions = 0;       // how many there are
    std::vector<vint> values; // of the current partition
    std::string title;
    // How many permutations, vectors and clusters there are, and the
    // current ones' values and titles.
    int permutations = 0, vectors = 0, clusters = 0;
    // These stay empty when there is no current permutation or vector. An empty vector therefore
    // means either no current object or one of size 0, and the counts above tell the two apart.
    std::vector<vint> permutation;
    std::vector<double> vector;
    // The titles of the current permutation, vector and cluster run together in that order, the
    // latter two each led by " / ". A lone permutation titled "1. P" gives "1. P", and a missing
    // object adds nothing.
    std::string others;
};

// A main window of its own for each path, with partitions 1, 2, 3 of the
// values given; the menu's second and third selectors name partitions 2 and
// 3 when there are such.
struct PartitionWorld {
    // The partitions are appended in the order given, so their place in the argument is the number
    // by which a macro line names them. An empty argument leaves the partition list and the
    // current partition null, which the tests of other objects start from.
    explicit PartitionWorld(const std::vector<std::vector<vint>>& partitions) {
        f.Created();
        // The macro context draws from the form's own generator. With the fixed seed set at the
        // end of this constructor, a menu world and a macro world get the same random sequence, so
        // a command that draws numbers can still be compared between the two.
        ctx.random = &f.Rng;
        for (const std::vector<vint>& values : partitions) {
            // The new node becomes the current partition, and the next lines fill it through that
            // pointer.
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition,
                                static_cast<vint>(values.size()), true);
            clu1& p = *s.CurrentPartition;
            // The number in front keeps the titles apart. The selectors below name a partition by
            // this text, so two equal titles would leave it open which one is meant.
            p.vsebina = std::to_string(p.oznaka_tabele) + ". Given";
            // Objects count their vertices from 1 and leave slot 0 of p unused: {1, 2, 0, 2} goes
            // to p[1] to p[4]. Result skips the same slot when it reads the values back.
            for (std::size_t i = 0; i < values.size(); ++i)
                p.p[i + 1] = values[i];
        }
        // Appending left the last partition current. The menu items take the current one as their
        // first operand, so it is set back to the head of the list, where partition 1 stands.
        s.CurrentPartition = s.PartitionList;
        // Each step tests for null, so the chain also holds for no partition or for one. With a
        // single partition, both further selectors are hidden and empty, which is the state the
        // "no second" cases need.
        const clu1* second = s.PartitionList != nullptr ? s.PartitionList->nasl : nullptr;
        const clu1* third = second != nullptr ? second->nasl : nullptr;
        f.Drugipart.Visible = second != nullptr;
        f.Drugipart.Text = second != nullptr ? second->vsebina : "";
        f.TretjiPart.Visible = third != nullptr;
        f.TretjiPart.Text = third != nullptr ? third->vsebina : "";
        // Seeded last, so that numbers drawn while the form and the objects were set up cannot
        // shift the sequence the command sees.
        f.Rng.Seed(11);
    }
    // The permutation added last stays current. This does not touch the form's selectors, so a
    // test that needs a second permutation from the menu must set Drugiperm and the current
    // permutation itself.
    void AddPermutation(const std::vector<vint>& values) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation,
                            static_cast<vint>(values.size()), false);
        s.CurrentPermutation->vsebina = std::to_string(s.CurrentPermutation->oznaka_tabele) + ". P";
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentPermutation->p[i + 1] = values[i];
    }
    // As with the permutations, the new vector becomes current and its values start at p[1]. Its
    // title stays as NewVector made it, so it is the same in two worlds built alike.
    void AddVector(const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentVector->p[i + 1] = values[i];
    }
    // A path of 4 vertices: arcs 1 -> 2 -> 3, and 3 - 4 an edge or an arc.
    void AddNetwork(bool edge) {
        // The edge flag reaches the third line alone. With true, one edge among two arcs is enough
        // for the "Network must be directed." refusal of Becker's heuristic.
        NewCurrentNetwork(s, 4, 0);
        AddLine(s, *s.CurrentNetwork, 1, 2, 1, 1, 1.0, false);
        AddLine(s, *s.CurrentNetwork, 2, 3, 1, 1, 1.0, false);
        AddLine(s, *s.CurrentNetwork, 3, 4, 1, 1, 1.0, edge);
    }
    // Reads the session without changing it, so a test may call it before a command to count the
    // objects given and again through Menu or Macro afterwards.
    PartitionOutcome Result() const {
        PartitionOutcome o;
        // The dialogs keep all messages since the world was made. A second command in the same
        // world would report the first one's messages too, which is why the tests use a new world
        // for each command whose messages they check.
        o.messages = d.MessageTexts();
        for (const clu1* p = s.PartitionList; p != nullptr; p = p->nasl)
            ++o.partitions;
        if (const clu1* p = s.CurrentPartition) {
            // The size comes from dimen, not from the length of p.
            // ObjectPairCommandsMenuAndMacroAgree relies on this: it stores five values and sets
            // dimen to 4, and four values are read here.
            o.values.assign(p->p.begin() + 1, p->p.begin() + 1 + p->dimen);
            o.title = p->vsebina;
        }
        for (const clu1* p = s.PermutationList; p != nullptr; p = p->nasl)
            ++o.permutations;
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl)
            ++o.vectors;
        for (const skupina* c = s.ClusterList; c != nullptr; c = c->nasl)
            ++o.clusters;
        if (const clu1* p = s.CurrentPermutation) {
            o.permutation.assign(p->p.begin() + 1, p->p.begin() + 1 + p->dimen);
            o.others += p->vsebina;
        }
        if (const vec* v = s.CurrentVector) {
            o.vector.assign(v->p.begin() + 1, v->p.begin() + 1 + v->dimen);
            o.others += " / " + v->vsebina;
        }
        if (const skupina* c = s.CurrentCluster)
            o.others += " / " + c->vsebina;
        return o;
    }
    // The answers are queued before the click because the item asks its questions while OnClick
    // runs. They are used in the order given.
    PartitionOutcome Menu(const std::string& item, const std::vector<std::string>& answers) {
        for (const std::string& a : answers)
            d.AddAnswer(a);
        f.Item(item).OnClick();
        return Result();
    }
    // The first letter of the line selects the table of commands to search: C for partitions, P
    // for permutations, V for vectors, S for clusters. The line must not be empty, so the tests
    // skip their cases without a line before they come here.
    PartitionOutcome Macro(const std::string& line) {
        DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
        return Result();
    }

    // The order of these members matters. The form is built on the session and the dialogs, and
    // the context on the session, so both must come first. They are then also destroyed last.
    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    MacroContext ctx{s};
};

// One state tried on both paths. The number after a line's letter is the one the new object gets
// within its kind: two partitions given make the next one "C 3". Later tests declare a local type
// of the same name with other fields, which hides this one there.
struct PartitionCase {
    const char* what;
    std::vector<std::vector<vint>> partitions;
    const char* item;
    std::vector<std::string> answers; // the menu's dialogs in turn
    const char* line;                 // "": the menu's state has no line
    const char* menuMessage;          // "" when the command runs
    const char* lineMessage;          // the line's, where it words it its own way
};

// The item and the line refuse unequal sizes in different words, so the cases about sizes give
// both texts.
const char* const SameSizes = "Select two partitions of same dimensions first!";
const char* const LineSameSizes = "Partitions must be of same dimensions!";

TEST(PartitionCommandsDrift, MenuAndMacroAgree) {
    // The zeros and the repeated numbers let minimum, maximum, intersection and merging meet
    // unclassified vertices as well as shared clusters. The partition named shorter has two values
    // and serves where sizes must differ.
    const std::vector<vint> a{1, 2, 0, 2}, b{2, 0, 1, 1}, c{0, 3, 0, 1}, shorter{1, 2};
    // The case adds {0, Infinity - 2} and {0, 1}. Vertex 1 gives 0 and passes; vertex 2 gives
    // Infinity - 1, one above the upper bound, so the message names vertex 2. The string must
    // outlive the table, which keeps a pointer into it.
    const std::string tooLarge = "Sum of cluster numbers at vertex 2 is out of range [" +
                                 std::to_string(-(Infinity - 1)) + ".." +
                                 std::to_string(Infinity - 2) + "].";
    // Empty answers in a refused case mean that the refusal comes before any question. "Insert,
    // current of another size" does need its answer: cluster 1 of {1, 0, 1, 1} has three vertices,
    // and that the current {7, 8} has two shows once the cluster is known. For the expansions by
    // {1, 1, 0}, leaving cluster 0 unshrunk fits a first partition of 2 values (cluster 1 as one,
    // vertex 3 by itself), and leaving cluster 1 unshrunk fits one of 3.
    const PartitionCase cases[] = {
        {"add", {a, b}, "AddPartitions1", {}, "C 3 ADDP 1 2 (4)", "", ""},
        {"add, sizes differ",
         {a, shorter},
         "AddPartitions1",
         {},
         "C 3 ADDP 1 2 (4)",
         SameSizes,
         LineSameSizes},
        {"add, no second", {a}, "AddPartitions1", {}, "", SameSizes, ""},
        {"add, sum too large",
         {{0, Infinity - 2}, {0, 1}},
         "AddPartitions1",
         {},
         "C 3 ADDP 1 2 (2)",
         tooLarge.c_str(),
         ""},
        {"min", {a, b}, "Min5", {}, "C 3 MINP 1 2 (4)", "", ""},
        {"min, sizes differ",
         {shorter, a},
         "Min5",
         {},
         "C 3 MINP 1 2 (2)",
         SameSizes,
         LineSameSizes},
        {"max", {a, b}, "Max6", {}, "C 3 MAXP 1 2 (4)", "", ""},
        {"max, sizes differ",
         {a, shorter},
         "Max6",
         {},
         "C 3 MAXP 1 2 (4)",
         SameSizes,
         LineSameSizes},
        {"intersection", {a, b}, "Intersection2", {}, "C 3 INTERSECTP 1 2 (4)", "", ""},
        {"intersection, sizes differ",
         {a, shorter},
         "Intersection2",
         {},
         "C 3 INTERSECTP 1 2 (4)",
         SameSizes,
         LineSameSizes},
        {"fuse of different sizes", {a, shorter}, "Fuse2", {}, "C 3 FUSEP 1 2 (6)", "", ""},
        {"fuse, no second", {a}, "Fuse2", {}, "", "Select two partitions first!", ""},
        {"merge", {a, b, c}, "Coverwith1", {}, "C 4 MERGEP 1 2 3 (4)", "", ""},
        {"merge, third's size differs",
         {a, b, shorter},
         "Coverwith1",
         {},
         "C 4 MERGEP 1 2 3 (4)",
         "Select three partitions of same dimensions first!",
         "All three partitions must be of same dimensions!"},
        {"merge, no third",
         {a, b},
         "Coverwith1",
         {},
         "",
         "Select three partitions of same dimensions first!",
         ""},
        {"composition",
         {{2, 1, 3}, {5, 6}},
         "PartitionPartition1",
         {},
         "C 3 FUNCCOMPPARTPART 1 2 (3)",
         "",
         ""},
        {"composition, no second",
         {a},
         "PartitionPartition1",
         {},
         "",
         "Two Partitions needed. Select them first.",
         ""},
        {"cover", {a, b}, "Coverwith2", {"3"}, "C 3 COVERWITHP 1 2 3 (4)", "", ""},
        {"cover, sizes differ",
         {a, shorter},
         "Coverwith2",
         {},
         "C 3 COVERWITHP 1 2 3 (4)",
         SameSizes,
         LineSameSizes},
        {"extract", {a, b}, "ExtractSecondFromFirst1", {"1 2"}, "C 3 EXTP 1 2 [1,2] (3)", "", ""},
        {"extract, sizes differ",
         {a, shorter},
         "ExtractSecondFromFirst1",
         {},
         "C 3 EXTP 1 2 [1] (4)",
         SameSizes,
         LineSameSizes},
        {"insert",
         {{7, 8, 9}, {5, 5, 5, 5}, {1, 0, 1, 1}},
         "CurrentAccordingtoFirstandSecondExtract1",
         {"1"},
         "C 4 EXPPEXT 2 3 1 [1] (4)",
         "",
         ""},
        {"insert, second and third differ",
         {{7, 8, 9}, {5, 5}, {1, 0, 1, 1}},
         "CurrentAccordingtoFirstandSecondExtract1",
         {},
         "C 4 EXPPEXT 2 3 1 [1] (4)",
         "Select three Partitions first. Second and Third must be of the same dimension.",
         "Select two partitions of equal dimension first!"},
        {"insert, current of another size",
         {{7, 8}, {5, 5, 5, 5}, {1, 0, 1, 1}},
         "CurrentAccordingtoFirstandSecondExtract1",
         {"1"},
         "C 4 EXPPEXT 2 3 1 [1] (4)",
         "Current partition was not obtained by extracting selected clusters from first "
         "partition according to second partition!",
         ""},
        {"insert, no second",
         {{7, 8, 9}},
         "CurrentAccordingtoFirstandSecondExtract1",
         {},
         "",
         "Select three Partitions first. Second and Third must be of the same dimension.",
         ""},
        {"expand by the shrinking",
         {{7, 8}, {1, 1, 0}},
         "ExpandFirstAccordingtoSecondShrink1",
         {"0"},
         "C 3 EXPP 1 2 0 (3)",
         "",
         ""},
        {"expand, cluster 1 not shrunk",
         {{7, 8, 9}, {1, 1, 0}},
         "ExpandFirstAccordingtoSecondShrink1",
         {"1"},
         "C 3 EXPP 1 2 1 (3)",
         "",
         ""},
        {"expand, first larger",
         {{7, 8, 9}, shorter},
         "ExpandFirstAccordingtoSecondShrink1",
         {},
         "C 3 EXPP 1 2 0 (3)",
         "Select two partitions first - dimension of first must be lower or equal as dimension "
         "of second!",
         "First partition must be of lower (or equal) dimension!"},
    };
    for (const PartitionCase& k : cases) {
        SCOPED_TRACE(std::string(k.item) + ": " + k.what);
        const int given = static_cast<int>(k.partitions.size());
        // There is no separate flag for the expected result: a menu message in the table means
        // that the command must refuse and add nothing.
        const bool refused = *k.menuMessage != '\0';
        PartitionWorld menuWorld(k.partitions);
        const PartitionOutcome menu = menuWorld.Menu(k.item, k.answers);
        // The whole list is compared, so an unexpected extra message fails the case just as a
        // missing one does.
        EXPECT_EQ(menu.messages,
                  refused ? std::vector<std::string>{k.menuMessage} : std::vector<std::string>{});
        EXPECT_EQ(menu.partitions, given + (refused ? 0 : 1));
        if (!refused) { // the new partition is shown
            EXPECT_EQ(menuWorld.f.Clustering.Text, menu.title);
        }
        // The line names its operands by number, so a state such as "no second partition selected"
        // exists in the menu alone. Its checks end here.
        if (*k.line == '\0')
            continue;
        // The line gets a world of its own. In the menu's world the new partition would already be
        // in the list, and the line's result would get another number.
        PartitionWorld macroWorld(k.partitions);
        const PartitionOutcome macro = macroWorld.Macro(k.line);
        // An empty lineMessage here means "the same words as the menu's", not "no message". The
        // table of object pairs below marks these two cases differently.
        const char* lineMessage = *k.lineMessage != '\0' ? k.lineMessage : k.menuMessage;
        EXPECT_EQ(macro.messages,
                  refused ? std::vector<std::string>{lineMessage} : std::vector<std::string>{});
        EXPECT_EQ(macro.partitions, menu.partitions);
        // After a refusal, the messages and the count are all that is compared. After a success,
        // the values and the title must also match, and each path serves as the other's expected
        // result.
        if (!refused) {
            EXPECT_EQ(macro.values, menu.values);
            EXPECT_EQ(macro.title, menu.title);
        }
    }
}

// A cancelled question makes nothing and says nothing.
TEST(PartitionCommandsDrift, CancelledQuestionMakesNothing) {
    // The first element spells out std::pair and so fixes the type of the list; the plain braces
    // after it are converted to that type.
    for (const auto& [item, caption] :
         {std::pair{"ExpandFirstAccordingtoSecondShrink1", "Do no shrink selected cluster"},
          {"Coverwith2", "Cluster number"},
          {"ExtractSecondFromFirst1", "Select clusters"}}) {
        // These two partitions suit all three items. They are of equal size, as covering and
        // extracting require, and the first is not larger than the second, as expanding requires.
        // Each item thus gets as far as its question.
        PartitionWorld w({{7, 8, 9}, {1, 1, 0}});
        const PartitionOutcome o = w.Menu(item, {"<cancel>"});
        EXPECT_TRUE(o.messages.empty()) << item;
        EXPECT_EQ(o.partitions, 2) << item;
        // An ASSERT, because front() in the next check must not be called on an empty list. One
        // record with the expected caption shows that the question itself was cancelled and that
        // nothing was asked after it.
        ASSERT_EQ(w.d.Records().size(), 1u) << item;
        EXPECT_EQ(w.d.Records().front().caption, caption);
    }
}

// A played macro asks the cluster number of Cover with again, proposing the
// line's: the answer makes what the menu's does, Cancel makes nothing.
TEST(PartitionCommandsDrift, PlayedCoverAsksAgain) {
    // Covering changes the vertices that the second partition puts in a cluster other than 0. With
    // {0, 4, 0} that is vertex 2 alone, so the answer 5 turns {1, 2, 3} into {1, 5, 3}.
    const std::vector<std::vector<vint>> given{{1, 2, 3}, {0, 4, 0}};
    PartitionWorld menuWorld(given), played(given), cancelled(given);
    const PartitionOutcome menu = menuWorld.Menu("Coverwith2", {"5"});
    // MacroMode is what makes the line ask. The cover line in MenuAndMacroAgree runs without it
    // and takes its cluster number from the line, with no answer queued.
    played.s.MacroMode = cancelled.s.MacroMode = true;
    played.d.AddAnswer("5");
    // The line says 9 and the answer is 5, so the values below show which of the two was used.
    const PartitionOutcome macro = played.Macro("C 3 COVERWITHP 1 2 9 (3)");
    ASSERT_EQ(played.d.Records().size(), 1u);
    EXPECT_EQ(played.d.Records().front().caption, "Cluster number");
    EXPECT_EQ(macro.values, menu.values);
    // Written out as well as compared with the menu's, so that the meaning of the answer is fixed
    // and not just the agreement of the two paths.
    EXPECT_EQ(macro.values, (std::vector<vint>{1, 5, 3}));
    EXPECT_EQ(macro.title, menu.title);
    cancelled.d.AddAnswer("<cancel>");
    const PartitionOutcome none = cancelled.Macro("C 3 COVERWITHP 1 2 9 (3)");
    EXPECT_TRUE(none.messages.empty());
    EXPECT_EQ(none.partitions, 2);
}

// Fuse Permutations and their composition: the menu item tests each
// permutation; the line takes them as they are. Of two sizes the
// composition is a partition, logged with kind C.
TEST(PartitionCommandsDrift, TwoPermutationsMenuAndMacroAgree) {
    // The invalid one has the right size and numbers within range, but holds 1 twice and lacks 2.
    const std::vector<vint> valid{2, 1, 3}, invalid{1, 1, 3};
    struct PartitionCase {
        const char* item;
        std::vector<std::vector<vint>> permutations;
        const char* line;        // "": the menu's state has no line
        const char* menuMessage; // "" when the item runs
    };
    // Fusing sizes 3 and 2 gives 5. Composing sizes 3 and 2 gives a partition, and as these worlds
    // start without partitions its line reads "C 1", while a permutation made from the two given
    // is "P 3".
    const PartitionCase cases[] = {
        {"FusePermutations1", {valid, {1, 2}}, "P 3 FUSEPERM 1 2 (5)", ""},
        {"FusePermutations1",
         {invalid, valid},
         "P 3 FUSEPERM 1 2 (5)",
         "First Permutation is not a valid Permutation."},
        {"FusePermutations1",
         {valid, invalid},
         "P 3 FUSEPERM 1 2 (5)",
         "Second Permutation is not a valid Permutation."},
        {"FusePermutations1", {valid}, "", "Select two permutations first!"},
        {"PermutationPermutation1", {valid, {3, 1, 2}}, "P 3 FUNCCOMPPERMPERM 1 2 (3)", ""},
        {"PermutationPermutation1", {valid, {2, 1}}, "C 1 FUNCCOMPPERMPERM 1 2 (3)", ""},
        {"PermutationPermutation1",
         {valid, invalid},
         "P 3 FUNCCOMPPERMPERM 1 2 (3)",
         "Second Permutation is not a valid Permutation."},
        {"PermutationPermutation1", {valid}, "", "Two Permutations needed. Select them first."},
    };
    for (const PartitionCase& k : cases) {
        SCOPED_TRACE(std::string(k.item) + ": " + k.line + " / " + k.menuMessage);
        PartitionWorld menuWorld({}), macroWorld({});
        for (PartitionWorld* w : {&menuWorld, &macroWorld})
            for (const std::vector<vint>& p : k.permutations)
                w->AddPermutation(p);
        // AddPermutation left the last one current, but the item takes the current permutation as
        // its first. The macro world needs no such step, since its line names permutations 1 and
        // 2. Each case gives at least one permutation, so the list is not null here.
        menuWorld.s.CurrentPermutation = menuWorld.s.PermutationList;
        // The world's constructor sets the selectors of partitions only, so the one for the second
        // permutation is filled here. Without a second permutation it is left alone, for the
        // "Select two" cases.
        if (const clu1* second = menuWorld.s.PermutationList->nasl) {
            menuWorld.f.Drugiperm.Visible = true;
            menuWorld.f.Drugiperm.Text = second->vsebina;
        }
        const bool refused = *k.menuMessage != '\0';
        const PartitionOutcome menu = menuWorld.Menu(k.item, {});
        EXPECT_EQ(menu.messages,
                  refused ? std::vector<std::string>{k.menuMessage} : std::vector<std::string>{});
        const int given = static_cast<int>(k.permutations.size());
        // The result may be a permutation or a partition. No partitions are given, so the sum of
        // both counts grows by one whichever it is.
        EXPECT_EQ(menu.permutations + menu.partitions, given + (refused ? 0 : 1));
        if (*k.line == '\0')
            continue;
        const PartitionOutcome macro = macroWorld.Macro(k.line);
        EXPECT_TRUE(macro.messages.empty());
        // This is checked for the refused cases too: the line does not test the permutations, so
        // it makes its object where the item gave a message.
        EXPECT_EQ(macro.permutations + macro.partitions, given + 1);
        if (!refused) {
            // A line leaves the permutation it named last current.
            EXPECT_EQ(macro.permutations, menu.permutations);
            // A partition in the menu's world can only be the new one, so this tells which kind of
            // object the composition made and which fields to compare.
            if (menu.partitions > 0) {
                EXPECT_EQ(macro.values, menu.values);
                EXPECT_EQ(macro.title, menu.title);
                EXPECT_EQ(menuWorld.f.Clustering.Text, menu.title);
            } else {
                EXPECT_EQ(macro.permutation, menu.permutation);
                EXPECT_EQ(macro.others, menu.others);
                EXPECT_EQ(menuWorld.f.Permutation.Text, menuWorld.s.CurrentPermutation->vsebina);
            }
        }
    }
}

// The commands that make an object from one current object: the same object
// from the menu item and the line, or the same refusal; without its object
// the item ends without a word.
TEST(PartitionCommandsDrift, OneObjectCommandsMenuAndMacroAgree) {
    // Names the one object a world starts with. EmptyNet appears in no case of the table; it is
    // used for the last check of this test.
    enum Given { Part, Ids, Perm, BadPerm, Vec, Arcs, Edges, EmptyNet };
    // The 0 makes this partition unfit as vertex numbers, which the refused MakeVertexID1 case
    // needs. The partition for Ids, {3, 1, 4, 2}, has each of 1 to 4 once and is accepted.
    const std::vector<vint> part{2, 2, 0, 5};
    struct PartitionCase {
        const char* item;
        Given given;
        const char* line;
        const char* menuMessage; // "" when the command runs
        const char* lineMessage; // the line's, where it words it its own way
    };
    constexpr const char* NotValid = "This is not a valid Permutation.";
    // Only pointers and an enum are stored, so the table can be constexpr, unlike those that hold
    // vectors. The message of Orbits1 starts with a space on the menu's side and not on the
    // line's, so that case needs both texts.
    constexpr PartitionCase cases[] = {
        {"MakePermutation1", Part, "P 1 MPER 1 (4)", "", ""},
        {"MakeVector1", Part, "V 1 MVEC 1 (4)", "", ""},
        {"MakeVertexID1", Ids, "P 1 MVERTID 1 (4)", "", ""},
        {"MakeVertexID1", Part, "P 1 MVERTID 1 (4)", "Error - Number 0 in Partition!", ""},
        {"CanonicalPartitionDecreasingfrequencies1", Part, "C 2 CANDECR 1 (4)", "", ""},
        {"PutRepresentativestoCluster1", Part, "S 1 CLREPR 1 (4)", "", ""},
        {"Inverse1", Perm, "P 2 INVPERM 1 (4)", "", ""},
        {"Inverse1", BadPerm, "P 2 INVPERM 1 (4)", NotValid, ""},
        {"Mirror1", Perm, "P 2 MIRRORPERM 1 (4)", "", ""},
        {"Mirror1", BadPerm, "P 2 MIRRORPERM 1 (4)", NotValid, ""},
        {"Orbits1", Perm, "C 1 ORBITS 1 (4)", "", ""},
        {"Orbits1", BadPerm, "C 1 ORBITS 1 (4)", " This is not a valid Permutation.", NotValid},
        {"MakeVector2", Perm, "V 1 MAKEPERMVEC 1 (4)", "", ""},
        {"MakeVector2", BadPerm, "V 1 MAKEPERMVEC 1 (4)", NotValid, ""},
        {"MakePartition6", Perm, "C 1 MAKEIDPAR 1 (4)", "", ""},
        {"byTruncating1", Vec, "C 1 MAKETRUNCPAR 1 (4)", "", ""},
        {"MakePermutation2", Vec, "P 1 MAKEVECPERM 1 (4)", "", ""},
        {"Heuristic1", Arcs, "P 1 NUMBCD 1 (4)", "", ""},
        {"Beckersheuristics1", Arcs, "P 1 BECKER 1 (4)", "", ""},
        {"Beckersheuristics1", Edges, "P 1 BECKER 1 (4)", "Network must be directed.", ""},
    };
    // Called once for each path, so both start from equal but separate worlds. The world is held
    // by pointer and stays in place, since its form and macro context work on the session inside
    // it.
    const auto make = [&part](Given given) {
        std::vector<std::vector<vint>> partitions;
        if (given == Part || given == Ids)
            partitions.push_back(given == Part ? part : std::vector<vint>{3, 1, 4, 2});
        auto w = std::make_unique<PartitionWorld>(partitions);
        // The valid permutation has the cycle 1 -> 2 -> 3 -> 1 and the fixed vertex 4, so its
        // orbits are of sizes 3 and 1. The other holds 1 twice and lacks 2.
        if (given == Perm || given == BadPerm)
            w->AddPermutation(given == Perm ? std::vector<vint>{2, 3, 1, 4}
                                            : std::vector<vint>{1, 1, 3, 4});
        // The negative value with a fraction tells truncating from rounding down: -2.7 becomes -2
        // by the one and -3 by the other.
        if (given == Vec)
            w->AddVector({1.5, -2.7, 3, 0.2});
        if (given == Arcs || given == Edges)
            w->AddNetwork(given == Edges);
        if (given == EmptyNet)
            NewCurrentNetwork(w->s, 4, 0);
        return w;
    };
    for (const PartitionCase& k : cases) {
        SCOPED_TRACE(std::string(k.item) + ": " + k.line);
        const bool refused = *k.menuMessage != '\0';
        std::unique_ptr<PartitionWorld> menuWorld = make(k.given), macroWorld = make(k.given);
        // Taken before the click. It serves the macro's side too, because both worlds were built
        // alike.
        const PartitionOutcome before = menuWorld->Result();
        const PartitionOutcome menu = menuWorld->Menu(k.item, {});
        const PartitionOutcome macro = macroWorld->Macro(k.line);
        EXPECT_EQ(menu.messages,
                  refused ? std::vector<std::string>{k.menuMessage} : std::vector<std::string>{});
        const char* lineMessage = *k.lineMessage != '\0' ? k.lineMessage : k.menuMessage;
        EXPECT_EQ(macro.messages,
                  refused ? std::vector<std::string>{lineMessage} : std::vector<std::string>{});
        // Counts all four kinds together, so an item that made its object and a second one of
        // another kind would fail as well. The loop below then requires the same count of each
        // kind from the line.
        const int made =
            menu.partitions + menu.permutations + menu.vectors + menu.clusters -
            (before.partitions + before.permutations + before.vectors + before.clusters);
        EXPECT_EQ(made, refused ? 0 : 1);
        for (const PartitionOutcome* o : {&menu, &macro}) {
            EXPECT_EQ(o->partitions, menu.partitions);
            EXPECT_EQ(o->permutations, menu.permutations);
            EXPECT_EQ(o->vectors, menu.vectors);
            EXPECT_EQ(o->clusters, menu.clusters);
        }
        // Compared after refusals too, where both worlds must still show the object they were
        // given.
        EXPECT_EQ(macro.values, menu.values);
        EXPECT_EQ(macro.title, menu.title);
        EXPECT_EQ(macro.permutation, menu.permutation);
        EXPECT_EQ(macro.vector, menu.vector);
        EXPECT_EQ(macro.others, menu.others);
    }
    // Without the object the item asks and says nothing; Becker's heuristic
    // needs lines there, while its line runs on a network without lines.
    for (const PartitionCase& k : cases) {
        PartitionWorld w({});
        if (std::string(k.item) == "Beckersheuristics1")
            NewCurrentNetwork(w.s, 4, 0);
        const PartitionOutcome o = w.Menu(k.item, {});
        // The records cover questions as well as messages, so an item that opened a dialog before
        // noticing that its object is missing would fail here.
        EXPECT_TRUE(w.d.Records().empty()) << k.item;
        EXPECT_EQ(o.partitions + o.permutations + o.vectors + o.clusters, 0) << k.item;
    }
    std::unique_ptr<PartitionWorld> w = make(EmptyNet);
    EXPECT_EQ(w->Macro("P 1 BECKER 1 (4)").permutations, 1);
}

// The partition with the permutation, cluster or vector, and the vector with
// the permutation. The menu items of the compositions and of Reorder
// Partition check the permutation; their lines take it as it is.
TEST(PartitionCommandsDrift, ObjectPairCommandsMenuAndMacroAgree) {
    // The sizes choose which objects make() builds. validPermutation has no effect when the
    // permutation's size is 0. In lineMessage, null and "" differ: null repeats the menu's
    // expectation, while "" says that the line runs although the item refuses.
    struct PartitionCase {
        const char* item;
        std::vector<std::string> answers;
        vint partition, permutation, vector; // their sizes, 0: none
        bool validPermutation, cluster;
        const char* line;        // "": the menu's state has no line
        const char* menuMessage; // "" when the item runs
        const char* lineMessage; // nullptr: as the menu's; "": the line runs
    };
    const char* const NotValid = "This is not a valid Permutation.";
    const char* const ShrinkSizes = "Vector and Partition of equal size needed.";
    // In the SHRV lines the last two numbers before the parenthesis are the cluster left unshrunk,
    // which the item asks for, and the rule, which the item fixes: 1 for Sum2, 4 for Max4, 5 for
    // Median2.
    const PartitionCase cases[] = {
        {"Partition3", {}, 4, 4, 0, true, false, "C 2 REORPART 1 1 (4)", "", nullptr},
        {"Partition3",
         {},
         4,
         3,
         0,
         true,
         false,
         "C 2 REORPART 1 1 (4)",
         "Cannot Reorder.",
         "Cannot reorder partition!"},
        {"Partition3", {}, 4, 4, 0, false, false, "C 2 REORPART 1 1 (4)", NotValid, ""},
        {"Partition3", {}, 4, 0, 0, true, false, "", "Cannot Reorder.", nullptr},
        {"PermutationPartition1",
         {},
         4,
         4,
         0,
         true,
         false,
         "C 2 FUNCCOMPPARTPERM 1 1 (4)",
         "",
         nullptr},
        {"PermutationPartition1",
         {},
         4,
         4,
         0,
         false,
         false,
         "C 2 FUNCCOMPPARTPERM 1 1 (4)",
         NotValid,
         ""},
        {"PermutationPartition1",
         {},
         0,
         4,
         0,
         true,
         false,
         "",
         "Partition and Permutation needed.",
         nullptr},
        {"PartitionPermutation1",
         {},
         4,
         3,
         0,
         true,
         false,
         "C 2 FUNCCOMPPERMPART 1 1 (3)",
         "",
         nullptr},
        {"PartitionPermutation1",
         {},
         4,
         0,
         0,
         true,
         false,
         "",
         "Permutation and Partition needed.",
         nullptr},
        {"BinarizePartition1", {}, 4, 0, 0, true, true, "C 2 BINCLS 1 1 (4)", "", nullptr},
        {"BinarizePartition1",
         {},
         4,
         0,
         0,
         true,
         false,
         "",
         "Cluster and Partition needed.",
         nullptr},
        {"VectorPartition1", {}, 4, 0, 3, true, false, "V 2 FUNCCOMPPARTVECT 1 1 (4)", "", nullptr},
        {"VectorPartition1", {}, 0, 0, 3, true, false, "", "Partition and Vector needed.", nullptr},
        {"VectorPermutation1",
         {},
         0,
         4,
         4,
         true,
         false,
         "V 2 FUNCCOMPPERMVECT 1 1 (4)",
         "",
         nullptr},
        {"VectorPermutation1",
         {},
         0,
         4,
         4,
         false,
         false,
         "V 2 FUNCCOMPPERMVECT 1 1 (4)",
         NotValid,
         nullptr},
        {"VectorPermutation1",
         {},
         0,
         4,
         0,
         true,
         false,
         "",
         "Permutation and Vector needed.",
         nullptr},
        {"Extract2", {"2"}, 4, 0, 4, true, false, "V 2 EXTV 1 1 [2] (1)", "", nullptr},
        {"Extract2",
         {},
         4,
         0,
         3,
         true,
         false,
         "V 2 EXTV 1 1 [2] (1)",
         ShrinkSizes,
         "Partition and Vector must be of same dimensions!"},
        {"Sum2", {"0"}, 4, 0, 4, true, false, "V 2 SHRV 1 1 0 1 (3)", "", nullptr},
        {"Median2", {"2"}, 4, 0, 4, true, false, "V 2 SHRV 1 1 2 5 (3)", "", nullptr},
        {"Max4",
         {},
         4,
         0,
         3,
         true,
         false,
         "V 2 SHRV 1 1 0 4 (3)",
         ShrinkSizes,
         "Partition and Vector must be of same dimensions!"},
    };
    const auto make = [](const PartitionCase& k) {
        std::vector<std::vector<vint>> partitions;
        if (k.partition > 0)
            partitions.push_back(std::vector<vint>{2, 1, 2, 3, 1}); // cut to its size below
        auto w = std::make_unique<PartitionWorld>(partitions);
        // Of {2, 1, 2, 3, 1} a size of 4 keeps {2, 1, 2, 3}. The fifth value stays in storage past
        // dimen, where Result does not read it.
        if (k.partition > 0)
            w->s.CurrentPartition->dimen = k.partition;
        // The numbers run downwards: size 4 gives {4, 3, 2, 1}. The invalid form copies the second
        // over the first, giving {3, 3, 2, 1} without a 4, so it needs a size of at least 2.
        if (k.permutation > 0) {
            std::vector<vint> p(static_cast<std::size_t>(k.permutation));
            for (std::size_t i = 0; i < p.size(); ++i)
                p[i] = static_cast<vint>(p.size() - i);
            if (!k.validPermutation)
                p[0] = p[1];
            w->AddPermutation(p);
        }
        // Size 4 gives {-1, 0.5, 2, 3.5}. The values all differ, so one taken from the wrong
        // vertex shows in the result.
        if (k.vector > 0) {
            std::vector<double> v(static_cast<std::size_t>(k.vector));
            for (std::size_t i = 0; i < v.size(); ++i)
                v[i] = 1.5 * static_cast<double>(i) - 1;
            w->AddVector(v);
        }
        if (k.cluster) {
            NewCluster(w->s, w->s.ClusterList, w->s.CurrentCluster);
            // The ring gets the single member 2. Appending is handed the ring and not the cluster,
            // so the cluster's dimen is set separately to match it.
            AppendToRing(w->s.CurrentCluster->k, 2);
            w->s.CurrentCluster->dimen = 1;
        }
        return w;
    };
    for (const PartitionCase& k : cases) {
        SCOPED_TRACE(std::string(k.item) + ": " + k.line + " / " + k.menuMessage);
        const bool menuRefused = *k.menuMessage != '\0';
        std::unique_ptr<PartitionWorld> menuWorld = make(k);
        const PartitionOutcome before = menuWorld->Result();
        const PartitionOutcome menu = menuWorld->Menu(k.item, k.answers);
        EXPECT_EQ(menu.messages, menuRefused ? std::vector<std::string>{k.menuMessage}
                                             : std::vector<std::string>{});
        // An item of this table makes either a partition or a vector, so the two counts are added
        // and their growth is checked, whichever kind it is.
        EXPECT_EQ(menu.partitions + menu.vectors - before.partitions - before.vectors,
                  menuRefused ? 0 : 1);
        if (*k.line == '\0')
            continue;
        // The test is for null and not for an empty text, so that "" stays "" and means that the
        // line gives no message and makes its object.
        const char* lineMessage = k.lineMessage != nullptr ? k.lineMessage : k.menuMessage;
        // The temporary world lives until the end of this statement. The outcome is a copy, so it
        // can be compared afterwards.
        const PartitionOutcome macro = make(k)->Macro(k.line);
        EXPECT_EQ(macro.messages, *lineMessage != '\0' ? std::vector<std::string>{lineMessage}
                                                       : std::vector<std::string>{});
        EXPECT_EQ(macro.partitions + macro.vectors - before.partitions - before.vectors,
                  *lineMessage != '\0' ? 0 : 1);
        // Where the item refused but the line ran, there is no menu result to compare with, and
        // the checks of the message and the count are all there is.
        if (!menuRefused) {
            EXPECT_EQ(macro.values, menu.values);
            EXPECT_EQ(macro.title, menu.title);
            EXPECT_EQ(macro.vector, menu.vector);
            EXPECT_EQ(macro.others, menu.others);
        }
    }
    // A line's rule out of 1..5 is refused; the items fix theirs.
    PartitionWorld w({{1, 2, 1}});
    // Three values for a partition of three vertices, so the sizes agree and the rule is the one
    // thing left to refuse.
    w.AddVector({1, 2, 3});
    EXPECT_EQ(w.Macro("V 2 SHRV 1 1 0 6 (3)").messages,
              std::vector<std::string>{"Input Rule [1..5]."});
    // The given vector is still alone in the list, so the refused line added nothing.
    EXPECT_EQ(w.s.VectorList->nasl, nullptr);
}

} // namespace
} // namespace vanzo
