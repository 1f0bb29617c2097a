#include "core/frame/command_frame.h"
#include "core/model/network_walks.h"
#include "networkfiles/network_file_reader.h"
#include "platform/scripted_dialogs.h"
#include "support/net_file_fixture.h"
#include "support/pinned_processors.h"

#include <sys/stat.h>
#include <tuple>

namespace vanzo {

namespace {

struct LineRow {
    vint from, to;
    double value;
    bool edge;
    int relation;
    std::string label;
    bool operator==(const LineRow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LineRow& r) {
    return os << r.from << (r.edge ? "--" : "->") << r.to << " v=" << r.value << " r=" << r.relation
              << " [" << r.label << "]";
}

// The lines in the order they were made, arcs from tail to head.
std::vector<LineRow> NetworkFileReaderLines(const net1& net) {
    std::vector<LineRow> rows;
    if (net.l == nullptr)
        return rows;
    const lines* first = net.l->nextl;
    const lines* line = first;
    do {
        vint a = line->i, b = line->j;
        if (!line->edge)
            LineEnds(net, line, a, b);
        const linelab* label = LineLabel(line);
        rows.push_back({a, b, line->val, line->edge, line->nnum, label ? label->op : ""});
        line = line->nextl;
    } while (line != first);
    return rows;
}

class ReaderTest : public NetFileTest {
protected:
    bool Read(const std::string& name, const std::string& bytes) {
        Put(name, bytes);
        return ReadPath(Path(name));
    }
    bool ReadPath(const std::string& path) {
        std::uint8_t kind = 0;
        vint n1 = -1;
        const bool ok = ReadNetworkFile(s, path, kind, n1, settings);
        lastKind = kind;
        lastN1 = n1;
        return ok;
    }
    const net1& Net() const { return *s.CurrentNetwork; }
    const datav& V(vint v) const { return *s.CurrentNetwork->vd[v]; }

    NetworkFileSettings settings;
    std::uint8_t lastKind = 0;
    vint lastN1 = 0;
};

} // namespace

TEST_F(ReaderTest, HeaderTitleLogAndFrame) {
    ASSERT_TRUE(Read("data.net", "% made by hand\r\n*vertices 5\r\n"));
    EXPECT_EQ(lastKind, KindOwnFormat);
    EXPECT_EQ(Net().dimen, 5);
    EXPECT_EQ(Net().dimen2, 0);
    EXPECT_EQ(Net().vsebina, "1. " + Path("data.net") + " (5)");
    EXPECT_EQ(V(3).id, "v3");
    EXPECT_EQ(V(3).z, 0.5);
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0], "Reading Network   ---    " + Path("data.net"));
    ASSERT_GE(ReportLines().size(), 2u);
    EXPECT_EQ(ReportLines()[0], "  made by hand");
    EXPECT_EQ(ReportLines().back(), "              1 lines read.");
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "N 1 RDN \"" + Path("data.net") + "\" (5)");
}

TEST_F(ReaderTest, TwoModeTitleAndLinesWithinAMode) {
    ASSERT_TRUE(Read("data.net", "*Vertices 9 4\n*Edges\n1 5\n1 2\n"));
    EXPECT_EQ(Net().dimen2, 4);
    EXPECT_EQ(lastN1, 4);
    EXPECT_EQ(Net().vsebina, "1. " + Path("data.net") + " [2-Mode] (9)");
    EXPECT_EQ(NetworkFileReaderLines(Net()).size(), 2u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "There are lines within a mode of 2-mode network.");
}

TEST_F(ReaderTest, NameWithoutExtensionGetsNet) {
    Put("data.net", "*Vertices 2\n");
    EXPECT_TRUE(ReadPath(Path("data")));
    EXPECT_EQ(Net().vsebina, "1. " + Path("data") + " (2)");
    Put("data.n", "*Vertices 3\n");
    EXPECT_TRUE(ReadPath(Path("data.n")));
    EXPECT_EQ(Net().dimen, 3);
    EXPECT_FALSE(ReadPath(Path("missing")));
    EXPECT_EQ(warnings.back(), "Cannot open file " + Path("missing.net"));
}

