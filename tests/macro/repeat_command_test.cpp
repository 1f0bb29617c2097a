/*
 * Drives the repetition of the last logged macro command through a scripted session. A test
 * appends lines to the log, queues the dialog answers in the order they are asked for, then calls
 * RepeatLastCommand or, after FillLastCommands, RunCommandFromBox. The results are read back from
 * the object lists, the recorded messages, the log body and ctx.repeat. ReportedConstantNames is
 * checked apart from any session, by code.
 */
#include "macro/repeat_command.h"

#include "core/frame/log_line.h"
#include "macro/reported_constants.h"
#include "macro_fixture.h"

namespace vanzo {
namespace {

class RepeatCommandTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        WriteFile("log1.log", {""});
    }
};

// The logged line names network 3, so repetition k works on network 3 + k: 4, 5, 6 and 7 succeed
// and 8 does not exist.
TEST_F(RepeatCommandTest, UnfixedRolesMoveOnUntilAnObjectIsMissing) {
    for (int i = 0; i < 7; ++i)
        AddNetwork();
    AppendLogLine(s, "N 3 NETNAME first");
    // The first answer is the number of repetitions, the second replies to the question about
    // intermediate reports.
    dialogs.AddAnswers({"5", "no"});
    s.ReportSuppressed = 1;
    RepeatLastCommand(ctx, false, false);
    // Networks 4 to 7 renamed; the fifth repetition finds no network 8.
    for (net1* n = s.NetworkList; n != nullptr; n = n->nasl)
        EXPECT_EQ(n->vsebina.find("first") != std::string::npos,
                  n->oznaka_tabele >= 4 && n->oznaka_tabele <= 7)
            << n->vsebina;
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<std::string>{"Write all intermediate reports to Report Window?",
                                        "Abnormal termination of running macro file!\n"
                                        "There is no Network 8 in memory.",
                                        "Command executed only 4 times!"}));
    // Counts completed repetitions, so it is 4 although 5 were requested.
    EXPECT_EQ(*ctx.repeat.RepetitionCount, 4);
    EXPECT_EQ(ctx.repeat.Caption, "  Repetition: 4");
    EXPECT_EQ(s.ReportSuppressed, 1); // "No": intermediate reports stay suppressed
}

TEST_F(RepeatCommandTest, FixedRoleStays) {
    AddNetwork();
    AddNetwork();
    AppendLogLine(s, "N 1 NETNAME same");
    // A fixed role keeps its logged number in each repetition, so network 2 must keep its default
    // title.
    ctx.repeat.Fix[RoleIndex(MacroRole::FirstNetwork)] = true;
    dialogs.AddAnswers({"3", "yes"});
    RepeatLastCommand(ctx, false, false);
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u); // the question only
    EXPECT_EQ(LogBody().size(), 4u); // the logged line and three repetitions on network 1
    EXPECT_EQ(s.NetworkList->nasl->vsebina, "2. Net (5)");
}

// With a count of 0 the reported constants become one vector: slot 0 of ReportedConstants lands in
// element 1.
TEST_F(RepeatCommandTest, CountZeroKeepsTheLoggedConstants) {
    AddNetwork();
    AppendLogLine(s, "N 1 DIAMETER (5)");
    s.ReportedConstants[0] = 4;
    dialogs.AddAnswers({"0", "no"});
    RepeatLastCommand(ctx, false, false);
    ASSERT_NE(s.CurrentVector, nullptr);
    EXPECT_EQ(s.CurrentVector->dimen, 1);
    EXPECT_EQ(s.CurrentVector->p[1], 4);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Diameter (1)");
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u); // the question only
}

// Storing makes one scalar for each constant of the code, here two. Their titles take N2 from the
// logged line, although no network was added.
TEST_F(RepeatCommandTest, StoreMakesScalars) {
    AppendLogLine(s, "N 2 CLUSTCOEFF (5)");
    s.ReportedConstants[0] = 0.5;
    s.ReportedConstants[1] = 3.0;
    RepeatLastCommand(ctx, true, false);
    // The counter holds the next free number, so 3 means two vectors were made.
    ASSERT_EQ(s.VectorCounter, 3);
    EXPECT_EQ(s.VectorList->vsebina,
              "1. Watts-Strogatz Clustering Coefficient [N2] (Scalar, 0.500000)");
    EXPECT_EQ(s.VectorList->nasl->vsebina,
              "2. Network Clustering Coefficient (Transitivity) [N2] (Scalar, 3)");
    EXPECT_EQ(LogBody().back(), "SCALARS");
}

TEST_F(RepeatCommandTest, StoreWithoutConstantsWarns) {
    AppendLogLine(s, "N 2 NETNAME x");
    RepeatLastCommand(ctx, true, false);
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{
                  "No constants reported in the last executed command.\n\nN 2 NETNAME x"});
}

TEST_F(RepeatCommandTest, RunCommandFromTheBox) {
    AddNetwork();
    AppendLogLine(s, "N 1 NETNAME a");
    AppendLogLine(s, "MSG not a command");
    FillLastCommands(ctx);
    // The MSG line is filtered out of the box.
    EXPECT_EQ(ctx.repeat.LastCommands, std::vector<std::string>{"N 1 NETNAME a"});
    ctx.repeat.CommandText = "N 1 NETNAME edited";
    RunCommandFromBox(ctx);
    EXPECT_EQ(s.NetworkList->vsebina, "1. edited (5)");
    EXPECT_EQ(ctx.repeat.LastCommands.size(), 2u);
    EXPECT_FALSE(ctx.repeat.Fix[0]); // the Fix items are put back
    ctx.repeat.CommandText = "N 9 NETNAME nowhere";
    RunCommandFromBox(ctx);
    // A command that fails is not added to the box list.
    EXPECT_EQ(ctx.repeat.LastCommands.size(), 2u);
    EXPECT_EQ(dialogs.MessageTexts().back(),
              "Abnormal termination of running macro file!\nThere is no Network 9 in memory.");
}

TEST(ReportedConstants, NamesByCode) {
    struct Case {
        const char* code;
        std::size_t count;
        const char* first;
    } cases[] = {
        {"TRIADS", 16, "Triad 1 - 003"},
        {"TRIADSX", 0, ""},
        {"INFO2CLU1", 5, "Cramer's V Coefficient"},
        {"INFO2CLU2", 1, "Spearman Rank Correlation Coefficient"},
        {"INFOCLU3", 2, "Minimum"},
        {"LABPROPS1", 5, "Number of Clusters in Signed Network"},
        {"LABPROP1", 4, "Number of Clusters in Network"},
        {"SHP1N", 1, "Distance"},
        {"COMP", 3, "Number of components"},
        {"NETNAME", 0, ""},
    };
    for (const Case& c : cases) {
        const auto names = ReportedConstantNames(c.code);
        EXPECT_EQ(names.size(), c.count) << c.code;
        // A failed size check does not end the test, so an unexpectedly empty list must not be
        // indexed.
        if (!names.empty()) {
            EXPECT_EQ(names[0], c.first) << c.code;
        }
    }
}

} // namespace
} // namespace vanzo
