// Reading Ketra graphs, molecule lists, Ball-and-stick, MDL MOL and UCINET DL
// files through the network file reader.
#include "core/model/network_walks.h"
#include "foreign/gedcom_reader.h"
#include "networkfiles/network_file_reader.h"
#include "support/net_file_fixture.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// Feeds small hand-written files in several foreign formats to the network file reader and checks
// the networks that come out. A test passes bytes to Read, which stores and reads them and leaves
// the result in the session s; Net and Lines then turn the current network into values that
// compare easily. Failure tests look at the first warning and require that the network list is
// still empty.
class ForeignReadTest : public NetFileTest {
protected:
    // Puts the bytes under the name and reads them back. The detected kind is kept in the fixture
    // even when the read fails, while n1 is dropped.
    bool Read(const std::string& name, const std::string& bytes) {
        Put(name, bytes);
        std::uint8_t k = 0;
        vint n1 = 0;
        const bool ok = ReadNetworkFile(s, Path(name), k, n1, settings);
        kind = k;
        return ok;
    }
    const net1& Net() const { return *s.CurrentNetwork; }
    // (tail, head, value, edge, relation) of every line, oldest first.
    static std::vector<std::tuple<vint, vint, double, bool, int>> Lines(const net1& net) {
        std::vector<std::tuple<vint, vint, double, bool, int>> out;
        for (const lines* l : testing::AllLines(net)) {
            const auto [a, b] = testing::Ends(net, l);
            out.emplace_back(a, b, l->val, l->edge, l->nnum);
        }
        return out;
    }
    NetworkFileSettings settings;
    std::uint8_t kind = 0;
};

using L = std::tuple<vint, vint, double, bool, int>;

TEST_F(ForeignReadTest, KetraLinesFromTheirSmallerEnd) {
    // A Ketra line holds a vertex number, three coordinates and the neighbours. The pair 1 and 3
    // is listed at both ends but gives one edge, taken from vertex 1. The neighbour -4 means
    // vertex 4 with line value -1. Four lines suffice for seven vertices, since the highest number
    // sets the dimension.
    ASSERT_TRUE(Read("k.ktr", "1 0 0 0.5 3\n"
                              "3 0.1 0.2 0.5 1 -4 7\n"
                              "7 0.5 0.5 0.5 3\n"
                              "4 0 0 0 -3\n"));
    EXPECT_EQ(kind, KindKetra);
    const net1& net = Net();
    EXPECT_EQ(net.dimen, 7);
    EXPECT_EQ(Lines(net),
              (std::vector<L>{{1, 3, 1.0, true, 1}, {3, 4, -1.0, true, 1}, {3, 7, 1.0, true, 1}}));
    EXPECT_EQ(net.vd[3]->id, "3");
    EXPECT_DOUBLE_EQ(net.vd[3]->y, 0.2);
    EXPECT_EQ(net.vd[3]->opis, net.vd[1]->opis);
    EXPECT_EQ(net.vsebina, "1. " + Path("k.ktr") + " (7)");
}

// Bad lines end the read with their message and leave no network; a stray
// large number in a text file is not taken for a vertex count.
TEST_F(ForeignReadTest, KetraFailures) {
    // The first case has a vertex numbered 0, the second a neighbour 9 among seven vertices, the
    // third a neighbour that is no number. In the last, two lines cannot justify the number 1005,
    // although four lines reaching up to 7 are accepted above.
    const std::pair<const char*, const char*> cases[] = {
        {"1 0 0 0 2\n0 0 0 0\n2 0 0 0\n", "Error: Dimension does not match!"},
        {"1 0 0 0 -9\n7 0 0 0\n2\n3\n4\n5\n6\n", "Error: Dimension does not match!"},
        {"1 0 0 0 x\n2 0 0 0\n", "Error in arcs/edges definition!"},
        {"some words\n2000000000 more words\n", "Error reading file!"},
        {"1 0 0 0\n1005 0 0 0\n", "Error reading file!"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        warnings.clear();
        EXPECT_FALSE(Read("k.ktr", text));
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings[0], message);
        EXPECT_EQ(s.NetworkList, nullptr);
    }
}

TEST_F(ForeignReadTest, MoleculeListMakesANetworkPerMolecule) {
    // An atom line is a label, three coordinates and the numbers of bonded atoms. The second
    // molecule names its bonds 2 and 3 on the first atom alone, and that is enough for both edges.
    ASSERT_TRUE(Read("lib.mac", "first.mac\n2\nC 0.1 0.2 0.3 2\nO 0.4 0.5 0.6 1\n"
                                "% between\n"
                                "second.mac\n3\nH 0 0 0 2 3\nH 0 0 0\nN 0 0 0\n"
                                "third.mac\n1\nX 0 0 0\n"));
    EXPECT_EQ(kind, KindMoleculeList);
    std::vector<std::string> titles;
    for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
        titles.push_back(n->vsebina);
    const std::string name = Path("lib.mac");
    EXPECT_EQ(titles,
              (std::vector<std::string>{"1. " + name + " (2) [1]", "2. " + name + " (3) [2]",
                                        "3. " + name + " (1) [3]"}));
    EXPECT_EQ(s.CurrentNetwork, s.NetworkList->nasl->nasl);
    const net1& second = *s.NetworkList->nasl;
    EXPECT_EQ(Lines(second), (std::vector<L>{{1, 2, 1.0, true, 1}, {1, 3, 1.0, true, 1}}));
    EXPECT_EQ(s.NetworkList->vd[2]->id, "O");
    EXPECT_NE(std::find(ReportLines().begin(), ReportLines().end(), "  between"),
              ReportLines().end());
    EXPECT_EQ(log.back(), "N 3 RDN \"" + name + "\" (1)");
}

