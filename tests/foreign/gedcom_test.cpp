// GEDCOM genealogies: years, the three network forms, their vectors and
// partitions, numbers beyond the individuals, and the Ore graph written back.
#include "foreign/gedcom_reader.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "support/net_file_fixture.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// Reads genealogies in three network forms and writes an Ore graph back as GEDCOM, checking lines,
// labels, vectors and partitions. The tests choose the form through settings.Gedcom before calling
// Read, and then inspect the lists of the session s. This sample links two families: John and Mary
// with the children Ann and Tom, and Tom with Eve. Tom is thus a child in one family and a husband
// in the other, and his missing SEX line shows how the forms treat an unknown sex.
const char* const Family =
    "0 HEAD\n"
    "0 @I1@ INDI\n1 NAME John \"J\" Smith\n1 SEX M\n1 BIRT\n2 DATE 12 MAR 1856\n"
    "1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Mary\n1 SEX F\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Ann\n1 SEX F\n1 FAMC @F1@\n1 DEAT\n2 PLAC x\n"
    "0 @I4@ INDI\n1 NAME Tom\n1 FAMC @F1@\n1 FAMS @F2@\n"
    "0 @I5@ INDI\n1 NAME Eve\n1 SEX F\n1 FAMS @F2@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1880\n"
    "1 CHIL @I3@\n1 CHIL @I4@\n"
    "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n"
    "0 TRLR\n";

class GedcomTest : public NetFileTest {
protected:
    // Reads with the settings as they stand, so options have to be set first. The resulting
    // network, vectors and partitions stay in the session.
    bool Read(const std::string& text) {
        Put("g.ged", text);
        std::uint8_t kind = 0;
        vint n1 = 0;
        return ReadNetworkFile(s, Path("g.ged"), kind, n1, settings);
    }
    static std::vector<std::tuple<vint, vint, double, bool, int>> Lines(const net1& net) {
        std::vector<std::tuple<vint, vint, double, bool, int>> out;
        for (const lines* l : testing::AllLines(net)) {
            const auto [a, b] = testing::Ends(net, l);
            out.emplace_back(a, b, l->val, l->edge, l->nnum);
        }
        return out;
    }
    static int Count(const vec* v) {
        int c = 0;
        for (; v != nullptr; v = v->nasl)
            ++c;
        return c;
    }
    NetworkFileSettings settings;
};

using L = std::tuple<vint, vint, double, bool, int>;

TEST(GedcomYears, Table) {
    // Short years are filled with zeros on the right, so 15 and 150 both become 1500. A leading
    // minus keeps -500 as it is, and 1-500 gives 500.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"2 DATE 12 MAR 1856", 1856}, {"2 DATE 15", 1500},   {"2 DATE 150", 1500},
        {"2 DATE -500", -500},        {"2 DATE 1-500", 500}, {"2 DATE 1999", 1999},
    };
    for (const auto& [line, year] : cases) {
        std::int64_t y = 0;
        EXPECT_TRUE(ParseGedcomYear(line, y)) << line;
        EXPECT_EQ(y, year) << line;
    }
    std::int64_t y = 0;
    EXPECT_FALSE(ParseGedcomYear("2 DATE ABT", y));
    EXPECT_FALSE(ParseGedcomYear("2 DAT", y));
}

TEST_F(GedcomTest, OreGraphWithPartitionsAndVectors) {
    settings.Gedcom.GedcomAsPGraph = false;
    ASSERT_TRUE(Read(Family));
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.dimen, 5);
    EXPECT_EQ(net.vsebina, "1. " + Path("g.ged") + " [Ore-graph] (5)");
    EXPECT_EQ(net.mulnet, "*1* Parent *3* Spouse");
    // Lines follow the family records. F1 gives the spouse edge 1 to 2, then two arcs per child,
    // from father and mother: 1 and 2 to Ann as 3, 1 and 2 to Tom as 4. F2 has no children and
    // adds just the edge 4 to 5.
    EXPECT_EQ(Lines(net), (std::vector<L>{{1, 2, 3.0, true, 3},
                                          {1, 3, 1.0, false, 1},
                                          {2, 3, 1.0, false, 1},
                                          {1, 4, 1.0, false, 1},
                                          {2, 4, 1.0, false, 1},
                                          {4, 5, 3.0, true, 3}}));
    EXPECT_EQ(net.vd[1]->id, "John -J- Smith");
    EXPECT_EQ(*net.vd[2]->opis, " ellipse");
    EXPECT_EQ(LineLabel(net.l->nextl)->op, " k1 -4");
    // Brothers/sisters, then gender; four vectors.
    const clu1* siblings = s.PartitionList;
    ASSERT_NE(siblings, nullptr);
    EXPECT_EQ(siblings->vsebina, "1. Brothers/sisters partition of N1 (5)");
    // Ann and Tom are children of the same family and share class 1; Eve has no FAMC line and gets
    // 0.
    EXPECT_EQ(siblings->p[3], 1);
    EXPECT_EQ(siblings->p[4], 1);
    EXPECT_EQ(siblings->p[5], 0);
    const clu1* gender = siblings->nasl;
    ASSERT_NE(gender, nullptr);
    EXPECT_EQ(gender->vsebina, "2. Gender partition of N1 (5)");
    // Position 0 is skipped because vertices count from 1. Men are 1 and women 2; Tom has no SEX
    // line and still comes out as 1, and F2 lists him as HUSB.
    EXPECT_EQ(std::vector<vint>(gender->p.begin() + 1, gender->p.end()),
              (std::vector<vint>{1, 2, 2, 1, 2}));
    ASSERT_EQ(Count(s.VectorList), 4);
    const vec* births = s.VectorList->nasl;
    EXPECT_EQ(births->vsebina, "2. Year of Birth in N1 (5)");
    EXPECT_EQ(births->p[1], 1856);
    // Mary has no birth date, which is stored as MissingValue so that it cannot be mistaken for a
    // year.
    EXPECT_EQ(births->p[2], MissingValue);
    EXPECT_EQ(s.VectorList->nasl->nasl->p[2], 1880);               // marriage
    EXPECT_EQ(s.VectorList->nasl->nasl->nasl->p[3], MissingValue); // PLAC is no date
}

