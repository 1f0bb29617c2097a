// The commands of multiple relations that have definitions, from their menu
// items and from their macro lines on the same states: the same messages, the
// same networks (relation numbers included) and partitions.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Network 1 of 6 vertices: arcs of relations 1 and 2, or no lines; and a
// partition (clusters 1 1 1 2 2 2) of `partitionSize` vertices, or none.
struct RelationWorld : drift::World {
    RelationWorld(bool withLines, vint partitionSize) {
        answered.push_back("Use Labels of Lines as Relation Labels?");
        answered.push_back("0 legal relation number?");
        if (withLines)
            for (const auto& [u, v, relation] :
                 {std::tuple{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {5, 4, 2}, {6, 1, 1}})
                Arc(u, v, 2.5, relation);
        if (partitionSize != 0)
            Partition(partitionSize, 3);
    }
};

TEST(RelationCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool lines;
        vint partition; // its size; 0: none
        const char* item;
        // To the selection, the form of Edit Relations, the labels question
        // of Line Values -> Relation Numbers or "0 legal relation number?",
        // then "|" and to "Create a new Network as a result?".
        const char* answer;
        const char* line;
        const char* message; // both paths'; "" when the command runs
    };
    constexpr Case Cases[] = {
        {"relation numbers to values as new", true, 0, "RelationNumbersLineValues1", "yes",
         "N 2 RELNUMTOLINVAL 1 (6)", ""},
        {"relation numbers to values in place", true, 0, "RelationNumbersLineValues1", "no",
         "N 1 RELNUMTOLINVAL 1 (6)", ""},
        {"line values to relations labelled, as new", true, 0, "LineValuesRelationNumber1",
         "yes|yes", "N 2 LINVALTORELNUML 1 (6)", ""},
        {"line values to relations, in place", true, 0, "LineValuesRelationNumber1", "no|no",
         "N 1 LINVALTORELNUMN 1 (6)", ""},
        {"3-mode network", true, 0, "Generate3ModeNetwork1", "", "N 2 MRNTO3MODE 1 (6)", ""},
        {"relation 0 between clusters, as new", true, 6, "DifferentClustersRelation01", "yes",
         "N 2 PARTTOMRN 1 1 (6)", ""},
        {"relation of the initial cluster, in place", true, 6, "DifferentClustersRelationInitial1",
         "no", "N 1 PARTTOMRNIN 1 1 (6)", ""},
        {"relation of the terminal cluster, as new", true, 6, "DifferentClustersRelationTerminal1",
         "yes", "N 2 PARTTOMRNTE 1 1 (6)", ""},
        {"from a partition, no lines", false, 6, "DifferentClustersRelation01", "yes",
         "N 2 PARTTOMRN 1 1 (6)", ""},
        {"from a partition of another size", true, 5, "DifferentClustersRelationTerminal1", "",
         "N 2 PARTTOMRNTE 1 1 (6)", "Network and Partition of equal size needed."},
        {"relations kept, as new", true, 0, "RemoveallRelationsexcept1", "1|yes",
         "N 2 MULTSELR 1 [1] (6)", ""},
        {"relations kept, in place", true, 0, "RemoveallRelationsexcept1", "2|no",
         "N 1 MULTSELR 1 [2] (6)", ""},
        {"relations extracted", true, 0, "SelectNetwork1", "1-2", "N 3 MULTEXTR 1 [1-2] (6)", ""},
        {"canonical numbering, 0 legal", true, 0, "CanonicalNumbering1", "yes",
         "N 2 CANONREL 1 0 (6)", ""},
        {"canonical numbering, 0 not legal", true, 0, "CanonicalNumbering1", "no",
         "N 2 CANONREL 1 1 (6)", ""},
        {"relation numbers changed, as new", true, 0, "ChangeRelationNumberLabel1",
         "1 2\t7\tseven|yes", "N 2 CHRELNUMLAB 1 [1,2] 7 \"seven\"", ""},
        {"relation numbers changed, in place", true, 0, "ChangeRelationNumberLabel1", "2\t9\t  |no",
         "N 1 CHRELNUMLAB 1 [2] 9 \"  \"", ""},
        {"new relation number out of range", true, 0, "ChangeRelationNumberLabel1",
         "1\t0\tx|<cancel>", "N 1 CHRELNUMLAB 1 [1] 0 \"x\"",
         "Input New Relation Number [1..2147483646]."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        RelationWorld menuWorld(c.lines, c.partition), macroWorld(c.lines, c.partition);
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.network != before.network || menu.lines != before.lines, !*c.message);
        if (!*c.message) { // the new or changed network is shown
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
    }
}

// A line value beyond 32 bits makes no relation numbers: the same warning
// from the menu item and from the line.
TEST(RelationCommandsDrift, LineValuesTooLargeForRelations) {
    RelationWorld menuWorld(true, 0), macroWorld(true, 0);
    menuWorld.Arc(1, 3, 3e9);
    macroWorld.Arc(1, 3, 3e9);
    const Outcome before = menuWorld.Result();
    const Outcome menu = menuWorld.Menu("LineValuesRelationNumber1", "no|no");
    const Outcome macro = macroWorld.Macro("N 1 LINVALTORELNUMN 1 (6)");
    EXPECT_EQ(menu.messages, std::vector<std::string>{"Line values must be smaller than "
                                                      "2147483648 in absolute value."});
    EXPECT_EQ(menu, macro);
    EXPECT_EQ(menu.lines, before.lines);
}

// The items between line values and relation numbers, the 3-mode network
// and the items that select or change relations end without a word on a
// network without lines; a RELNUMTOLINVAL line runs there.
TEST(RelationCommandsDrift, MenuEndsSilentlyWithoutLines) {
    for (const char* item :
         {"RelationNumbersLineValues1", "LineValuesRelationNumber1", "Generate3ModeNetwork1",
          "RemoveallRelationsexcept1", "SelectNetwork1", "ChangeRelationNumberLabel1"}) {
        RelationWorld w(false, 0);
        const Outcome o = w.Menu(item, "");
        EXPECT_TRUE(w.d.Records().empty()) << item;
        EXPECT_EQ(o, RelationWorld(false, 0).Result()) << item;
    }
    RelationWorld w(false, 0);
    const Outcome o = w.Macro("N 2 RELNUMTOLINVAL 1 (6)");
    EXPECT_TRUE(o.messages.empty());
    EXPECT_NE(w.s.NetworkList->nasl, nullptr); // network 2
}

// The selected relations are proposed the next time, each item its own; a
// played line whose selection holds "?" asks it again, and Cancel ends it.
TEST(RelationCommandsDrift, SelectionsKeptAndAskedAgain) {
    RelationWorld menuWorld(true, 0), macroWorld(true, 0);
    menuWorld.Menu("RemoveallRelationsexcept1", "2|yes");
    EXPECT_EQ(menuWorld.f.Remembered.RelationsKept, "2");
    EXPECT_EQ(menuWorld.f.Remembered.RelationsExtracted, "");
    macroWorld.Macro("N 2 MULTSELR 1 [2] (6)");
    EXPECT_EQ(menuWorld.Menu("RemoveallRelationsexcept1", "<ok>|yes"),
              macroWorld.Macro("N 3 MULTSELR 2 [2] (6)"));

    RelationWorld played(true, 0), given(true, 0), cancelled(true, 0);
    played.s.MacroMode = cancelled.s.MacroMode = true;
    played.d.AddAnswer("1");
    EXPECT_EQ(played.Macro("N 3 MULTEXTR 1 [?] (6)"), given.Macro("N 3 MULTEXTR 1 [1] (6)"));
    ASSERT_EQ(played.d.Records().size(), 1u);
    EXPECT_EQ(played.d.Records().front().caption, "Select Relation Number(s) to extract");
    const Outcome before = cancelled.Result();
    cancelled.d.AddAnswer("<cancel>");
    EXPECT_EQ(cancelled.Macro("N 2 MULTSELR 1 [?] (6)"), before);
}

// Canonical Numbering asks above the Limit for Large Network whether the
// result is a new network, before whether 0 is a legal relation number.
TEST(RelationCommandsDrift, CanonicalNumberingAsksNewNetworkFirst) {
    RelationWorld menuWorld(true, 0), macroWorld(true, 0);
    menuWorld.s.Options.LargeNetworkLimit = 5;
    const Outcome menu = menuWorld.Menu("CanonicalNumbering1", "no|yes");
    EXPECT_EQ(menu, macroWorld.Macro("N 1 CANONREL 1 0 (6)"));
    std::vector<std::string> questions;
    for (const auto& r : menuWorld.d.Records())
        questions.push_back(r.text);
    EXPECT_EQ(questions, (std::vector<std::string>{"Create a new Network as a result?",
                                                   "0 legal relation number?"}));
}

// Edit Relations asks the old numbers, the new number and the new label in
// this order, and keeps the old numbers (blanks made commas) and the new
// number it accepted.
TEST(RelationCommandsDrift, EditRelationsFormAndKeptValues) {
    RelationWorld w(true, 0);
    w.Menu("ChangeRelationNumberLabel1", "1 2\t7\tseven|no");
    ASSERT_FALSE(w.d.Records().empty());
    EXPECT_EQ(w.d.Records().front().caption, "Edit Relations");
    EXPECT_EQ(w.d.Records().front().text,
              "Old Relation Number(s)\nNew Relation Number\nNew Relation Label");
    EXPECT_EQ(w.f.Remembered.RelationsChanged, "1,2");
    EXPECT_EQ(w.f.Remembered.NewRelationNumber, 7);
}

} // namespace
} // namespace vanzo
