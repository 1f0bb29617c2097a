#include "macro/macro_runner.h"

#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "macro_fixture.h"

namespace vanzo {
namespace {

class MacroRunnerTest : public MacroTest {
protected:
    bool Play(const std::vector<std::string>& lines, bool macroMode = false) {
        WriteFile("run.log", lines);
        return PlayMacroFile(ctx, Path("run.log"), macroMode);
    }
    // Played with every offset 0, so the numbers on the lines stand.
    bool Run(const std::vector<std::string>& lines) {
        WriteFile("run.log", lines);
        return RunMacro(ctx, Path("run.log"), RoleOffsets{});
    }
    std::vector<double> Values(const vec& v) {
        return std::vector<double>(v.p.begin() + 1, v.p.end());
    }
};

TEST_F(MacroRunnerTest, ObjectsRepeatsTheNextLineWithIncreasingArguments) {
    vec* v = AddVector(8);
    EXPECT_TRUE(Run({"OBJECTS1 3", "V 1 PUT 5 7", "V 1 PUT 1 4"}));
    EXPECT_EQ(Values(*v), (std::vector<double>{4, 0, 0, 0, 7, 7, 7, 0}));
    EXPECT_EQ(LogBody(), (std::vector<std::string>{"V 1 PUT 5 7", "V 1 PUT 6 7", "V 1 PUT 7 7",
                                                   "V 1 PUT 1 4"}));
}

TEST_F(MacroRunnerTest, TwoCountersChangeTwoPlaces) {
    vec* v = AddVector(5);
    // Runs: PUT 2 1, then PUT 3 2 (both changed), then PUT 3 3 (the fifth only);
    // the pending repetitions run although the file ends.
    EXPECT_TRUE(Run({"OBJECTS1 2", "OBJECTS2 3", "V 1 PUT 2 1"}));
    EXPECT_EQ(Values(*v), (std::vector<double>{0, 1, 3, 0, 0}));
}

TEST_F(MacroRunnerTest, CountsBelowOneAndATrailingObjectsLineRunOnce) {
    vec* v = AddVector(5);
    EXPECT_TRUE(Run({"OBJECTS1 0", "V 1 PUT 2 1", "OBJECTS1 -4", "V 1 PUT 4 1", "OBJECTS1 5"}));
    EXPECT_EQ(Values(*v), (std::vector<double>{0, 1, 0, 1, 0}));
}

TEST_F(MacroRunnerTest, ALineThatDoesNothingEndsItsRepetitions) {
    // Found by fuzzing: each huge count before an unknown word spent a million
    // passes doing nothing. The result is the same, only without the passes.
    vec* v = AddVector(5);
    EXPECT_TRUE(Run({"OBJECTS1 777777777777777773", "uNK2 WN \"out.net\" 4 (73",
                     "OBJECTS1 777777777777777773", "uNK2 WN \"out.net\" 4 (6)", "OBJECTS1 2",
                     "V 1 PUT 2 1"}));
    EXPECT_EQ(Values(*v), (std::vector<double>{0, 1, 1, 0, 0}));
}

TEST_F(MacroRunnerTest, RepeatedLineKeepsAtMost300CharactersOfItsTail) {
    vec* v = AddVector(5);
    const std::string tail(400, 'x');
    EXPECT_TRUE(Run({"OBJECTS1 2", "V 1 VECNAME 5 " + tail}));
    // The second run's line is "V 1 VECNAME 6", the blank and 299 of the x;
    // the name it gives is cut to 300 characters.
    EXPECT_EQ(v->vsebina, "1. 6 " + std::string(298, 'x') + " (5)");
    EXPECT_EQ(LogBody().back(), "V 1 VECNAME 6 " + std::string(298, 'x'));
}

TEST_F(MacroRunnerTest, HeaderLinesMapNumbers) {
    AddVector(3);
    AddVector(3);
    vec* third = AddVector(3); // current when the run begins; offset 3
    // The logged run began with vector 1 current (bound to vector 3 here) and
    // made vector 2, which this run has not made.
    EXPECT_FALSE(
        Play({"VECBEGIN 2", "VECPARAM 1", "", "V 1 PUT 1 9", "V 10000000 PUT 2 8", "V 2 PUT 3 7"}));
    EXPECT_EQ(Values(*third), (std::vector<double>{9, 8, 0}));
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{"Abnormal termination of running macro file!\n"
                                       "There is no Vector 4 in memory.\n"
                                       "Line 6: V 2 PUT 3 7"});
}

TEST_F(MacroRunnerTest, UnknownCodeStopsTheRunWithTwoMessages) {
    AddNetwork();
    EXPECT_FALSE(Play({"N 1 netname lower case", "MSG not reached"}));
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<std::string>{"Unknown command: N 1 netname lower case",
                                        "Abnormal termination of running macro file!\n"
                                        "Line 1: N 1 netname lower case"}));
    EXPECT_TRUE(LogBody().empty());
}

TEST_F(MacroRunnerTest, LowerCaseKindLetterIsIgnoredAndLowerCaseExitEnds) {
    EXPECT_TRUE(Play({"n 1 NETNAME x", "Msg caf&#233; &#38; tea", "exit", "MSG not read"}));
    EXPECT_TRUE(ctx.ExitRequested);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_EQ(report.Lines().back(), "caf\xC3\xA9 & tea");
    EXPECT_EQ(LogBody(), (std::vector<std::string>{"Msg caf&#233; &#38; tea", "exit"}));
}