TEST_F(GedcomTest, PGraphCouplesAndSingles) {
    // The default settings give a p-graph, whose vertices are couples and singles.
    ASSERT_TRUE(Read(Family));
    const net1& net = *s.CurrentNetwork;
    // Ann is the only single; then the two couples.
    ASSERT_EQ(net.dimen, 3);
    EXPECT_EQ(net.vsebina, "1. " + Path("g.ged") + " [p-graph] (3)");
    EXPECT_EQ(net.vd[1]->id, "Ann");
    EXPECT_EQ(net.vd[2]->id, "John -J- Smith & Mary");
    EXPECT_EQ(net.vd[3]->id, "Tom & Eve");
    // A line runs from the child's vertex to the parents' couple: Ann from 1 to 2 with value 2 as
    // a woman, Tom from his own couple 3 to 2 with value 1 as a man.
    EXPECT_EQ(Lines(net), (std::vector<L>{{1, 2, 2.0, false, 2}, {3, 2, 1.0, false, 1}}));
    EXPECT_EQ(Count(s.VectorList), 10);
    EXPECT_EQ(s.VectorList->p[2], 1856); // birth of men, at the couple
    EXPECT_NE(std::find(ReportLines().begin(), ReportLines().end(), "         2 families."),
              ReportLines().end());
}

TEST_F(GedcomTest, BipartitePGraph) {
    settings.Gedcom.BipartitePGraph = true;
    ASSERT_TRUE(Read(Family));
    const net1& net = *s.CurrentNetwork;
    // The five individuals come first and the two couples follow as 6 and 7.
    ASSERT_EQ(net.dimen, 7);
    EXPECT_EQ(net.vd[6]->id, "John -J- Smith & Mary");
    EXPECT_EQ(*net.vd[6]->opis, " box");
    // Tom has no SEX line: a daughter here.
    EXPECT_EQ(Lines(net), (std::vector<L>{{6, 1, 1.0, false, 1},
                                          {6, 2, 2.0, false, 2},
                                          {3, 6, 2.0, false, 2},
                                          {4, 6, 2.0, false, 2},
                                          {7, 4, 1.0, false, 1},
                                          {7, 5, 2.0, false, 2}}));
    EXPECT_EQ(s.VectorList->nasl->p[6], 1880);
}

TEST_F(GedcomTest, OreOptionsSexRelationsAndGodparents) {
    settings.Gedcom.GedcomAsPGraph = false;
    settings.Gedcom.OreSexRelations = true;
    settings.Gedcom.OreGodparents = true;
    ASSERT_TRUE(Read("0 HEAD\n0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n"
                     "0 @I3@ INDI\n1 ASSO @I2@\n2 TYPE INDI\n1 ASSO @I1@\n2 RELA x\n"
                     "0 @F1@ FAM\n1 CHIL @I3@\n1 HUSB @I1@\n1 WIFE @I2@\n"));
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.mulnet, "*1* Father *2* Mother *3* Spouse *4* Godfather *5* Godmother");
    // Parents listed after the child link it; the ASSO without TYPE INDI adds nothing.
    EXPECT_EQ(Lines(net), (std::vector<L>{{1, 3, 1.0, false, 1},
                                          {1, 2, 3.0, true, 3},
                                          {2, 3, 2.0, false, 2},
                                          {3, 2, 5.0, false, 5}}));
    EXPECT_EQ(LineLabel(net.l->nextl)->op, " p Solid ");
    EXPECT_EQ(LineLabel(net.l->nextl->nextl)->op, " k1 -4 p Solid ");
}

