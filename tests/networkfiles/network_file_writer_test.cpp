/*
 * Small hand-built networks are saved with WriteNetworkFile, and the tests either compare the text
 * on disk character by character or load it again with ReadNetworkFile and compare the result.
 * Make installs a fresh current network, the test fills it, Save writes it and returns the text,
 * and TextLines cuts that into rows for indexing. A setting changed in the middle of a test holds
 * for its later saves. Row indexes count the header as row 0, so vertex lines start at row 1 and
 * sections follow the last vertex.
 */
#include "core/text/text_helpers.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "support/net_file_fixture.h"
#include "support/network_test_util.h"

#include <algorithm>
#include <filesystem>

namespace vanzo {

namespace {

class WriterTest : public NetFileTest {
protected:
    // A positive n1 makes the network two-mode with n1 vertices in the first mode: Make(5, 2) is
    // saved under "*Vertices 5 2". The reference stays usable after a later read has installed
    // another current network, which the read-back tests rely on.
    net1& Make(vint n, vint n1 = 0) {
        NewCurrentNetwork(s, n, n1);
        return *s.CurrentNetwork;
    }
    // Writes net as name and gives the file's text.
    std::string Save(const net1& net, const std::string& name, int format) {
        // The name must bring its own extension. For a bare name the writer adds the format's
        // extension, and Slurp would then look for a file that was not written.
        WriteNetworkFile(s, net, Path(name), format, true, settings);
        return Slurp(Path(name));
    }
    // Cuts at CR LF only, so "a\r\nb\r\n" gives "a" and "b", and an empty text gives no rows. A
    // lone LF does not end a row but stays inside it, where the comparison shows it.
    static std::vector<std::string> TextLines(const std::string& text) {
        std::vector<std::string> rows;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
            // An unfinished last line fails the test and is dropped. Without the break, end + 2
            // would wrap round to 1 and the search would start again near the front.
            if (end == std::string::npos)
                break;
            rows.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return rows;
    }
    // GoogleTest builds a new fixture for each test, so changes made here do not reach the next
    // one.
    NetworkFileSettings settings;
};

} // namespace

TEST_F(WriterTest, DefaultExtensionsLogAndFrame) {
    net1& net = Make(2);
    WriteNetworkFile(s, net, Path("net1"), FormatArcsEdges, true, settings);
    EXPECT_TRUE(std::filesystem::exists(Path("net1.net")));
    WriteNetworkFile(s, net, Path("net1"), FormatValuedMatrix, true, settings);
    EXPECT_TRUE(std::filesystem::exists(Path("net1.mat")));
    // A name that already has an extension keeps it, even one that does not belong to the format.
    WriteNetworkFile(s, net, Path("net1.x"), FormatBinaryMatrix, true, settings);
    EXPECT_TRUE(std::filesystem::exists(Path("net1.x")));
    ASSERT_EQ(log.size(), 3u);
    // The log entry holds the final name with the added extension, then the format number: 0 for
    // arcs and edges here, 5 for the binary matrix below.
    EXPECT_EQ(log[0], "N 1 WN \"" + Path("net1.net") + "\" 0 (2)");
    EXPECT_EQ(log[2], "N 1 WN \"" + Path("net1.x") + "\" 5 (2)");
    EXPECT_EQ(begun[0], "Saving network to file   ---    " + Path("net1.net"));
    EXPECT_EQ(ended, 3);
}

TEST_F(WriterTest, VertexLinesAndPadding) {
    // 34 vertices give number fields of three characters, one more than the digits of the largest
    // number, hence the two blanks before 1.
    net1& net = Make(34);
    net.vd[1]->id = "a";
    net.vd[1]->x = 0.1;
    net.vd[1]->y = 0.2;
    std::vector<std::string> rows = TextLines(Save(net, "v.net", FormatArcsEdges));
    EXPECT_EQ(rows[0], "*Vertices 34");
    // The label is padded to 35 characters, so "a" takes 34 blanks. Each coordinate then fills ten
    // characters with four decimals; the third was not set and comes out as 0.5.
    EXPECT_EQ(rows[1], "  1 \"a\"" + Spaces(34) + "    0.1000    0.2000    0.5000");
    // A label of 35 characters or more is followed directly by x's padding.
    net.vd[2]->id = std::string(40, 'x');
    rows = TextLines(Save(net, "v.net", FormatArcsEdges));
    EXPECT_EQ(rows[2], "  2 \"" + std::string(40, 'x') + "\"    0.0000    0.0000    0.5000");
    // Without coordinates there is nothing to line up, so the padding of both number and label
    // goes too.
    settings.SaveVertexCoordinates = false;
    rows = TextLines(Save(net, "v.net", FormatArcsEdges));
    EXPECT_EQ(rows[1], "1 \"a\"");
    settings.SaveVertexCoordinates = true;
    // The minimal list format leaves coordinates out even though the setting asks for them again.
    rows = TextLines(Save(net, "v.net", FormatListsMinimal));
    EXPECT_EQ(rows[0], "*Vertices 34");
    EXPECT_EQ(rows[1], "1 \"a\"");
    // With labels off the vertex lines vanish altogether, coordinates included, and only the
    // header is left.
    settings.ReadSaveVertexLabels = false;
    rows = TextLines(Save(net, "v.net", FormatArcsEdges));
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(WriterTest, RepeatedDescriptionsAndFurtherCoordinates) {
    net1& net = Make(3);
    net.vd[1]->opis = std::make_shared<std::string>(" ic Red");
    net.vd[2]->opis = std::make_shared<std::string>(" ic Red");
    net.vd[3]->opis = std::make_shared<std::string>(" box");
    // Coordinates beyond the third go between the usual three and the description, in the same
    // ten-character fields.
    net.vd[3]->koord = {0.25, 1};
    std::vector<std::string> rows = TextLines(Save(net, "d.net", FormatArcsEdges));
    const std::string coords = "    0.0000    0.0000    0.5000";
    EXPECT_EQ(rows[1], " 1 \"v1\"" + Spaces(33) + coords + " ic Red");
    // Vertex 2 has the same description as vertex 1, so its line ends after the coordinates.
    // SaveCompleteVertexDescription turns this shortening off below.
    EXPECT_EQ(rows[2], " 2 \"v2\"" + Spaces(33) + coords);
    EXPECT_EQ(rows[3], " 3 \"v3\"" + Spaces(33) + coords + "    0.2500    1.0000 box");
    settings.SaveCompleteVertexDescription = true;
    rows = TextLines(Save(net, "d.net", FormatArcsEdges));
    EXPECT_EQ(rows[2], " 2 \"v2\"" + Spaces(33) + coords + " ic Red");
}

// Arcs are grouped by relation before the edges. Relation 1 stands under a plain "*Arcs", and
// relation 3 gets its number and its label from mulnet. Whole values are written without decimals,
// 2.5 with nine, and the very large 1e20 and the small 0.0005 in exponent form.
TEST_F(WriterTest, PairsValuesRelationsAndLabels) {
    net1& net = Make(3);
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    AddLine(s, net, 2, 1, 1, 3, 2.5, false, " friend");
    AddLine(s, net, 1, 3, 1, 1, 0.0005, true);
    AddLine(s, net, 3, 1, 1, 1, 0, false);
    AddLine(s, net, 2, 3, 1, 1, 1e20, false);
    // The edge is given as 3, 2 but expected as 2, 3: an edge is written with its smaller end
    // first.
    AddLine(s, net, 3, 2, 1, 1, -3, true);
    net.mulnet = "*3* \"friends\" ";
    const std::vector<std::string> rows = TextLines(Save(net, "p.net", FormatArcsEdges));
    const std::vector<std::string> expected = {"*Arcs",
                                               " 1  2 1",
                                               " 3  1 0",
                                               " 2  3 1.0000000000000E+20",
                                               "*Arcs :3 \"friends\"",
                                               " 2  1 2.500000000 friend",
                                               "*Edges",
                                               " 1  3 5.0000000000000E-4",
                                               " 2  3 -3"};
    // Skips the header and the three vertex lines.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 4, rows.end()), expected);
}

TEST_F(WriterTest, RelationHeaders) {
    net1& net = Make(2);
    net.mulnet = "*2* \"friends\" ";
    ObjectFileOutput out;
    ASSERT_TRUE(out.Open(Path("h.txt"), true, false));
    const RelationLabels labels(net.mulnet);
    // WriteRelationHeader only finishes a line whose keyword is already written. Relation 1 adds
    // just the line end, relation 2 its number and quoted label, and relation 3, which has no
    // label, its number and a blank.
    WriteRelationHeader(out, labels, 1);
    WriteRelationHeader(out, labels, 2);
    WriteRelationHeader(out, labels, 3);
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(Slurp(Path("h.txt")), "\r\n :2 \"friends\"\r\n :3 \r\n");
}

// A list row is ended once it has passed 240 characters, and the next row repeats the first
// vertex. With 1000 vertices the first number takes 4 characters and each further one 5: 47 heads
// make 239, so one more is added, and the row closes at 4 + 48 * 5 = 244.
TEST_F(WriterTest, ListsAreCutAfter240Characters) {
    net1& net = Make(1000);
    // Vertex 1 gets 100 arcs, to 2 up to 101, which split into rows of 48, 48 and 4.
    for (vint h = 2; h <= 101; ++h)
        AddLine(s, net, 1, h, 1, 1, 1, false);
    AddLine(s, net, 5, 5, 1, 1, 1, true);
    // A second relation among the edges checks that it opens a list section of its own.
    AddLine(s, net, 7, 6, 1, 2, 1, true);
    const std::vector<std::string> rows = TextLines(Save(net, "l.net", FormatArcsEdgesList));
    // Drops the header and 1000 vertex lines, leaving only the list sections.
    std::vector<std::string> lists(rows.begin() + 1001, rows.end());
    ASSERT_EQ(lists.size(), 8u);
    EXPECT_EQ(lists[0], "*Arcslist");
    // Gives the number of heads in a row by taking off the four characters of the first vertex and
    // dividing by the field width of five.
    auto heads = [](const std::string& row) { return (row.size() - 4) / 5; };
    EXPECT_EQ(heads(lists[1]), 48u);
    EXPECT_EQ(heads(lists[2]), 48u);
    EXPECT_EQ(lists[3], "   1   98   99  100  101");
    EXPECT_EQ(lists[1].substr(0, 14), "   1    2    3");
    EXPECT_EQ(lists[4], "*Edgeslist");
    EXPECT_EQ(lists[5], "   5    5");
    EXPECT_EQ(lists[6], "*Edgeslist :2 ");
    EXPECT_EQ(lists[7], "   6    7");
}

TEST_F(WriterTest, MinimalListsHaveNoPadding) {
    net1& net = Make(12);
    // Vertex 12 has two digits and vertex 3 one, so a padded field would show as a second blank in
    // "12 3".
    AddLine(s, net, 12, 3, 1, 1, 1, false);
    const std::vector<std::string> rows = TextLines(Save(net, "m.net", FormatListsMinimal));
    EXPECT_EQ(rows[12], "12 \"v12\"");
    EXPECT_EQ(rows[13], "*Arcslist");
    EXPECT_EQ(rows[14], "12 3");
}

TEST_F(WriterTest, Matrices) {
    net1& net = Make(3);
    // Two parallel arcs, the first of value 0, show which one the matrix takes: the later 3 wins
    // and the binary entry is 1. The edge between 3 and 2 fills both of its cells.
    AddLine(s, net, 1, 2, 1, 1, 0, false);
    AddLine(s, net, 1, 2, 1, 1, 3, false);
    AddLine(s, net, 3, 2, 1, 1, 1.5, true);
    std::vector<std::string> rows = TextLines(Save(net, "m.mat", FormatBinaryMatrix));
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 4, rows.end()),
              (std::vector<std::string>{"*Matrix", "0 1 0 ", "0 0 1 ", "0 1 0 "}));
    rows = TextLines(Save(net, "m.mat", FormatValuedMatrix));
    // Matrix entries are 15 characters wide with three decimals. Row 5 is the first matrix row,
    // after the header, three vertices and "*Matrix".
    EXPECT_EQ(rows[5], "          0.000          3.000          0.000");
    // The newest of parallel lines gives the entry.
    AddLine(s, net, 1, 2, 1, 1, 0, false);
    rows = TextLines(Save(net, "m.mat", FormatBinaryMatrix));
    // The arc of value 3 is still in the network, yet the entry falls to 0: parallel lines are not
    // added up, and a newest value of 0 reads as no line.
    EXPECT_EQ(rows[5], "0 0 0 ");
}

