// Time-events files: the reader's events, its checks, the writer and the
// round trip between them.
#include "core/model/network_walks.h"
#include "support/session_fixture.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"

#include <fstream>
#include <map>

namespace vanzo {
namespace {

// Write and Read turn event text into a file and then into a network. Description and Lines turn
// that network back into short texts, so a test can compare times, values and labels at once.
class TimeEventsTest : public SessionTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before anyone reads it. Binary mode keeps line ends as the test wrote them.
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }
    // Reads the events after "*Vertices n".
    net1* Read(vint n, const std::string& events) {
        const std::string path = Write("t.tim", "*Vertices " + IntToString(n) + "\n" + events);
        return ReadTimeEventsFile(s, path) ? s.CurrentNetwork : nullptr;
    }
    static std::string Description(const net1& net, vint v) {
        return *net.vd[static_cast<std::size_t>(v)]->opis;
    }
    // "tail>head" for arcs, "a-b" for edges, with relation, value and label.
    static std::vector<std::string> Lines(const net1& net) {
        std::vector<std::string> out;
        ForEachLine(net, [&](const lines& l) {
            vint a = l.i, b = l.j;
            if (!l.edge)
                LineEnds(net, &l, a, b);
            // One decimal is enough for the values used here, but a tiny one such as 0.00001 shows
            // as 0.0. The label is dereferenced, so a line must have one.
            out.push_back(IntToString(a) + (l.edge ? "-" : ">") + IntToString(b) + " r" +
                          IntToString(l.nnum) + " " + RealToString(l.val, 0, 1) + " '" +
                          LineLabel(&l)->op + "'");
        });
        return out;
    }
};

TEST_F(TimeEventsTest, VertexEventsGrowTheRecords) {
    // TI and TE differ in what a closing event means. After "TE 5" vertex 1 is hidden once 5 is
    // over, giving [3-5]; after "TI 5" vertex 2 is already absent at 5, giving [3-4]. Showing
    // vertex 5 again at 7 adds a second interval to its record.
    const net1* net = Read(6, "*Events\n"
                              "TI 3\nAV 1 a\nTE 5\nHV 1\n" // [3-5]
                              "TI 3\nAV 2 b\nTI 5\nHV 2\n" // [3-4]
                              "TI 3\nAV 3 c\nTE 5\nDV 3\n" // deleted: one "]"
                              "TI 2\nAV 4 d\n"             // never hidden: open
                              "TI 1\nAV 5 \"e f\" desc\nTE 2\nHV 5\nTI 7\nSV 5\n"
                              "HV 6\n"); // never added
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(Description(*net, 1), " [3-5]");
    EXPECT_EQ(Description(*net, 2), " [3-4]");
    EXPECT_EQ(Description(*net, 3), " [3-5]");
    EXPECT_EQ(Description(*net, 4), " [2-*]");
    EXPECT_EQ(Description(*net, 5), " desc [1-2,7-*]");
    EXPECT_EQ(net->vd[5]->id, "e f");
    EXPECT_EQ(Description(*net, 6), "[]");
    EXPECT_EQ(net->vsebina, "1. " + Path("t.tim") + " (6)");
    EXPECT_EQ(LastLog(), "N 1 RDTIM \"" + Path("t.tim") + "\" (6)");
    EXPECT_TRUE(Reported("Finished reading input file.  Time spent:  0:00"));
    // The count includes the "*Vertices" and "*Events" lines: 2 and 21 events.
    EXPECT_TRUE(Reported("23 lines read."));
}

TEST_F(TimeEventsTest, RecordingLogsAQuestionMarkAndProgressEvery3000Lines) {
    std::vector<std::string> recent;
    s.Hooks.AddRecentFile = [&recent](const std::string& name) { recent.push_back(name); };
    // While a macro is recorded the log gets "?" in place of the file name, but the list of recent
    // files still gets the real path.
    s.RecordingMacro = true;
    std::string events;
    // With the header the file has 6001 lines, so both multiples of 3000 are passed.
    for (int i = 0; i < 6000; ++i)
        events += "TI " + IntToString(i) + "\n";
    ASSERT_NE(Read(1, events), nullptr);
    EXPECT_EQ(LastLog(), "N 1 RDTIM \"?\" (1)");
    EXPECT_EQ(recent, std::vector<std::string>{Path("t.tim")});
    EXPECT_TRUE(Reported("          3000 lines read ...  Time spent:  0:00"));
    EXPECT_TRUE(Reported("          6000 lines read ...  Time spent:  0:00"));
}