// A line longer than the limit (a file without line ends) ends the read
// with a message instead of growing one line without bound; a pipe or a
// device is not opened at all, so the read never waits for input.
TEST_F(ReaderTest, EndlessLinesAndPipesAreRefused) {
    const std::string big =
        "*Vertices 2\n*Arcs\n1 2 " + std::string(TextFileReader::MaxLineBytes + 1, '1');
    EXPECT_FALSE(Read("big.net", big));
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), LineTooLongText);
    EXPECT_EQ(s.NetworkList, nullptr);
    ASSERT_EQ(mkfifo(Path("pipe.net").c_str(), 0600), 0);
    EXPECT_FALSE(ReadPath(Path("pipe.net")));
    EXPECT_FALSE(ReadPath("/dev/zero"));
    EXPECT_EQ(s.NetworkList, nullptr);
}

TEST_F(ReaderTest, FilesWithoutVerticesAreNotRead) {
    // The header line ends like the file's name: the scan stops before the count.
    EXPECT_FALSE(Read("film.net", "*Network film.net\n*Vertices 5\n"));
    EXPECT_FALSE(Read("empty.net", ""));
    EXPECT_FALSE(Read("zero.net", "*Vertices 0\n"));
    // None fails silently.
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_EQ(s.NetworkList, nullptr);
    EXPECT_TRUE(Read("film2.net", "*Network film\n*Vertices 5\n"));
}

TEST_F(ReaderTest, ArcLines) {
    ASSERT_TRUE(Read("a.net", "*Vertices 3\n*Arcs\n1 2\n1 2 0\n1 2 -2.5\n1 2 x\n2: 1 2 4\n"
                              "1-2\n1 2 1 friend\n3 1 1e1\n"));
    const std::vector<LineRow> expected = {
        {1, 2, 1.0, false, 1, ""}, {1, 2, -2.5, false, 1, ""},       {1, 2, 4.0, false, 2, ""},
        {1, 2, 1.0, false, 1, ""}, {1, 2, 1.0, false, 1, " friend"}, {3, 1, 10.0, false, 1, ""},
    };
    EXPECT_EQ(NetworkFileReaderLines(Net()), expected);
}

TEST_F(ReaderTest, ThresholdDropsSmallValues) {
    settings.LineReadingThreshold = 2;
    ASSERT_TRUE(Read("a.net", "*Vertices 3\n*Edges\n1 2 1\n1 3 -3\n2 3 2\n"));
    const std::vector<LineRow> expected = {{1, 3, -3.0, true, 1, ""}};
    EXPECT_EQ(NetworkFileReaderLines(Net()), expected);
}

TEST_F(ReaderTest, EqualLineLabelsShareOneRecord) {
    ASSERT_TRUE(Read("a.net", "*Vertices 3\n*Arcs\n1 2 1 red\n2 3 1 red\n"));
    const lines* first = Net().l->nextl;
    EXPECT_EQ(LineLabel(first), LineLabel(first->nextl));
    settings.EqualLineLabelsCheck = false;
    ASSERT_TRUE(Read("b.net", "*Vertices 3\n*Arcs\n1 2 1 red\n2 3 1 red\n"));
    first = Net().l->nextl;
    EXPECT_NE(LineLabel(first), LineLabel(first->nextl));
    EXPECT_EQ(LineLabel(first)->op, LineLabel(first->nextl)->op);
}

TEST_F(ReaderTest, VertexLines) {
    ASSERT_TRUE(Read("v.net", "*Vertices 7\n"
                              "1 \"a b\" 0.1 0.2 ic Red\n"
                              "2 \"x\"\n"
                              "3\n"
                              "4 \"\" 0.1 0.2\n"
                              "5 \"e\" 0.1 0.2 0.3 0.4 0.5 box\n"
                              "6 \"f\" .5 .5\n"
                              "7 g -0.25 1e-1 x 9\n"));
    EXPECT_EQ(V(1).id, "a b");
    EXPECT_DOUBLE_EQ(V(1).x, 0.1);
    EXPECT_DOUBLE_EQ(V(1).y, 0.2);
    EXPECT_EQ(V(1).z, 0.5);
    EXPECT_EQ(*V(1).opis, " ic Red");
    // No description: the previous line's, shared.
    EXPECT_EQ(V(2).opis, V(1).opis);
    EXPECT_EQ(V(3).id, "3");
    EXPECT_EQ(V(3).x, 0);
    EXPECT_EQ(*V(3).opis, " ic Red");
    EXPECT_EQ(V(4).id, "");
    EXPECT_EQ(V(4).z, 0.5);
    EXPECT_DOUBLE_EQ(V(5).z, 0.3);
    EXPECT_EQ(V(5).koord, (std::vector<double>{0.4, 0.5}));
    EXPECT_EQ(*V(5).opis, " box");
    EXPECT_EQ(V(6).x, 0);
    EXPECT_EQ(V(6).z, 0.5);
    EXPECT_EQ(*V(6).opis, " .5 .5");
    EXPECT_DOUBLE_EQ(V(7).x, -0.25);
    EXPECT_DOUBLE_EQ(V(7).y, 0.1);
    EXPECT_EQ(V(7).z, 0.5);
    EXPECT_EQ(*V(7).opis, " x 9");
}

