// The menu items and macro lines of the network reports, the indices by a
// partition, the genealogical layers, probabilistic flow, genetic structure,
// the traversal weights and the 2-mode cores, side by side on the same
// states: the same messages, Report and objects, and the menu shows the new
// ones.
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "core/model/vertex_lists.h"
#include "core/report/report_window.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// FlowGraph: the acyclic network with one exit more (6 -> 5), so that it
// has one entry and one exit.
enum class NetworkShape { Acyclic, Cyclic, NoLines, TwoMode, FlowGraph };
// The current partition: none, of the network's size, one vertex short, or
// of the network's size with a 0 in it.
enum class NetworkPart { None, Same, Short, WithZero };

// A snapshot of what one path left behind. It holds copied titles and values, not pointers,
// because the two worlds compared own separate sessions whose objects have different addresses.
struct NetworkOutcome {
    std::vector<std::string> messages;
    std::vector<std::string> report;
    // Empty when the current partition is still the one the test put in, so has_value() means that
    // the command made a new one.
    std::optional<std::vector<vint>> partition; // the current one
    std::vector<std::string> partitions;        // every title
    std::vector<std::string> vectors;           // every title
    // Runs parallel to vectors: values[i] belongs to the title vectors[i], since Result fills both
    // in the same pass.
    std::vector<std::vector<double>> values;    // of every vector
    std::vector<std::string> networks;          // every title
    std::vector<double> lineValues;             // of the current network
};

// One path's own session, form, dialogs and macro context around a small network. A test builds
// two with the same arguments, clicks in one, plays a line in the other and compares the two
// outcomes, so neither path sees objects made by the other.
struct NetworkWorld {
    NetworkWorld(NetworkShape shape, NetworkPart part, bool records) {
        // The session is given the address of this object's own member, so a world has to stay
        // where it was built.
        s.Report = &report;
        // The form is set up before an item is looked up or clicked; WithoutANetwork keeps the
        // same order.
        f.Created();
        // Macro lines draw from the form's generator, so the seed set next covers both paths. Two
        // worlds then start from the same random state.
        ctx.random = &f.Rng;
        f.Rng.Seed(11);
        if (shape == NetworkShape::TwoMode) {
            // Five vertices, 1 and 2 in the first mode and 3 to 5 in the second. The four lines
            // give vertices 1 and 2 two lines each, vertex 4 two, and vertices 3 and 5 one each;
            // the minimum degrees of the core tests are to be read against these numbers.
            NewCurrentNetwork(s, 5, 2);
            for (const auto& [u, v] : {std::pair{1, 3}, {1, 4}, {2, 4}, {2, 5}})
                AddLine(s, *s.CurrentNetwork, u, v, 1, 1, 1.0, true);
        } else {
            // Six vertices in one mode. NoLines stops here, as none of the conditions below adds a
            // line for it.
            NewCurrentNetwork(s, 6, 0);
        }
        net1& net = *s.CurrentNetwork;
        // Empties the vertex records but leaves the six vertices, which is how MenuOnlyRefusals
        // gets a network that has lines and no records.
        if (!records)
            net.vd.clear();
        // The common lines run from the single entry 1 to the two exits 5 and 6, along 1-2-3-5,
        // 1-4-3-5 and 1-4-6. The line values differ so that a mix-up of lines can show in
        // lineValues.
        if (shape == NetworkShape::Acyclic || shape == NetworkShape::Cyclic ||
            shape == NetworkShape::FlowGraph)
            for (const auto& [u, w, value] : {std::tuple{1, 2, 3.0},
                                              {1, 4, 2.0},
                                              {2, 3, 1.0},
                                              {4, 3, 2.0},
                                              {3, 5, 1.0},
                                              {4, 6, 1.0}})
                AddLine(s, net, u, w, 1, 1, value, false);
        if (shape == NetworkShape::Cyclic)
            AddLine(s, net, 5, 1, 1, 1, 1.0, false);
        if (shape == NetworkShape::FlowGraph)
            AddLine(s, net, 6, 5, 1, 1, 1.0, false);
        // Leaves partitionBefore null, so whatever partition a command then makes counts as new in
        // Result.
        if (part == NetworkPart::None)
            return;
        // For the six-vertex shapes Short gives a partition of 5, the smallest mismatch that the
        // equal-size checks have to notice.
        const vint n = part == NetworkPart::Short ? net.dimen - 1 : net.dimen;
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        // Places count from 1 and p[0] is left alone. Odd vertices get 2 and even ones 1, so six
        // vertices read 2 1 2 1 2 1: two classes and no 0.
        for (vint v = 1; v <= n; ++v)
            s.CurrentPartition->p[static_cast<std::size_t>(v)] = v % 2 + 1;
        // Vertex 2 changes from 1 to 0, while the size still matches; a refusal in this case can
        // therefore come from the value alone.
        if (part == NetworkPart::WithZero)
            s.CurrentPartition->p[2] = 0;
        // Remembered last, once the partition is in place, so that Result can tell the test's own
        // partition from one made by a command.
        partitionBefore = s.CurrentPartition;
    }
    // Reads the state of the whole session, not the change since the last call; a test that needs
    // the change takes a snapshot before and compares. It dereferences CurrentNetwork, which the
    // constructor has set for each shape.
    NetworkOutcome Result() const {
        NetworkOutcome o;
        o.messages = d.MessageTexts();
        o.report = report.Lines();
        // New is decided by address, not by content: a partition overwritten in place would count
        // as the old one and leave the field empty.
        if (s.CurrentPartition != nullptr && s.CurrentPartition != partitionBefore) {
            const clu1& p = *s.CurrentPartition;
            // The copy skips the unused p[0] and takes the places 1 to dimen, so element 0 of the
            // result is vertex 1.
            o.partition.emplace(p.p.begin() + 1, p.p.begin() + 1 + p.dimen);
        }
        // The titles follow the list from its head, so a comparison of two worlds checks the order
        // of the objects as well as their names. The partition put in by the constructor is among
        // them.
        for (const clu1* p = s.PartitionList; p != nullptr; p = p->nasl)
            o.partitions.push_back(p->vsebina);
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            o.networks.push_back(n->vsebina);
        // The values are listed in the order the network is walked, so equal outcomes need the
        // lines in the same order, not merely the same set of values.
        ForEachLine(*s.CurrentNetwork, [&o](const lines& l) { o.lineValues.push_back(l.val); });
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl) {
            o.vectors.push_back(v->vsebina);
            // As with the partition, place 0 is skipped and dimen values are copied.
            o.values.emplace_back(v->p.begin() + 1, v->p.begin() + 1 + v->dimen);
        }
        return o;
    }
    // The dialog's fields, tab-separated; "<cancel>" cancels it.
    NetworkOutcome Menu(const char* item, const char* answers = "") {
        // An answer has to be queued before the click, since the dialog opens inside OnClick. An
        // empty text queues nothing, for items that are expected to ask nothing.
        if (*answers)
            d.AddAnswer(answers);
        f.Item(item).OnClick();
        return Result();
    }
    NetworkOutcome Macro(const char* line) {
        // The first letter of the line (N, V, C or H in these tests) picks the command rows it is
        // looked up in. The value returned is dropped here; RefineLayersMenuAndMacroAgree needs it
        // and therefore calls DispatchMacroLine itself.
        DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
        return Result();
    }

    // The order of these members matters: they are initialised from top to bottom, the report, the
    // form and the context take the session, and the form also takes the dialogs. They exist
    // before the constructor body runs, although it stands above them.
    Session s;
    TForm4 report{s};
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    MacroContext ctx{s};
    const clu1* partitionBefore = nullptr;
};