// A value that three decimals would write as zero keeps enough digits to be
// read back as the value it is; values that fit are written as before.
TEST_F(WriterTest, ValuedMatrixKeepsSmallValues) {
    net1& net = Make(3);
    AddLine(s, net, 1, 2, 1, 1, 0.0004, false);
    AddLine(s, net, 1, 3, 1, 1, 1e-5, false);
    AddLine(s, net, 2, 1, 1, 1, -0.0004, false);
    AddLine(s, net, 2, 3, 1, 1, 0.0006, false);
    AddLine(s, net, 3, 1, 1, 1, 2.5, false);
    AddLine(s, net, 3, 2, 1, 1, 1e-300, false);
    const std::vector<std::string> rows = TextLines(Save(net, "small.mat", FormatValuedMatrix));
    EXPECT_EQ(rows[5], "          0.000         0.0004        0.00001");
    // 0.0006 rounds to 0.001, which is not zero, so it keeps three decimals and its exact value is
    // lost. Only values that would round to 0.000 get more digits.
    EXPECT_EQ(rows[6], "        -0.0004          0.000          0.001");
    // 1e-300 is written in plain decimals and far outgrows its field, so a single blank parts it
    // from 2.500. Only the two ends of this long row are compared.
    EXPECT_EQ(rows[7].substr(0, 18), "          2.500 0.");
    EXPECT_EQ(rows[7].substr(rows[7].size() - 16), "1          0.000");
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("small.mat"), kind, n1, settings));
    std::vector<double> values;
    for (const lines* l : testing::AllLines(*s.CurrentNetwork))
        values.push_back(l->val);
    // Sorting frees the check from the order in which the reader builds the lines. Six values come
    // back, so the 0.000 entries made no lines, and 0.0006 returns as 0.001.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<double>{-0.0004, 1e-300, 1e-5, 0.0004, 0.001, 2.5}));
}

