// Writing Ketra, Ball-and-stick, UCINET DL and GraphML files through the save
// dispatcher, and reading the readable ones back.
#include "core/text/xml_text.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "support/net_file_fixture.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

// Builds networks in memory, saves them through the save dispatcher and checks the text line by
// line; Ketra, Ball-and-stick and DL files are also read back and compared as networks. Make
// yields the network, AddLine fills it, Write saves it and returns the file's bytes, and LinesOf
// and Has pick those bytes apart. A network read back is fetched from CurrentNetwork, not from the
// reference that Make returned.
class ForeignWriteTest : public NetFileTest {
protected:
    // Creates a network of n vertices without lines in the session s. A nonzero n1 makes it
    // two-mode with the first n1 vertices as rows: 7 and 3 are written as NR=3 NC=4.
    net1& Make(vint n, vint n1 = 0) {
        net1* net = nullptr;
        NewNetwork(s, net, n, n1);
        ClearAdjacency(*net);
        SetDefaultVertexData(*net, "");
        net->vsebina = "1. test (" + std::to_string(n) + ")";
        return *net;
    }
    // Takes the name without extension, since the writer adds the one belonging to the format; the
    // file is then read under that full name.
    std::string Write(const net1& net, const std::string& name, int format) {
        WriteNetworkFile(s, net, Path(name), format, true, settings);
        return Slurp(Path(name) + NetworkFormatExtension(format));
    }
    // Drops the carriage returns so that expectations do not depend on line endings. A final
    // newline yields no extra empty element, so the last element is the last line of text.
    static std::vector<std::string> LinesOf(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    NetworkFileSettings settings;
};

TEST_F(ForeignWriteTest, KetraLineOfAVertex) {
    net1& net = Make(7);
    net.vd[3]->x = 0.25;
    net.vd[3]->y = 0.5;
    AddLine(net, 3, 1, 1, 1, 1.0, false);
    AddLine(net, 3, 7, 1, 1, 1.0, false);
    AddLine(net, 2, 3, 1, 1, 1.0, true);
    const auto lines = LinesOf(Write(net, "k", FormatKetra));
    ASSERT_EQ(lines.size(), 7u);
    // Fields are ten columns wide: number, three coordinates, the arc targets 1 and 7, then the
    // edge neighbour 2. An arc is listed at its tail, which is why vertex 1 does not mention 3.
    EXPECT_EQ(lines[2], "         3    0.2500    0.5000    0.5000         1         7         2");
    EXPECT_EQ(lines[0], "         1    0.0000    0.0000    0.5000");
    // Read back: the edge returns, the arcs become edges from their smaller end.
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("k.ktr"), kind, n1, settings));
    EXPECT_EQ(s.CurrentNetwork->dimen, 7);
    // The arc 3 to 1 is lost: the reader takes a pair from its smaller end, and vertex 1 lists no
    // 3.
    EXPECT_EQ(testing::AllLines(*s.CurrentNetwork).size(), 2u); // 2-3 and 3-7
}

TEST_F(ForeignWriteTest, BallAndStickReadBackAsAMolecule) {
    net1& net = Make(3);
    net.vd[1]->id = "O";
    net.vd[2]->id = "H";
    net.vd[3]->id = "H";
    net.vd[2]->x = 0.75;
    AddLine(net, 1, 2, 1, 1, 1.0, true);
    AddLine(net, 1, 3, 1, 1, 1.0, true);
    const auto lines = LinesOf(Write(net, "water", FormatBallAndStick));
    EXPECT_EQ(lines[0], "water.bs");
    // The atom count on the second line is why the file comes back as a molecule list and not as
    // Ball-and-stick.
    EXPECT_EQ(lines[1], "3");
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("water.bs"), kind, n1, settings));
    EXPECT_EQ(kind, KindMoleculeList);
    const net1& back = *s.CurrentNetwork;
    EXPECT_EQ(back.vd[2]->id, "H");
    EXPECT_DOUBLE_EQ(back.vd[2]->x, 0.75);
    EXPECT_EQ(testing::AllLines(back).size(), 2u);
}