// The vertices of a large network with vertex lines, as text: label,
// coordinates and description of each, and whether it shares its
// description with the vertex before.
std::vector<std::string> VertexRows(const net1& net) {
    std::vector<std::string> rows;
    for (vint v = 1; v <= net.dimen; ++v) {
        const datav& d = *net.vd[v];
        std::string row = d.id + "|" + std::to_string(d.x) + "|" + std::to_string(d.y) + "|" +
                          std::to_string(d.z) + "|" + *d.opis;
        for (double k : d.koord)
            row += "|" + std::to_string(k);
        if (v > 1 && d.opis == net.vd[v - 1]->opis)
            row += "|shared";
        rows.push_back(std::move(row));
    }
    return rows;
}

// With two or more usable processors the default records of a large network
// are made on a thread of their own while its vertex lines are read: the
// network is the one read on one processor, vertex lines in any order, and
// a wrong vertex line still leaves no network.
TEST_F(ReaderTest, LargeVertexSectionsReadAlikeOnOneAndTwoProcessors) {
    const vint n = 70000;
    // The upper half first, so that the first lines wait for most records;
    // every third vertex has no line and keeps its default record.
    std::string text = "*Vertices " + std::to_string(n) + "\n";
    for (vint half : {1, 0})
        for (vint v = half * n / 2 + 1; v <= (half + 1) * n / 2; ++v) {
            if (v % 3 == 0)
                continue;
            text += std::to_string(v) + " \"a" + std::to_string(v) + "\" 0." +
                    std::to_string(v % 97) + " 0.25";
            if (v % 5 == 0)
                text += " 0.75 0.5 0.125 box";
            else if (v % 7 == 0)
                text += " 0.3 ellipse";
            text += "\n";
        }
    text += "*Arcs\n1 2\n70000 5 2\n*Edges\n3 3\n";
    const std::string bad = "*Vertices " + std::to_string(n) + "\n69999 \"x\"\n" +
                            std::to_string(n + 1) + " \"y\"\n1 \"z\"\n";

    std::vector<std::string> vertices;
    std::vector<LineRow> rows;
    for (const int processors : {1, 2, PinnedProcessors::Allowed()}) {
        SCOPED_TRACE(std::to_string(processors) + " processors");
        if (processors > PinnedProcessors::Allowed())
            continue;
        const PinnedProcessors pinned(processors);
        ASSERT_TRUE(Read("large.net", text));
        const net1& net = Net();
        EXPECT_EQ(V(1).id, "a1");
        EXPECT_EQ(V(3).id, "v3");
        EXPECT_EQ(*V(3).opis, "");
        EXPECT_DOUBLE_EQ(V(35).x, 0.35);
        EXPECT_EQ(V(35).koord, (std::vector<double>{0.5, 0.125}));
        EXPECT_EQ(*V(35).opis, " box");
        EXPECT_EQ(*V(14).opis, " ellipse");
        if (vertices.empty()) {
            vertices = VertexRows(net);
            rows = NetworkFileReaderLines(net);
        } else {
            EXPECT_EQ(VertexRows(net), vertices);
            EXPECT_EQ(NetworkFileReaderLines(net), rows);
        }
        EXPECT_EQ(rows.size(), 3u);

        const net1* before = s.CurrentNetwork;
        const int networks = NetworkCount();
        warnings.clear();
        EXPECT_FALSE(Read("bad.net", bad));
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings[0], "Vertex number too large or too small (70001)!");
        EXPECT_EQ(s.CurrentNetwork, before);
        EXPECT_EQ(NetworkCount(), networks);
    }
}

