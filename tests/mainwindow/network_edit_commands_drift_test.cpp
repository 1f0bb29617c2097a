// Change Label of the network, Add > Vertices, the labels from files and the
// network editor's line edits beside their macro lines: the same words, the
// same networks and the same log lines from the same state.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "transform/network_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

struct EditOutcome {
    drift::Outcome shared;
    std::vector<std::string> labels;
    std::string selector; // the network selector's text
    std::vector<std::string> log;
    std::string netDir;
    bool operator==(const EditOutcome&) const = default;
};

void PrintTo(const EditOutcome& o, std::ostream* out) {
    drift::PrintTo(o.shared, out);
    *out << ", selector " << o.selector << ", folder " << o.netDir << ", log:";
    for (const std::string& line : o.log)
        *out << " [" << line << "]";
    for (const std::string& m : o.shared.messages)
        *out << " {" << m << "}";
}

class NetworkEditCommandsDrift : public TempFolderTest {
public:
    // Network 1 of n vertices (none for 0), labelled v1, v2, ...; the frame
    // logs and warns into a log of the world's own.
    void Give(drift::World& w, vint n, vint firstMode = 0) {
        w.s.LogFileName = Root() + "/run" + std::to_string(run_++) + ".log";
        InstallFrameHooks(w.s);
        if (n == 0)
            return;
        NewCurrentNetwork(w.s, n, firstMode);
        w.s.CurrentNetwork->vsebina = "1. Given (" + std::to_string(n) + ")";
        w.f.Relations.Items = {w.s.CurrentNetwork->vsebina};
        w.f.Relations.Text = w.s.CurrentNetwork->vsebina;
        w.f.Relations.ItemIndex = 0;
    }

    EditOutcome Result(drift::World& w) {
        EditOutcome o;
        o.shared = w.Result();
        if (const net1* net = w.s.CurrentNetwork)
            for (vint v = 1; v <= net->dimen && v < static_cast<vint>(net->vd.size()); ++v)
                o.labels.push_back(net->vd[v] != nullptr ? net->vd[v]->id : "");
        o.selector = w.f.Relations.Text;
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        o.netDir = w.s.Net_Dir;
        return o;
    }

    int run_ = 0;
};

struct NetworkEditCase {
    const char* item;
    const char* answers; // to the item's dialogs, "|" between two
    const char* line;
    const char* lineAnswers; // to a played line's questions ("": not played)
    vint vertices;           // of network 1, 0 for none
    const char* logged;      // the last log line of both paths, "" for none
};

void RunCases(NetworkEditCommandsDrift& t, std::span<const NetworkEditCase> cases) {
    for (const NetworkEditCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " [" + c.answers + "]: " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        t.Give(menuWorld, c.vertices);
        t.Give(macroWorld, c.vertices);
        menuWorld.Menu(c.item, c.answers);
        if (*c.lineAnswers) {
            macroWorld.s.MacroMode = true;
            for (const char* a = c.lineAnswers; *a;) {
                const char* end = a;
                while (*end && *end != '|')
                    ++end;
                macroWorld.d.AddAnswer(std::string(a, end));
                a = *end ? end + 1 : end;
            }
        }
        macroWorld.Macro(c.line);
        const EditOutcome menu = t.Result(menuWorld);
        EditOutcome macro = t.Result(macroWorld);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(macroWorld.d.PendingAnswers(), 0u);
        EXPECT_TRUE(menu.shared.messages.empty());
        // The line shows nothing in the selector.
        macro.selector = menu.selector;
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.log.empty() ? "" : menu.log.back(), std::string(c.logged));
    }
}

