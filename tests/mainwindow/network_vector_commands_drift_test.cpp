// The menu items and the macro lines of the commands on the current vector
// and on the current network with its vectors and partitions, side by side
// on the same states: the same messages (where the menu item ends without a
// word, the line says why), and the same partitions, vectors and direction.
#include "mainwindow/network_vector_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

using namespace network_vector_world;

// One menu item and the macro line for the same command. Each side runs in a World of its own
// built from the same state, so neither sees what the other made.
struct Case {
    const char* item;
    const char* line;
    // Decides whether a command can run at all: N2Mode5 makes a partition in State::TwoMode and is
    // refused in State::Records.
    State state;
    const char* menuMessage;  // "" when the item runs or ends without a word
    const char* macroMessage; // "" when the line runs
};

// Shared by both message columns, since the item and the line word this refusal alike.
constexpr const char* NotTwoMode = "Selected network is not a 2-Mode network.";

TEST(NetworkVectorCommandsDrift, MenuAndMacroAgree) {
    // Pairs go by the command that runs, not by the item's name: Min4 stands beside LINEMAX with
    // direction 0. In the LINE commands the last number before the bracket is the direction, 0 for
    // input, 1 for output and 2 for all.
    const Case Cases[] = {
        {"VertexLabels1", "C 1 NAMEC 1 (6)", State::Records, "", ""},
        {"VertexShapes1", "C 1 SHAPEC 1 (6)", State::Records, "", ""},
        {"N2Mode5", "C 1 TWOMODEC 1 (6)", State::TwoMode, "", ""},
        {"N2Mode5", "C 1 TWOMODEC 1 (6)", State::Records, NotTwoMode, NotTwoMode},
        {"BowTie11", "C 1 BOWTIE 1 (6)", State::Plain, "", ""},
        {"Input22", "V 1 LINESUM 1 0 (6)", State::Plain, "", ""},
        {"Output23", "V 1 LINESUM 1 1 (6)", State::Plain, "", ""},
        {"All25", "V 1 LINESUM 1 2 (6)", State::TwoMode, "", ""},
        {"Input23", "V 1 LINEMIN 1 0 (6)", State::Plain, "", ""},
        {"Output24", "V 1 LINEMIN 1 1 (6)", State::Plain, "", ""},
        {"All27", "V 1 LINEMAX 1 2 (6)", State::Plain, "", ""},
        {"Min4", "V 1 LINEMAX 1 0 (6)", State::Plain, "", ""},
        {"x1", "V 1 GETCOORD 1 1 (6)", State::Records, "", ""},
        {"y1", "V 1 GETCOORD 1 2 (6)", State::Records, "", ""},
        {"z1", "V 1 GETCOORD 1 3 (6)", State::Records, "", ""},
        {"aLL7", "V 1 GETALLCOORD 1 4 (6)", State::Records, "", ""},
        {"Getdiagonal1", "V 1 GETLOOPS 1 (6)", State::Plain, "", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        // Two separate worlds are needed because both commands number their result from the lists.
        // Run one after the other in one world, the second would find the first one's object
        // there.
        World menuWorld(c.state), macroWorld(c.state);
        const Outcome menu = menuWorld.Menu(c.item);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_EQ(macro.messages, Messages(c.macroMessage));
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        // The direction is compared as well, because a command can leave it changed in the session
        // for whatever runs next.
        EXPECT_EQ(menu.direction, macro.direction);
        // An empty macroMessage means that the command ran. The next check then wants a partition
        // or a vector, and after a refusal neither. This works because the states in this table
        // start without both.
        const bool runs = !*c.macroMessage;
        EXPECT_EQ(menu.partition.has_value() || !menu.vectors.empty(), runs);
        // The menu shows what it made.
        if (runs && menu.partition) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
        if (runs && !menu.vectors.empty()) {
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
    }
}

// What the commands compute, on the network with records.
TEST(NetworkVectorCommandsDrift, ResultsOfTheLines) {
    // The lines here have no "(6)" at the end and still run, so the size in brackets is not needed
    // to carry out a command.
    struct Expected {
        const char* line;
        // In the order the command makes them; GETALLCOORD makes four with one line.
        std::vector<std::vector<double>> vectors;
        // Left empty where the line makes vectors; an empty one is not compared.
        std::vector<vint> partition;
    };
    // The two line sums group the same values by receiving and by sending vertex, so both add up
    // to 15.5. GETCOORD with 2 gives the second of the four GETALLCOORD vectors. NAMEC numbers its
    // classes by first appearance: vertices 1, 3 and 6 share class 1, vertices 2 and 5 class 2,
    // and vertex 4 gets class 3.
    const Expected Cases[] = {
        {"V 1 LINESUM 1 0", {{0, 0, 0, 5, 6, 4.5}}, {}},
        {"V 1 LINESUM 1 1", {{2.5, 2, 4, 0, 7, 0}}, {}},
        {"V 1 GETCOORD 1 2", {{0.9, 0.8, 0.7, 0.6, 0.5, 0.4}}, {}},
        {"V 1 GETLOOPS 1", {{0, 0, 0, 0, 7, 0}}, {}},
        {"V 1 GETALLCOORD 1 0",
         {{0.1, 0.2, 0.3, 0.4, 0.5, 0.6},
          {0.9, 0.8, 0.7, 0.6, 0.5, 0.4},
          {0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
          {1, 4, 9, 16, 25, 36}},
         {}},
        {"C 1 NAMEC 1", {}, {1, 2, 1, 3, 2, 1}},
    };
    for (const Expected& c : Cases) {
        SCOPED_TRACE(c.line);
        World w(State::Records);
        const Outcome o = w.Macro(c.line);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(o.vectors.size(), c.vectors.size());
        for (std::size_t i = 0; i < c.vectors.size(); ++i)
            ExpectValues(o.vectors[i], c.vectors[i]);
        if (!c.partition.empty()) {
            EXPECT_EQ(o.partition, c.partition);
        }
    }
}

// Without a network the line-value items say so; the others end without a
// word. None makes anything.
TEST(NetworkVectorCommandsDrift, WithoutANetwork) {
    for (const char* item : {"VertexLabels1", "VertexShapes1", "N2Mode5", "BowTie11", "Input22",
                             "All26", "Output25", "x1", "aLL7", "Getdiagonal1"}) {
        World w(State::None);
        const Outcome o = w.Menu(item);
        // The item is a const char*, so it is wrapped in std::string; a plain == would compare
        // addresses instead of text.
        const bool says = std::string(item) == "Input22" || std::string(item) == "All26" ||
                          std::string(item) == "Output25";
        EXPECT_EQ(o.messages, Messages(says ? "Network needed." : "")) << item;
        EXPECT_FALSE(o.partition.has_value()) << item;
        EXPECT_TRUE(o.vectors.empty()) << item;
    }
}

// A line's axis out of 1..3 is refused before anything is made.
TEST(NetworkVectorCommandsDrift, AxisOutOfRange) {
    World w(State::Records);
    // The last number is the axis. The same 4 is accepted after GETALLCOORD in the first table, so
    // the range check belongs to GETCOORD alone.
    const Outcome o = w.Macro("V 1 GETCOORD 1 4");
    EXPECT_EQ(o.messages, Messages("Coordinate must be 1 (x), 2 (y) or 3 (z)."));
    EXPECT_TRUE(o.vectors.empty());
}

// The line values with the scalar: below the Limit for Large Network the
// item makes a new network, above it asks; the line's last number tells it.
TEST(NetworkVectorCommandsDrift, ScalarLineValuesMenuAndMacroAgree) {
    // A case with an answer runs above the size limit and one without runs below it, so the answer
    // field also decides how the world is set up.
    struct ScalarCase {
        const char* item;
        const char* answer; // to "Create a new Network as a result?", "" when not asked
        const char* line;
        // One value makes it a scalar. The cases with {2, 1} have dimension 2 and are refused on
        // both paths.
        std::vector<double> scalar;
        const char* message; // "" when the command runs
    };
    constexpr const char* NoScalar = "Network and Scalar (Vector with dimension 1) needed.";
    // The last number of the line is 1 for a new network and 0 for a change in place. So "no" goes
    // with "N 1 ... 0" and "yes" with "N 2 ... 1", while the unasked cases always carry 1.
    const ScalarCase Cases[] = {
        {"NetworkScalar1", "", "N 2 MULMATRIXSCALAR 1 1 1", {2}, ""},
        {"NetworkScalar2", "", "N 2 ADDMATRIXSCALAR 1 1 1", {2}, ""},
        {"SubtractNetworkScalar1", "", "N 2 SUBTRACTMATRIXSCALAR 1 1 1", {2}, ""},
        {"DivideNetworkScalar1", "", "N 2 DIVIDEMATRIXSCALAR 1 1 1", {-2}, ""},
        {"MinNetworkScalar1", "", "N 2 MINMATRIXSCALAR 1 1 1", {2}, ""},
        {"MaxNetworkScalar1", "", "N 2 MAXMATRIXSCALAR 1 1 1", {2}, ""},
        {"NetworkScalar1", "no", "N 1 MULMATRIXSCALAR 1 1 0", {3}, ""},
        {"MaxNetworkScalar1", "yes", "N 2 MAXMATRIXSCALAR 1 1 1", {3}, ""},
        {"NetworkScalar2", "", "N 2 ADDMATRIXSCALAR 1 1 1", {2, 1}, NoScalar},
        {"DivideNetworkScalar1", "", "N 2 DIVIDEMATRIXSCALAR 1 1 1", {2, 1}, NoScalar},
    };
    for (const ScalarCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::Plain), macroWorld(State::Plain);
        // Both worlds get the same limit. With 6 vertices against a limit of 5 the item has to
        // ask; without an answer the limit stays as the world set it, and the item goes ahead by
        // itself.
        for (World* w : {&menuWorld, &macroWorld}) {
            w->WithVector(c.scalar);
            // A network of 6 vertices is large when the case answers.
            if (*c.answer)
                w->s.Options.LargeNetworkLimit = 5;
        }
        // Taken after the setup and before the command, so a changed pointer can only come from
        // the command itself.
        const net1* before = menuWorld.s.CurrentNetwork;
        const Outcome menu = menuWorld.Menu(c.item, {c.answer});
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(macro.messages, Messages(c.message));
        EXPECT_EQ(menu.network, macro.network);
        EXPECT_EQ(menu.lines, macro.lines);
        // A new current network is expected when the command runs and the answer is not "no". That
        // takes in the empty answer, where the item makes a new one without asking.
        const bool asNew = !*c.message && std::string(c.answer) != "no";
        EXPECT_EQ(menuWorld.s.CurrentNetwork != before, asNew);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
        // Messages are kept among the records too, so the question is looked for by its text. A
        // refused case has a record as well, but not this one.
        const bool asked = std::any_of(
            menuWorld.d.Records().begin(), menuWorld.d.Records().end(),
            [](const DialogRecord& r) { return r.text == "Create a new Network as a result?"; });
        EXPECT_EQ(asked, *c.answer != 0);
    }
}

// Divide by Scalar refuses a scalar of 0 before it asks anything; the macro
// line runs with it.
TEST(NetworkVectorCommandsDrift, DivideByAScalarOfZero) {
    World w(State::Plain);
    w.WithVector({0});
    // Puts the 6-vertex network above the limit, so the item would ask about a new network if it
    // got that far.
    w.s.Options.LargeNetworkLimit = 5;
    const net1* before = w.s.CurrentNetwork;
    const Outcome o = w.Menu("DivideNetworkScalar1", {"yes"});
    EXPECT_EQ(o.messages, Messages("Scalar should not be 0."));
    EXPECT_EQ(w.s.CurrentNetwork, before);
    // The single record is the refusal itself. The question was not shown, and the prepared "yes"
    // was not used.
    EXPECT_EQ(w.d.Records().size(), 1u);
    World m(State::Plain);
    m.WithVector({0});
    const net1* first = m.s.CurrentNetwork;
    // The line ends in 1, so it makes a new network even with a scalar of 0, and it gives no
    // message.
    EXPECT_TRUE(m.Macro("N 2 DIVIDEMATRIXSCALAR 1 1 1").messages.empty());
    EXPECT_NE(m.s.CurrentNetwork, first);
}

// The partitions grown, refined or found from the network: the items set
// their direction before anything is tested, so it stays after a refusal or
// Cancel; the lines carry it.
TEST(NetworkVectorCommandsDrift, PartitionsByDirectionMenuAndMacroAgree) {
    // The item carries its direction by which item it is, the line as a number. That is why the
    // expected direction has a field of its own.
    struct DirectionCase {
        const char* item;
        const char* answer; // "" when nothing is asked
        const char* line;
        // 6 matches the network; 5 makes the sizes differ and brings the refusal. It must be at
        // least 4, because the test writes start[3].
        vint partitionSize; // of the partition the command starts from
        int direction;      // the item's
        const char* message;
    };
    constexpr const char* NoPartition = "Network and Partition of equal size needed.";
    // GREEDY carries network, partition, direction and depth, so "Out1" answered with 2 stands
    // beside "1 1 1 2". PCLIQUES names no partition: its numbers are network, direction and
    // proportion. An "<ok>" takes the proposal, a depth of 1 or a proportion of 0.5, and the line
    // beside it carries that same number.
    const DirectionCase Cases[] = {
        {"In1", "1", "C 2 GREEDY 1 1 0 1", 6, 0, ""},
        {"Out1", "2", "C 2 GREEDY 1 1 1 2", 6, 1, ""},
        {"All4", "<ok>", "C 2 GREEDY 1 1 2 1", 6, 2, ""},
        {"All4", "", "C 2 GREEDY 1 1 2 1", 5, 2, NoPartition},
        {"Input16", "", "C 2 INFLUENCE 1 1 0", 6, 0, ""},
        {"Output17", "", "C 2 INFLUENCE 1 1 1", 6, 1, ""},
        {"All20", "", "C 2 INFLUENCE 1 1 2", 5, 2, NoPartition},
        {"Strong3", "", "C 2 REFINE 1 1 1", 6, 1, ""},
        {"Weak3", "", "C 2 REFINE 1 1 2", 6, 2, ""},
        {"Strong3", "", "C 2 REFINE 1 1 1", 5, 1, "Cannot Refine Partition."},
        {"Strong2", "0.25", "C 2 PCLIQUES 1 1 0.25", 6, 1, ""},
        {"Weak2", "<ok>", "C 2 PCLIQUES 1 2 0.5", 6, 2, ""},
    };
    for (const DirectionCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::Plain), macroWorld(State::Plain);
        // Vertex 1 gets class 1, vertex 4 class 2 and the rest 0: {1, 0, 0, 2, 0, 0} for size 6.
        std::vector<vint> start(static_cast<std::size_t>(c.partitionSize), 0);
        start[0] = 1;
        start[3] = 2;
        menuWorld.WithPartition(start);
        macroWorld.WithPartition(start);
        const clu1* before = menuWorld.s.CurrentPartition;
        const Outcome menu = menuWorld.Menu(c.item, {c.answer});
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(macro.messages, Messages(c.message));
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.titles, macro.titles);
        // Checked for refused cases too, since the item sets its direction first. The line's
        // direction is compared only further down, when the command runs.
        EXPECT_EQ(menu.direction, c.direction);
        EXPECT_EQ(menuWorld.s.CurrentPartition != before, !*c.message);
        if (!*c.message) {
            EXPECT_EQ(macro.direction, c.direction);
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
    // A cancelled depth makes nothing and leaves the item's direction.
    World w(State::Plain);
    w.WithPartition({1, 0, 0, 2, 0, 0});
    const Outcome o = w.Menu("Out1", {"<cancel>"});
    EXPECT_EQ(o.direction, 1);
    // A null nasl means that the starting partition is still the last one in the list, so nothing
    // was added.
    EXPECT_EQ(w.s.PartitionList->nasl, nullptr);
}

// The depth and the proportion: asked again while a macro is played.
TEST(NetworkVectorCommandsDrift, APlayedMacroAsksDepthAndProportionAgain) {
    // The line's own number is only the proposal here. The expected result therefore comes from a
    // menu item that is given the number that was finally accepted.
    struct ReaskCase {
        const char* line;
        const char* answer;
        const char* caption;
        const char* prompt;
        const char* item; // that makes the same partition with the answer
    };
    // The first case changes the depth from 1 to 2, so a line that kept its own number would give
    // a different partition title or content than Out1 with 2. The second accepts the line's 0.25.
    const ReaskCase Cases[] = {
        {"C 2 GREEDY 1 1 1 1", "2", "Greedy", "Depth to go", "Out1"},
        {"C 2 PCLIQUES 1 2 0.25", "<ok>", "Negopy", "Proportion of linkage with members of group",
         "Weak2"},
    };
    for (const ReaskCase& c : Cases) {
        SCOPED_TRACE(c.line);
        World macroWorld(State::Plain), menuWorld(State::Plain);
        for (World* w : {&macroWorld, &menuWorld})
            w->WithPartition({1, 0, 0, 2, 0, 0});
        // Set before the line runs; without it the line would take its numbers as they stand and
        // leave the answer unused.
        macroWorld.s.MacroMode = true;
        macroWorld.d.AddAnswer(c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        ASSERT_EQ(macroWorld.d.Records().size(), 1u);
        EXPECT_EQ(macroWorld.d.Records()[0].caption, c.caption);
        EXPECT_EQ(macroWorld.d.Records()[0].text, c.prompt);
        // "<ok>" cannot be passed on to the item, because the item proposes 0.5 and not the line's
        // 0.25. The accepted number is given to it in full instead.
        const std::string answer = *c.answer == '<' ? "0.25" : c.answer;
        const Outcome menu = menuWorld.Menu(c.item, {answer});
        EXPECT_EQ(macro.partition, menu.partition);
        EXPECT_EQ(macro.titles, menu.titles);
    }
    World w(State::Plain);
    w.WithPartition({1, 0, 0, 2, 0, 0});
    w.s.MacroMode = true;
    w.d.AddAnswer("<cancel>");
    w.Macro("C 2 GREEDY 1 1 1 1");
    EXPECT_EQ(w.s.PartitionList->nasl, nullptr);
}

// The neighbours' values of the current vector: the item asks whether each
// vertex counts too, the line carries TRUE or FALSE; the direction is set
// only once the network and vector have passed.
TEST(NetworkVectorCommandsDrift, NeighboursMenuAndMacroAgree) {
    // The two message fields are separate because Output7 words its refusal differently from its
    // line.
    struct NeighboursCase {
        const char* item;
        const char* answer; // to the question, "" when not asked
        const char* line;
        std::size_t size; // of the vector
        // Stays 0 for the refused Output7 and Output8, although both items stand for direction 1:
        // the size check comes first and ends the command before the direction is set.
        int direction;    // after the command
        const char* menuMessage;
        const char* macroMessage;
    };
    constexpr const char* NoVector = "Network and Vector of equal size needed.";
    // The numbers on the line are network, vector and direction, followed by the answer as a word:
    // "yes" is TRUE and "no" is FALSE. The All8 line shows that small letters are read as well.
    // Size 5 against 6 vertices brings the refusal.
    const NeighboursCase Cases[] = {
        {"Input6", "yes", "V 2 VECSUM 1 1 0 TRUE (6)", 6, 0, "", ""},
        {"Output7", "no", "V 2 VECSUM 1 1 1 FALSE (6)", 6, 1, "", ""},
        {"All8", "yes", "V 2 VECSUM 1 1 2 true (6)", 6, 2, "", ""},
        {"Input7", "no", "V 2 VECMIN 1 1 0 FALSE (6)", 6, 0, "", ""},
        {"All9", "yes", "V 2 VECMIN 1 1 2 TRUE (6)", 6, 2, "", ""},
        {"Output9", "yes", "V 2 VECMAX 1 1 1 TRUE (6)", 6, 1, "", ""},
        {"All10", "no", "V 2 VECMAX 1 1 2 FALSE (6)", 6, 2, "", ""},
        {"Input6", "", "V 2 VECSUM 1 1 0 TRUE (5)", 5, 0, NoVector, NoVector},
        {"Output7", "", "V 2 VECSUM 1 1 1 TRUE (5)", 5, 0,
         "Network and Vecor of equal size needed.", NoVector},
        {"Output8", "", "V 2 VECMIN 1 1 1 TRUE (5)", 5, 0, NoVector, NoVector},
    };
    for (const NeighboursCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::Plain), macroWorld(State::Plain);
        // The values 1, 2, 3 and so on are all different, so a minimum or maximum taken over the
        // wrong neighbours shows up in the result.
        std::vector<double> values(c.size);
        for (std::size_t i = 0; i < c.size; ++i)
            values[i] = static_cast<double>(i + 1);
        menuWorld.WithVector(values);
        macroWorld.WithVector(values);
        const Outcome menu = menuWorld.Menu(c.item, {c.answer});
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_EQ(macro.messages, Messages(c.macroMessage));
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        EXPECT_EQ(menu.direction, c.direction);
        EXPECT_EQ(macro.direction, c.direction);
        // The starting vector counts too: one after a refusal, two after a run.
        EXPECT_EQ(menu.vectors.size(), *c.menuMessage ? 1u : 2u);
        // A refusal also leaves a record, so it is not enough that the list has an entry. The
        // first record must be the question itself.
        const bool asked =
            !menuWorld.d.Records().empty() &&
            menuWorld.d.Records()[0].text == "Include each vertex to its neighbourhood?";
        EXPECT_EQ(asked, *c.answer != 0);
    }
}

// Seriation and clumping from the current permutation: the seriations ask
// the most repetitions, the lines carry them.
TEST(NetworkVectorCommandsDrift, SeriationAndClumpingMenuAndMacroAgree) {
    // The start permutation varies beside the state, because a command can be refused for either
    // one.
    struct SeriationCase {
        const char* item;
        const char* answer; // "" when nothing is asked
        const char* line;
        State state;
        std::vector<vint> start;
        const char* message;
    };
    // The three starts differ in what they break: nothing, the rule that each number occurs once
    // (1 comes twice and 6 is absent), and the size.
    const std::vector<vint> identity{1, 2, 3, 4, 5, 6};
    const std::vector<vint> repeated{1, 1, 2, 3, 4, 5};
    const std::vector<vint> short5{1, 2, 3, 4, 5};
    constexpr const char* Invalid = "This is not a valid Permutation.";
    constexpr const char* NoStart = "Network and initial Permutation needed.";
    constexpr const char* NoTwoModeStart = "2-Mode Network and initial Permutation needed.";
    // An "<ok>" accepts the proposed 10000, the number the line carries. The 2-mode seriation runs
    // even with the repeated start, which the other three commands refuse as invalid. It also asks
    // for the repetitions before it refuses a network that is not 2-mode, but after the size
    // check, so the short start leads to no question.
    const SeriationCase Cases[] = {
        {"Mode1", "<ok>", "P 2 SERIAT1M 1 1 10000 (6)", State::Plain, identity, ""},
        {"Mode1", "3", "P 2 SERIAT1M 1 1 3 (6)", State::Plain, identity, ""},
        {"Mode1", "", "P 2 SERIAT1M 1 1 10000 (6)", State::Plain, repeated, Invalid},
        {"Mode1", "", "P 2 SERIAT1M 1 1 10000 (6)", State::Plain, short5, NoStart},
        {"N2Mode3", "<ok>", "P 2 SERIAT2M 1 1 10000 (6)", State::TwoMode, identity, ""},
        {"N2Mode3", "<ok>", "P 2 SERIAT2M 1 1 10000 (6)", State::TwoMode, repeated, ""},
        {"N2Mode3", "<ok>", "P 2 SERIAT2M 1 1 10000 (6)", State::Plain, identity,
         "Selected network is not a 2-Mode network."},
        {"N2Mode3", "", "P 2 SERIAT2M 1 1 10000 (6)", State::TwoMode, short5, NoTwoModeStart},
        {"N1Mode1", "", "P 2 CLUMPING1M 1 1 (6)", State::Plain, identity, ""},
        {"N1Mode1", "", "P 2 CLUMPING1M 1 1 (6)", State::Plain, repeated, Invalid},
        {"N2Mode2", "", "P 2 CLUMPING2M 1 1 (6)", State::TwoMode, identity, ""},
        {"N2Mode2", "", "P 2 CLUMPING2M 1 1 (6)", State::TwoMode, repeated, Invalid},
        {"N2Mode2", "", "P 2 CLUMPING2M 1 1 (6)", State::Plain, identity,
         "Selected network is not a 2-Mode network."},
    };
    for (const SeriationCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(c.state), macroWorld(c.state);
        menuWorld.WithPermutation(c.start);
        macroWorld.WithPermutation(c.start);
        // The current permutation is already the start given above, so the pointer must change
        // when the command runs and stay after a refusal.
        const clu1* before = menuWorld.s.CurrentPermutation;
        const Outcome menu = menuWorld.Menu(c.item, {c.answer});
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(macro.messages, Messages(c.message));
        EXPECT_EQ(menu.permutation, macro.permutation);
        EXPECT_EQ(menu.titles, macro.titles);
        EXPECT_EQ(menuWorld.s.CurrentPermutation != before, !*c.message);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Permutation.Text, menuWorld.s.CurrentPermutation->vsebina);
        }
        // An answer in the case means that the question is the first thing shown, also where a
        // refusal follows it. Cases without an answer skip the check, as their first record, if
        // there is one, is a message.
        if (*c.answer) {
            ASSERT_FALSE(menuWorld.d.Records().empty());
            EXPECT_EQ(menuWorld.d.Records()[0].caption,
                      std::string(c.item) == "Mode1" ? "1-Mode Seriation" : "2-Mode Seriation");
        }
    }
}

