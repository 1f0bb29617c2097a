// The menu items and macro lines of the structural holes, the clustering
// coefficients, the triadic census, the brokerage roles, the search
// numberings, the topological ordering and the valued cores on the same
// states: the same messages, Report and objects, and the menu shows the new
// ones.
#include "core/report/report_window.h"
#include "mainwindow/command_drift_world.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// NoLines is six vertices without lines. Acyclic has the arcs 1-2, 1-4, 2-3, 4-3, 3-5 and 4-6.
// Cyclic adds 5-1, which closes 1-2-3-5-1, and Multiple adds a second line from 1 to 2 instead.
// None means that there is no network at all.
enum class VertexIndexShape { None, NoLines, Acyclic, Cyclic, Multiple };
// Same has an entry for each of the six vertices, Short only five, so that a command that needs
// equal sizes must refuse it.
enum class VertexIndexPart { None, Same, Short };
// The current vector of thresholds: none, increasing, or not increasing.
enum class Thresholds { None, Increasing, Flat };

// What a drift world's outcome leaves out: every vector and network, the
// current permutation and the Report.
struct VertexIndexObjects {
    // Each entry is the vector's name, a colon and its values, so a difference in either makes two
    // snapshots unequal.
    std::vector<std::string> vectors;
    // Names only: a network whose lines changed under the same name would still compare equal
    // here.
    std::vector<std::string> networks;
    std::string permutation;
    std::vector<std::string> report;
    bool operator==(const VertexIndexObjects&) const = default;
};

// A drift world with a Report and a chosen starting state. The session points at the report member
// of this very object, so build a world in place and don't copy or move it.
struct VertexIndexWorld : drift::World {
    VertexIndexWorld(VertexIndexShape shape, VertexIndexPart part,
                     Thresholds thresholds = Thresholds::None)
        : drift::World(shape == VertexIndexShape::None ? 0 : 6) {
        // Set before any command runs, so that whatever a command writes to the session's Report
        // lands in the member that Made reads. The member is already constructed when this body
        // starts.
        s.Report = &report;
        // The menu items put these two questions while the rows that answer them expect no
        // message, so the texts are registered here before the first command.
        answered.push_back("Report with models?");
        answered.push_back(
            "Counting brokerage roles on large networks can be slow. Do you want to continue?");
        // Only the first pair names its type; the list's element type is deduced from it and the
        // bare braces convert to it. One valid topological order of these arcs is 1 2 4 3 5 6.
        if (shape == VertexIndexShape::Acyclic || shape == VertexIndexShape::Cyclic ||
            shape == VertexIndexShape::Multiple)
            for (const auto& [u, v] : {std::pair{1, 2}, {1, 4}, {2, 3}, {4, 3}, {3, 5}, {4, 6}})
                Arc(u, v);
        if (shape == VertexIndexShape::Cyclic)
            Arc(5, 1);
        if (shape == VertexIndexShape::Multiple)
            Arc(1, 2, 2);
        if (part != VertexIndexPart::None)
            Partition(part == VertexIndexPart::Short ? 5 : 6, 3);
        // Increasing gives 0.5, 1.0, 1.5 and Flat gives 1.0 three times, which is refused because
        // equal neighbours don't increase. Values start at index 1.
        if (thresholds != Thresholds::None) {
            NewVector(s, s.VectorList, s.CurrentVector, 3);
            for (std::size_t i = 1; i <= 3; ++i)
                s.CurrentVector->p[i] = thresholds == Thresholds::Flat ? 1.0 : 0.5 * i;
        }
    }
    // Copies the objects into strings, so a snapshot taken before a command stays as it was when
    // the command changes the session. The current partition is not in it; callers take that from
    // the drift outcome.
    VertexIndexObjects Made() const {
        VertexIndexObjects o;
        // Follows the list from its head, so entries keep list order and a position counted from
        // the back means one of the latest in the list.
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl) {
            o.vectors.push_back(v->vsebina + ":");
            // Entries run from 1 to dimen; slot 0 is not part of the vector and is left out.
            for (vint i = 1; i <= v->dimen; ++i)
                o.vectors.back() += " " + std::to_string(v->p[static_cast<std::size_t>(i)]);
        }
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            o.networks.push_back(n->vsebina);
        if (const clu1* p = s.CurrentPermutation) {
            o.permutation = p->vsebina + ":";
            for (vint v = 1; v <= p->dimen; ++v)
                o.permutation += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
        }
        o.report = report.Lines();
        return o;
    }
    // Whether the line holds (the macro goes on).
    bool Line(const std::string& line) {
        // The line's first letter picks the table of commands, for example P for "P 1 TOPSORT 1
        // (6)". Only success comes back, so messages and objects must be read afterwards with
        // Result and Made.
        return DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
    }
    // Bound to the base's session, which is constructed before this member.
    TForm4 report{s};
};