// What the menu shows after a run: the new partition, the refilled vectors
// (and networks).
enum class NetworkShows { Nothing, Partition, Vectors, PartitionAndVectors, NetworkAndVectors };

// Runs each row in two equal worlds. First the two outcomes are compared with each other, then the
// menu's outcome is held against the kind of result the row expects, and last the form's lists and
// texts against the session.
TEST(NetworkCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        NetworkShape shape;
        NetworkPart part;
        const char* item;
        const char* line;
        const char* message; // both paths'; "" when the command runs
        NetworkShows shows;
        bool pgraph = false; // the option "GEDCOM - Pgraph"
        // The leader partition's passes are shuffled from the clock: only
        // their number in the Report may differ.
        bool shuffled = false;
        // The item of Normalization of Weights clicked; "": none is checked.
        const char* normalization = "NormalizeFlow1";
    };
    // Has to live as long as Cases, because the rows keep the pointer from c_str() and not a copy
    // of the text.
    const std::string equalSize = "Network and Partition of equal size needed.";
    // The number in brackets matches the vertices of the shape: 6, or 5 for TwoMode. In the
    // CITSPC, CITSPLC and CITSPNP lines the second number pairs with the normalization item: 0
    // with NormalizeFlow1, 1 with LogarithmicWeights1, 2 with WithoutNormalization1 and 3 with
    // none clicked.
    const Case Cases[] = {
        {"network indices", NetworkShape::Acyclic, NetworkPart::None, "Indices1",
         "N 1 NETINDICES1 1 (6)", "", NetworkShows::Nothing},
        {"acyclic info", NetworkShape::Acyclic, NetworkPart::None, "RelinkingIndex1",
         "N 1 NETINDICES 1 (6)", "", NetworkShows::Nothing},
        {"acyclic info of a cycle", NetworkShape::Cyclic, NetworkPart::None, "RelinkingIndex1",
         "N 1 NETINDICES 1 (6)", "Network is not acyclic.", NetworkShows::Nothing},
        {"internal/external min", NetworkShape::Acyclic, NetworkPart::Same, "Min10",
         "V 1 INTEXTMIN 1 1 (6)", "", NetworkShows::Vectors},
        {"internal/external max", NetworkShape::Cyclic, NetworkPart::Same, "Max11",
         "V 1 INTEXTMAX 1 1 (6)", "", NetworkShows::Vectors},
        {"internal/external max, no lines", NetworkShape::NoLines, NetworkPart::Same, "Max11",
         "V 1 INTEXTMAX 1 1 (6)", "", NetworkShows::Vectors},
        {"internal/external min, partition too short", NetworkShape::Acyclic, NetworkPart::Short,
         "Min10", "V 1 INTEXTMIN 1 1 (6)", equalSize.c_str(), NetworkShows::Nothing},
        {"internal/external min, value 0", NetworkShape::Acyclic, NetworkPart::WithZero, "Min10",
         "V 1 INTEXTMIN 1 1 (6)", "In this operation: Value 0 in Partition not allowed.",
         NetworkShows::Nothing},
        {"leader partition", NetworkShape::Cyclic, NetworkPart::Same, "Median1",
         "C 2 LEADERC 1 1 (6)", "", NetworkShows::Partition, false, true},
        {"leader partition, partition too short", NetworkShape::Cyclic, NetworkPart::Short,
         "Median1", "C 2 LEADERC 1 1 (6)", equalSize.c_str(), NetworkShows::Nothing},
        {"zeleny indices", NetworkShape::Cyclic, NetworkPart::Same, "MoraleScores1",
         "V 1 INFOMORALE 1 1 (6)", "", NetworkShows::Vectors},
        {"zeleny indices, partition too short", NetworkShape::Cyclic, NetworkPart::Short,
         "MoraleScores1", "V 1 INFOMORALE 1 1 (6)", equalSize.c_str(), NetworkShows::Nothing},
        {"simple genealogical layers", NetworkShape::Cyclic, NetworkPart::None, "Genealogy21",
         "C 1 GENLAYER 1 (6)", "", NetworkShows::Partition},
        {"p-graph genealogical layers", NetworkShape::Acyclic, NetworkPart::None, "Genealogy21",
         "C 1 GENLAYER 1 (6)", "", NetworkShows::Partition, true},
        {"p-graph genealogical layers of a cycle", NetworkShape::Cyclic, NetworkPart::None,
         "Genealogy21", "C 1 GENLAYER 1 (6)", "Network is not acyclic!", NetworkShows::Nothing,
         true},
        {"generational layers", NetworkShape::Acyclic, NetworkPart::None, "DAGWuad2",
         "C 1 GENERATION 1 (6)", "", NetworkShows::Partition},
        {"generational layers of a cycle", NetworkShape::Cyclic, NetworkPart::None, "DAGWuad2",
         "C 1 GENERATION 1 (6)", "Network is not acyclic!", NetworkShows::Nothing},
        {"genetic structure", NetworkShape::Acyclic, NetworkPart::Same, "GeneticStructure1",
         "V 1 GENETIC 1 1 (6)", "", NetworkShows::PartitionAndVectors},
        {"genetic structure of a cycle", NetworkShape::Cyclic, NetworkPart::Same,
         "GeneticStructure1", "V 1 GENETIC 1 1 (6)", "Network is not acyclic!",
         NetworkShows::Nothing},
        {"genetic structure, partition too short", NetworkShape::Acyclic, NetworkPart::Short,
         "GeneticStructure1", "V 1 GENETIC 1 1 (6)",
         "Acyclic Network and Partition of equal size needed.", NetworkShows::Nothing},
        {"probabilistic flow", NetworkShape::Acyclic, NetworkPart::None, "ProbabilisticFlow1",
         "V 2 PROBFLOW 1 1 (6)", "", NetworkShows::NetworkAndVectors},
        {"probabilistic flow of a cycle", NetworkShape::Cyclic, NetworkPart::None,
         "ProbabilisticFlow1", "V 2 PROBFLOW 1 1 (6)", "Network is not acyclic.",
         NetworkShows::Nothing},
        {"search path count", NetworkShape::Acyclic, NetworkPart::None, "PathsCountMethod1",
         "V 2 CITSPC 1 0 1 (6)", "", NetworkShows::NetworkAndVectors},
        {"search path link count, logarithmic", NetworkShape::Acyclic, NetworkPart::None,
         "SPLCMethod1", "V 2 CITSPLC 1 1 1 (6)", "", NetworkShows::NetworkAndVectors, false, false,
         "LogarithmicWeights1"},
        {"search path node pair, not normalized", NetworkShape::Acyclic, NetworkPart::None, "SPNC1",
         "V 2 CITSPNP 1 2 1 (6)", "", NetworkShows::NetworkAndVectors, false, false,
         "WithoutNormalization1"},
        {"search path count, none checked is by max", NetworkShape::Acyclic, NetworkPart::None,
         "PathsCountMethod1", "V 2 CITSPC 1 3 1 (6)", "", NetworkShows::NetworkAndVectors, false,
         false, ""},
        {"search path count of a cycle", NetworkShape::Cyclic, NetworkPart::None,
         "PathsCountMethod1", "V 2 CITSPC 1 0 1 (6)", "Network is not acyclic.",
         NetworkShows::Nothing},
        {"2-mode border", NetworkShape::TwoMode, NetworkPart::None, "N2ModeBorder1",
         "V 1 CORE2MBORDER 1 (5)", "", NetworkShows::Vectors},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        NetworkWorld menuWorld(c.shape, c.part, true), macroWorld(c.shape, c.part, true);
        // Set in both worlds, since the same GENLAYER line and the same item are expected to give
        // different results with and without the option: on the cyclic network they run without it
        // and refuse with it.
        menuWorld.s.Options.GedcomPGraph = macroWorld.s.Options.GedcomPGraph = c.pgraph;
        // Clears the normalization first, so that a row with an empty name really runs with none
        // checked. Done after the click below, it would undo the row's choice.
        menuWorld.f.Remembered.NormalizeFlow = false;
        if (*c.normalization)
            menuWorld.f.Item(c.normalization).OnClick();
        // Taken after the normalization click and just before the command, so that the growth of
        // the lists checked further down is due to the command alone.
        const NetworkOutcome before = menuWorld.Result();
        const NetworkOutcome menu = menuWorld.Menu(c.item);
        const NetworkOutcome macro = macroWorld.Macro(c.line);
        // An empty text means no message at all, not one empty message, hence the empty vector.
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(macro.messages, want);
        if (c.shuffled) {
            EXPECT_EQ(menu.report.size(), macro.report.size());
        } else {
            EXPECT_EQ(menu.report, macro.report);
        }
        // Two empty optionals compare equal, so this also passes when neither path made a
        // partition. The check of has_value() further down settles whether there had to be one.
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.partitions, macro.partitions);
        EXPECT_EQ(menu.vectors, macro.vectors);
        // The numbers are compared exactly, with no tolerance: both paths are expected to do the
        // same arithmetic in the same order.
        EXPECT_EQ(menu.values, macro.values);
        EXPECT_EQ(menu.networks, macro.networks);
        EXPECT_EQ(menu.lineValues, macro.lineValues);
        const bool partition =
            c.shows == NetworkShows::Partition || c.shows == NetworkShows::PartitionAndVectors;
        // True for Vectors, PartitionAndVectors and NetworkAndVectors. The genetic structure row
        // thus sets both this flag and partition, and both sets of checks below run for it.
        const bool vectors = c.shows != NetworkShows::Nothing && c.shows != NetworkShows::Partition;
        const bool network = c.shows == NetworkShows::NetworkAndVectors;
        // Checks both directions: a row that expects a network fails without one, and a row that
        // does not expect one fails if the list grew.
        EXPECT_EQ(menu.networks.size() > before.networks.size(), network);
        if (network) {
            EXPECT_EQ(menuWorld.f.Relations.Items, menu.networks);
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
        EXPECT_EQ(menu.partition.has_value(), partition);
        EXPECT_EQ(menu.vectors.size() > before.vectors.size(), vectors);
        if (partition) {
            // The text alone is compared, not the items: the partition put in by the constructor
            // went straight into the session, so the form's list need not match the session's.
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
        if (vectors) {
            // The whole list can be compared here, because no world starts with a vector.
            EXPECT_EQ(menuWorld.f.Vector.Items, menu.vectors);
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
        if (!partition && !vectors) {
            // The partition list may be untouched by the form or hold what was there before: one
            // entry for Same, Short and WithZero, none for None. The vector list has to be empty,
            // since there was no vector to start with.
            EXPECT_TRUE(menuWorld.f.Clustering.Items.empty() ||
                        menuWorld.f.Clustering.Items.size() == before.partitions.size());
            EXPECT_TRUE(menuWorld.f.Vector.Items.empty());
        }
    }
}

// The menu items refuse what a macro line runs on: Leader Partition a
// network without vertex records (the large editions keep none and hide the
// item), the Zeleny indices a network without lines, 2-Mode Border a 1-mode
// network; Probabilistic Flow and the traversal weights end without a word
// on a network without lines.
TEST(NetworkCommandsDrift, MenuOnlyRefusals) {
    struct Case {
        NetworkShape shape;
        bool records;
        const char* item;
        const char* line;
        const char* message;
    };
    // The message belongs to the menu side. An empty one means that the item ends silently, and
    // the checks below still require that it made nothing.
    const Case Cases[] = {
        {NetworkShape::Cyclic, false, "Median1", "C 2 LEADERC 1 1 (6)",
         "Network and Partition of equal size needed."},
        {NetworkShape::NoLines, true, "MoraleScores1", "V 1 INFOMORALE 1 1 (6)",
         "Network and Partition of equal size needed."},
        {NetworkShape::Acyclic, true, "N2ModeBorder1", "V 1 CORE2MBORDER 1 (6)",
         "Selected network is not a 2-Mode network."},
        {NetworkShape::NoLines, true, "ProbabilisticFlow1", "V 2 PROBFLOW 1 1 (6)", ""},
        {NetworkShape::Acyclic, true, "N2Mode6", "C 2 CORE2M 1 1 1 (6)",
         "Selected network is not a 2-Mode network."},
        {NetworkShape::NoLines, true, "SPLCMethod1", "V 2 CITSPLC 1 0 1 (6)", ""},
    };
    for (const Case& c : Cases) {
        // Each row gets a partition of the full size, even where the command reads none. The
        // equal-size message of Median1 and MoraleScores1 therefore cannot come from the size, but
        // from the missing records or lines.
        NetworkWorld menuWorld(c.shape, NetworkPart::Same, c.records),
            macroWorld(c.shape, NetworkPart::Same, c.records);
        const NetworkOutcome menu = menuWorld.Menu(c.item);
        const NetworkOutcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.item;
        EXPECT_TRUE(menu.vectors.empty()) << c.item;
        // The test's own partition does not count here, as Result leaves the field empty for it.
        EXPECT_FALSE(menu.partition.has_value()) << c.item;
        EXPECT_TRUE(macro.messages.empty()) << c.item;
        // Either kind of object is enough to show that the line ran, so the rows need not say
        // which one they make.
        EXPECT_TRUE(!macro.vectors.empty() || macro.partition.has_value()) << c.item;
    }
}

// The 2-mode cores ask the two minimum degrees (or weighted degrees), refuse
// a text that is not a number and keep what they ran with.
TEST(NetworkCommandsDrift, TwoModeCoresMenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* answers;
        const char* line;
    };
    // The two tab-separated answers return as the last two numbers before the bracket: 2 and 1 in
    // CORE2M, 0.50000 and 1.00000 in CORE2MS. With 2 and 1 the whole small network qualifies, as
    // vertices 1 and 2 have two lines each and vertices 3 to 5 at least one.
    constexpr Case Cases[] = {
        {"N2Mode6", "2\t1", "C 2 CORE2M 1 2 1 (5)"},
        {"Value2Mode1", "0.5\t1", "C 2 CORE2MS 1 0.50000 1.00000 (5)"},
        {"N2ModeOverview1", "1\t1", "N 1 CORE2MOVER 1 1 1 (5)"},
    };
    for (const Case& c : Cases) {
        NetworkWorld menuWorld(NetworkShape::TwoMode, NetworkPart::None, true),
            macroWorld(NetworkShape::TwoMode, NetworkPart::None, true);
        const NetworkOutcome menu = menuWorld.Menu(c.item, c.answers);
        const NetworkOutcome macro = macroWorld.Macro(c.line);
        EXPECT_TRUE(menu.messages.empty()) << c.item;
        EXPECT_TRUE(macro.messages.empty()) << c.item;
        EXPECT_EQ(menu.report, macro.report) << c.item;
        EXPECT_EQ(menu.partition, macro.partition) << c.item;
        EXPECT_EQ(menu.partitions, macro.partitions) << c.item;
        // The title is compared only if a partition was made, so the rows need not say which of
        // the items makes one.
        if (menu.partition) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
    }
    // A fresh world, so that the remembered values below come from this one run. The answers 3 and
    // 2 are kept although vertices 1 and 2 have just two lines each and miss the first minimum.
    NetworkWorld w(NetworkShape::TwoMode, NetworkPart::None, true);
    w.Menu("N2Mode6", "3\t2");
    EXPECT_EQ(w.f.Remembered.TwoModeCoreFirst, 3);
    EXPECT_EQ(w.f.Remembered.TwoModeCoreSecond, 2);
    // The value 2 differs from the 3 just entered, which shows that the core dialog did not write
    // into the fields of the review.
    EXPECT_EQ(w.f.Remembered.TwoModeReviewFirst, 2); // the review keeps its own
    // Two answers for one click: x is refused with a message, the dialog comes back, and the
    // second answer cancels it. Without the cancel the second round would have no scripted answer.
    w.d.AddAnswers({"1\tx", "<cancel>"});
    const NetworkOutcome o = w.Menu("N2ModeOverview1");
    EXPECT_EQ(o.messages, std::vector<std::string>{"Input Min Degree in the Second Mode."});
    // Neither the refused text nor the cancelled round changed the remembered second minimum.
    EXPECT_EQ(w.f.Remembered.TwoModeReviewSecond, 2);
}