TEST_F(ForeignWriteTest, DlHeadersAndLevelLabels) {
    net1& net = Make(5);
    net.mulnet = "*2* \"trust\" ";
    AddLine(net, 1, 2, 1, 1, 1.0, false);
    AddLine(net, 2, 3, 1, 3, 2.5, true);
    const auto lines = LinesOf(Write(net, "one", FormatUcinetDl));
    // NM is the highest relation number, not the number of relations in use: lines exist in 1 and
    // 3, yet 2 still gets its label.
    EXPECT_EQ(lines[1], "N=5 NM=3");
    const auto level = std::find(lines.begin(), lines.end(), "LEVEL LABELS:");
    ASSERT_NE(level, lines.end());
    EXPECT_EQ(*(level + 1), "Network");
    EXPECT_EQ(*(level + 2), "\"trust\"");
    EXPECT_EQ(*(level + 3), "Network");
    EXPECT_EQ(*(level + 4), "DATA:");
    // Row 1 of the first matrix: the arc 1 to 2 puts 1.000 into the second of five cells, each
    // fifteen columns wide.
    EXPECT_EQ(*(level + 5), std::string("          0.000          1.000") +
                                "          0.000          0.000          0.000");
}

// A two-mode network of several relations keeps them all on a round trip.
TEST_F(ForeignWriteTest, DlTwoModeRelationsRoundTrip) {
    net1& net = Make(7, 3);
    net.vd[1]->id = "New York";
    AddLine(net, 1, 4, 1, 1, 1.0, true);
    AddLine(net, 2, 7, 1, 2, 4.0, true);
    AddLine(net, 3, 5, 1, 3, 0.5, true);
    EXPECT_EQ(LinesOf(Write(net, "two", FormatUcinetDl))[1], "NR=3 NC=4 NM=3");
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("two.dat"), kind, n1, settings));
    const net1& back = *s.CurrentNetwork;
    EXPECT_EQ(back.dimen, 7);
    EXPECT_EQ(back.dimen2, 3);
    EXPECT_EQ(back.vd[1]->id, "New York");
    std::vector<std::tuple<vint, vint, double, int>> got;
    for (const lines* l : testing::AllLines(back))
        got.emplace_back(l->i, l->j, l->val, l->nnum);
    // Relations come back one matrix after another, so the lines are in relation order. Vertex 7
    // is the fourth column, being 7 minus 3 rows, and 0.5 survives the three decimals of a cell.
    EXPECT_EQ(got, (std::vector<std::tuple<vint, vint, double, int>>{
                       {1, 4, 1.0, 1}, {2, 7, 4.0, 2}, {3, 5, 0.5, 3}}));
    // One relation: no relation count, as other programs expect.
    net1& single = Make(7, 3);
    AddLine(single, 1, 4, 1, 1, 1.0, true);
    EXPECT_EQ(LinesOf(Write(single, "single", FormatUcinetDl))[1], "NR=3 NC=4");
}

TEST(XmlText, EscapesEverythingOutsidePlainAscii) {
    EXPECT_EQ(EncodeXmlText("<a & \"b\" 'c'>"), "&#60;a &#38; &#34;b&#34; &#39;c&#39;&#62;");
    // The bytes C3 A9 form one UTF-8 character: 3 times 64 plus 41 is 233. The control character 1
    // becomes a blank.
    EXPECT_EQ(EncodeXmlText("\xC3\xA9\x01"), "&#233; ");
    // An existing reference is not recognised, so text must be encoded just once.
    EXPECT_EQ(EncodeXmlText("&#233;"), "&#38;#233;");
    // XML forbids two hyphens in a row inside a comment, and a hyphen right before its closing
    // mark, hence the blanks between hyphens and after the last.
    EXPECT_EQ(EncodeXmlComment("a--b---c-"), "a- -b- - -c- ");
}