// The harmonic function asks its two questions after the checks; the line
// carries the answers.
TEST(NetworkVectorCommandsDrift, HarmonicFunctionMenuAndMacroAgree) {
    // The answers are a list because this item asks twice; an empty list marks a case that is
    // refused before the first question.
    struct HarmonicCase {
        const char* item;
        std::vector<std::string> answers;
        const char* line;
        vint partitionSize;
        std::vector<vint> permutation;
        const char* message;
    };
    // The numbers 6 down to 1 each occur once, so this is a valid permutation that does change the
    // order of the vertices.
    const std::vector<vint> identity{6, 5, 4, 3, 2, 1};
    // After the four object numbers the line carries the direction and then the two answers in the
    // order they are asked. So {"yes", "no"} becomes TRUE FALSE and {"no", "yes"} becomes FALSE
    // TRUE; swapped answers would show as a difference between the results.
    const HarmonicCase Cases[] = {
        {"Input5", {"yes", "no"}, "V 2 HARMFUNC 1 1 1 1 0 TRUE FALSE (6)", 6, identity, ""},
        {"Output6", {"no", "no"}, "V 2 HARMFUNC 1 1 1 1 1 FALSE FALSE (6)", 6, identity, ""},
        {"All11", {"no", "yes"}, "V 2 HARMFUNC 1 1 1 1 2 FALSE TRUE (6)", 6, identity, ""},
        {"All11",
         {},
         "V 2 HARMFUNC 1 1 1 1 2 FALSE TRUE (6)",
         5,
         identity,
         "Network, Vector, Partition and Permutation of equal size needed."},
        {"Input5",
         {},
         "V 2 HARMFUNC 1 1 1 1 0 TRUE FALSE (6)",
         6,
         {1, 1, 2, 3, 4, 5},
         "This is not a valid Permutation."},
    };
    for (const HarmonicCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::Plain), macroWorld(State::Plain);
        for (World* w : {&menuWorld, &macroWorld}) {
            w->WithVector({1, 0, 0, 0, 0, 0.5});
            // Vertices 1 and 5 get class 1 and the rest 0. The size must be at least 5 because of
            // fixed[4]; with 5 the partition is one short of the network.
            std::vector<vint> fixed(static_cast<std::size_t>(c.partitionSize), 0);
            fixed[0] = 1;
            fixed[4] = 1;
            w->WithPartition(fixed);
            w->WithPermutation(c.permutation);
        }
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(macro.messages, Messages(c.message));
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        EXPECT_EQ(menu.direction, macro.direction);
        EXPECT_EQ(menu.vectors.size(), *c.message ? 1u : 2u);
        // Either the refusal message alone or the two questions alone, so a refused case has asked
        // nothing and a successful one shows no message.
        EXPECT_EQ(menuWorld.d.Records().size(), *c.message ? 1u : 2u);
    }
}

