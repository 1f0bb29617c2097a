// Genealogical and generational layers, layer refinement and the GEDCOM
// extraction: the worked cases, the refusals and the extract's lines.
#include "analysis/genealogies.h"

#include "support/session_fixture.h"

#include <fstream>
#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge)
using Line = std::tuple<vint, vint, bool>;

// Each test builds a small network in the session, adds a partition where the routine needs one,
// runs the routine and reads the outcome back from the session. Results are checked through the
// current partition, its title, the last log line and the messages; for the GEDCOM extraction,
// through the written file. Vertices, layers and titles all come from session state, so a network
// or partition made later in a test becomes the input of the next call. Refused calls are also
// checked for leaving no object or file behind.
class GenealogiesTest : public SessionTest {
protected:
    // All lines get the value 1, so cases differ only in their shape and in which lines are edges.
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1, edge);
        return net;
    }
    // Entry 0 of p belongs to no vertex and is skipped, so element 0 of the result is vertex 1.
    // Call it only when a partition exists, since the current one is dereferenced unchecked.
    std::vector<vint> Layers() const {
        return {s.CurrentPartition->p.begin() + 1, s.CurrentPartition->p.end()};
    }
    std::string Write(const std::string& name, const std::vector<std::string>& lines) {
        // Binary mode keeps the explicit CR LF ends as they are on every platform. The stream is
        // closed when the function returns, so callers can read the file at once.
        std::ofstream out(Path(name), std::ios::binary);
        for (const std::string& l : lines)
            out << l << "\r\n";
        return Path(name);
    }
    std::vector<std::string> Read(const std::string& path) const {
        std::vector<std::string> lines;
        std::ifstream in(path);
        // One trailing carriage return is cut, so files with either kind of line end compare
        // equal. The test for an empty line comes first because back() may not be called on an
        // empty string.
        for (std::string l; std::getline(in, l);)
            lines.push_back(l.empty() || l.back() != '\r' ? l : l.substr(0, l.size() - 1));
        return lines;
    }
};