// The structural reduction of a flow graph and the preprint transformation:
// the same networks, and the refusals as each path words them.
TEST(NetworkCommandsDrift, AcyclicTransformsMenuAndMacro) {
    struct Case {
        const char* what;
        NetworkShape shape;
        const char* item;
        const char* line;
        const char* menuMessage; // "" when the command runs or ends without a word
        const char* lineMessage;
        bool made;
    };
    constexpr Case Cases[] = {
        {"flow graph", NetworkShape::FlowGraph, "Structuralflowgraph1", "N 2 FLOWRED 1 (6)", "", "",
         true},
        {"two exits", NetworkShape::Acyclic, "Structuralflowgraph1", "N 2 FLOWRED 1 (6)",
         "Network does not represent data flow.", "Network does not represent data flow!", false},
        {"preprint", NetworkShape::Cyclic, "PreprintTransformation1", "N 2 PREPRINT 1 (6)", "", "",
         true},
        {"preprint of an acyclic network", NetworkShape::Acyclic, "PreprintTransformation1",
         "N 2 PREPRINT 1 (6)", "Network is already acyclic.", "", false},
        {"preprint without lines", NetworkShape::NoLines, "PreprintTransformation1",
         "N 2 PREPRINT 1 (6)", "", "", false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        NetworkWorld menuWorld(c.shape, NetworkPart::None, true),
            macroWorld(c.shape, NetworkPart::None, true);
        const NetworkOutcome menu = menuWorld.Menu(c.item);
        const NetworkOutcome macro = macroWorld.Macro(c.line);
        const auto messages = [](const char* m) {
            return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
        };
        EXPECT_EQ(menu.messages, messages(c.menuMessage));
        EXPECT_EQ(macro.messages, messages(c.lineMessage));
        // Compared for the refused rows as well, where both lists must still hold just the
        // starting network.
        EXPECT_EQ(menu.networks, macro.networks);
        EXPECT_EQ(menu.lineValues, macro.lineValues);
        EXPECT_EQ(menu.partitions, macro.partitions);
        // A world starts with exactly one network, so more than one means that a new one was made.
        EXPECT_EQ(menu.networks.size() > 1, c.made);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
    }
}

// Petri > Random on the marking of the places (the partition's vertices come
// first): the firings are shuffled from the clock, so only what is made is
// compared. Lines that do not join a place and a transition: the procedure
// says so, and a macro line adds why it failed.
TEST(NetworkCommandsDrift, PetriRandomMenuAndMacro) {
    // Puts one token on each of the first places vertices. The world has to be built with None, so
    // that this is its only partition, and partitionBefore is moved to it so that the marking
    // itself is not taken for a result.
    const auto marked = [](NetworkWorld& w, vint places) {
        AppendPartitionNode(w.s, w.s.PartitionList, w.s.CurrentPartition, places, true);
        for (vint v = 1; v <= places; ++v)
            w.s.CurrentPartition->p[static_cast<std::size_t>(v)] = 1;
        w.partitionBefore = w.s.CurrentPartition;
    };
    NetworkWorld menuWorld(NetworkShape::TwoMode, NetworkPart::None, true),
        macroWorld(NetworkShape::TwoMode, NetworkPart::None, true);
    // With 2 places in the 2-mode network, vertices 1 and 2 are places and 3 to 5 transitions, so
    // each of its four lines joins one of either kind.
    marked(menuWorld, 2);
    marked(macroWorld, 2);
    const NetworkOutcome menu = menuWorld.Menu("RandomExecution1");
    const NetworkOutcome macro = macroWorld.Macro("C 3 PETRI 1 1 (2)");
    EXPECT_TRUE(menu.messages.empty());
    EXPECT_TRUE(macro.messages.empty());
    // Stops the test here if there is no partition, because the next comparison dereferences the
    // optional.
    ASSERT_TRUE(menu.partition.has_value());
    EXPECT_EQ(menu.partition->size(), macro.partition->size());
    EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);

    NetworkWorld badMenu(NetworkShape::Cyclic, NetworkPart::None, true),
        badMacro(NetworkShape::Cyclic, NetworkPart::None, true);
    marked(badMenu, 3);
    marked(badMacro, 3);
    const NetworkOutcome refused = badMenu.Menu("RandomExecution1");
    const NetworkOutcome failed = badMacro.Macro("C 3 PETRI 1 1 (3)");
    // An ASSERT, since messages[0] is read next to build the expected list. The procedure's own
    // wording is taken from the menu run, so the test demands the same text on both paths without
    // spelling it out.
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(failed.messages,
              (std::vector<std::string>{refused.messages[0], "Network and compatible partition "
                                                             "(marking of places) needed."}));
    EXPECT_FALSE(refused.partition.has_value());
    EXPECT_FALSE(failed.partition.has_value());

    NetworkWorld unmarked(NetworkShape::Cyclic, NetworkPart::None, true);
    EXPECT_EQ(
        unmarked.Menu("RandomExecution1").messages,
        std::vector<std::string>{"Network and appropriate partition (marking of places) needed."});
}