// Numbers as wide as their field keep a blank before them, so that the file
// reads back (without it, 1e10 would run into the entry before).
TEST_F(WriterTest, WideNumbersStaySeparated) {
    net1& net = Make(2);
    // 123456.0000 has 11 characters, one more than a coordinate field holds.
    net.vd[1]->x = 123456;
    net.vd[1]->y = 0.5;
    AddLine(s, net, 1, 2, 1, 1, 1e10, false);
    AddLine(s, net, 2, 1, 1, 1, 2, false);
    const std::vector<std::string> rows = TextLines(Save(net, "w.mat", FormatValuedMatrix));
    EXPECT_EQ(rows[1], " 1 \"v1\"" + Spaces(33) + " 123456.0000    0.5000    0.5000");
    // 10000000000.000 fills all 15 characters of its field, so the blank before it is extra and
    // makes the entry 16 wide.
    EXPECT_EQ(rows[4], "          0.000 10000000000.000");
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("w.mat"), kind, n1, settings));
    EXPECT_EQ(s.CurrentNetwork->vd[1]->x, 123456);
    // Two lines, one for each entry that is not zero. Entries run together would have given
    // another count or a failed read.
    EXPECT_EQ(s.CurrentNetwork->arena.LiveCount(), 2u);
}

TEST_F(WriterTest, TwoModeMatrixAndInconsistentTwoMode) {
    net1& net = Make(5, 2);
    // The first mode is vertices 1 and 2, so the columns are 3, 4 and 5, and this edge lands in
    // row 1, column 2. The file has 1 + 5 + 1 + 2 = 9 rows.
    AddLine(s, net, 1, 4, 1, 1, 2, true);
    std::vector<std::string> rows = TextLines(Save(net, "t.mat", FormatValuedMatrix));
    EXPECT_EQ(rows[0], "*Vertices 5 2");
    EXPECT_EQ(rows[7], "          0.000          2.000          0.000");
    EXPECT_EQ(rows.size(), 9u);
    AddLine(s, net, 1, 2, 1, 1, 1, true); // within the first mode
    // A line between two first-mode vertices has no cell in a 2 by 3 matrix, so the network is
    // saved as one-mode: the header loses its 2 and the matrix becomes 5 by 5.
    rows = TextLines(Save(net, "t.mat", FormatValuedMatrix));
    EXPECT_EQ(rows[0], "*Vertices 5");
    EXPECT_EQ(rows.size(), 1u + 5 + 1 + 5);
}