// A 2-mode network of the current vector's positive values, as a row or a
// column; without a vector the item ends without a word.
TEST(NetworkVectorCommandsDrift, TwoModeNetworkOfAVector) {
    // std::pair deduces const char* for both members, so the two pairs have one type and can stand
    // in one list.
    for (const auto& [item, line] :
         {std::pair{"Row1", "N 1 VEC2MROW 1 (4)"}, std::pair{"col1", "N 1 VEC2MCOL 1 (4)"}}) {
        SCOPED_TRACE(item);
        World menuWorld(State::None), macroWorld(State::None);
        menuWorld.WithVector({2, 0, 3});
        macroWorld.WithVector({2, 0, 3});
        const Outcome menu = menuWorld.Menu(item);
        const Outcome macro = macroWorld.Macro(line);
        EXPECT_TRUE(menu.messages.empty());
        EXPECT_TRUE(macro.messages.empty());
        ASSERT_NE(menuWorld.s.CurrentNetwork, nullptr);
        // dimen2 holds the size of the first mode: the row network has 1 row and 3 columns, the
        // column network 3 rows and 1 column. Both have 4 vertices, the "(4)" of the lines.
        EXPECT_EQ(menuWorld.s.CurrentNetwork->dimen2, std::string(item) == "Row1" ? 1 : 3);
        EXPECT_EQ(menu.network, macro.network);
        EXPECT_EQ(menu.lines, macro.lines);
        // Of the values 2, 0 and 3 the zero gives no line.
        EXPECT_EQ(menu.lines.size(), 2u);
        EXPECT_EQ(menuWorld.f.Relations.Items,
                  std::vector<std::string>{menuWorld.s.CurrentNetwork->vsebina});
        // A fresh world without a vector, for the item alone: the line would have to name a vector
        // number.
        World w(State::None);
        EXPECT_TRUE(w.Menu(item).messages.empty());
        EXPECT_EQ(w.s.CurrentNetwork, nullptr);
    }
}