// Petri > Complete: the depth the dialog accepts (0: no limit) against the
// line's; the same hierarchy of markings, shown by the menu. Lines that do
// not join a place and a transition: the menu item ends after the
// procedure's message, the line says why it failed.
TEST(NetworkCommandsDrift, PetriCompleteMenuAndMacro) {
    const auto marked = [](NetworkWorld& w, vint places) {
        AppendPartitionNode(w.s, w.s.PartitionList, w.s.CurrentPartition, places, true);
        for (vint v = 1; v <= places; ++v)
            w.s.CurrentPartition->p[static_cast<std::size_t>(v)] = 1;
        w.partitionBefore = w.s.CurrentPartition;
    };
    // A missing hierarchy gives an empty title. Two missing ones would compare equal, which is why
    // the loop also checks that the menu's title is not empty.
    const auto hierarchy = [](const NetworkWorld& w) {
        return w.s.CurrentHierarchy != nullptr ? w.s.CurrentHierarchy->vsebina : std::string();
    };
    // The same text serves as the dialog's answer and as the last number of the line, so both
    // paths get the same depth.
    for (const char* depth : {"0", "1"}) {
        SCOPED_TRACE(depth);
        NetworkWorld menuWorld(NetworkShape::TwoMode, NetworkPart::None, true),
            macroWorld(NetworkShape::TwoMode, NetworkPart::None, true);
        marked(menuWorld, 2);
        marked(macroWorld, 2);
        const NetworkOutcome menu = menuWorld.Menu("Complete1", depth);
        // The joined string is a temporary that lives until the end of this full expression, so
        // the pointer stays valid for the whole call of Macro.
        const NetworkOutcome macro =
            macroWorld.Macro((std::string("H 1 PETRIH 1 1 ") + depth).c_str());
        EXPECT_TRUE(menu.messages.empty());
        EXPECT_EQ(menu.messages, macro.messages);
        EXPECT_EQ(menu.networks, macro.networks);
        EXPECT_EQ(menu.partitions, macro.partitions);
        EXPECT_FALSE(hierarchy(menuWorld).empty());
        EXPECT_EQ(hierarchy(menuWorld), hierarchy(macroWorld));
        EXPECT_EQ(menuWorld.f.Hierarchy.Text, hierarchy(menuWorld));
    }

    NetworkWorld badMenu(NetworkShape::Cyclic, NetworkPart::None, true),
        badMacro(NetworkShape::Cyclic, NetworkPart::None, true);
    marked(badMenu, 3);
    marked(badMacro, 3);
    const NetworkOutcome refused = badMenu.Menu("Complete1", "0");
    const NetworkOutcome failed = badMacro.Macro("H 1 PETRIH 1 1 0");
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(failed.messages,
              (std::vector<std::string>{refused.messages[0], "Network and appropriate partition "
                                                             "(marking of places) needed!"}));
    EXPECT_EQ(badMenu.s.CurrentHierarchy, nullptr);
    EXPECT_EQ(badMacro.s.CurrentHierarchy, nullptr);

    // A played line asks the depth again; Cancel ends it without a word.
    NetworkWorld played(NetworkShape::TwoMode, NetworkPart::None, true);
    marked(played, 2);
    // This flag makes the difference between a line run directly, as in the loop above, and a
    // played one that opens the depth dialog.
    played.s.MacroMode = true;
    played.d.AddAnswer("<cancel>");
    EXPECT_TRUE(played.Macro("H 1 PETRIH 1 1 0").messages.empty());
    // One record shows that the dialog was opened. Without this check, a line that did nothing at
    // all would also pass as ending without a word.
    EXPECT_EQ(played.d.Records().size(), 1u);
    EXPECT_EQ(played.s.CurrentHierarchy, nullptr);

    // No depth is queued: the missing marking is to be reported without an answer from the dialog.
    NetworkWorld unmarked(NetworkShape::Cyclic, NetworkPart::None, true);
    EXPECT_EQ(
        unmarked.Menu("Complete1").messages,
        std::vector<std::string>{"Network and appropriate partition (marking of places) needed."});
}