TEST_F(WriterTest, EncodingsAndByteOrderMark) {
    net1& net = Make(2);
    net.vd[1]->id = "Ana & Bo";
    net.vd[2]->id = "\xC3\xA9";
    net.vd[2]->opis = std::make_shared<std::string>(" caf\xC3\xA9");
    std::string text = Save(net, "e.net", FormatArcsEdges);
    // Without Unicode, labels carry characters beyond ASCII as numeric references. The ampersand
    // starts such a reference, so it is written as one itself.
    EXPECT_NE(text.find("\"Ana &#38; Bo\""), std::string::npos);
    EXPECT_NE(text.find("\"&#233;\""), std::string::npos);
    EXPECT_NE(text.find(" caf\xE9\r\n"), std::string::npos); // the description in 1252
    settings.SaveUnicode = true;
    text = Save(net, "e.net", FormatArcsEdges);
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    // In UTF-8 no references are needed, and the ampersand stays as it is.
    EXPECT_NE(text.find("\"Ana & Bo\""), std::string::npos);
    settings.withBom = false;
    text = Save(net, "e.net", FormatArcsEdges);
    EXPECT_EQ(text.substr(0, 9), "*Vertices");
}

// A label holding a double quote is written in another quote character, so
// the file reads back to the same label; descriptions with quotes stay too.
TEST_F(WriterTest, QuotesInLabelsAndDescriptionsSurviveAReadBack) {
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        settings.SaveUnicode = utf8;
        net1& net = Make(3);
        net.vd[1]->id = "say \"hi\"";
        // This label holds both kinds of quote, so switching from double to single quotes is not
        // enough to enclose it.
        net.vd[2]->id = "it's \"x\"";
        net.vd[3]->id = "plain";
        // The description follows the label on the same line, so its quotes must not be taken for
        // part of the label.
        net.vd[3]->opis = std::make_shared<std::string>(" \"quoted\" box");
        WriteNetworkFile(s, net, Path("q.net"), FormatArcsEdges, true, settings);
        std::uint8_t kind = 0;
        vint n1 = 0;
        ASSERT_TRUE(ReadNetworkFile(s, Path("q.net"), kind, n1, settings));
        const net1& back = *s.CurrentNetwork;
        EXPECT_EQ(back.vd[1]->id, "say \"hi\"");
        EXPECT_EQ(back.vd[2]->id, "it's \"x\"");
        EXPECT_EQ(back.vd[3]->id, "plain");
        EXPECT_EQ(*back.vd[3]->opis, " \"quoted\" box");
    }
}

