// Replayed lines that ask for too much: sizes beyond memory are refused with
// a message, and a line that fails says which line of the macro it was.
#include "macro/macro_runner.h"

#include "platform/message_pump.h"

#include "macro_fixture.h"

#include <algorithm>
#include <filesystem>

namespace vanzo {
namespace {

class RefusedLinesTest : public MacroTest {
protected:
    std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (const auto& r : dialogs.Records())
            texts.push_back(r.text);
        return texts;
    }
};

TEST_F(RefusedLinesTest, SizesBeyondMemoryAreRefusedBeforeAllocating) {
    s.MemoryBudget = 1 << 20;
    AddNetwork(4);
    const std::int32_t networks = s.NetworkCounter;
    const struct {
        const char* line;
        const char* message;
    } rows[] = {
        {"S 1 COMCLS (2147483647)", "Not enough memory for a cluster of 2147483647 vertices!"},
        {"V 1 IDVEC (1000000000)", "Not enough memory for a Vector of dimension 1000000000."},
        {"N 2 NCOPY 1 [900000000]  (900000004)",
         "Not enough memory for a network of 900000004 vertices!"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, r.line));
        const std::vector<std::string> w = Warnings();
        EXPECT_NE(std::find(w.begin(), w.end(), r.message), w.end());
    }
    EXPECT_EQ(s.ClusterList, nullptr);
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(s.NetworkCounter, networks);
    EXPECT_TRUE(LogBody().empty());
}

// A generator that refuses its size fails its line, so the macro stops there.
TEST_F(RefusedLinesTest, RefusedGeneratorsFailTheirLine) {
    s.MemoryBudget = 1 << 20;
    const std::int32_t networks = s.NetworkCounter;
    const char* const lines[] = {
        "N 1 EMPTYNET (1000000000000)",
        "N 1 EMPTYNET (0)",
        "N 1 COMPLETEDIRNET (1000000)",
        "N 1 COMPLETEUNDIRNET (1000000)",
        "N 1 ERDREN  [1000000000000, 1.000, 1, 0] (1)",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, line));
        EXPECT_FALSE(Warnings().empty());
    }
    EXPECT_EQ(s.NetworkCounter, networks);
    WriteFile("m.mcr", {"N 1 COMPLETEDIRNET (1000000)", "MSG never"});
    EXPECT_FALSE(RunMacro(ctx, Path("m.mcr"), RoleOffsets{}));
    EXPECT_TRUE(LogBody().empty());
}

// A line whose file name is empty, or names only a folder, is refused: it
// would write a hidden ".net".
TEST_F(RefusedLinesTest, EmptyFileNamesAreRefused) {
    AddNetwork(3);
    std::filesystem::create_directory(Path("dir"));
    for (const std::string name : {"", "dir/"}) {
        const std::string line = "N 1 WN \"" + name + "\" 0";
        SCOPED_TRACE(line);
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, line));
        const std::vector<std::string> w = Warnings();
        EXPECT_NE(std::find(w.begin(), w.end(), "Missing file name: \"" + name + "\""), w.end());
    }
    EXPECT_FALSE(std::filesystem::exists(Path(".net")));
    EXPECT_FALSE(std::filesystem::exists(Path("dir/.net")));
    EXPECT_FALSE(std::filesystem::exists(".net"));
}

TEST_F(RefusedLinesTest, AFailingLineIsNamedWithItsNumber) {
    WriteFile("m.mcr", {"MSG one", "N 1 NOSUCHCODE", "MSG never"});
    EXPECT_FALSE(RunMacro(ctx, Path("m.mcr"), RoleOffsets{}));
    ASSERT_FALSE(Warnings().empty());
    EXPECT_EQ(Warnings().back(),
              "Abnormal termination of running macro file!\nLine 2: N 1 NOSUCHCODE");
}

