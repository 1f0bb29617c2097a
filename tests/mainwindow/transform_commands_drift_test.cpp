// The transformations of one network that have definitions, from their menu
// items and from their macro lines on the same states: the same messages and
// the same networks and partitions. Some needs are the menu's alone.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Runs network transformations twice, from a menu item and from a macro line, in two worlds built
// alike, and compares the outcomes. TransformWorld draws the lines for a shape; Menu and Macro
// each return an Outcome with the messages and the resulting objects, and an untouched world's
// Result serves as the state before. The tables pair an item and its answers with the line that
// should do the same. Later tests hold the cases where the two paths part: checks only the menu
// makes, division by zero, constants asked again, large networks and no network at all.
enum class TransformShape {
    Arcs,     // arcs 1 -> 2 (2.5), 2 -> 3 (-1.5), 3 -> 1 (4), 4 -> 5 (1) and a loop at 6
    Positive, // the arcs with 2 -> 3 valued 1.5
    Edges,    // the arcs and an edge 5 - 6
    NoLines,
    TwoMode,       // 3 + 3 vertices, edges 1 - 4, 2 - 5, 1 - 6, 2 - 6
    TwoModeUneven, // 2 + 4 vertices, the same lines
};

// Network 1 of 6 vertices in the given shape.
struct TransformWorld : drift::World {
    explicit TransformWorld(TransformShape shape) {
        net1& net = *s.CurrentNetwork;
        if (shape == TransformShape::TwoMode || shape == TransformShape::TwoModeUneven) {
            // dimen2 is the size of the first mode; the other vertices form the second, so 2
            // leaves 4 of the 6.
            net.dimen2 = shape == TransformShape::TwoMode ? 3 : 2;
            // These lines start at 1 or 2 and end at 4 or later, so they join the two modes under
            // either split.
            for (const auto& [u, v] : {std::pair{1, 4}, {2, 5}, {1, 6}, {2, 6}})
                Edge(u, v, 2);
            return;
        }
        if (shape == TransformShape::NoLines)
            return;
        Arc(1, 2, 2.5);
        // The negative value makes ln and the power 0.5 refuse the network; Positive avoids that
        // refusal.
        Arc(2, 3, shape == TransformShape::Positive ? 1.5 : -1.5);
        Arc(3, 1, 4);
        Arc(4, 5, 1);
        // The single loop is what the duplicating items work on: one added vertex turns 6 into 7.
        Arc(6, 6, 3);
        if (shape == TransformShape::Edges)
            Edge(5, 6, 2);
    }
};

// An empty text stands for no message at all, so it must give an empty list and not a list with
// one empty string.
std::vector<std::string> TransformMessages(const char* m) {
    return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
}