TEST_F(ForeignReadTest, MoleculeHeaderWithoutCountIsAnMdlMolFile) {
    // The second line is text where a molecule list has its atom count, so the file is taken as
    // MDL MOL. The counts line announces 3 atoms and 2 bonds; the 2 3 after the end mark must add
    // no third edge.
    ASSERT_TRUE(Read("w.mol", "water.mol\n  prog\n\n  3  2  0  0  0  0  0  0  0  0999 V2000\n"
                              "    0.0000    0.0000    0.0000 O   0\n"
                              "    1.0000    0.0000    0.0000 H   0\n"
                              "   -1.0000    0.0000    0.0000 H   0\n"
                              "  1  2  1  0\n  1  3  1  0\nM  CHG  1   1   0\nM  END\n  2  3\n"));
    EXPECT_EQ(kind, KindMdlMol);
    EXPECT_EQ(Lines(Net()), (std::vector<L>{{1, 2, 1.0, true, 1}, {1, 3, 1.0, true, 1}}));
    EXPECT_EQ(Net().vd[1]->id, "O");
    EXPECT_DOUBLE_EQ(Net().vd[3]->x, -1.0);
}

TEST_F(ForeignReadTest, MdlMolBondToAnAtomOutsideTheMolecule) {
    // The counts line announces two atoms, so a bond to atom 9 must fail the whole read rather
    // than be skipped.
    EXPECT_FALSE(Read("w.mol", "w.mol\n\n\n  2  1\n 0 0 0 C\n 0 0 0 C\n  1  9  1\nM  END\n"));
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings[0], "Error reading file!");
    EXPECT_EQ(s.NetworkList, nullptr);
}

TEST_F(ForeignReadTest, BallAndStickTypesAtomsAndBonds) {
    // Lines with = describe atom types, lines with : place atoms, and the pairs after ;BONDS join
    // atoms by their full names. H12 and H2 both take type H, which becomes their label.
    const std::string file = ";made by hand m.bs\n"
                             "line 2\n"
                             "x 1 2 3\n"
                             "line 4\n"
                             "line 5\n"
                             "H=0.5 1.0 (255,255,255)\n"
                             "C=0.8 1.0 (10,20,30)\n"
                             "C1: 0.0 0.0 0.0\n"
                             "H12: 1.0 2.0 3.0\n"
                             "H2: 1.5 2.5 3.5\n"
                             ";BONDS\n"
                             "C1 H12\n"
                             "C1 H2\n"
                             "C1 Zn7\n";
    ASSERT_TRUE(Read("m.bs", file));
    EXPECT_EQ(kind, KindBallAndStick);
    const net1& net = Net();
    ASSERT_EQ(net.dimen, 3);
    EXPECT_EQ(net.vd[2]->id, "H");
    EXPECT_DOUBLE_EQ(net.vd[2]->z, 3.0);
    // The first number of the type line, 0.5, serves as both factors. The next check compares
    // pointers: atoms of one type share a single description.
    EXPECT_EQ(*net.vd[2]->opis, " x_fact 0.5 y_fact 0.5 ic RGB(255,255,255)");
    EXPECT_EQ(net.vd[2]->opis, net.vd[3]->opis);
    EXPECT_EQ(*net.vd[1]->opis, " x_fact 0.8 y_fact 0.8 ic RGB(10,20,30)");
    // The bond to the unknown atom is reported, not joined to the last atom.
    EXPECT_EQ(Lines(net), (std::vector<L>{{1, 2, 1.0, true, 1}, {1, 3, 1.0, true, 1}}));
    EXPECT_EQ(LineLabel(net.l->nextl)->op, " c 1 2 3");
    bool reported = false;
    for (const std::string& line : ReportLines())
        reported = reported || line.find("unknown atom") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(ForeignReadTest, DlTwoModeWithTwoRelationsAndLabels) {
    ASSERT_TRUE(Read("d.dat", "dl\nNR=3, NC=2, NM=2\nFORMAT = FULLMATRIX DIAGONAL PRESENT\n"
                              "ROW LABELS:\n\"New York\"\nb\nc\nCOLUMN LABELS:\nx\ny\n"
                              "LEVEL LABELS:\n\"trust\"\nNetwork\nDATA:\n"
                              "1 0\n0 2\n0 0\n0 0\n0 0\n3\n0\n"));
    EXPECT_EQ(kind, KindUcinetDl);
    const net1& net = Net();
    EXPECT_EQ(net.dimen, 5);
    EXPECT_EQ(net.dimen2, 3);
    EXPECT_EQ(net.vd[1]->id, "New York");
    EXPECT_EQ(net.vd[5]->id, "y");
    // Labels are stored with the highest relation first, the reverse of their order in the file.
    EXPECT_EQ(net.mulnet, "*2* \"Network\" *1* \"trust\" ");
    EXPECT_EQ(Lines(net),
              (std::vector<L>{{1, 4, 1.0, true, 1}, {2, 5, 2.0, true, 1}, {3, 4, 3.0, true, 2}}));
    EXPECT_EQ(net.vsebina, "1. " + Path("d.dat") + " [2-Mode] (5)");
}

TEST_F(ForeignReadTest, DlSizesThatAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"DL\nDIM 4 5\n", "I do not understand that format!"},
        {"DL\nNR=3\n", "I do not understand that format!"},
        {"DL\nN=900000000\nDATA:\n0\n", "Error reading file!"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        warnings.clear();
        EXPECT_FALSE(Read("d.dat", text));
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings[0], message);
        EXPECT_EQ(s.NetworkList, nullptr);
    }
}

} // namespace
} // namespace vanzo