// A line that fails without a message of its own gets its reason in the
// closing message, between the program's text and the line; a line that
// said why itself is followed by the closing message alone.
TEST_F(RefusedLinesTest, AFailingLineSaysWhy) {
    AddNetwork(3);
    AddPartition(3);
    WriteFile("empty.mac", {});
    WriteFile("minus.clu", {"*Vertices -3", "1", "2", "3"});
    const std::string closing = "Abnormal termination of running macro file!";
    const std::string emptyMac = "N 1 RDN \"" + Path("empty.mac") + "\"";
    const std::string minusClu = "C 1 RDC \"" + Path("minus.clu") + "\"";
    // Each line: the message it shows itself, or the reason the runner adds.
    const struct {
        std::string line, own, reason;
    } rows[] = {
        {"N 7 WN \"x.net\" 0", "", "There is no Network 7 in memory."},
        {"C 3 WC \"x.clu\" 0", "", "There is no Partition 3 in memory."},
        {"E 4 DRAW 0 0", "", "There is no Network 4 in memory."},
        {"N 1 REMVERT 1 [1-2 1", "", "The line's selection is missing or has no \"]\"."},
        {emptyMac, "Error reading file!\nNo \"*Vertices\" line with a number of vertices above 0.",
         ""},
        {minusClu, "Error reading file!\nThe number after *Vertices must be above 0.", ""},
        {"N 1 NOSUCHCODE", "Unknown command: N 1 NOSUCHCODE", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        dialogs.ClearRecords();
        WriteFile("m.mcr", {"MSG first", r.line});
        EXPECT_FALSE(RunMacro(ctx, Path("m.mcr"), RoleOffsets{}));
        std::vector<std::string> expected;
        if (!r.own.empty())
            expected.push_back(r.own);
        expected.push_back(closing + (r.reason.empty() ? "" : "\n" + r.reason) +
                           "\nLine 2: " + r.line);
        EXPECT_EQ(Warnings(), expected);
    }
    // One line carried out on its own (Run Command) has no line number.
    dialogs.ClearRecords();
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "V 9 WV \"x.vec\" 0"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{closing + "\nThere is no Vector 9 in memory."});
}

// Playing the log this run is appending to would never end: refused, by any
// name of the file.
TEST_F(RefusedLinesTest, TheRunLogIsNotPlayed) {
    WriteFile("log1.log", {"MSG again"});
    for (const std::string& name : {Path("log1.log"), folder + "/./log1.log"}) {
        EXPECT_FALSE(RunMacro(ctx, name, RoleOffsets{}));
        EXPECT_EQ(Warnings().back(), "The log of this run cannot be played while it is written!");
    }
    EXPECT_EQ(ReadLines(s.LogFileName), std::vector<std::string>{"MSG again"});
}

// "#" typed in the Report while a repetition runs drops the repetitions
// still to come; the macro goes on with its next line.
TEST_F(RefusedLinesTest, TheFramesStopEndsRepetitions) {
    int passes = 0;
    SetMessagePump([&] {
        if (++passes == 7) { // the run's four heading lines, then three lines played
            char key = '#';
            report.Memo1KeyPress(key);
        }
    });
    WriteFile("m.mcr", {"OBJECTS1 1000000000", "MSG a b 1", "MSG done"});
    const bool ok = RunMacro(ctx, Path("m.mcr"), RoleOffsets{});
    SetMessagePump(nullptr);
    EXPECT_TRUE(ok);
    const std::vector<std::string> body = LogBody();
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.back(), "MSG done");
    EXPECT_LT(body.size(), 6u);
}

// A whole number beyond what vertex numbers hold runs as the largest they
// hold (and the least, negated), not as an undefined conversion.
TEST_F(RefusedLinesTest, WholeNumbersBeyondTheirTypeRunAsTheLargest) {
    AddNetwork(4);
    const std::string largest = sizeof(vint) == 4 ? "2147483647" : "9007199254740992";
    const struct {
        std::string beyond, held;
    } rows[] = {
        {"N 1 INFOLINERANK 1 99999999999999999999 -99999999999999999999 (4)",
         "N 1 INFOLINERANK 1 " + largest + " -" + largest + " (4)"},
        {"N 1 INFOLINERANK 1 3 99999999999 (4)", "N 1 INFOLINERANK 1 3 " + largest + " (4)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.beyond);
        const bool ran = RunMacro(ctx, "", RoleOffsets{}, r.beyond);
        const std::vector<std::string> said = Warnings();
        dialogs.ClearRecords();
        EXPECT_EQ(RunMacro(ctx, "", RoleOffsets{}, r.held), ran);
        EXPECT_EQ(Warnings(), said);
        dialogs.ClearRecords();
    }
}

} // namespace
} // namespace vanzo
