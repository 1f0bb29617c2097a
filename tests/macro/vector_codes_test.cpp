// Replaying the V lines of the vector arithmetic, scalars, statistics and
// coordinate transforms through the vector dispatcher.
#include "objects/vector_fixture.h"

#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "objects/partition_object.h"

namespace vanzo {
namespace {

// Replays single V lines through RunVectorMacroCommand against a session the test fills first,
// then compares the log, the shown messages and the vectors left in the session's list. Make adds
// the operands, and a line names them by their place in that list, so the order of the Make calls
// decides what each number means. The replays in one test share that session: a result of one line
// takes its place behind the earlier ones and can be an operand of the next. Refused lines are
// checked by their message and by the list having grown no longer.
class VectorCodesTest : public VectorTest {
protected:
    bool Replay(const std::string& line) { return RunVectorMacroCommand(ctx, line, offsets); }
    MacroContext ctx{s};
    RoleOffsets offsets{};
};

TEST_F(VectorCodesTest, ReplayedLinesLogThemselvesAgain) {
    Make({1, 2});       // 1
    Make({4, 5, 6, 7}); // 2
    Make({3});          // 3
    // The order matters: results are numbered on from the three operands, so MUL1VEC makes vector
    // 4, which CARTPOLN and INFO2VEC read later. CARTPOLN carries 16 where 15 would be next.
    const std::vector<std::string> lines = {
        "V 4 MUL1VEC 1 by 0.12345 (2)",
        "V 5 DIV1VEC 1 by 0.00001 (2)",
        "V 6 ADDCONSTVEC 1 -2.5000 (2)",
        "V 7 POWER1VEC 1 to 2.0000 (2)",
        "V 8 NORDIMMINUS11VEC 1 (2)",
        "V 9 MEDIANSCALAR 2 (1)",
        "V 10 ITHSCALAR 2 3 (1)",
        "V 11 SUBV 3 2 (4)",
        "V 12 MAXV 2 3 (4)",
        "V 13 FUSEV 1 2 (6)",
        "V 14 CONSTANTVEC 0.6666666666666666 (3)",
        "V 16 CARTPOLN 1 4 (2)",
        "V 1 INFO2VEC 1 4 (2)",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(Replay(line));
        EXPECT_EQ(LastLog(), line);
    }
    vec* v = s.VectorList;
    // Steps first and then returns the node, so the walk has to start on vector 3 for the first
    // call to give vector 4. The calls below follow the order of the lines; a bare call skips a
    // result.
    auto next = [&v] { return v = v->nasl; };
    v = s.VectorList->nasl->nasl;
    EXPECT_EQ(Values(next()), (std::vector<double>{0.12345, 0.2469}));
    // 2 / 0.00001 is not exact in binary, hence the tolerance around 200000.
    EXPECT_NEAR(next()->p[2], 200000, 1e-9);
    EXPECT_EQ(Values(next()), (std::vector<double>{-1.5, -0.5}));
    next();
    EXPECT_EQ(Values(next()), (std::vector<double>{1, 2}));
    EXPECT_EQ(Values(next()), (std::vector<double>{5.5}));
    EXPECT_EQ(Values(next()), (std::vector<double>{6}));
    // Vector 3 has one value and acts as a scalar on the left: 3 - 4 = -1 down to 3 - 7 = -4.
    EXPECT_EQ(Values(next()), (std::vector<double>{-1, -2, -3, -4}));
    EXPECT_EQ(Values(next()), (std::vector<double>{4, 5, 6, 7}));
    EXPECT_EQ(Values(next()), (std::vector<double>{1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(Values(next()), (std::vector<double>(3, 2.0 / 3)));
    EXPECT_DOUBLE_EQ(s.ReportedConstants[0], 1);
}

TEST_F(VectorCodesTest, DispatcherChecks) {
    Make({1, 2});    // 1
    Make({1, 2, 3}); // 2
    EXPECT_FALSE(Replay("V 3 ADDV 1 2 (3)"));
    EXPECT_FALSE(Replay("V 3 LINREG 1 2 (3)"));
    EXPECT_FALSE(Replay("V 3 CARTPOL 1 2 (3)"));
    EXPECT_FALSE(Replay("V 3 ITHSCALAR 1 3 (1)"));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Vectors must be of same dimensions\n(or one Vector and one Scalar).",
                  "Vectors must be of same dimensions!", "Vectors must be of same dimensions!",
                  "Cell Number [1..2] needed!"}));
    // The list still ends at the second operand, so none of the four refused lines left a vector
    // behind.
    EXPECT_EQ(s.VectorList->nasl->nasl, nullptr);
}

TEST_F(VectorCodesTest, MacroModeAsksAgain) {
    Make({1, 2});
    s.MacroMode = true;
    // Each of the next two replays takes one answer: 3 replaces the 2.0000 of the line, in the
    // result as in the log, and the cancel makes the second replay fail.
    dialogs.AddAnswers({"3", "<cancel>"});
    ASSERT_TRUE(Replay("V 2 MUL1VEC 1 by 2.0000 (2)"));
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{3, 6}));
    EXPECT_EQ(LastLog(), "V 2 MUL1VEC 1 by 3.0000 (2)");
    EXPECT_FALSE(Replay("V 3 ADDCONSTVEC 1 1.0000 (2)"));
    EXPECT_EQ(s.VectorList->nasl->nasl, nullptr);
    // The dimension letter of CONSTANTVEC is asked as a number.
    dialogs.AddAnswer("4");
    ASSERT_TRUE(Replay("V 3 CONSTANTVEC 1.5000 V"));
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>(4, 1.5)));
}

TEST_F(VectorCodesTest, ReorderNeedsAPermutationOfTheVectorsSize) {
    Make({10, 20, 30});
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 2, false); // P1
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false); // P2
    // Element 0 is a filler, as the values count from 1. Result i takes the value at p[i], so 3,
    // 1, 2 turns 10, 20, 30 into 30, 10, 20; the inverse reading would give 20, 30, 10.
    s.CurrentPermutation->p = {0, 3, 1, 2};
    EXPECT_FALSE(Replay("V 2 REORVECT 1 1 (3)"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Cannot reorder vector!"}));
    ASSERT_TRUE(Replay("V 2 REORVECT 1 2 (3)"));
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{30, 10, 20}));
    EXPECT_EQ(LastLog(), "V 2 REORVECT 1 2 (3)");
}

} // namespace
} // namespace vanzo