// The transforms by a constant: the item asks it in the one-field box,
// proposed the same every time; the line carries it.
TEST(VectorCommandsDrift, ConstantsMenuAndMacroAgree) {
    struct ConstantCase {
        const char* item;
        const char* answer; // "<ok>": the proposal
        const char* line;
        std::vector<double> values;
        const char* message; // "" when the command runs
        // Empty when the command is refused; the size check below uses this to expect one vector
        // instead of two.
        std::vector<double> made;
    };
    // The proposals are the values that change nothing, 1 for multiplying and 0 for adding, yet
    // accepting them still makes a second vector. Dividing {2, -4} by -4 gives {-0.5, 1}. Power
    // refuses 30 to the 10th, about 5.9e14, as too large, and refuses {2, -3} for its negative
    // component, although the exponent is the whole number 2.
    const ConstantCase Cases[] = {
        {"Multiplyby1", "3", "V 2 MUL1VEC 1 by 3 (2)", {2, -4}, "", {6, -12}},
        {"Multiplyby1", "<ok>", "V 2 MUL1VEC 1 by 1 (2)", {2, -4}, "", {2, -4}},
        {"Divideby1", "-4", "V 2 DIV1VEC 1 by -4 (2)", {2, -4}, "", {-0.5, 1}},
        {"AddConstant2", "-1.5", "V 2 ADDCONSTVEC 1 -1.5 (2)", {2, -4}, "", {0.5, -5.5}},
        {"AddConstant2", "<ok>", "V 2 ADDCONSTVEC 1 0 (2)", {2, -4}, "", {2, -4}},
        {"Power1", "2", "V 2 POWER1VEC 1 to 2 (2)", {2, 3}, "", {4, 9}},
        {"Power1",
         "10",
         "V 2 POWER1VEC 1 to 10 (1)",
         {30},
         "Number in vector or exponent too large!",
         {}},
        {"Power1",
         "2",
         "V 2 POWER1VEC 1 to 2 (2)",
         {2, -3},
         "All components must be positive numbers!",
         {}},
    };
    for (const ConstantCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::None), macroWorld(State::None);
        menuWorld.WithVector(c.values);
        macroWorld.WithVector(c.values);
        const Outcome menu = menuWorld.Menu(c.item, {c.answer});
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(macro.messages, Messages(c.message));
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        // Stops the test on a mismatch, because vectors[1] is read next.
        ASSERT_EQ(menu.vectors.size(), c.made.empty() ? 1u : 2u);
        if (!c.made.empty()) {
            ExpectValues(menu.vectors[1], c.made);
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        } else {
            // The vector given by the setup does not fill the selector, so an empty list shows
            // that the refused item added nothing to it.
            EXPECT_TRUE(menuWorld.f.Vector.Items.empty());
        }
    }
}