// What is written in every own format reads back to the same lines.
TEST_F(WriterTest, EveryOwnFormatReadsBack) {
    net1& net = Make(4);
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    AddLine(s, net, 4, 1, 1, 1, 1, false);
    AddLine(s, net, 2, 3, 1, 2, 1, true);
    AddLine(s, net, 3, 3, 1, 1, 1, false);
    // Reduces a network to sorted rows of start, other end, edge flag and relation. An edge is met
    // from both ends but counted only at l->i. Values are left out because list rows hold only
    // vertex numbers.
    auto key = [](const net1& n) {
        std::vector<std::tuple<vint, vint, bool, int>> rows;
        for (vint v = 1; v <= n.dimen; ++v)
            for (linesp l = FirstIncidentLineInOrder(n.vl[v], v, RingFilter(n, 1)); l != nullptr;
                 l = NextIncidentLineInOrder(n.vl[v], l, v, RingFilter(n, 1)))
                if (l->edge ? l->i == v : true)
                    rows.emplace_back(v, OtherEnd(l, v), l->edge, l->nnum);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    // Taken before the loop, since each read installs another current network; net itself is
    // written again on every pass.
    const auto expected = key(net);
    for (int format : {0, 1, 3}) {
        SCOPED_TRACE(format);
        WriteNetworkFile(s, net, Path("r.net"), format, true, settings);
        std::uint8_t kind = 0;
        vint n1 = 0;
        ASSERT_TRUE(ReadNetworkFile(s, Path("r.net"), kind, n1, settings));
        EXPECT_EQ(key(*s.CurrentNetwork), expected);
    }
}

TEST_F(WriterTest, UnknownFormatsAndUnwritableFiles) {
    net1& net = Make(2);
    WriteNetworkFile(s, net, Path("f"), 11, true, settings);
    EXPECT_EQ(warnings.back(), "Unknown network file format 11!");
    WriteNetworkFile(s, net, Path("no/such/folder/f.net"), 0, true, settings);
    EXPECT_EQ(warnings.back(),
              "It is not possible to write to file " + Path("no/such/folder/f.net"));
    // Both failures come before the save is announced, so neither a progress message nor a log
    // entry may appear.
    EXPECT_TRUE(begun.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("f.ktr")));
}