// The name typed, or the description kept on Cancel; the line's name is
// decoded for the title and logged as it stood.
TEST_F(NetworkEditCommandsDrift, ChangeLabelAndAddVertices) {
    const NetworkEditCase Cases[] = {
        {"ChangeName1", "Energy & flow", "N 1 NETNAME Energy &#38; flow", "", 3,
         "N 1 NETNAME Energy &#38; flow"},
        {"ChangeName1", "<cancel>", "N 1 NETNAME Given", "", 3, "N 1 NETNAME Given"},
        {"ChangeName1", "", "N 1 NETNAME Empty", "", 0, ""},
        // Asked again without a word until the number is not negative; a
        // line's number above the most a network may get copies nothing,
        // without a word.
        {"CopyEnlarge1", "2", "N 2 NCOPY 1 [2]  (5)", "", 3, "N 2 NCOPY 1 [2]  (5)"},
        {"CopyEnlarge1", "-2|0", "N 2 NCOPY 1 [0]  (3)", "", 3, "N 2 NCOPY 1 [0]  (3)"},
        {"CopyEnlarge1", "<cancel>", "N 2 NCOPY 1 [9999999999]  (2)", "", 3, ""},
        {"CopyEnlarge1", "", "N 2 NCOPY 1 [2]  (5)", "", 0, ""},
        // A played line asks again, proposing its own number.
        {"CopyEnlarge1", "4", "N 2 NCOPY 1 [2]  (5)", "4", 3, "N 2 NCOPY 1 [4]  (7)"},
        {"CopyEnlarge1", "<cancel>", "N 2 NCOPY 1 [2]  (5)", "<cancel>", 3, ""},
    };
    RunCases(*this, Cases);
    // The menu shows the new title in the selector.
    drift::World w(0);
    Give(w, 3);
    w.Menu("ChangeName1", "Renamed");
    EXPECT_EQ(w.f.Relations.Text, "1. Renamed (3)");
    EXPECT_EQ(w.f.Relations.Items, std::vector<std::string>{"1. Renamed (3)"});
    w.Menu("CopyEnlarge1", "1");
    EXPECT_EQ(w.f.Relations.Text, "2. Copy of N1 [1]  (4)");
    EXPECT_EQ(w.d.Records().back().caption, "Add Vertices");
    EXPECT_EQ(w.d.Records().back().text, "Number of additional vertices");
}

// Line -> Rank of its Value: the vertices asked in the vertex dialog and
// remembered; the menu needs lines, the line reports that none joins them.
TEST_F(NetworkEditCommandsDrift, RankOfALine) {
    drift::World menu(0), macro(0);
    Give(menu, 3);
    Give(macro, 3);
    for (drift::World* w : {&menu, &macro}) {
        w->Arc(1, 2, 5);
        w->Arc(1, 3, 7);
    }
    menu.Menu("LineRank1", "1\t2");
    macro.Macro("N 1 INFOLINERANK 1 1 2 (3)");
    EXPECT_EQ(Result(menu), Result(macro));
    EXPECT_EQ(Result(menu).log.back(), "N 1 INFOLINERANK 1 1 2 (3)");
    EXPECT_EQ(menu.f.Remembered.LineRankInitialVertex, 1);
    EXPECT_EQ(menu.f.Remembered.LineRankTerminalVertex, 2);
    // Proposed again, the terminal vertex within the network.
    menu.f.Remembered.LineRankTerminalVertex = 9;
    menu.Menu("LineRank1", "<ok>");
    EXPECT_EQ(Result(menu).log.back(), "N 1 INFOLINERANK 1 1 3 (3)");

    drift::World empty(0), emptyLine(0);
    Give(empty, 3);
    Give(emptyLine, 3);
    empty.Menu("LineRank1", "");
    EXPECT_EQ(Result(empty).shared.messages,
              std::vector<std::string>{"Select nonempty network first."});
    emptyLine.Macro("N 1 INFOLINERANK 1 1 2 (3)");
    EXPECT_EQ(Result(emptyLine).shared.messages,
              std::vector<std::string>{"Line from 1 to 2 does not exist."});
}