TEST_F(ForeignWriteTest, GraphMLMinimal) {
    net1& net = Make(5);
    net.vsebina = "1. net -- <test> (5)";
    net.vd[5]->id = "Ann & Bob";
    // This label equals the node's own id, so no label data is written for it, unlike vertex 5.
    net.vd[2]->id = "v2";
    for (int k = 0; k < 3; ++k)
        AddLine(net, 1, 2, 1, 1, 1.0, false);
    AddLine(net, 1, 2, 1, 2, 2.5, false);
    AddLine(net, 3, 4, 1, 1, 1.0, true);
    AddLine(net, 4, 5, 1, 1, 3.0, true);
    const auto lines = LinesOf(Write(net, "g", FormatGraphMLMin));
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[1], "<!-- Title: 1. net - - &#60;test&#62; (5) -->");
    // The six lines include parallel ones: three equal arcs, the 2.5 arc and two edges. With
    // directed as the default, an edge has to carry directed="false".
    EXPECT_TRUE(Has(lines, "  <graph id=\"G\" edgedefault=\"directed\" parse.nodes=\"5\" "
                           "parse.edges=\"6\">"));
    EXPECT_TRUE(Has(lines, "    <node id=\"v2\"/>"));
    EXPECT_TRUE(Has(lines, "    <node id=\"v5\"> <data key=\"a1\">Ann &#38; Bob</data> </node>"));
    // Value 1 and relation 1 go unwritten; 2.5 is written with seven decimals, but the whole
    // number 3 without any.
    EXPECT_TRUE(Has(lines, "    <edge source=\"v1\" target=\"v2\"/>"));
    EXPECT_TRUE(Has(lines,
                    "    <edge source=\"v1\" target=\"v2\"> <data key=\"b1\">2.5000000</data> "
                    "<data key=\"b2\">2</data> </edge>"));
    EXPECT_TRUE(Has(lines, "    <edge directed=\"false\" source=\"v4\" target=\"v5\"> <data "
                           "key=\"b1\">3</data> </edge>"));
    EXPECT_TRUE(Has(lines, "  <key id=\"b2\" for=\"edge\" attr.name=\"Relation number\" "
                           "attr.type=\"int\">"));
    EXPECT_EQ(lines.back(), "</graphml>");
}

TEST_F(ForeignWriteTest, GraphMLCompleteAndWithoutLines) {
    net1& net = Make(2);
    net.mulnet = "*4* \"kin\" ";
    // Shape, colour, factor and bracketed interval of this one text are split into separate data
    // items below: a5, a8, a6 and a21.
    net.vd[1]->opis = std::make_shared<std::string>(" box ic Red x_fact 2 [1-5]");
    const auto empty = LinesOf(Write(net, "e", FormatGraphMLComplete));
    // Without lines the nodes are still listed.
    EXPECT_TRUE(Has(empty, "  <graph id=\"G\" edgedefault=\"directed\" parse.nodes=\"2\" "
                           "parse.edges=\"0\">"));
    EXPECT_TRUE(Has(empty, "    <node id=\"v1\">"));
    AddLine(s, net, 2, 1, 1, 4, 1.0, true, " L \"a<b\" W 3");
    AddLine(net, 1, 1, 1, 1, 1.0, true);
    const auto lines = LinesOf(Write(net, "c", FormatGraphMLComplete));
    const auto node = std::find(lines.begin(), lines.end(), "    <node id=\"v1\">");
    ASSERT_NE(node, lines.end());
    const std::vector<std::string> data(node + 1, node + 8);
    EXPECT_EQ(data, (std::vector<std::string>{"      <data key=\"a2\">0.0000000</data>",
                                              "      <data key=\"a3\">0.0000000</data>",
                                              "      <data key=\"a4\">0.5000000</data>",
                                              "      <data key=\"a5\">box</data>",
                                              "      <data key=\"a8\">Red</data>",
                                              "      <data key=\"a6\">2</data>",
                                              "      <data key=\"a21\">[1-5]</data>"}));
    EXPECT_TRUE(Has(lines, "       4 - kin"));
    EXPECT_TRUE(Has(lines, "      <data key=\"b13\">a&#60;b</data>"));
    EXPECT_TRUE(Has(lines, "      <data key=\"b3\">3</data>"));
    // Both lines are edges, the loop at 1 included, so the default changes from directed to
    // undirected.
    EXPECT_TRUE(Has(lines, "  <graph id=\"G\" edgedefault=\"undirected\" parse.nodes=\"2\" "
                           "parse.edges=\"2\">"));
}

} // namespace
} // namespace vanzo