// The old file stays as it is until the new one is complete: it is replaced
// in one step and nothing is left beside it.
TEST_F(WriterTest, SavingNeverTruncatesTheOldFile) {
    net1& net = Make(2);
    Put("keep.net", "old content");
    WriteNetworkFile(s, net, Path("keep.net"), 0, true, settings);
    EXPECT_EQ(Slurp(Path("keep.net")).substr(0, 11), "*Vertices 2");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    // Counting whatever is in the folder catches a leftover under any name; the test's folder must
    // hold nothing else.
    EXPECT_EQ(files, 1);
}

TEST_F(WriterTest, AppendingToAnOpenOutput) {
    net1& net = Make(2);
    // The leading "1. " and the closing " (2)" are stripped, so only the bare name follows
    // "*Network", encoded like a label.
    net.vsebina = "1. Friends & co (2)";
    ObjectFileOutput out;
    ASSERT_TRUE(out.Open(Path("p.vnz"), false, false));
    // The writer adds to the caller's open output and leaves closing to the caller. Such a save
    // reports its end but makes no log entry.
    WriteNetworkFile(s, net, Path("p.vnz"), 0, false, settings, &out);
    ASSERT_TRUE(out.Close());
    const std::vector<std::string> rows = TextLines(Slurp(Path("p.vnz")));
    EXPECT_EQ(rows[0], "*Network Friends &#38; co");
    EXPECT_EQ(rows[1], "*Vertices 2");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(WriterTest, SaveFilter) {
    const std::string filter = NetworkSaveFilter();
    // The filter alternates a description and its pattern, joined by bars, so a missing bar would
    // shift every later pair.
    EXPECT_EQ(filter.substr(0, 52), "Vanzo Arcs/Edges (*.net)|*.net|Vanzo ArcsList/EdgesL");
    EXPECT_NE(filter.find("|Ore to GEDCOM (*.ged)|*.ged"), std::string::npos);
    EXPECT_EQ(NetworkFormatExtension(7), ".dat");
}

} // namespace vanzo