// Coloring > Create New and Complete Old: the same partition from the same
// objects, the same refusals; a failed check of the old colouring makes
// nothing, and its line goes on. Without an object only the item can run: it
// words the missing one with two blanks, as it always has.
TEST(NetworkVectorCommandsDrift, Colorings) {
    // Holds a permutation and a partition, as Create New starts from the permutation alone and
    // Complete Old needs both.
    struct ColoringCase {
        const char* item;
        const char* line;                         // "": the state has no line
        std::vector<vint> permutation, partition; // empty: none
        const char* menuMessage;                  // "" when it colours
        const char* lineMessage;
        bool made;
    };
    constexpr const char* Sizes = "Network, Partition and Permutation of equal size needed.";
    constexpr const char* Clash =
        "Partition does not represent coloring - vertices 1 and 4 have the same color!";
    const std::vector<vint> order{6, 5, 4, 3, 2, 1};
    // In the old colouring 0 may repeat, so {1, 2, 0, 0, 0, 0} passes and gets completed. In {1,
    // 0, 0, 1, 0, 0} vertices 1 and 4 share colour 1, and the message names these two. COLORE
    // writes to C 2 because the old partition is already number 1.
    const ColoringCase Cases[] = {
        {"Permutation2", "C 1 COLORN 1 1 (6)", order, {}, "", "", true},
        {"Permutation2",
         "C 1 COLORN 1 1 (5)",
         {1, 2, 3, 4, 5},
         {},
         "Network and Permutation of equal size needed.",
         "Network and Permutation of equal size needed.",
         false},
        {"Permutation2", "", {}, {}, "Network and Permutation of equal size needed.", "", false},
        {"Continue1", "C 2 COLORE 1 1 1 (6)", order, {1, 2, 0, 0, 0, 0}, "", "", true},
        {"Continue1", "C 2 COLORE 1 1 1 (6)", order, {1, 0, 0, 1, 0, 0}, Clash, Clash, false},
        {"Continue1", "C 2 COLORE 1 1 1 (5)", order, {1, 2, 0, 0, 0}, Sizes, Sizes, false},
        {"Continue1",
         "",
         order,
         {},
         "Network, Partition  and Permutation of equal size needed.",
         "",
         false},
    };
    for (const ColoringCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::Plain), macroWorld(State::Plain);
        for (World* w : {&menuWorld, &macroWorld}) {
            if (!c.partition.empty())
                w->WithPartition(c.partition);
            if (!c.permutation.empty())
                w->WithPermutation(c.permutation);
        }
        // Taken after the setup, so it holds the old colouring where there is one. A new partition
        // equal to the old one would count as not made.
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item);
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_EQ(menu.partition.has_value() && menu.partition != before.partition, c.made);
        EXPECT_EQ(menuWorld.f.Clustering.Items.empty(), !c.made);
        if (!*c.line)
            continue;
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(macro.messages, Messages(c.lineMessage));
        // Holds for refused cases too: both worlds then still show the partition they were given,
        // or none.
        EXPECT_EQ(macro.partition, menu.partition);
        EXPECT_EQ(macro.titles, menu.titles);
    }
}