// The labels of the same-numbered vertices of a network file; the second
// mode's file is asked for a two-mode network only. The folder of the file
// becomes the session's after a successful run.
TEST_F(NetworkEditCommandsDrift, LabelsFromFiles) {
    const std::string files = Folder("files");
    Write(files + "/big.net", "*Vertices 3\n1 \"a\"\n2 \"b\"\n3 \"c\"\n");
    Write(files + "/second.net", "*Vertices 3\n1 \"x\"\n2 \"y\"\n3 \"z\"\n");
    const std::string big = files + "/big.net", second = files + "/second.net";
    struct Labels {
        const char* item;
        std::string answers;
        std::string line;
        vint firstMode;
        std::vector<std::string> labels;
    };
    const Labels Cases[] = {
        {"VerticesLabelsfromFile1",
         big,
         "N 1 ADDLABNET 1 \"" + big + "\" 1 (3)",
         0,
         {"a", "b", "c"}},
        {"VertexLabelsandDescriptionsfromFile1",
         big,
         "N 1 ADDLABDESCNET 1 \"" + big + "\" 1 (3)",
         0,
         {"a", "b", "c"}},
        {"VerticesLabelsfromFile1",
         big + "|no",
         "N 1 ADDLABNET 1 \"" + big + "\" 1 (3)",
         1,
         {"a", "b", "c"}},
        {"VerticesLabelsfromFile1",
         big + "|yes|" + second,
         "N 1 ADDLABNET2 1 \"" + big + "\" \"" + second + "\" 1 (3)",
         1,
         {"a", "y", "z"}},
        {"VertexLabelsandDescriptionsfromFile1",
         big + "|yes|" + second,
         "N 1 ADDLABDESCNET2 1 \"" + big + "\" \"" + second + "\" 1 (3)",
         1,
         {"a", "y", "z"}},
    };
    for (const Labels& c : Cases) {
        SCOPED_TRACE(c.line);
        drift::World menuWorld(0), macroWorld(0);
        Give(menuWorld, 3, c.firstMode);
        Give(macroWorld, 3, c.firstMode);
        menuWorld.answered.push_back("Use Another File for Labels in the Second Mode?");
        menuWorld.Menu(c.item, c.answers);
        macroWorld.Macro(c.line);
        EditOutcome menu = Result(menuWorld), macro = Result(macroWorld);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.labels, c.labels);
        ASSERT_FALSE(menu.log.empty());
        EXPECT_EQ(menu.log.back(), c.line.substr(0, 2) + "2" + c.line.substr(3));
        EXPECT_EQ(menu.selector, menu.shared.network);
        EXPECT_EQ(menu.netDir, files);
        // The line names its file: the folder stays.
        macro.selector = menu.selector;
        macro.netDir = menu.netDir;
        EXPECT_EQ(menu, macro);
    }
    // Cancel in either dialog: nothing done on both paths.
    for (const std::string& answers : {std::string("<cancel>"), big + "|yes|<cancel>"}) {
        drift::World menuWorld(0), macroWorld(0);
        Give(menuWorld, 3, 1);
        Give(macroWorld, 3, 1);
        menuWorld.answered.push_back("Use Another File for Labels in the Second Mode?");
        menuWorld.Menu("VerticesLabelsfromFile1", answers);
        macroWorld.d.AddAnswers({big, "<cancel>"});
        macroWorld.Macro("N 1 ADDLABNET2 1 \"?\" \"?\" 0 (3)");
        EXPECT_EQ(Result(menuWorld), Result(macroWorld));
        EXPECT_TRUE(Result(menuWorld).log.empty());
        EXPECT_EQ(Result(menuWorld).labels, (std::vector<std::string>{"v1", "v2", "v3"}));
    }
    // A line's "?" chooses in the menu's dialog; a label not of the form v?
    // is refused alike.
    drift::World menuWorld(0), macroWorld(0);
    Give(menuWorld, 3);
    Give(macroWorld, 3);
    for (drift::World* w : {&menuWorld, &macroWorld})
        w->s.CurrentNetwork->vd[2]->id = "city";
    menuWorld.Menu("VerticesLabelsfromFile1", big);
    macroWorld.d.AddAnswer(big);
    macroWorld.Macro("N 1 ADDLABNET 1 \"?\" 0 (3)");
    EXPECT_EQ(Result(menuWorld), Result(macroWorld));
    EXPECT_EQ(Result(menuWorld).shared.messages,
              std::vector<std::string>{"Label of vertex 2 is not of form v?"});
    for (drift::World* w : {&menuWorld, &macroWorld})
        EXPECT_EQ(w->d.Records().front().caption, "Select File with Labels");
}