// Turns "" into an empty list and other text into a list of one, so that comparing with it also
// catches an extra message.
std::vector<std::string> VertexIndexSaid(const char* message) {
    return *message ? std::vector<std::string>{message} : std::vector<std::string>{};
}

// What the menu shows of a run that made something.
enum class VertexIndexShows {
    // No vector, network, permutation or partition may change; a message is still allowed.
    Nothing,
    Permutation,
    Partition,
    Vector,
    PartitionAndVectors,
    // The first of the two new vectors is current after the menu run, and a partition is shown as
    // well.
    FirstOfTwoVectors
};

// Each case builds two equal worlds, runs the menu item in one and the macro line in the other,
// and compares messages, objects and Report. Then it checks that the main window's boxes name what
// the menu run made.
TEST(VertexIndexCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        VertexIndexShape shape;
        VertexIndexPart part;
        const char* item;
        // Tabs separate the fields of one dialog and a bar separates successive answers:
        // "1\t0|<cancel>" enters threshold 1 and step 0, then cancels when the dialog comes back.
        const char* answer; // the menu's dialogs
        const char* line;
        const char* message;     // the menu's; "" when none
        // Equal to the menu's message in each row but the topological ordering of a cycle, where
        // the line says nothing.
        const char* lineMessage; // the line's
        bool holds;              // the line goes on
        VertexIndexShows shows;
        // With six vertices, 10000 keeps the question about large networks away and 5 brings it
        // up. Only the menu world receives it.
        vint largeLimit = 10000;
        Thresholds thresholds = Thresholds::None;
        // The menu takes this from the remembered setting, while the line says it with a word: a
        // row with true here needs max in its line, in either case of letters.
        bool useMax = false; // the check of Use Max instead of Sum
    };
    const char* const equalSize = "Network and Partition of equal size needed.";
    const char* const increasing = "Thresholds in vector must be increasing numbers.";
    const char* const step = "Input Step (>0).";
    const char* const multiple =
        "Clustering Coefficients cannot be computed since the network contains multiple lines!";
    // The bracketed numbers must match the item. In NUMB the first is 1 for depth and 2 for
    // breadth, the second 1 for strong and 2 for weak. In VALCORES and VALCORET 0 is input, 1
    // output and 2 all. TRIADS ends in 1 with models and 2 without.
    const Case Cases[] = {
        {"topological ordering", VertexIndexShape::Acyclic, VertexIndexPart::None,
         "opologicalSort1", "", "P 1 TOPSORT 1 (6)", "", "", true, VertexIndexShows::Permutation},
        // The line of a cycle holds without a word, as every refusal of a
        // procedure whose result is not the line's.
        {"topological ordering of a cycle", VertexIndexShape::Cyclic, VertexIndexPart::None,
         "opologicalSort1", "", "P 1 TOPSORT 1 (6)", "Network is not acyclic.", "", true,
         VertexIndexShows::Nothing},
        {"depth first strong", VertexIndexShape::Cyclic, VertexIndexPart::None, "Strong4", "",
         "P 1 NUMB 1 [1 1] (6)", "", "", true, VertexIndexShows::Permutation},
        {"depth first weak", VertexIndexShape::Acyclic, VertexIndexPart::None, "Weak4", "",
         "P 1 NUMB 1 [1 2] (6)", "", "", true, VertexIndexShows::Permutation},
        {"breadth first strong", VertexIndexShape::Acyclic, VertexIndexPart::None, "Strong5", "",
         "P 1 NUMB 1 [2 1] (6)", "", "", true, VertexIndexShows::Permutation},
        {"breadth first weak", VertexIndexShape::NoLines, VertexIndexPart::None, "Weak5", "",
         "P 1 NUMB 1 [2 2] (6)", "", "", true, VertexIndexShows::Permutation},
        {"CC1", VertexIndexShape::Acyclic, VertexIndexPart::None, "C11", "", "V 2 CLUSTCOEFF 1 (6)",
         "", "", true, VertexIndexShows::FirstOfTwoVectors},
        {"CC2", VertexIndexShape::Cyclic, VertexIndexPart::None, "C21", "", "V 2 CLUSTC2 1 (6)", "",
         "", true, VertexIndexShows::PartitionAndVectors},
        {"CC1 of multiple lines", VertexIndexShape::Multiple, VertexIndexPart::None, "C11", "",
         "V 2 CLUSTCOEFF 1 (6)", multiple, multiple, false, VertexIndexShows::Nothing},
        {"CC2 of multiple lines", VertexIndexShape::Multiple, VertexIndexPart::None, "C21", "",
         "V 2 CLUSTC2 1 (6)", multiple, multiple, false, VertexIndexShows::Nothing},
        {"structural holes", VertexIndexShape::Cyclic, VertexIndexPart::None, "StructuralHoles1",
         "", "V 1 STRHOLES 1 (6)", "", "", true, VertexIndexShows::Vector},
        {"triadic census with models", VertexIndexShape::Acyclic, VertexIndexPart::None,
         "TriadicCensus1", "yes", "N 1 TRIADS 1 1 (6)", "", "", true, VertexIndexShows::Vector},
        {"triadic census without models", VertexIndexShape::Cyclic, VertexIndexPart::None,
         "TriadicCensus1", "no", "N 1 TRIADS 1 2 (6)", "", "", true, VertexIndexShows::Vector},
        {"brokerage roles", VertexIndexShape::Acyclic, VertexIndexPart::Same, "BrokerageRoles1", "",
         "V 1 BROKERAGE 1 1 (6)", "", "", true, VertexIndexShows::Vector},
        {"brokerage roles of a large network", VertexIndexShape::Acyclic, VertexIndexPart::Same,
         "BrokerageRoles1", "yes", "V 1 BROKERAGE 1 1 (6)", "", "", true, VertexIndexShows::Vector,
         5},
        {"brokerage roles, partition too short", VertexIndexShape::Acyclic, VertexIndexPart::Short,
         "BrokerageRoles1", "", "V 1 BROKERAGE 1 1 (6)", equalSize, equalSize, false,
         VertexIndexShows::Nothing},
        {"valued cores by step, input", VertexIndexShape::Acyclic, VertexIndexPart::None, "Input9",
         "0.5\t1", "C 1 VALCORES 1 0.5 1 sum [0] (6)", "", "", true, VertexIndexShows::Partition},
        {"valued cores by step, all, max", VertexIndexShape::Cyclic, VertexIndexPart::None, "All12",
         "<ok>", "C 1 VALCORES 1 0 1 MAX [2] (6)", "", "", true, VertexIndexShows::Partition, 10000,
         Thresholds::None, true},
        // The dialog refuses a step of 0; it is cancelled then.
        {"valued cores by step of 0", VertexIndexShape::Acyclic, VertexIndexPart::None, "Output10",
         "1\t0|<cancel>", "C 1 VALCORES 1 1 0 sum [1] (6)", step, step, false,
         VertexIndexShows::Nothing},
        {"valued cores by vector, output", VertexIndexShape::Acyclic, VertexIndexPart::None,
         "Output11", "", "C 1 VALCORET 1 1 sum [1] (6)", "", "", true, VertexIndexShows::Partition,
         10000, Thresholds::Increasing},
        {"valued cores by vector, all, max", VertexIndexShape::Cyclic, VertexIndexPart::None,
         "All13", "", "C 1 VALCORET 1 1 max [2] (6)", "", "", true, VertexIndexShows::Partition,
         10000, Thresholds::Increasing, true},
        {"valued cores by a vector not increasing", VertexIndexShape::Acyclic,
         VertexIndexPart::None, "Input10", "", "C 1 VALCORET 1 1 sum [0] (6)", increasing,
         increasing, false, VertexIndexShows::Nothing, 10000, Thresholds::Flat},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        VertexIndexWorld menuWorld(c.shape, c.part, c.thresholds),
            macroWorld(c.shape, c.part, c.thresholds);
        menuWorld.s.Options.LargeNetworkLimit = c.largeLimit;
        menuWorld.f.Remembered.ValuedCoreUseMax = c.useMax;
        // Both snapshots must be taken before the menu runs, since they are what the change is
        // measured against below.
        const VertexIndexObjects before = menuWorld.Made();
        const drift::Outcome outcomeBefore = menuWorld.Result();
        drift::Outcome menu = menuWorld.Menu(c.item, c.answer);
        EXPECT_EQ(macroWorld.Line(c.line), c.holds);
        drift::Outcome macro = macroWorld.Result();
        // The two message lists are checked apart, because a row may expect different ones from
        // the menu and the line.
        EXPECT_EQ(menu.messages, VertexIndexSaid(c.message));
        EXPECT_EQ(macro.messages, VertexIndexSaid(c.lineMessage));
        const VertexIndexObjects made = menuWorld.Made();
        EXPECT_EQ(made, macroWorld.Made());
        // CC1's menu makes the first of its two vectors current.
        if (c.shows == VertexIndexShows::FirstOfTwoVectors) {
            // Stops the test when fewer than two vectors exist; otherwise the unsigned size minus
            // 2 would wrap and index far outside the list.
            ASSERT_GE(made.vectors.size(), 2u);
            EXPECT_EQ(menu.vector, made.vectors[made.vectors.size() - 2]);
            // The menu's current vector has just been checked, so the line's value is put in its
            // place to let the whole-outcome comparison below judge the other fields.
            menu.vector = macro.vector;
        }
        // Overwritten for the same reason: messages were compared above and may rightly differ.
        menu.messages = macro.messages;
        EXPECT_EQ(menu, macro);
        // The partition comes from the outcomes because Made does not hold it. The Report is left
        // out, so text written there does not count as a change.
        const bool changed = made.vectors != before.vectors || made.networks != before.networks ||
                             made.permutation != before.permutation ||
                             menu.partition != outcomeBefore.partition;
        EXPECT_EQ(changed, c.shows != VertexIndexShows::Nothing);
        const Session& s = menuWorld.s;
        if (c.shows == VertexIndexShows::Permutation) {
            EXPECT_EQ(menuWorld.f.Permutation.Text, s.CurrentPermutation->vsebina);
        }
        if (c.shows == VertexIndexShows::Partition ||
            c.shows == VertexIndexShows::PartitionAndVectors ||
            c.shows == VertexIndexShows::FirstOfTwoVectors) {
            // CC1 and CC2 are included because they make a partition along with their vectors.
            EXPECT_EQ(menuWorld.f.Clustering.Text, s.CurrentPartition->vsebina);
        }
        if (c.shows == VertexIndexShows::Vector ||
            c.shows == VertexIndexShows::PartitionAndVectors ||
            c.shows == VertexIndexShows::FirstOfTwoVectors) {
            EXPECT_EQ(menuWorld.f.Vector.Text, s.CurrentVector->vsebina);
            // The box must list every vector of the session, not just show the current one.
            EXPECT_EQ(menuWorld.f.Vector.Items.size(), made.vectors.size());
        }
    }
}