TEST_F(ReaderTest, EqualDescriptionsShareOneString) {
    const std::string text = "*Vertices 3\n1 a 0 0 box\n2 b 0 0 ell\n3 c 0 0 box\n";
    ASSERT_TRUE(Read("v.net", text));
    EXPECT_EQ(V(1).opis, V(3).opis);
    settings.EqualVertexLabelsCheck = false;
    ASSERT_TRUE(Read("w.net", text));
    EXPECT_NE(V(1).opis, V(3).opis);
    EXPECT_EQ(*V(1).opis, *V(3).opis);
}

TEST_F(ReaderTest, VertexLinesSkippedWhenOptionOff) {
    settings.ReadSaveVertexLabels = false;
    ASSERT_TRUE(Read("v.net", "*Vertices 2\n1 \"a\"\nbad line\n"));
    EXPECT_EQ(V(1).id, "v1");
}

TEST_F(ReaderTest, SectionLinesAndRelations) {
    ASSERT_TRUE(Read("r.net", "*Vertices 3\n*Arcs :2 \"likes\"\n1 2\n*Edges\n2 3\n"
                              "*Arcslist :3 \"x y\"\n1 2 3\n*Edgeslist\n3 1 2\n*Arcs :z\n1 3\n"));
    const std::vector<LineRow> expected = {
        {1, 2, 1, false, 2, ""}, {2, 3, 1, true, 1, ""}, {1, 2, 1, false, 3, ""},
        {1, 3, 1, false, 3, ""}, {1, 3, 1, true, 1, ""}, {2, 3, 1, true, 1, ""},
        {1, 3, 1, false, 1, ""},
    };
    EXPECT_EQ(NetworkFileReaderLines(Net()), expected);
    EXPECT_EQ(Net().mulnet, "*3* \"x y\" *2* \"likes\" ");
}

TEST_F(ReaderTest, EmptyLineEndsTheNetwork) {
    ASSERT_TRUE(Read("e.net", "*Vertices 2\n1 a\n\n*Arcs\n1 2\n"));
    EXPECT_TRUE(NetworkFileReaderLines(Net()).empty());
}

TEST_F(ReaderTest, Matrices) {
    ASSERT_TRUE(Read("m.mat", "*Vertices 3\n*Matrix [3-7]\n0 1\n 2\n0 0 0 extra\n1 0 0\n"));
    const std::vector<LineRow> expected = {{1, 2, 1, false, 1, " [3-7]"},
                                           {1, 3, 2, false, 1, " [3-7]"},
                                           {3, 1, 1, false, 1, " [3-7]"}};
    EXPECT_EQ(NetworkFileReaderLines(Net()), expected);
    // Two-mode: rows are the first mode, columns the second, lines are edges.
    ASSERT_TRUE(Read("t.mat", "*Vertices 5 2\n*Matrix\n1 0 0\n0 0 3\n"));
    const std::vector<LineRow> two = {{1, 3, 1, true, 1, " "}, {2, 5, 3, true, 1, " "}};
    EXPECT_EQ(NetworkFileReaderLines(Net()), two);
}

TEST_F(ReaderTest, CharacterReferencesOnlyIn8BitFiles) {
    ASSERT_TRUE(Read("a.net", "*Vertices 1\n1 \"&#233;t\xE9\"\n"));
    EXPECT_EQ(V(1).id, "\xC3\xA9t\xC3\xA9"); // the reference and the 1252 byte
    ASSERT_TRUE(Read("b.net", "\xEF\xBB\xBF*Vertices 1\n1 \"&#233;\"\n"));
    EXPECT_EQ(V(1).id, "&#233;");
}

// Other programs write UTF-8 without a byte-order mark: such a file is read
// as UTF-8, not as 8-bit text that would turn "é" into "Ã©".
TEST_F(ReaderTest, Utf8WithoutByteOrderMark) {
    ASSERT_TRUE(Read("u.net", "*Vertices 1\n1 \"caf\xC3\xA9\"\n*Arcs\n1 1 1 \xC3\xBC\n"));
    EXPECT_EQ(V(1).id, "caf\xC3\xA9");
    EXPECT_EQ(NetworkFileReaderLines(Net())[0].label, " \xC3\xBC");
}