TEST(TransformCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        TransformShape shape;
        const char* item;
        const char* answers; // the dialogs' answers, "|" between two
        const char* line;
        const char* message; // both paths'; "" when the command runs
    };
    // N 2 at the head of a line names a result made beside network 1, and N 1 a change in place,
    // which the sorts make on the answer no. The number in brackets at the end is the vertex count
    // of the result: 12 for two modes of six, 11 for six vertices and five lines, 3 when two modes
    // of three are joined. The refused cases carry the line that would have run, so both paths
    // meet the same check.
    constexpr Case Cases[] = {
        // A new network without asking on a network below the large limit.
        {"multiply", TransformShape::Arcs, "Multiplyby2", "2.5", "N 2 MULLINVAL 1 by 2.5 1 (6)",
         ""},
        {"divide", TransformShape::Arcs, "Divideby2", "-2", "N 2 DIVLINVAL 1 by -2 1 (6)", ""},
        {"add", TransformShape::Arcs, "AddConstant1", "0.5", "N 2 ADDLINVAL 1 0.5 1 (6)", ""},
        {"min with a constant", TransformShape::Arcs, "Min6", "2", "N 2 MINCONSTLINVAL 1 2 1 (6)",
         ""},
        {"max with a constant", TransformShape::Arcs, "Max7", "2", "N 2 MAXCONSTLINVAL 1 2 1 (6)",
         ""},
        {"power", TransformShape::Positive, "Power2", "2", "N 2 POWERLINVAL 1 to 2 1 (6)", ""},
        {"power of a negative value to a half", TransformShape::Arcs, "Power2", "0.5",
         "N 2 POWERLINVAL 1 to 0.5 1 (6)", "Line values must be positive!"},
        {"absolute", TransformShape::Arcs, "Absolute1", "", "N 2 ABSLINVAL 1 1 (6)", ""},
        {"absolute and square root", TransformShape::Arcs, "AbsoluteSqrt1", "",
         "N 2 ABSSQRTLINVAL 1 1 (6)", ""},
        {"truncate", TransformShape::Arcs, "Truncate2", "", "N 2 TRUNCLINVAL 1 1 (6)", ""},
        {"exp", TransformShape::Arcs, "Exp2", "", "N 2 EXPLINVAL 1 1 (6)", ""},
        {"ln", TransformShape::Positive, "Ln2", "", "N 2 LNLINVAL 1 1 (6)", ""},
        {"ln of a negative value", TransformShape::Arcs, "Ln2", "", "N 2 LNLINVAL 1 1 (6)",
         "Line values must be positive!"},
        {"all to one", TransformShape::Arcs, "SetAllLineValuesto11", "", "N 2 SETLINEVAL1 1 1 (6)",
         ""},
        {"signs", TransformShape::Arcs, "SetAllPositiveLineValuesto1Negativeto11", "",
         "N 2 SETLINEVALSIGNED1 1 1 (6)", ""},
        {"normalized by the sum", TransformShape::Arcs, "Sum3", "", "N 2 NORSUMLINVAL 1 1 (6)", ""},
        {"normalized by the max", TransformShape::Arcs, "Max5", "", "N 2 NORMAXLINVAL 1 1 (6)", ""},
        {"normalized by a sum of 0", TransformShape::NoLines, "Sum3", "",
         "N 2 NORSUMLINVAL 1 1 (6)", "Sum of line values is 0!"},
        // The sorts ask for a new network every time.
        {"sort around vertices, new", TransformShape::Arcs, "AroundVertices1", "yes",
         "N 2 SORTLINE 1 (6)", ""},
        {"sort by value ascending, in place", TransformShape::Arcs, "Asc1", "no",
         "N 1 SORTLINEASC 1 (6)", ""},
        {"sort by value descending, new", TransformShape::Arcs, "Desc1", "yes",
         "N 2 SORTLINEDESC 1 (6)", ""},
        {"sort rings ascending, new", TransformShape::Arcs, "Ascending3", "yes",
         "N 2 SORTLINEVALVERTEXASC 1 (6)", ""},
        {"sort rings descending, in place", TransformShape::Arcs, "Descending3", "no",
         "N 1 SORTLINEVALVERTEXDESC 1 (6)", ""},
        {"ranks ascending", TransformShape::Arcs, "Ascending2", "", "N 2 RANKARCS 1 1 (6)", ""},
        {"ranks descending", TransformShape::Arcs, "Descending2", "", "N 2 RANKARCS 1 2 (6)", ""},
        {"ranks of edges", TransformShape::Edges, "Ascending2", "", "N 2 RANKARCS 1 1 (6)",
         "Network must be directed."},
        {"default labels, new", TransformShape::Arcs, "StandardVertexLabels1", "yes",
         "N 2 DEFAULTLAB 1 (6)", ""},
        {"line values as labels", TransformShape::Arcs, "PutLineValuestoLabels1", "",
         "N 2 VALTOLAB 1 (6)", ""},
        {"loops to duplicates", TransformShape::Arcs, "DuplicateonlyVertices1", "",
         "N 2 LOOPSTODUPLICATES 1 0 (7)", ""},
        {"loops to duplicates with their lines", TransformShape::Arcs,
         "DupplicatealsoIncidentLines1", "", "N 2 LOOPSTODUPLICATES 1 1 (7)", ""},
        {"1-mode to 2-mode", TransformShape::Arcs, "N1Modeto2Mode1", "", "N 2 1MODE2MODE 1 (12)",
         ""},
        {"incidence network", TransformShape::Arcs, "IncidenceNetwork1", "",
         "N 2 INCIDENCE2MODE 1 (11)", ""},
        {"transpose 2-mode", TransformShape::TwoModeUneven, "N2Mode4", "", "N 2 TRAN2M 1 (6)", ""},
        {"rows=cols", TransformShape::TwoMode, "RowsCols1", "", "N 2 2MODE1MODE 1 (3)", ""},
        {"rows=cols of uneven modes", TransformShape::TwoModeUneven, "RowsCols1", "",
         "N 2 2MODE1MODE 1 (3)",
         "2-Mode Network with the same number of vertices in both subsets needed."},
        {"rows=cols of one mode", TransformShape::Arcs, "RowsCols1", "", "N 2 2MODE1MODE 1 (3)",
         "2-Mode Network with the same number of vertices in both subsets needed."},
        {"cols=0", TransformShape::TwoModeUneven, "Cols01", "", "N 2 2MODE1MODESIMPLE 1 1 (6)", ""},
        {"cols=0 of one mode", TransformShape::Arcs, "Cols01", "", "N 2 2MODE1MODESIMPLE 1 1 (6)",
         "2-Mode Network needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        // A command changes its world, so each case and each path starts from a fresh one.
        TransformWorld menuWorld(c.shape), macroWorld(c.shape);
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        // The messages are checked against the table as well, since two paths that fail alike
        // would still be equal.
        EXPECT_EQ(menu.messages, TransformMessages(c.message));
        EXPECT_EQ(menu, macro);
        if (*c.message == '\0') {
            // Guards against both paths doing nothing: the outcome has to differ from that of an
            // untouched world.
            EXPECT_NE(menu, TransformWorld(c.shape).Result());
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
    }
}

// Identify and Remove Lines > Between Clusters need a partition of the
// network's size; Identify words its refusals on each path.
TEST(TransformCommandsDrift, ByAPartitionMenuAndMacro) {
    // Same has an entry for each of the 6 vertices, Short has 5, and WithZero is of full size with
    // one vertex in cluster 0.
    enum class Part { None, Same, Short, WithZero };
    struct Case {
        const char* what;
        Part part;
        const char* item;
        const char* line;
        const char* menuMessage; // "" when the command runs
        const char* lineMessage;
    };
    // Identify makes one vertex of each cluster, so the partition's two clusters give the (2) in
    // its line, while removing lines keeps all 6 vertices.
    constexpr Case Cases[] = {
        {"identify", Part::Same, "Identify1", "N 2 IDENT 1 1 (2)", "", ""},
        {"identify by a short partition", Part::Short, "Identify1", "N 2 IDENT 1 1 (2)",
         "Dimensions of Network and Partition do not match.",
         "Network and Partition of equal size needed."},
        {"identify by cluster 0", Part::WithZero, "Identify1", "N 2 IDENT 1 1 (2)",
         "Error - Number 0 in Partition.", "Cannot identify - number 0 in partition!"},
        // The line names no partition: its mapping ends it first.
        {"identify without a partition", Part::None, "Identify1", "N 2 IDENT 1 1 (2)",
         "Dimensions of Network and Partition do not match.", ""},
        {"between clusters", Part::Same, "LinesBetweenClusters1", "N 2 REMBETWCLU 1 1 1 (6)", "",
         ""},
        {"between clusters of a short partition", Part::Short, "LinesBetweenClusters1",
         "N 2 REMBETWCLU 1 1 1 (6)", "Network and Partition of equal size needed.",
         "Network and Partition of equal size needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        TransformWorld menuWorld(TransformShape::Arcs), macroWorld(TransformShape::Arcs);
        for (TransformWorld* w : {&menuWorld, &macroWorld}) {
            if (c.part != Part::None)
                w->Partition(c.part == Part::Short ? 5 : 6, 3);
            // Entry 4 belongs to vertex 4; the size still fits, so the refusal comes from the 0
            // alone.
            if (c.part == Part::WithZero)
                w->s.CurrentPartition->p[4] = 0;
        }
        const Outcome menu = menuWorld.Menu(c.item);
        Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, TransformMessages(c.menuMessage));
        EXPECT_EQ(macro.messages, TransformMessages(c.lineMessage));
        // The two wordings may differ and are checked above, so they are made equal here and the
        // comparison that follows covers only the rest of the outcome. For the case without a
        // partition it shows that the line, though silent, made nothing either.
        macro.messages = menu.messages;
        EXPECT_EQ(menu, macro);
        // nasl leads to the next network in the list; it is set exactly when the command ran, and
        // a refusal leaves network 1 alone.
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.menuMessage == '\0');
    }
}