// Count Neighbour Clusters: the item's direction, kept as the direction mode,
// against the line's; the checks of the counts refuse alike.
TEST(NetworkCommandsDrift, NeighbourClustersMenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* line;
        NetworkPart part;
        const char* message;
    };
    // The number in square brackets is the direction that the item stands for: 0 for Input15, 1
    // for Output16 and 2 for All19.
    constexpr Case Cases[] = {
        {"Input15", "V 2 DEGCOL 1 1 1 [0] (6)", NetworkPart::Same, ""},
        {"Output16", "V 2 DEGCOL 1 1 1 [1] (6)", NetworkPart::Same, ""},
        {"All19", "V 2 DEGCOL 1 1 1 [2] (6)", NetworkPart::Same, ""},
        {"All19", "V 2 DEGCOL 1 1 1 [2] (6)", NetworkPart::Short,
         "Network and Partition must be of equal size."},
    };
    for (const Case& c : Cases) {
        NetworkWorld menuWorld(NetworkShape::Cyclic, c.part, true),
            macroWorld(NetworkShape::Cyclic, c.part, true);
        // Both worlds need the same cluster before the command runs. It gets the entries 1 and 2,
        // and dimen is set to 2 to agree with the number of entries in the ring.
        for (NetworkWorld* w : {&menuWorld, &macroWorld}) {
            NewCluster(w->s, w->s.ClusterList, w->s.CurrentCluster);
            AppendToRing(w->s.CurrentCluster->k, 1);
            AppendToRing(w->s.CurrentCluster->k, 2);
            w->s.CurrentCluster->dimen = 2;
        }
        const NetworkOutcome menu = menuWorld.Menu(c.item);
        const NetworkOutcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want) << c.line;
        EXPECT_EQ(macro.messages, want) << c.line;
        EXPECT_EQ(menu.vectors, macro.vectors) << c.line;
        EXPECT_EQ(menu.values, macro.values) << c.line;
        // Also checked for the refused row, so a refusal has to leave both sessions with the same
        // direction.
        EXPECT_EQ(menuWorld.s.DirectionMode, macroWorld.s.DirectionMode) << c.line;
        // A vector has to be there exactly when no message is expected.
        EXPECT_EQ(menu.vectors.empty(), *c.message != '\0') << c.line;
        if (!menu.vectors.empty()) {
            EXPECT_EQ(menuWorld.f.Vector.Items, menu.vectors) << c.line;
        }
    }
}