TEST_F(TimeEventsTest, CoordinatesAreReadOnlyAfterADigit) {
    // The first character after the name decides. "0.1" begins with a digit, so three coordinates
    // are read and the rest is the description. "-0.1" does not, so all three numbers stay in the
    // description and the position keeps its defaults 0 and 0.5. Without a TI line the time is 1.
    const net1* net = Read(2, "AV 1 a 0.1 0.2 0.3 rest\nAV 2 b -0.1 0.2 0.3\n");
    ASSERT_NE(net, nullptr);
    EXPECT_DOUBLE_EQ(net->vd[1]->x, 0.1);
    EXPECT_DOUBLE_EQ(net->vd[1]->z, 0.3);
    EXPECT_EQ(Description(*net, 1), " rest [1-*]");
    EXPECT_DOUBLE_EQ(net->vd[2]->x, 0);
    EXPECT_DOUBLE_EQ(net->vd[2]->z, 0.5);
    EXPECT_EQ(Description(*net, 2), " -0.1 0.2 0.3 [1-*]");
}

TEST_F(TimeEventsTest, LineEvents) {
    struct Case {
        const char* events;
        std::vector<std::string> lines;
    };
    // In the first case the edge starts at 1, is hidden after 2 and shown again from 4, hence
    // [1-2,4-*]. Changing a value, direction or kind closes the old line one point before the
    // current time and opens a new one: CE at 3 gives [1-2] and [3-*]. An event that finds no open
    // line is passed over, as the second DA, or PE where the opposite arc is missing.
    const Case cases[] = {
        {"TI 1\nAE 1 2\nTE 2\nHE 1 2\nTI 4\nSE 1 2\n", {"1-2 r1 1.0 ' [1-2,4-*]'"}},
        {"AE 1 2 0\nDE 1 2\n", {}},
        {"AE 1 2 x\n", {"1-2 r1 1.0 ' x [1-*]'"}},
        {"AE:2 1 2 3.5\n", {"1-2 r2 3.5 ' [1-*]'"}},
        {"AA 2 1 2\nTI 3\nDA 2 1\nDA 2 1\n", {"2>1 r1 2.0 ' [1-2]'"}},
        {"AP 1 2 4 pair\n", {"1>2 r1 4.0 ' pair [1-*]'", "2>1 r1 4.0 ' pair [1-*]'"}},
        // CE without a value: 1.0, not the old value.
        {"AE 1 2 5\nTI 3\nCE 1 2\n", {"1-2 r1 5.0 ' [1-2]'", "1-2 r1 1.0 ' [3-*]'"}},
        {"AE 1 2 5\nTI 3\nCE 1 2 word\n", {"1-2 r1 5.0 ' [1-2]'", "1-2 r1 5.0 ' word [3-*]'"}},
        // CT of an edge: the arc from the smaller file number.
        {"AE 5 3 2 e\nTI 4\nCT 5 3\n", {"3-5 r1 2.0 ' e [1-3]'", "3>5 r1 2.0 ' e [4-*]'"}},
        {"AA 1 2 2 e\nTI 4\nCD 1 2\n", {"1>2 r1 2.0 ' e [1-3]'", "2>1 r1 2.0 ' e [4-*]'"}},
        {"AP 1 2 3\nTI 2\nPE 1 2\n",
         {"1>2 r1 3.0 ' [1-1]'", "2>1 r1 3.0 ' [1-1]'", "1-2 r1 3.0 ' [2-*]'"}},
        {"AA 1 2 3\nTI 2\nPE 1 2\nDP 1 2\n", {"1>2 r1 3.0 ' [1-*]'"}},
        {"AE 1 2 3 edge\nTI 2\nEP 1 2\n",
         {"1-2 r1 3.0 ' edge [1-1]'", "1>2 r1 3.0 ' edge [2-*]'", "2>1 r1 3.0 ' edge [2-*]'"}},
        // A "[" in the rest is kept as a reference: the record stays readable.
        {"AE 1 2 1 a[b\n", {"1-2 r1 1.0 ' a&#91;b [1-*]'"}},
        // Relation numbers keep lines apart.
        {"AE:2 1 2\nAE 1 2\nTI 3\nHE:2 1 2\n", {"1-2 r2 1.0 ' [1-2]'", "1-2 r1 1.0 ' [1-*]'"}},
    };
    for (const Case& c : cases) {
        const net1* net = Read(5, c.events);
        ASSERT_NE(net, nullptr) << c.events;
        EXPECT_EQ(Lines(*net), c.lines) << c.events;
    }
}