// An accepted 0 ends the Divide by item without a word; a macro line
// divides by it.
TEST(VectorCommandsDrift, DividingByZero) {
    World menuWorld(State::None), macroWorld(State::None);
    menuWorld.WithVector({2, 0});
    macroWorld.WithVector({2, 0});
    // One vector remains and the selector stays empty, so the accepted 0 made nothing, while the
    // same 0 on a line does make a second vector.
    const Outcome menu = menuWorld.Menu("Divideby1", {"0"});
    EXPECT_TRUE(menu.messages.empty());
    EXPECT_EQ(menu.vectors.size(), 1u);
    EXPECT_TRUE(menuWorld.f.Vector.Items.empty());
    const Outcome macro = macroWorld.Macro("V 2 DIV1VEC 1 by 0 (2)");
    EXPECT_TRUE(macro.messages.empty());
    ASSERT_EQ(macro.vectors.size(), 2u);
    // Of the vector {2, 0} the first component is 2 by 0 and the second 0 by 0. The two cases take
    // their results from separate options, so the expected values are read from there and not
    // written out.
    EXPECT_EQ(macro.vectors[1], (std::vector<double>{macroWorld.s.Options.DivideByZeroResult,
                                                     macroWorld.s.Options.ZeroByZeroResult}));
}

