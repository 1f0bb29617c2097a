#include "export/mdl_mol_writer.h"

#include "export/palette.h"

#include "scene_fixture.h"

namespace vanzo {
namespace {

class MolTest : public SceneTest {};

// The whole file: the name line, the fixed header, counts, atoms in fixed
// columns and single bonds with the lower end first (the arc from 3 to 2
// gives 2 first); a loop is no bond, and the user is told.
TEST_F(MolTest, FileLayout) {
    net1& net = Labelled({{0.5, 0.25, 0.5}, {0, 1, 0}, {1.5, -0.5, 1}});
    Arc(net, 3, 2);
    Edge(net, 1, 2);
    Arc(net, 3, 3);
    ASSERT_TRUE(ExportMdlMolfile(form.View(), Path("net"), false, 1, true, true));
    ExpectLines(CrLfLines(Path("net.mol")), {
                                                Path("net.mol"),
                                                "  -ISIS-            3D",
                                                "",
                                                "  3  2",
                                                "    5.0000    7.5000    5.0000 H  ",
                                                "    0.0000    0.0000    0.0000 H  ",
                                                "   15.0000   15.0000   10.0000 H  ",
                                                "  2  3  1",
                                                "  1  2  1",
                                                "M  END",
                                            });
    EXPECT_EQ(LastLog(), "E 1 MDLMOL 0 0 0 \"" + Path("net.mol") + "\" 1.000");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Loops are not written: MDL MOL files have no bonds of an atom with "
                              "itself."});
}

// Only the drawn kinds are bonds and counted; the factor scales; the
// partition gives the element symbols; the name keeps a short extension.
TEST_F(MolTest, DrawnKindsFactorAndElements) {
    net1& net = Labelled({{0.5, 0.5, 0.5}, {0.1, 0.2, 0.3}});
    Arc(net, 1, 2);
    Edge(net, 1, 2);
    Partition({1, 41});
    ASSERT_TRUE(ExportMdlMolfile(form.View(), Path("a.b1"), true, 2, true, false));
    const std::vector<std::string> lines = CrLfLines(Path("a.b1"));
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines[3], "  2  1");
    const std::string element(ClusterColor(1, s.PartitionColors).c);
    const std::string padded = element + std::string(3 - element.size(), ' ');
    EXPECT_EQ(lines[4], "   10.0000   10.0000   10.0000 " + padded);
    // Cluster 41 takes the palette row of cluster 1.
    EXPECT_EQ(lines[5], "    2.0000   16.0000    6.0000 " + padded);
    EXPECT_EQ(lines[6], "  1  2  1");
    EXPECT_EQ(LastLog(), "E 1 MDLMOL 1 0 0 \"" + Path("a.b1") + "\" 2.000");
}

// Networks beyond the fixed columns are refused with a message: no file,
// no log line.
TEST_F(MolTest, RefusesWhatTheFormatCannotHold) {
    Labelled(std::vector<std::array<double, 3>>(1000, {0.5, 0.5, 0.5}));
    EXPECT_FALSE(ExportMdlMolfile(form.View(), Path("big"), false, 1, true, true));
    net1& net = Labelled({{0.5, 0.5, 0.5}, {0.6, 0.6, 0.6}});
    for (int i = 0; i < 1000; ++i)
        Edge(net, 1, 2);
    EXPECT_FALSE(ExportMdlMolfile(form.View(), Path("bonds"), false, 1, true, true));
    // Only arcs drawn: the edges are no bonds, so the file can be written.
    EXPECT_TRUE(ExportMdlMolfile(form.View(), Path("arcs"), false, 1, true, false));
    Labelled({{0.5, 0.5, 0.5}});
    EXPECT_FALSE(ExportMdlMolfile(form.View(), Path("far"), false, 20000, true, true));
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_NE(messages[0].find("at most 999 atoms and 999 bonds"), std::string::npos);
    EXPECT_NE(messages[1].find("at most 999 atoms and 999 bonds"), std::string::npos);
    EXPECT_NE(messages[2].find("coordinates from -9999.9999 to 99999.9999"), std::string::npos);
    for (const char* name : {"big.mol", "bonds.mol", "far.mol"})
        EXPECT_FALSE(FileExists(Path(name))) << name;
    EXPECT_EQ(LogLines().size(), 1U);
}

// Open Babel reads the file with the same numbers of atoms and bonds, also
// at the format's limits.
TEST_F(MolTest, OpenBabelReadsTheCounts) {
    if (!ProgramAnswers({"obabel", "-V"}))
        GTEST_SKIP() << "obabel (package openbabel) is not installed";
    struct Case {
        vint atoms;
        int bonds;
    };
    for (const Case c : {Case{3, 0}, Case{12, 30}, Case{999, 999}}) {
        std::vector<std::array<double, 3>> xyz;
        for (vint v = 0; v < c.atoms; ++v)
            xyz.push_back({0.001 * static_cast<double>(v), 0.5, 0.5});
        net1& net = Labelled(xyz);
        for (int b = 0; b < c.bonds; ++b)
            Edge(net, 1 + b % c.atoms, 1 + (b % c.atoms + 1 + b % 5) % c.atoms);
        const std::string name = Path("n" + IntToString(c.atoms) + ".mol");
        ASSERT_TRUE(ExportMdlMolfile(form.View(), name, false, 1, true, true));
        std::string out;
        ASSERT_EQ(RunAndCapture({"obabel", "-imol", name, "-otxt", "--append", "atoms bonds"}, out,
                                {}, true),
                  0)
            << out;
        EXPECT_NE(out.find(IntToString(c.atoms) + " " + IntToString(c.bonds)), std::string::npos)
            << out;
        EXPECT_EQ(out.find("rror"), std::string::npos) << out;
    }
}

} // namespace
} // namespace vanzo