TEST_F(TimeEventsTest, NewVersionTakesOverTheOpenLines) {
    // File vertex 2 has an open edge to 4 and a hidden one to 6 when it is
    // replaced; 3 vertices in the header and two CV lines give 8 vertices.
    const net1* net = Read(6, "AV 2 b\nAE 2 4\nAE 2 6\nTI 3\nHE 2 6\nTI 5\nCV 2 new\n"
                              "TI 6\nHE 2 4\nAV 2 again\nCV 1\n");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->dimen, 8);
    EXPECT_EQ(Description(*net, 2), " [6-*]");
    EXPECT_EQ(net->vd[2]->id, "again");
    EXPECT_EQ(Description(*net, 7), " new [5-*]");
    EXPECT_EQ(net->vd[7]->id, "b");
    EXPECT_EQ(Lines(*net), (std::vector<std::string>{"2-4 r1 1.0 ' [1-4]'", "2-6 r1 1.0 ' [1-2]'",
                                                     "4-7 r1 1.0 ' [5-5]'"}));
}

TEST_F(TimeEventsTest, MalformedFilesLeaveNoNetwork) {
    // The message names the reason and, where it is one line's, the line.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"*Vertices 2\nAV 3 a\n", "Vertex number out of range (line 2)."}, // beyond the vertices
        {"*Vertices 2\nAE 1 0\n", "Vertex number out of range (line 2)."}, // vertex 0
        {"*Vertices 2\nHV 5\n", "Vertex number out of range (line 2)."},
        {"AV 1 a\n*Vertices 2\n", "An event before the \"*Vertices\" line (line 1)."},
        {"*Vertices 2\n*Vertices 3\n", "A second \"*Vertices\" line (line 2)."},
        {"AV 1 a\n", "An event before the \"*Vertices\" line (line 1)."},
        {"% only a comment\n", "No \"*Vertices\" line."},
        {"*Vertices 2\nTI 99999999999\n", "Time point out of range (line 2)."},
        {"*Vertices 2\nAE:3000000000 1 2\n", "Relation number out of range (line 2)."},
    };
    // A network made beforehand gives the loop a current object to compare with: a failed read
    // must leave it, and the next number, as they were.
    Network(1);
    for (const auto& [text, why] : cases) {
        const std::int32_t counter = s.NetworkCounter;
        net1* current = s.CurrentNetwork;
        EXPECT_FALSE(ReadTimeEventsFile(s, Write("bad.tim", text))) << text;
        EXPECT_EQ(s.NetworkCounter, counter) << text;
        EXPECT_EQ(s.CurrentNetwork, current) << text;
        EXPECT_EQ(Messages().back(), std::string("Error reading file!\n") + why) << text;
    }
    // A name without an extension gets ".tim", and the message shows the completed name.
    EXPECT_FALSE(ReadTimeEventsFile(s, Path("missing")));
    EXPECT_EQ(Messages().back(), "Cannot open file " + Path("missing") + ".tim");
}