// Refine Partition > Layers: a refused refinement (arcs inside one layer in
// a cycle) says why on both paths; the menu shows no partition then, and the
// macro line still holds.
TEST(NetworkCommandsDrift, RefineLayersMenuAndMacroAgree) {
    struct Case {
        const char* what;
        NetworkShape shape;
        std::vector<vint> layers;
        bool made;
    };
    // In the first row the odd vertices are in layer 2 and the even ones in layer 1, so 3 -> 5 and
    // 4 -> 6 lie inside a layer, yet without a cycle. In the second the single layer contains the
    // cycle 1-2-3-5-1. The third has five values for six vertices.
    const Case Cases[] = {
        {"arcs inside layers", NetworkShape::Acyclic, {2, 1, 2, 1, 2, 1}, true},
        {"a cycle inside a layer", NetworkShape::Cyclic, {1, 1, 1, 1, 1, 1}, false},
        {"too few layers", NetworkShape::Acyclic, {1, 1, 1, 1, 1}, false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        NetworkWorld menuWorld(c.shape, NetworkPart::None, true),
            macroWorld(c.shape, NetworkPart::None, true);
        for (NetworkWorld* w : {&menuWorld, &macroWorld}) {
            const vint n = static_cast<vint>(c.layers.size());
            AppendPartitionNode(w->s, w->s.PartitionList, w->s.CurrentPartition, n, true);
            // The partition counts from 1 and the row's vector from 0, hence v - 1.
            for (vint v = 1; v <= n; ++v)
                w->s.CurrentPartition->p[static_cast<std::size_t>(v)] =
                    c.layers[static_cast<std::size_t>(v - 1)];
            w->partitionBefore = w->s.CurrentPartition;
        }
        const NetworkOutcome menu = menuWorld.Menu("Layers1");
        // Called directly instead of through Macro, to keep the returned value that tells whether
        // the line held. The outcome is then read separately.
        const bool held =
            DispatchMacroLine(macroWorld.ctx, CommandRowsOfKind('C'), "C 2 REFLAY 1 1 (6)", {});
        const NetworkOutcome macro = macroWorld.Result();
        EXPECT_EQ(menu.messages, macro.messages);
        EXPECT_EQ(menu.messages.empty(), c.made);
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.partition.has_value(), c.made);
        // Row by row: made, so true; refused with six layers, so still true; refused with five
        // layers, so false.
        EXPECT_EQ(held, c.made || c.layers.size() == 6);
        // The layers were put straight into the session and not into the form, so the list shows
        // just the new partition: one entry when it was made, none after a refusal.
        EXPECT_EQ(menuWorld.f.Clustering.Items.size(), c.made ? 1u : 0u);
    }
}