TEST_F(MacroRunnerTest, WaitAsksToContinue) {
    dialogs.AddAnswers({"yes", "no"});
    EXPECT_FALSE(Play({"WAIT", "WAIT", "MSG not reached"}));
    EXPECT_EQ(LogBody(), std::vector<std::string>{"WAIT"});
    EXPECT_EQ(dialogs.MessageTexts().back(),
              "Abnormal termination of running macro file!\nLine 2: WAIT");
}

TEST_F(MacroRunnerTest, SaveReportWithAndWithoutQuotes) {
    const std::string a = Path("a b.rep");
    const std::string b = Path("plain.rep");
    EXPECT_TRUE(Play({"MSG hello", "SAVEREPORT \"" + a + "\"", "SAVEREPORT " + b, "EMPTYREPORT"}));
    EXPECT_TRUE(FileExists(a));
    EXPECT_TRUE(FileExists(b));
    EXPECT_EQ(ReadLines(b).back(), "hello");
    EXPECT_TRUE(report.Lines().empty());
    EXPECT_EQ(LogBody(), (std::vector<std::string>{"MSG hello", "SAVEREPORT \"" + a + "\"",
                                                   "SAVEREPORT \"" + b + "\"", "EMPTYREPORT"}));
}

// The Report window's Save As, Date-Time and Empty Report beside their
// lines replayed on the same Report: the same Report, the same file and the
// same log. A failed save logs nothing on either path.
TEST_F(MacroRunnerTest, ReportMenuReplaysAsItWasLogged) {
    const std::string file = Path("saved.rep");
    struct Outcome {
        std::vector<std::string> report, saved, log;
        bool operator==(const Outcome&) const = default;
    };
    auto outcome = [&] {
        Outcome o{report.Lines(), ReadLines(file), LogBody()};
        report.Memo1.Lines = {"r"};
        std::remove(file.c_str());
        std::remove(s.LogFileName.c_str());
        return o;
    };
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied);
        report.Memo1.Lines = {"r"};
        dialogs.AddAnswers({file, Path("no such folder/x.rep")});
        report.AddTime1Click();
        report.SaveAs1Click();
        report.SaveAs1Click();
        if (emptied)
            report.ClearReport1Click();
        const Outcome clicked = outcome();
        ASSERT_EQ(clicked.saved.size(), 4u);
        EXPECT_TRUE(clicked.saved[2].starts_with("Date: "));
        std::vector<std::string> logged = {"MSG TIME", "SAVEREPORT \"" + file + "\""};
        if (emptied)
            logged.push_back("EMPTYREPORT");
        ASSERT_EQ(clicked.log, logged);
        // One line at a time, without a played file's header in the Report.
        for (const std::string& line : clicked.log)
            EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line)) << line;
        EXPECT_EQ(outcome(), clicked);
    }
}

TEST_F(MacroRunnerTest, RunnerWordsOfOtherWindows) {
    std::vector<std::string> calls;
    ctx.services.LocatedProgram = [&](OutsideProgram p) {
        calls.push_back(p == OutsideProgram::Excel ? "located excel" : "located other");
        return std::string("/bin/true");
    };
    EXPECT_TRUE(Play({"DRAWWINDOW off", "EXCEL \"/bin/evil\" \"data.txt\"", "GIVENZ OFF"}));
    // The program named on the line is never started: the located one is.
    EXPECT_EQ(calls, (std::vector<std::string>{"located excel"}));
    EXPECT_FALSE(s.DrawWindowOff); // cleared after the played file
    EXPECT_EQ(LogBody(), (std::vector<std::string>{
                             "DRAWWINDOW off", "EXCEL \"/bin/true\" \"data.txt\"", "GIVENZ OFF"}));
}

TEST_F(MacroRunnerTest, MissingFile) {
    EXPECT_FALSE(PlayMacroFile(ctx, Path("none.log"), false));
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Cannot open macro file!"});
    EXPECT_EQ(report.Lines()[2], "Running Macro file ");
}

TEST_F(MacroRunnerTest, TableRowsAreWellFormed) {
    for (auto rows :
         {NetworkCommandRows(), PartitionCommandRows(), PermutationCommandRows(), DrawCommandRows(),
          ClusterCommandRows(), HierarchyCommandRows(), VectorCommandRows()})
        for (const MacroCommandRow& row : rows) {
            EXPECT_NO_THROW(ParseGrammar(row.grammar)) << row.code;
            EXPECT_NE(row.procedure, nullptr) << row.code;
            EXPECT_EQ(FindCommandRow(rows, row.code), &row) << row.code << " is shadowed";
        }
}

TEST_F(MacroRunnerTest, PrefixRowsMatchTheirVariants) {
    static bool called = false;
    constexpr MacroCommandRow rows[] = {
        {"INFOVEC", CodeMatch::Prefix, 7, "", std::nullopt,
         [](MacroCall&) { return called = true; }},
    };
    EXPECT_NE(FindCommandRow(rows, "INFOVEC2"), nullptr);
    EXPECT_EQ(FindCommandRow(rows, "INFOVE"), nullptr);
    EXPECT_EQ(FindCommandRow(rows, "infovec"), nullptr);
    EXPECT_TRUE(DispatchMacroLine(ctx, rows, "V 4 INFOVEC1", {}));
    EXPECT_TRUE(called);
}

} // namespace
} // namespace vanzo