// Reorder Vector: the item says "Cannot Reorder." and tests the
// permutation's values; the line says "Cannot reorder vector!" and leaves
// the values to the reordering, which refuses only one outside the vector.
TEST(VectorCommandsDrift, ReorderVector) {
    // Two message fields, because the paths differ both in wording and in what they test: {1, 1,
    // 2} stops the item but not the line.
    struct ReorderCase {
        std::vector<vint> permutation;
        const char* menuMessage;
        const char* macroMessage;
    };
    constexpr const char* Invalid = "This is not a valid Permutation.";
    // The permutation says which old component comes to each place: {3, 1, 2} turns {10, 20, 30}
    // into {30, 10, 20}. {3, 1} has the wrong size. In {4, 1, 2} the 4 lies outside the vector,
    // which both paths refuse.
    const ReorderCase Cases[] = {
        {{3, 1, 2}, "", ""},
        {{3, 1}, "Cannot Reorder.", "Cannot reorder vector!"},
        {{4, 1, 2}, Invalid, Invalid},
        {{1, 1, 2}, Invalid, ""},
    };
    for (const ReorderCase& c : Cases) {
        SCOPED_TRACE(c.permutation.size());
        World menuWorld(State::None), macroWorld(State::None);
        for (World* w : {&menuWorld, &macroWorld}) {
            w->WithVector({10, 20, 30});
            w->WithPermutation(c.permutation);
        }
        const Outcome menu = menuWorld.Menu("Vector4");
        const Outcome macro = macroWorld.Macro("V 2 REORVECT 1 1 (3)");
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_EQ(macro.messages, Messages(c.macroMessage));
        EXPECT_EQ(menu.vectors.size(), *c.menuMessage ? 1u : 2u);
        EXPECT_EQ(macro.vectors.size(), *c.macroMessage ? 1u : 2u);
        // Results are compared only where the item ran. For {1, 1, 2} the line makes a vector and
        // the item does not, so the lists differ there.
        if (!*c.menuMessage) {
            EXPECT_EQ(menu.vectors, macro.vectors);
            EXPECT_EQ(menu.vectors[1], (std::vector<double>{30, 10, 20}));
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
    }
}

// Without a vector the items end before they ask.
TEST(VectorCommandsDrift, ConstantsWithoutAVectorAskNothing) {
    for (const char* item : {"Multiplyby1", "Divideby1", "AddConstant2", "Power1"}) {
        World w(State::None);
        // Clicked directly with no answer prepared, since the item must return before it opens a
        // box.
        w.f.Item(item).OnClick();
        EXPECT_TRUE(w.d.Records().empty()) << item;
        EXPECT_EQ(w.s.VectorList, nullptr) << item;
    }
}

// Each item asks under its caption and prompt (Power's prompt ends with a
// blank), proposing the same value every time: nothing is remembered.
TEST(VectorCommandsDrift, ConstantsAreAskedUnderTheirTextsAndProposedEveryTime) {
    World w(State::None);
    w.WithVector({2, 4});
    // The first click makes {6, 12}, which becomes the current vector. The second accepts the
    // proposal of 1 and gives {6, 12} again. A remembered 3 would give {18, 36}, and a current
    // vector left at the first one would give {2, 4}.
    w.Menu("Multiplyby1", {"3"});
    w.Menu("Multiplyby1", {"<ok>"});
    w.Menu("Power1", {"<cancel>"});
    const Outcome o = w.Result();
    // The start and two products; the cancelled Power adds a record but no vector.
    ASSERT_EQ(o.vectors.size(), 3u);
    EXPECT_EQ(o.vectors[2], (std::vector<double>{6, 12}));
    const auto& records = w.d.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].caption, "Multiply by");
    EXPECT_EQ(records[0].text, "Multiply vector by");
    EXPECT_EQ(records[2].caption, "Power");
    EXPECT_EQ(records[2].text, "Exponent ");
}