// Lines added, deleted and changed in the network editor, and their log
// replayed on the same network: the same lines and the same log.
TEST_F(NetworkEditCommandsDrift, EditsReplayAsTheyWereLogged) {
    drift::World edited(0), replayed(0);
    Give(edited, 4);
    Give(replayed, 4);
    edited.Arc(1, 2, 2.5);
    edited.Edge(3, 4);
    replayed.Arc(1, 2, 2.5);
    replayed.Edge(3, 4);
    TForm2 editor{edited.s};
    const auto newline = [&editor](vint v) {
        editor.ShowVertexLinesEditor(v, 0);
        editor.Lineslist.ItemIndex = static_cast<int>(editor.Lineslist.Items.size()) - 1;
    };
    newline(2);
    edited.d.AddAnswer("-3"); // an arc out of 2 into 3
    editor.LineslistDblClick();
    newline(4);
    edited.d.AddAnswer("1"); // an edge 1-4
    editor.LineslistDblClick();
    editor.ShowVertexLinesEditor(1, 0); // the arc 1->2
    edited.d.AddAnswer("-1.5\t3");
    editor.LineslistMouseUp(MouseButton::Right);
    editor.ShowVertexLinesEditor(3, 0);
    editor.Lineslist.ItemIndex = 1; // the edge 3-4
    edited.d.AddAnswer("yes");
    editor.LineslistDblClick();
    const EditOutcome made = Result(edited);
    ASSERT_EQ(made.log.size(), 5u);
    for (const std::string& line : made.log)
        replayed.Macro(line);
    const EditOutcome again = Result(replayed);
    EXPECT_EQ(again.shared.lines, made.shared.lines);
    // The replay logs the values as they stood, blank-separated; its own log
    // replays to itself.
    EXPECT_EQ(again.log[2], "E 1 CHVALA [1,2,1 2.50000 -1.50000] (4)");
    drift::World third(0);
    Give(third, 4);
    third.Arc(1, 2, 2.5);
    third.Edge(3, 4);
    for (const std::string& line : again.log)
        third.Macro(line);
    EXPECT_EQ(Result(third).shared.lines, made.shared.lines);
    EXPECT_EQ(Result(third).log, again.log);

    // Ends outside the network: nothing changed, nothing logged, no word.
    drift::World w(0);
    Give(w, 4);
    for (const char* line : {"E 1 ADDE [0,2] (4)", "E 1 ADDA [1,5] (4)", "E 1 DELA [5,1,1,1] (4)",
                             "E 1 CHVALE [1,9,1 1 2] (4)", "E 1 CHRNUMA [9,1,1 1 2] (4)"})
        w.Macro(line);
    EXPECT_TRUE(Result(w).log.empty());
    EXPECT_TRUE(Result(w).shared.lines.empty());
    EXPECT_TRUE(w.d.MessageTexts().empty());
    // A relation outside 32 bits names no line: the edit is only logged,
    // with the number at the largest a line's whole number holds.
    w.Arc(1, 2, 2);
    w.Macro("E 1 CHVALA [1,2,4294967297 2 -1] (4)");
    EXPECT_EQ(Result(w).shared.lines, std::vector<std::string>{"1 2 r1 2.000000 arc"});
    EXPECT_EQ(Result(w).log.back(), sizeof(vint) == 4 ? "E 1 CHVALA [1,2,2147483647 2 -1] (4)"
                                                      : "E 1 CHVALA [1,2,4294967297 2 -1] (4)");
}

} // namespace
} // namespace vanzo