// Remove Lines > Inside Clusters: the clusters the menu asks are the line's
// selection; a partition of another size is refused on both paths, a
// cancelled selection makes nothing.
TEST(TransformCommandsDrift, InsideClustersMenuAndMacro) {
    struct Case {
        vint size;
        const char* answers;
        const char* line;
        const char* message;
    };
    // The answer 1-2 goes into the line's bracket as it was typed. The partition of 5 entries must
    // be refused before any network is made.
    constexpr Case Cases[] = {
        {6, "1", "N 2 REMLINCLU 1 1 [1] 1 (6)", ""},
        {6, "1-2", "N 2 REMLINCLU 1 1 [1-2] 1 (6)", ""},
        {5, "1", "N 2 REMLINCLU 1 1 [1] 1 (6)", "Network and Partition of equal size needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        TransformWorld menuWorld(TransformShape::Arcs), macroWorld(TransformShape::Arcs);
        for (TransformWorld* w : {&menuWorld, &macroWorld})
            w->Partition(c.size, 3);
        const Outcome menu = menuWorld.Menu("RemoveLinesInsideClusters1", c.answers);
        EXPECT_EQ(menu.messages, TransformMessages(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.message == '\0');
    }
    TransformWorld cancelled(TransformShape::Arcs);
    cancelled.Partition(6, 3);
    cancelled.Menu("RemoveLinesInsideClusters1", "<cancel>");
    EXPECT_EQ(cancelled.s.NetworkList->nasl, nullptr);
}

// Remove Lines > Between Two Clusters: the two clusters the menu asks are
// the line's bracket, signs kept; the arcs from the first to the second go,
// or the edges between the two.
TEST(TransformCommandsDrift, BetweenTwoClustersMenuAndMacro) {
    struct Case {
        TransformShape shape;
        vint size, split;
        const char* item;
        const char* answers;
        const char* line;
        const char* message;
        // Lines the result has fewer than the start; 0 also stands for a refused command.
        std::size_t removed;
    };
    // A split of 1 sets vertex 1 apart from the others, so 1 to 2 takes only the arc 1 -> 2, and 2
    // to 1 only the arc 3 -> 1. A split of 5 sets vertex 6 apart, and the edge 5 - 6 goes even
    // with the clusters given as 2 and 1. No vertex is in cluster -1: the command still makes a
    // new network, but no line goes.
    constexpr Case Cases[] = {
        {TransformShape::Arcs, 6, 1, "Arcs2", "1|2", "N 2 REMBTW2CLUA 1 1  [1,2,1] (6)", "", 1},
        {TransformShape::Arcs, 6, 1, "Arcs2", "2|1", "N 2 REMBTW2CLUA 1 1  [2,1,1] (6)", "", 1},
        {TransformShape::Edges, 6, 5, "Edges2", "2|1", "N 2 REMBTW2CLUE 1 1  [2,1,1] (6)", "", 1},
        {TransformShape::Arcs, 6, 1, "Arcs2", "-1|2", "N 2 REMBTW2CLUA 1 1  [-1,2,1] (6)", "", 0},
        {TransformShape::Arcs, 5, 1, "Arcs2", "1|2", "N 2 REMBTW2CLUA 1 1  [1,2,1] (6)",
         "Network and Partition of equal size needed.", 0},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        TransformWorld menuWorld(c.shape), macroWorld(c.shape);
        for (TransformWorld* w : {&menuWorld, &macroWorld})
            w->Partition(c.size, c.split);
        // Taken before the click, because afterwards Result speaks of the new current network.
        const std::size_t before = menuWorld.Result().lines.size();
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        EXPECT_EQ(menu.messages, TransformMessages(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.message == '\0');
        // The difference is unsigned, so a result with more lines than before wraps to a huge
        // number and fails too.
        EXPECT_EQ(before - menu.lines.size(), c.removed);
    }
    TransformWorld cancelled(TransformShape::Arcs);
    cancelled.Partition(6, 1);
    // The first cluster is answered and only the second cancelled; that is enough to drop the
    // whole command.
    cancelled.Menu("Arcs2", "1|<cancel>");
    EXPECT_EQ(cancelled.s.NetworkList->nasl, nullptr);
}

// Needs only the menu items test: they end without a word (or refuse a
// one-mode network for Transpose 2-Mode), while the macro line runs.
TEST(TransformCommandsDrift, NeedsOfTheMenuAlone) {
    struct Case {
        const char* what;
        TransformShape shape;
        const char* item;
        const char* line;
        const char* menuMessage;
    };
    // The lines are written for a run that succeeds: without loops or lines nothing is added, so
    // duplicates and the incidence network both keep 6 vertices.
    constexpr Case Cases[] = {
        {"sort without lines", TransformShape::NoLines, "Asc1", "N 2 SORTLINEASC 1 (6)", ""},
        {"sort around vertices without lines", TransformShape::NoLines, "AroundVertices1",
         "N 2 SORTLINE 1 (6)", ""},
        {"ranks without lines", TransformShape::NoLines, "Descending2", "N 2 RANKARCS 1 2 (6)", ""},
        {"duplicates without lines", TransformShape::NoLines, "DuplicateonlyVertices1",
         "N 2 LOOPSTODUPLICATES 1 0 (6)", ""},
        {"incidence network without lines", TransformShape::NoLines, "IncidenceNetwork1",
         "N 2 INCIDENCE2MODE 1 (6)", ""},
        {"transpose 2-mode of one mode", TransformShape::Arcs, "N2Mode4", "N 2 TRAN2M 1 (6)",
         "Selected network is not a 2-Mode network."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        TransformWorld menuWorld(c.shape), macroWorld(c.shape);
        const Outcome before = TransformWorld(c.shape).Result();
        // The expected outcome is the untouched state with only the messages replaced, so an
        // unwanted change to the network or a partition fails here.
        EXPECT_EQ(menuWorld.Menu(c.item), [&] {
            Outcome o = before;
            o.messages = TransformMessages(c.menuMessage);
            return o;
        }());
        EXPECT_EQ(menuWorld.s.NetworkList->nasl, nullptr); // no new network
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_TRUE(macro.messages.empty());
        // The same state that stopped the menu item does not stop the line: it makes network 2
        // without a message.
        EXPECT_NE(macroWorld.s.NetworkList->nasl, nullptr);
    }
}

// Divide by ends without a word on 0; the macro line divides by 0 into the
// Options' results.
TEST(TransformCommandsDrift, DivideByZero) {
    TransformWorld menuWorld(TransformShape::Arcs), macroWorld(TransformShape::Arcs);
    EXPECT_EQ(menuWorld.Menu("Divideby2", "0"), TransformWorld(TransformShape::Arcs).Result());
    const Outcome macro = macroWorld.Macro("N 2 DIVLINVAL 1 by 0 1 (6)");
    EXPECT_TRUE(macro.messages.empty());
    EXPECT_NE(macro.network, TransformWorld(TransformShape::Arcs).Result().network);
}

// A played macro asks the constant again, proposing the line's; Cancel ends
// the line. The large network's menu item asks whether to make a new one.
TEST(TransformCommandsDrift, ConstantsAskedAgainAndLargeNetworks) {
    TransformWorld played(TransformShape::Arcs), typed(TransformShape::Arcs);
    // In macro mode the line's 0.5 is only the proposal; the queued 3 replaces it, and the result
    // has to equal that of a line written with 3 and played without asking.
    played.s.MacroMode = true;
    played.d.AddAnswer("3");
    const Outcome o = played.Macro("N 2 ADDLINVAL 1 0.5 1 (6)");
    // An assertion that stops the test, since front on an empty list is undefined.
    ASSERT_FALSE(played.d.Records().empty());
    EXPECT_EQ(played.d.Records().front().caption, "Add Constant");
    EXPECT_EQ(o, typed.Macro("N 2 ADDLINVAL 1 3 1 (6)"));

    TransformWorld cancelled(TransformShape::Arcs);
    cancelled.s.MacroMode = true;
    cancelled.d.AddAnswer("<cancel>");
    EXPECT_EQ(cancelled.Macro("N 2 MULLINVAL 1 by 2 1 (6)").network,
              TransformWorld(TransformShape::Arcs).Result().network);

    for (const char* item : {"Absolute1", "Ascending2", "Cols01"}) {
        // Cols=0 refuses a one-mode network, so it needs the two-mode shape to reach the question.
        // The std::string makes this a comparison of text and not of two pointers.
        TransformWorld large(item == std::string("Cols01") ? TransformShape::TwoMode
                                                           : TransformShape::Arcs);
        // The network has 6 vertices, one above this limit, so the question comes; below the limit
        // the items make a new network unasked.
        large.s.Options.LargeNetworkLimit = 5;
        large.Menu(item, "no");
        EXPECT_EQ(large.d.MessageTexts(),
                  std::vector<std::string>{"Create a new Network as a result?"})
            << item;
        EXPECT_EQ(large.s.CurrentNetwork->nasl, nullptr) << item; // changed in place
    }
}

// Without a network the items end without a word.
TEST(TransformCommandsDrift, WithoutANetwork) {
    for (const char* item :
         {"Multiplyby2", "Absolute1", "Asc1", "Ascending2", "N2Mode4", "RowsCols1", "Cols01",
          "IncidenceNetwork1", "N1Modeto2Mode1", "DuplicateonlyVertices1", "StandardVertexLabels1",
          "PutLineValuestoLabels1"}) {
        // A world made with 0 has no network. The answer 2 is there for an item that would ask,
        // and the outcome has to equal an empty one, without messages or objects.
        drift::World w(0);
        EXPECT_EQ(w.Menu(item, "2"), Outcome{}) << item;
    }
}

} // namespace
} // namespace vanzo