TEST_F(GenealogiesTest, SimpleMethodOnAnOreGraph) {
    // Parents 1 and 2 (married: an edge) with children 3 and 4.
    Make(4, {{1, 3, false}, {1, 4, false}, {2, 3, false}, {2, 4, false}, {1, 2, true}});
    GenealogyLayersSimple(s);
    // The marriage edge does not push 2 below 1: both parents stay in layer 1 and only the arcs
    // move the children to layer 2.
    EXPECT_EQ(Layers(), (std::vector<vint>{1, 1, 2, 2}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Genealogy layers in N1 (4)");
    EXPECT_EQ(LastLog(), "C 1 GENLAYER 1 (4)");
}

TEST_F(GenealogiesTest, FullMethodCases) {
    struct Case {
        const char* name;
        vint n;
        std::vector<Line> lines;
        std::vector<vint> layers;
        // The number of layers, as the partition's title must give it.
        vint depth;
    };
    const Case cases[] = {
        // A tree: 1 and 3 go in stage 1, 2 in stage 2; added back from 2.
        {"path", 3, {{1, 2, false}, {2, 3, false}}, {1, 2, 3}, 3},
        // No trees: sources 1 and 2, sinks 3 and 4, placed together.
        {"diamond",
         4,
         {{1, 3, false}, {2, 3, false}, {1, 4, false}, {2, 4, false}},
         {1, 1, 2, 2},
         2},
        // The sink lies on the longest path; 2 is fitted between.
        {"longest path", 3, {{1, 2, false}, {2, 3, false}, {1, 3, false}}, {1, 2, 3}, 3},
        // An isolated vertex and a tree hanging from the core.
        {"tree on a core",
         6,
         {{1, 3, false}, {2, 3, false}, {1, 4, false}, {2, 4, false}, {4, 5, false}},
         {1, 1, 2, 2, 3, 1},
         3},
    };
    for (const Case& c : cases) {
        Make(c.n, c.lines);
        // A failed case must end the test here, because the checks below read the current
        // partition.
        ASSERT_TRUE(GenealogyLayers(s)) << c.name;
        EXPECT_EQ(Layers(), c.layers) << c.name;
        // Each pass adds another network and partition, so the expected numbers are taken from the
        // objects and not written as constants.
        EXPECT_EQ(s.CurrentPartition->vsebina,
                  IntToString(s.CurrentPartition->oznaka_tabele) + ". Genealogical layers in N" +
                      IntToString(s.CurrentNetwork->oznaka_tabele) +
                      ", depth=" + IntToString(c.depth) + " (" + IntToString(c.n) + ")")
            << c.name;
    }
    EXPECT_TRUE(Reported("Determining depth of non tree vertices"));
}

TEST_F(GenealogiesTest, CycleLeavesNoPartition) {
    Make(3, {{1, 2, false}, {2, 3, false}, {3, 1, false}});
    EXPECT_FALSE(GenealogyLayers(s));
    EXPECT_FALSE(GenerationalDepthPartition(s));
    // Each refused call gives its own message, hence the same text twice.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Network is not acyclic!", "Network is not acyclic!"}));
    EXPECT_EQ(s.PartitionList, nullptr);
    // The numbering goes on as if nothing had been made.
    Partition({1, 1, 1});
    EXPECT_EQ(s.CurrentPartition->oznaka_tabele, 1);
}

TEST_F(GenealogiesTest, GenerationalLayers) {
    // 5 is a parent of 4 only: pulled down next to its child.
    Make(5, {{1, 2, false}, {2, 3, false}, {3, 4, false}, {5, 4, false}});
    ASSERT_TRUE(GenerationalDepthPartition(s));
    // By its own ancestry 5 would be in layer 1, as it has no parents. Its only child 4 is in
    // layer 4, so it is placed in 4 - 1 = 3.
    EXPECT_EQ(Layers(), (std::vector<vint>{1, 2, 3, 4, 3}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Generational layers in N1, depth=4 (5)");
    EXPECT_EQ(LastLog(), "C 1 GENERATION 1 (5)");
}

TEST_F(GenealogiesTest, RefineLayers) {
    Make(3, {{1, 2, false}, {2, 3, false}});
    Partition({1, 1, 1});
    ASSERT_TRUE(RefineLayers(s));
    // All three vertices start in one layer, and the arcs 1->2->3 inside it split it into three.
    EXPECT_EQ(Layers(), (std::vector<vint>{1, 2, 3}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Layers refinement of C1 according to N1 (3)");
    EXPECT_EQ(LastLog(), "C 2 REFLAY 1 1 (3)");
    EXPECT_FALSE(Reported(" No change."));
    // Layers far apart keep their values; edges inside a layer stay.
    Make(3, {{1, 2, false}, {2, 3, true}});
    Partition({5, 1000, 1000});
    ASSERT_TRUE(RefineLayers(s));
    // The arc 1->2 joins two different layers and 2-3 is an edge, so nothing is split. The values
    // 5 and 1000 must not be renumbered to 1 and 2.
    EXPECT_EQ(Layers(), (std::vector<vint>{5, 1000, 1000}));
    EXPECT_TRUE(Reported(" No change."));
}

// The two networks are a pair of opposite arcs and a loop at vertex 2; both are cycles within
// layer 1.
TEST_F(GenealogiesTest, RefineLayersStopsOnACycleInsideALayer) {
    for (const std::vector<Line>& lines :
         {std::vector<Line>{{1, 2, false}, {2, 1, false}}, std::vector<Line>{{2, 2, false}}}) {
        Make(2, lines);
        Partition({1, 1});
        EXPECT_FALSE(RefineLayers(s));
    }
    EXPECT_EQ(Messages().size(), 2u);
    // Arcs both ways between two layers are no cycle inside one.
    Make(2, {{1, 2, false}, {2, 1, false}});
    Partition({1, 2});
    // With one vertex in each layer, neither layer has an arc inside it.
    EXPECT_TRUE(RefineLayers(s));
}

// The records are persons I1 and I2, a note, and three families: F1 has I1 as child, F2 has only
// I2, F3 has I1 as husband. The tests rely on there being 18 lines and on the trailer being last.
const std::vector<std::string> Gedcom = {
    "0 HEAD",      "1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME A",    "1 FAMS @F3@",  "1 FAMC @F1@",
    "0 @I2@ INDI", "1 NAME B",     "1 FAMS @F2@", "0 @N1@ NOTE", "1 CONT hello", "0 @F1@ FAM",
    "1 CHIL @I1@", "0 @F2@ FAM",   "1 HUSB @I2@", "0 @F3@ FAM",  "1 HUSB @I1@",  "0 TRLR"};

TEST_F(GenealogiesTest, GedcomExtraction) {
    Make(2, {{1, 2, true}});
    Partition({1, 2});
    const std::string in = Write("in.ged", Gedcom);
    // The answer must be queued before the call that asks for it. Class 1 holds vertex 1 only, so
    // I1 is kept with its families F1 and F3, while I2 and F2 are dropped.
    dialogs.AddAnswers({"1"});
    ASSERT_TRUE(ExtractToGedcom(s, in, Path("out.ged")));
    EXPECT_EQ(Read(Path("out.ged")),
              (std::vector<std::string>{"0 HEAD", "1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME A",
                                        "1 FAMS @F3@", "1 FAMC @F1@", "0 @N1@ NOTE", "1 CONT hello",
                                        "0 @F1@ FAM", "1 CHIL @I1@", "0 @F3@ FAM", "1 HUSB @I1@",
                                        "0 TRLR"}));
    EXPECT_TRUE(Reported("    18 lines read ... "));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(GenealogiesTest, GedcomExtractionKeepsTheLastLine) {
    // No trailer: the last line belongs to the last record and is written.
    Make(2, {{1, 2, true}});
    Partition({1, 1});
    // Leaving out the trailer makes "1 HUSB @I1@" the final input line; the extract must still end
    // with a trailer.
    std::vector<std::string> lines(Gedcom.begin(), Gedcom.end() - 1);
    const std::string in = Write("in.ged", lines);
    dialogs.AddAnswers({"1"});
    ASSERT_TRUE(ExtractToGedcom(s, in, Path("out.ged")));
    const std::vector<std::string> out = Read(Path("out.ged"));
    // Without this check size() - 2 would wrap round for a shorter result.
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[out.size() - 2], "1 HUSB @I1@");
    EXPECT_EQ(out.back(), "0 TRLR");
}

TEST_F(GenealogiesTest, GedcomExtractionRefusals) {
    Make(2, {{1, 2, true}});
    Partition({1, 1});
    const std::string in = Write("in.ged", Gedcom);
    // Never over its own input.
    EXPECT_FALSE(ExtractToGedcom(s, in, in));
    // Reading the file back shows that the refusal came before the input was opened for writing.
    EXPECT_EQ(Read(in), Gedcom);
    const std::string bad = Write("bad.ged", {"0 @I1@ INDI", "0 TRLR"});
    dialogs.AddAnswers({"1"});
    EXPECT_FALSE(ExtractToGedcom(s, bad, Path("out.ged")));
    // A wrong first line must not leave even an empty extract on disk.
    EXPECT_FALSE(FileExists(Path("out.ged")));
    // One message for each refusal; the size is asserted before element 1 is read.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "First line in GEDCOM file must be: 0 HEAD!");
}

} // namespace
} // namespace vanzo