// networkx writes labels without quotes; one beginning with a character
// above 127 is a word, not text quoted by that character.
TEST_F(ReaderTest, UnquotedNonAsciiLabels) {
    ASSERT_TRUE(Read("u.net", "*Vertices 3\n1 \xC3\xBC"
                              "ber 0.1 0.2 ellipse\n"
                              "2 \xC2\xABx\xC2\xAB 0.3 0.4\n3 \xC3\xA9t\xC3\xA9\n"));
    EXPECT_EQ(V(1).id, "\xC3\xBC"
                       "ber");
    EXPECT_DOUBLE_EQ(V(1).x, 0.1);
    EXPECT_EQ(*V(1).opis, " ellipse");
    EXPECT_EQ(V(2).id, "x"); // the character occurs again: it is the quote
    EXPECT_DOUBLE_EQ(V(2).y, 0.4);
    EXPECT_EQ(V(3).id, "t"); // quoted by "é"
}

TEST_F(ReaderTest, ProjectModeEndsAtTheNextObject) {
    Put("p.vnz", "*Network one\n*Vertices 2\n*Arcs\n1 2\n*Partition 2. Blocks (12)\n1\n");
    ObjectFileInput input;
    ASSERT_TRUE(input.Open(Path("p.vnz")));
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFromOpenFile(s, input, Path("p.vnz"), kind, n1, settings));
    EXPECT_EQ(input.LineBuffer, "*Partition 2. Blocks (12)");
    EXPECT_TRUE(input.IsOpen());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(NetworkFileReaderLines(Net()).size(), 1u);
}

// A format error ends the command with its messages; the half-read network
// is not left in the list and the current network stays what it was.
TEST_F(ReaderTest, FormatErrorsLeaveNoNetwork) {
    struct Case {
        const char* body;
        const char* warning;
        const char* lineText; // the line named in the second message, or ""
        int lineNumber;
    };
    const Case cases[] = {
        {"*Arcs\n1 2\n0 2\n", "Error: Dimension does not match!", "0 2", 4},
        {"*Arcs\n1 abc\n", "Error in arcs/edges definition!", "1 abc", 3},
        {"*Edgeslist\n1 2 9\n", "Error: Dimension does not match!", "1 2 9", 3},
        {"4 x\n", "Vertex number too large or too small (4)!", "4 x", 2},
        {"2 y\n0 x\n", "Vertex number too large or too small (0)!", "0 x", 3},
        {"x y\n", "Error in vertices definition!", "", 0},
        {"*Matrix\n1 0 0\n0 a 0\n", "Error in matrix definition!", "", 0},
        {"*Matrix\n1 0 0\n", "Error in matrix definition!", "", 0},
    };
    ASSERT_TRUE(Read("good.net", "*Vertices 2\n"));
    net1* good = s.CurrentNetwork;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        warnings.clear();
        log.clear();
        const int before = ended;
        EXPECT_FALSE(Read("bad.net", std::string("*Vertices 3\n") + c.body));
        ASSERT_GE(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], c.warning);
        if (*c.lineText != 0) {
            ASSERT_EQ(warnings.size(), 2u);
            EXPECT_EQ(warnings[1], "Error in line number " + std::to_string(c.lineNumber) +
                                       " containing text:\n" + c.lineText);
        } else {
            EXPECT_EQ(warnings.size(), 1u);
        }
        EXPECT_EQ(NetworkCount(), 1);
        EXPECT_EQ(s.CurrentNetwork, good);
        EXPECT_EQ(s.NetworkCounter, 2);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(ended, before + 1);
    }
}

TEST_F(ReaderTest, ImpossibleHeadersAreRefused) {
    EXPECT_FALSE(Read("n1.net", "*Vertices 3 5\n"));
    EXPECT_EQ(warnings.back(),
              "Error reading file!\nThe first mode has more vertices (5) than the network (3).");
    // A sign is kept: a count below 0 is no count, neither of the network nor
    // of its first mode.
    for (const char* header : {"*Vertices -1\n", "*Vertices -1\n1 \"a\"\n", "*Vertices 3 -1\n"}) {
        SCOPED_TRACE(header);
        EXPECT_FALSE(Read("n2.net", header));
        EXPECT_EQ(warnings.back(), "Error in vertices definition!");
    }
    settings.VertexMemoryBudget = 1000000;
    EXPECT_FALSE(Read("big.net", "*Vertices 999999999\n"));
    EXPECT_EQ(warnings.back(), "Not enough memory for a network of 999999999 vertices!");
    EXPECT_EQ(s.NetworkList, nullptr);
}