TEST_F(GedcomTest, PGraphLabelsAndFamilyIdentifiers) {
    settings.Gedcom.PGraphWithLabels = true;
    ASSERT_TRUE(Read("0 HEAD\n0 @I1@ INDI\n1 NAME Kid\n1 SEX F\n1 FAMC @F1a@\n1 FAMC @F2@\n"
                     "0 @F1a@ FAM\n0 TRLR\n"));
    // The one warning is for F1a; the undefined F2 goes into the report instead.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Family identifiers must be single integers! Genealogy could be wrong!");
    const net1& net = *s.CurrentNetwork;
    ASSERT_NE(net.l, nullptr);
    // In a p-graph a person is a line, so with PGraphWithLabels the name Kid goes into the line's
    // label.
    EXPECT_EQ(LineLabel(net.l)->op, " l \"Kid\" p Dots ");
    EXPECT_NE(
        std::find(ReportLines().begin(), ReportLines().end(),
                  "Family with ID 2 not defined. Used as FAMC in GEDCOM file, line          5."),
        ReportLines().end());
}

// A reference above every individual's number ends the read, not the
// program, and leaves no network, vector or partition behind.
TEST_F(GedcomTest, ValueTooBigEndsTheRead) {
    for (bool pgraph : {false, true}) {
        settings.Gedcom.GedcomAsPGraph = pgraph;
        warnings.clear();
        // The p-graph reads no HUSB lines; its family numbers have the same bound.
        const std::string bad = pgraph ? "1 FAMS @F12@" : "1 HUSB @I12@";
        EXPECT_FALSE(Read("0 HEAD\n0 @I1@ INDI\n" + std::string(pgraph ? bad + "\n" : "") +
                          "0 @I9@ INDI\n0 @F1@ FAM\n" + (pgraph ? std::string() : bad + "\n")));
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_EQ(warnings[0], "Error, value too big!");
        EXPECT_EQ(warnings[1], bad);
        EXPECT_EQ(s.NetworkList, nullptr);
        EXPECT_EQ(s.VectorList, nullptr);
        EXPECT_EQ(s.PartitionList, nullptr);
        EXPECT_EQ(s.VectorCounter, 1);
    }
    // Huge record numbers allocate nothing by their size.
    settings.Gedcom.GedcomAsPGraph = false;
    // The dimension counts the individuals found, not their numbers, so one person numbered
    // 999999999 gives one vertex. The HUSB reference is accepted because it does not exceed the
    // highest number.
    ASSERT_TRUE(Read("0 HEAD\n0 @I999999999@ INDI\n0 @F1@ FAM\n1 HUSB @I999999999@\n"));
    EXPECT_EQ(s.CurrentNetwork->dimen, 1);
}

// The Ore graph of the writer's example: husband 1, wife 2, a child of both
// and a child of the mother alone.
TEST_F(GedcomTest, OreGraphWrittenAsGedcom) {
    net1* net = nullptr;
    NewNetwork(s, net, 4, 0);
    ClearAdjacency(*net);
    SetDefaultVertexData(*net, "");
    net->vd[1]->id = "Adam & Co";
    // The vertex shape carries the sex: triangle is written as SEX M and ellipse as F, while
    // vertices 3 and 4, given no shape here, get X.
    net->vd[1]->opis = std::make_shared<std::string>(" triangle");
    net->vd[2]->opis = std::make_shared<std::string>(" ellipse");
    AddLine(*net, 1, 2, 1, 3, 3.0, true);
    AddLine(*net, 1, 3, 1, 1, 1.0, false);
    AddLine(*net, 2, 3, 1, 1, 1.0, false);
    // Vertex 4 has a mother but no father, which takes a family of its own: F2 with a WIFE and no
    // HUSB.
    AddLine(*net, 2, 4, 1, 1, 1.0, false);
    // The path already ends in .ged and is used as it is, whereas a path without extension gets
    // one appended.
    WriteNetworkFile(s, *net, Path("o.ged"), FormatGedcom, true, settings);
    // The whole file is compared byte for byte, carriage returns included. This also fixes the
    // record order: individuals by vertex number, then families, then TRLR.
    const std::string expected =
        "0 HEAD\r\n 1 CHAR ASCII\r\n 1 FILE " + Path("o.ged") +
        "\r\n"
        "0 @I1@ INDI\r\n 1 NAME Adam &#38; Co\r\n 1 SEX M\r\n 1 FAMS @F1@\r\n"
        "0 @I2@ INDI\r\n 1 NAME v2\r\n 1 SEX F\r\n 1 FAMS @F1@\r\n"
        "0 @I3@ INDI\r\n 1 NAME v3\r\n 1 SEX X\r\n 1 FAMC @F1@\r\n"
        "0 @I4@ INDI\r\n 1 NAME v4\r\n 1 SEX X\r\n 1 FAMC @F2@\r\n"
        "0 @F1@ FAM\r\n 1 HUSB @I1@\r\n 1 WIFE @I2@\r\n 1 CHIL @I3@\r\n"
        "0 @F2@ FAM\r\n 1 WIFE @I2@\r\n 1 CHIL @I4@\r\n"
        "0 TRLR\r\n";
    EXPECT_EQ(Slurp(Path("o.ged")), expected);
    EXPECT_EQ(log.back(), "N 1 WN \"" + Path("o.ged") + "\" 10 (4)");
}

} // namespace
} // namespace vanzo