TEST_F(TimeEventsTest, WriterOrdersJoinsAndKeepsTimePointZero) {
    net1& net = Network(3);
    SetDefaultVertexData(net, "");
    // These records are out of order, overlapping and partly reversed. The writer sorts the first
    // to 1-2 and 5-7, joins the second to 0-6, and drops 3-1 from the third.
    const char* records[] = {" [5-7,1-2]", "x [0-3,2-6]", " [4,9-*,3-1]"};
    for (vint v = 1; v <= 3; ++v)
        net.vd[static_cast<std::size_t>(v)]->opis = std::make_shared<std::string>(records[v - 1]);
    // The value would be lost with four decimals, so it is written as 1e-05, while 2 is written as
    // 2.0000.
    AddLine(s, net, 2, 1, 1, 3, 0.00001, false, " l [2-4]");
    // A time beyond 999999999 is an ordinary time point and must not be taken for an open end. The
    // edge was added as 3-1 and is written with the smaller vertex first.
    AddLine(s, net, 3, 1, 1, 1, 2, true, " [1000000000]");
    ASSERT_TRUE(WriteTimeEventsFile(s, Path("w")));
    // At one time point the TI block comes before the TE block, and vertices come before lines.
    // The first interval of a vertex gives AV with its data, a later one only SV. An open end
    // writes no hiding event, so vertex 3 has none after 9.
    const std::string want = "*Vertices 3\r\n*Events\r\n"
                             "TI 0\r\nAV 2 \"v2\"     0.0000    0.0000    0.5000 x\r\n"
                             "TI 1\r\nAV 1 \"v1\"     0.0000    0.0000    0.5000\r\n"
                             "TI 2\r\nAA:3 2 1 1e-05 l\r\n"
                             "TE 2\r\nHV 1\r\n"
                             "TI 4\r\nAV 3 \"v3\"     0.0000    0.0000    0.5000\r\n"
                             "TE 4\r\nHV 3\r\nHA:3 2 1\r\n"
                             "TI 5\r\nSV 1\r\n"
                             "TE 6\r\nHV 2\r\n"
                             "TE 7\r\nHV 1\r\n"
                             "TI 9\r\nSV 3\r\n"
                             "TI 1000000000\r\nAE 1 3 2.0000\r\n"
                             "TE 1000000000\r\nHE 1 3\r\n";
    EXPECT_EQ(ReadBytes(Path("w.tim")), want);
    EXPECT_EQ(LastLog(), "N 1 WTIM \"" + Path("w.tim") + "\" (3)");
    // Read back: the same time points.
    ASSERT_TRUE(ReadTimeEventsFile(s, Path("w.tim")));
    const net1& back = *s.CurrentNetwork;
    EXPECT_EQ(Description(back, 1), " [1-2,5-7]");
    EXPECT_EQ(Description(back, 2), " x [0-6]");
    // The single point 4 comes back as 4-4: the time points are the same though the text is not.
    EXPECT_EQ(Description(back, 3), " [4-4,9-*]");
    EXPECT_EQ(Lines(back), (std::vector<std::string>{"2>1 r3 0.0 ' l [2-4]'",
                                                     "1-3 r1 2.0 ' [1000000000-1000000000]'"}));
}

TEST_F(TimeEventsTest, WriterRefusesNetworksWithoutRecords) {
    // Both vertices have records and only the line lacks one, which is enough to refuse. The check
    // comes before the output, so no file is left behind.
    net1& net = Network(2);
    SetDefaultVertexData(net, " [1]");
    AddLine(net, 1, 2, 1, 1, 1, true);
    EXPECT_FALSE(WriteTimeEventsFile(s, Path("w.tim")));
    EXPECT_EQ(Messages().back(),
              "Line connecting vertices 1 and 2 does not have valid time record!");
    EXPECT_FALSE(FileExists(Path("w.tim")));
}

TEST_F(TimeEventsTest, RoundTripIsByteForByteInBothEncodings) {
    // The text is already in the form the writer produces, with its column widths, its order of
    // events and CRLF line ends. Otherwise the bytes could not match after a read and a write. The
    // character references have to survive in both encodings as well.
    const std::string events = "*Vertices 3\r\n*Events\r\n"
                               "TI 1\r\nAV 1 \"a&#233;&#39;\"     0.1000    0.2000    0.5000 d\r\n"
                               "AV 2 \"b\"     0.0000    0.0000    0.5000\r\n"
                               "AE:2 1 2 1.5000 x&#91;y\r\n"
                               "TE 3\r\nHV 2\r\nHE:2 1 2\r\n"
                               "TI 6\r\nSV 2\r\nAV 3 \"c\"     0.0000    0.0000    0.5000\r\n";
    for (const bool utf8 : {false, true}) {
        s.Options.SaveUnicode = utf8;
        // With the option set the writer puts the UTF-8 byte order mark in front, so the input
        // carries it too, and the reader must accept it before "*Vertices".
        const std::string first = utf8 ? "\xEF\xBB\xBF" + std::string(events) : events;
        ASSERT_TRUE(ReadTimeEventsFile(s, Write("a.tim", first)));
        ASSERT_TRUE(WriteTimeEventsFile(s, Path("b.tim")));
        EXPECT_EQ(ReadBytes(Path("b.tim")), first) << utf8;
    }
}

} // namespace
} // namespace vanzo
