// The H lines of hierarchical clustering: strict checks of what a line
// gives, and the General coefficients asked again in a played macro.
#include "macro/macro_runner.h"

#include "macro_fixture.h"
#include "platform/fileattr.h"

#include <algorithm>

namespace vanzo {
namespace {

// Replays hierarchical clustering, dendrogram and fragment lines on a three-vertex network with
// one edge, which SetUp adds as network 1. Networks a test adds are therefore numbered from 2.
// Results are read back from the current hierarchy or network, the log, the reported constants and
// the files written under the fixture's folder.
class ClusteringCodes : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        net1& net = *AddNetwork(3);
        AddLine(s, net, 1, 2, 1, 1, 1, true);
    }
    bool Run(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }
};

TEST_F(ClusteringCodes, RefusedLines) {
    struct Case {
        std::string line, message;
    };
    // The first line fails on its method number. The second has a known method but option 3, and
    // the third ends before the option and the file name, so both get the same message.
    const Case cases[] = {
        {"H 1 HIERCLEPS 1 7 1 " + Path("t") + ".eps (3)", "Clustering method 7 not known."},
        {"H 1 HIERCLEPS 1 5 3 " + Path("t") + ".eps (3)",
         "Dendrogram option and file name needed."},
        {"H 1 HIERCLEPS 1 5 1", "Dendrogram option and file name needed."},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Run(c.line)) << c.line;
        const std::vector<std::string> m = Messages();
        EXPECT_NE(std::find(m.begin(), m.end(), c.message), m.end()) << c.line;
        EXPECT_EQ(s.HierarchyList, nullptr) << c.line;
    }
}

TEST_F(ClusteringCodes, PlayedMacroAsksTheGeneralCoefficients) {
    s.MacroMode = true;
    const std::string line = "H 1 HIERCLEPS 1 1 0.50 0.50 0.00 0.00 1 " + Path("t") + ".eps (3)";
    // The first coefficient is answered and the second cancelled, which must end the run before a
    // hierarchy is made.
    dialogs.AddAnswers({"0.5", "<cancel>"});
    EXPECT_FALSE(Run(line));
    EXPECT_EQ(s.HierarchyList, nullptr);
    // Three proposals are kept and the fourth coefficient, 0.00 in the line, becomes 0.5. The
    // title below shows the answers and not the line's values.
    dialogs.AddAnswers({"<ok>", "<ok>", "<ok>", "0.5"});
    EXPECT_TRUE(Run(line));
    ASSERT_NE(s.CurrentHierarchy, nullptr);
    EXPECT_EQ(s.CurrentHierarchy->vsebina,
              "1. Hierarchical Clustering [General 0.50 0.50 0.00 0.50] of N1 (3)");
}

// The SVG road without a located Inkscape: the warning, the temporary EPS
// kept, and the same log line as the replayed one.
TEST_F(ClusteringCodes, SvgLinesWithoutInkscape) {
    const std::string cluster = "H 1 HIERCLSVG 1 3 2 " + Path("t") + ".svg (3)";
    EXPECT_TRUE(Run(cluster));
    EXPECT_EQ(LastLog(), cluster);
    // The temporary name is the SVG name without its extension plus tmp.eps, so t.svg gives
    // ttmp.eps.
    EXPECT_TRUE(FileExists(Path("ttmp.eps")));
    const std::string dendro = "H 1 HIERDENDROSVG 1 \"" + Path("d") + ".svg\" 1 (3)";
    EXPECT_TRUE(Run(dendro));
    EXPECT_EQ(LastLog(), dendro);
    EXPECT_TRUE(FileExists(Path("dtmp.eps")));
    EXPECT_EQ(Messages().back(), "\ndoes not exist. Check: \"Tools / Inkscape\"");
}

TEST_F(ClusteringCodes, DendrogramNeedsAHierarchyOfTheNetworksSize) {
    ASSERT_TRUE(Run("H 1 HIERCLEPS 1 2 1 " + Path("t") + ".eps (3)"));
    // Network 2 has four vertices and the hierarchy three, so the first dendrogram line is refused
    // for its size. The second names the fitting network 1 but has option 3. Neither may leave
    // d.eps behind.
    AddNetwork(4);
    EXPECT_FALSE(Run("H 1 HIERDENDROEPS 2 \"" + Path("d") + ".eps\" 1 (3)"));
    const std::vector<std::string> m = Messages();
    EXPECT_NE(std::find(m.begin(), m.end(), "Hierarchy and corresponding Network needed."),
              m.end());
    EXPECT_FALSE(Run("H 1 HIERDENDROEPS 1 \"" + Path("d") + ".eps\" 3 (3)"));
    EXPECT_FALSE(FileExists(Path("d.eps")));
}

// Fragment lines replay to themselves; option words count in any case.
TEST_F(ClusteringCodes, FragmentLines) {
    net1& edge = *AddNetwork(2); // network 2
    AddLine(s, edge, 1, 2, 1, 1, 1, true);
    net1& triangle = *AddNetwork(3); // network 3
    for (const auto& [u, v] : {std::pair{1, 2}, {2, 3}, {1, 3}})
        AddLine(s, triangle, u, v, 1, 1, 1, true);
    const std::string line =
        "C 1 FRAGNSNL  2 3 FALSE FALSE TRUE TRUE FALSE FALSE 1 FALSE TRUE FALSE (3)";
    ASSERT_TRUE(Run(line));
    EXPECT_EQ(LastLog(), line);
    // The fragment is a single edge, so it is found once for each of the triangle's three edges.
    EXPECT_EQ(s.ReportedConstants[0], 3);
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "4. Subnetwork induced by Ind fragments like N2 in N3 (3)");
    ASSERT_TRUE(
        Run("C 2 FRAGSNL  2 3 false false false false false false 1 false false false (3)"));
    // With the options off, each edge matches in both directions: 3 edges times 2 gives 6.
    EXPECT_EQ(s.ReportedConstants[0], 6);
    EXPECT_EQ(LastLog(),
              "C 2 FRAGSNL  2 3 FALSE FALSE FALSE FALSE FALSE FALSE 1 FALSE FALSE FALSE (3)");
    // Labelled: partitions 3 (fragment) and 4 (triangle).
    AddPartition(2)->p = {0, 1, 1};
    // Both fragment vertices are in class 1, and of the triangle's edges only 1-2 has both ends
    // there, so one copy is left.
    AddPartition(3)->p = {0, 1, 1, 2};
    const std::string labeled =
        "C 5 FRAGSL  2 3 3 4 FALSE FALSE FALSE TRUE FALSE FALSE 1 FALSE TRUE FALSE (3)";
    ASSERT_TRUE(Run(labeled));
    EXPECT_EQ(LastLog(), labeled);
    EXPECT_EQ(s.ReportedConstants[0], 1);
    // A hierarchy is needed to tell copies with the same vertices apart.
    EXPECT_FALSE(
        Run("C 6 FRAGSNL  2 3 FALSE FALSE FALSE TRUE FALSE FALSE 1 FALSE FALSE FALSE (3)"));
}

} // namespace
} // namespace vanzo