// The menu items end without a word where a line runs or fails: without a
// network; Topological Ordering on a network without lines; Brokerage Roles
// of a large network declined.
TEST(VertexIndexCommandsDrift, MenuEndsWithoutAWord) {
    struct Case {
        VertexIndexShape shape;
        VertexIndexPart part;
        const char* item;
        const char* answer;
        vint largeLimit;
    };
    // Here the limit of 5 lies below the six vertices, so the last row is asked whether to
    // continue and answers no. The other rows stop before any question.
    constexpr Case Cases[] = {
        {VertexIndexShape::None, VertexIndexPart::None, "opologicalSort1", "", 10000},
        {VertexIndexShape::None, VertexIndexPart::None, "Strong4", "", 10000},
        {VertexIndexShape::None, VertexIndexPart::None, "C11", "", 10000},
        {VertexIndexShape::None, VertexIndexPart::None, "StructuralHoles1", "", 10000},
        {VertexIndexShape::None, VertexIndexPart::None, "TriadicCensus1", "", 10000},
        {VertexIndexShape::NoLines, VertexIndexPart::None, "opologicalSort1", "", 10000},
        {VertexIndexShape::Acyclic, VertexIndexPart::Same, "BrokerageRoles1", "no", 5},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.item);
        VertexIndexWorld w(c.shape, c.part);
        w.s.Options.LargeNetworkLimit = c.largeLimit;
        const VertexIndexObjects before = w.Made();
        EXPECT_TRUE(w.Menu(c.item, c.answer).messages.empty());
        // The snapshot holds the Report too, so a run that wrote a line there would fail as well
        // as one that made an object.
        EXPECT_EQ(w.Made(), before);
    }
    // A line runs on a network without lines; one of an unknown search stops
    // without a word.
    VertexIndexWorld w(VertexIndexShape::NoLines, VertexIndexPart::None);
    // The same state in which the menu item makes nothing: the line goes on and leaves a
    // permutation.
    EXPECT_TRUE(w.Line("P 1 TOPSORT 1 (6)"));
    EXPECT_NE(w.s.CurrentPermutation, nullptr);
    VertexIndexWorld unknown(VertexIndexShape::Acyclic, VertexIndexPart::None);
    // 3 is neither of the searches 1 and 2 used above, so the line must fail, make no permutation
    // and give no message.
    EXPECT_FALSE(unknown.Line("P 1 NUMB 1 [3 1] (6)"));
    EXPECT_EQ(unknown.s.CurrentPermutation, nullptr);
    EXPECT_TRUE(unknown.Result().messages.empty());
}

} // namespace
} // namespace vanzo
