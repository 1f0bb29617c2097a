/*
 * Reading and writing are checked where the result depends on the edition: FullVertexData,
 * LargeEdition and Edition choose the expected outcome or skip a test. Without full vertex data a
 * network has no vertex records and its lines no labels, and vertex rows come only from a VertexID
 * object that matches the network. Headers and values no edition can take must give a warning and
 * leave the number of networks as it was.
 */
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "support/net_file_fixture.h"

namespace vanzo {

namespace {
class EditionFilesTest : public NetFileTest {
protected:
    NetworkFileSettings settings;
};
} // namespace

TEST_F(EditionFilesTest, ReadingVerticesLabelsAndForeignFormats) {
    Put("a.net", "*Vertices 3\n1 \"a\" 0.1 0.2\n*Arcs\n1 2 1 friend\n");
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("a.net"), kind, n1, settings));
    const net1& net = *s.CurrentNetwork;
    // Stops the test before LineLabel is called on a missing line.
    ASSERT_NE(net.l, nullptr);
    if (FullVertexData) {
        EXPECT_EQ(net.vd[1]->id, "a");
        // The label keeps the blank that parts it from the value, so a writer can append it as it
        // stands.
        EXPECT_EQ(LineLabel(net.l)->op, " friend");
    } else {
        EXPECT_TRUE(net.vd.empty());
        EXPECT_EQ(LineLabel(net.l), nullptr);
    }
    Put("k.ktr", "1 2\n");
    // The same file must load in the other editions and be refused in the large ones.
    EXPECT_EQ(ReadNetworkFile(s, Path("k.ktr"), kind, n1, settings), !LargeEdition);
    if (LargeEdition) {
        EXPECT_EQ(warnings.back(), "Format not supported in this version of Vanzo.");
    }
}

TEST_F(EditionFilesTest, LargeVertexNumbers) {
    if (Edition != 3)
        GTEST_SKIP() << "64-bit vertex numbers only in VanzoTox";
    // The tiny budget forces the refusal without any attempt to claim the memory. The message must
    // show the full count; cut to 32 bits it would read 705032704.
    settings.VertexMemoryBudget = 1;
    Put("h.net", "*Vertices 5000000000\n");
    std::uint8_t kind = 0;
    vint n1 = 0;
    EXPECT_FALSE(ReadNetworkFile(s, Path("h.net"), kind, n1, settings));
    EXPECT_EQ(warnings.back(), "Not enough memory for a network of 5000000000 vertices!");
}

// Files no edition can take: each is refused with a message, counts are
// compared without overflowing, and no network is left.
TEST_F(EditionFilesTest, BadHeadersFailWithAMessage) {
    // The largest signed 64-bit number: adding even 1 to it, as for NR + NC, would overflow.
    const std::string huge = "9223372036854775807";
    // Too long for any integer type and, used as a line value, beyond the largest double of about
    // 1.8e308.
    const std::string digits400(400, '7');
    // The UTF-16 row contains zero bytes, so its length is given: 2 for the byte order mark and 2
    // for each of 12 characters, 26 in all.
    const std::string rows[] = {
        "*Vertices " + huge + "\n",
        "*Vertices " + digits400 + "\n",
        "",
        "% a comment only\n",
        std::string("\xFF\xFE*\0V\0e\0r\0t\0i\0c\0e\0s\0 \0001\0\n\0", 26),
        "DL\nNR=" + huge + " NC=1\nDATA:\n1\n",
        "DL\nN=" + huge + "\nDATA:\n1\n",
        // Values beyond the range of reals are bad values, not dropped lines.
        "*Vertices 2\n*Arcs\n1 2 1e400\n",
        "*Vertices 2\n*Edges\n1 2 " + digits400 + "\n",
    };
    for (const std::string& text : rows) {
        SCOPED_TRACE(text);
        // Cleared on each pass, so that a warning from an earlier row cannot stand in for a
        // missing one.
        warnings.clear();
        const int networks = NetworkCount();
        Put("bad.net", text);
        std::uint8_t kind = 0;
        vint n1 = 0;
        EXPECT_FALSE(ReadNetworkFile(s, Path("bad.net"), kind, n1, settings));
        EXPECT_FALSE(warnings.empty());
        EXPECT_EQ(NetworkCount(), networks);
    }
}

TEST_F(EditionFilesTest, WritingVertexLines) {
    NewCurrentNetwork(s, 2, 0);
    net1& net = *s.CurrentNetwork;
    AddLine(s, net, 1, 2, 1, 1, 1, false, " friend");
    WriteNetworkFile(s, net, Path("w.net"), FormatArcsEdges, true, settings);
    const std::string text = Slurp(Path("w.net"));
    // 33 blanks bring "v1" to the label width of 35; the coordinates are those of a vertex nobody
    // has placed.
    const std::string coords = std::string(33, ' ') + "    0.0000    0.0000    0.5000\r\n";
    if (FullVertexData) {
        EXPECT_EQ(text, "*Vertices 2\r\n 1 \"v1\"" + coords + " 2 \"v2\"" + coords +
                            "*Arcs\r\n 1  2 1 friend\r\n");
    } else {
        // No VertexID object: no vertex lines; no line labels.
        EXPECT_EQ(text, "*Vertices 2\r\n*Arcs\r\n 1  2 1\r\n");
    }
}

// The large editions write the current VertexID object as vertex labels
// when it matches the network.
TEST_F(EditionFilesTest, VertexIdsAsLabels) {
    if (FullVertexData)
        GTEST_SKIP() << "VertexIDs only in VanzoMox and VanzoTox";
    NewCurrentNetwork(s, 2, 0);
    clu1 ids;
    ids.dimen = 2;
    // Entry 0 is only a filler, as vertices count from 1: row 1 shows v70 and row 2 shows v30,
    // without quotes or coordinates.
    ids.p = {0, 70, 30};
    s.CurrentPermutation = &ids;
    WriteNetworkFile(s, *s.CurrentNetwork, Path("i.net"), FormatArcsEdges, true, settings);
    EXPECT_EQ(Slurp(Path("i.net")), "*Vertices 2\r\n1 v70\r\n2 v30\r\n");
    // Three entries no longer match two vertices, so the object is ignored and only the header is
    // written.
    ids.dimen = 3;
    ids.p.push_back(5);
    WriteNetworkFile(s, *s.CurrentNetwork, Path("i.net"), FormatArcsEdges, true, settings);
    EXPECT_EQ(Slurp(Path("i.net")), "*Vertices 2\r\n");
    // ids is a local variable, so the pointer to it must be cleared before the test returns.
    s.CurrentPermutation = nullptr;
}

} // namespace vanzo