TEST_F(ReaderTest, ForeignFormatsAreRecognised) {
    struct Case {
        const char* name;
        const char* text;
        std::uint8_t kind;
    };
    const Case cases[] = {
        {"k.ktr", "1 2 3\n2 1\n", KindKetra},
        {"g.ged", "0 HEAD\n1 SOUR x\n", KindGedcom},
        {"d.dat", "DL n=3\nformat = fullmatrix\n", KindUcinetDl},
        {"m.mac", "benzene.mol\n", KindMdlMol},
        {"l.mac", "water l.mac\n3\n", KindMoleculeList},
        {"b.bs", ";comment\n", KindBallAndStick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.name, c.text);
        EXPECT_EQ(lastKind, c.kind);
    }
}

// With the real command frame in the hooks, the reader's messages are
// message boxes and a recorded macro logs the file as "?".
TEST_F(ReaderTest, ThroughTheCommandFrame) {
    Session framed;
    ScriptedDialogs dialogs;
    framed.dialogs = &dialogs;
    InstallFrameHooks(framed);
    Put("bad.net", "*Vertices 2\n*Arcs\n1 3\n");
    std::uint8_t kind = 0;
    vint n1 = 0;
    EXPECT_FALSE(ReadNetworkFile(framed, Path("bad.net"), kind, n1, settings));
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<std::string>{"Error: Dimension does not match!",
                                        "Error in line number 3 containing text:\n1 3"}));
    EXPECT_EQ(framed.NetworkList, nullptr);
    EXPECT_FALSE(framed.FrameOpen);
    framed.RecordingMacro = true;
    Put("good.net", "*Vertices 2\n");
    EXPECT_TRUE(ReadNetworkFile(framed, Path("good.net"), kind, n1, settings));
    EXPECT_FALSE(framed.FrameOpen);
}

TEST_F(ReaderTest, MacroModeAndRecording) {
    settings.MacroMode = true;
    settings.MacroRecording = true;
    std::vector<std::string> recent;
    settings.AddRecentFile = [&](const std::string& f) { recent.push_back(f); };
    ASSERT_TRUE(Read("m.net", "*Vertices 1\n"));
    EXPECT_TRUE(begun.empty());
    EXPECT_EQ(ReportLines()[0], "Reading Network   ---    " + Path("m.net"));
    EXPECT_EQ(log[0], "N 1 RDN \"?\" (1)");
    EXPECT_EQ(recent, std::vector<std::string>{Path("m.net")});
    EXPECT_EQ(ended, 1);
}

TEST_F(ReaderTest, ProgressEveryMillionLines) {
    std::string text = "*Vertices 2\n*Arcs\n";
    for (int i = 0; i < 1000000; ++i)
        text += "1 2\n";
    ASSERT_TRUE(Read("p.net", text));
    ASSERT_EQ(ReportLines().size(), 2u);
    EXPECT_EQ(ReportLines()[0], "        1000000 lines read ...  Time spent: 0:00");
    EXPECT_EQ(ReportLines()[1], "        1000002 lines read.");
    EXPECT_EQ(Net().arena.LiveCount(), 1000000u);
}

} // namespace vanzo

namespace vanzo {
namespace {

// Found by fuzzing: a list section whose data lines the block reader could
// neither take nor stop at (NUL bytes, a lone CR before bytes that are not
// text) made it try the same bytes for ever; it now leaves such a line to
// the line-at-a-time reader, which reports it.
TEST_F(ReaderTest, LinesTheBlockReaderCannotTakeAreReadAlone) {
    std::string bytes = "*Vertices 4 2\r\n1 \"a\" 0.1 0&2 0.5 box\r\n2 b\r\n*Arcs :2 \"r\"";
    bytes += std::string(16, '\x1c') + "Edgeslist\r\n2 3 4\r\n*MLABELS 3";
    bytes += std::string(37, '\0') + " [x]\r" + std::string(49, '\xff');
    EXPECT_FALSE(Read("stuck.net", bytes));
    EXPECT_EQ(s.CurrentNetwork, nullptr);
}

} // namespace
} // namespace vanzo