// A played macro asks each constant again, proposing the line's; Cancel ends
// the line with nothing made. Outside a played macro the line asks nothing.
TEST(VectorCommandsDrift, APlayedMacroAsksTheConstantAgain) {
    // The caption and prompt are checked here for the line's own question; for Power its prompt
    // has no blank at the end, unlike the item's.
    struct ReaskCase {
        const char* line;
        const char* answer;
        const char* caption;
        const char* prompt;
        std::vector<double> made; // empty: nothing
    };
    // "<ok>" keeps the number of the line, so {2, 4} by 3 gives {6, 12}. The answer 5 replaces the
    // 3 and gives {10, 20}.
    const ReaskCase Cases[] = {
        {"V 2 MUL1VEC 1 by 3", "<ok>", "Multiply by", "Multiply vector by", {6, 12}},
        {"V 2 MUL1VEC 1 by 3", "5", "Multiply by", "Multiply vector by", {10, 20}},
        {"V 2 DIV1VEC 1 by 2", "<cancel>", "Divide by", "Divide vector by", {}},
        {"V 2 ADDCONSTVEC 1 1", "<ok>", "Add Constant", "Constant to add to vector values", {3, 5}},
        {"V 2 POWER1VEC 1 to 2", "<ok>", "Power", "Exponent", {4, 16}},
    };
    for (const ReaskCase& c : Cases) {
        SCOPED_TRACE(c.line);
        World w(State::None);
        w.WithVector({2, 4});
        w.s.MacroMode = true;
        w.d.AddAnswer(c.answer);
        const Outcome o = w.Macro(c.line);
        // One question per line; the assertion also guards the reads of Records()[0] below.
        ASSERT_EQ(w.d.Records().size(), 1u);
        EXPECT_EQ(w.d.Records()[0].caption, c.caption);
        EXPECT_EQ(w.d.Records()[0].text, c.prompt);
        ASSERT_EQ(o.vectors.size(), c.made.empty() ? 1u : 2u);
        if (!c.made.empty()) {
            ExpectValues(o.vectors[1], c.made);
        }
    }
    // The same line with MacroMode left alone runs at once: no record, and a second vector is made
    // with the line's own 3.
    World w(State::None);
    w.WithVector({2, 4});
    const Outcome o = w.Macro("V 2 MUL1VEC 1 by 3");
    EXPECT_TRUE(w.d.Records().empty());
    ASSERT_EQ(o.vectors.size(), 2u);
}

} // namespace
} // namespace vanzo