// Without a network the items that need only one end without a word; those
// that need a partition of its size say so.
TEST(NetworkCommandsDrift, WithoutANetwork) {
    const std::string equalSize = "Network and Partition of equal size needed.";
    const std::pair<const char*, std::string> Items[] = {
        {"Indices1", ""},
        {"RelinkingIndex1", ""},
        {"Genealogy21", ""},
        {"DAGWuad2", ""},
        {"N2ModeBorder1", ""},
        {"ProbabilisticFlow1", ""},
        {"Structuralflowgraph1", ""},
        {"PreprintTransformation1", ""},
        {"N2Mode6", ""},
        {"Value2Mode1", ""},
        {"N2ModeOverview1", ""},
        {"PathsCountMethod1", ""},
        {"Min10", equalSize},
        {"Max11", equalSize},
        {"Median1", equalSize},
        {"MoraleScores1", equalSize},
        {"GeneticStructure1", "Acyclic Network and Partition of equal size needed."},
        {"Layers1", "Cannot Refine Partition."},
        {"RandomExecution1", "Network and appropriate partition (marking of places) needed."},
    };
    for (const auto& [item, message] : Items) {
        // A new session and form for each item, so that a message or object from one cannot be
        // counted for the next.
        Session s;
        ScriptedDialogs d{{}};
        TForm1 f{s, d};
        f.Created();
        f.Item(item).OnClick();
        EXPECT_EQ(d.MessageTexts(),
                  message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message})
            << item;
        // Both lists have to be still empty, so an item that ends silently has not made an object
        // on the way.
        EXPECT_EQ(s.PartitionList, nullptr) << item;
        EXPECT_EQ(s.VectorList, nullptr) << item;
    }
}

} // namespace
} // namespace vanzo
