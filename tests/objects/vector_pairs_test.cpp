// Two-vector commands: scalars against vectors, missing values, division
// by zero, fusion, refusals, titles and log lines.
#include "objects/vector_pair_commands.h"
#include "vector_fixture.h"

namespace vanzo {
namespace {

// Checks the seven commands on two vectors through their command definitions. Titled makes the
// operands, Run picks a command by number and hands it to RunOnVectors, which tests the command's
// needs before running it, and the new vector is then read from CurrentVector. Numbers run on
// through a test, since operands and results draw from the same counter, and the expected titles
// depend on that.
const double VectorPairsM = static_cast<double>(MissingValue);
const double VectorPairsInf = static_cast<double>(Infinity);

class VectorPairTest : public VectorTest {
protected:
    // Runs command op (1 add, 2 subtract, 3 multiply, 4 divide, 5 min, 6 max,
    // 7 fuse) on a and b.
    bool Run(vec* a, vec* b, int op) {
        // op counts from 1, so the order here has to match the numbers above, and a value outside
        // 1 to 7 would read beyond the array.
        const CommandDefinition* commands[] = {&AddVectorsCommand,      &SubtractVectorsCommand,
                                               &MultiplyVectorsCommand, &DivideVectorsCommand,
                                               &MinOfVectorsCommand,    &MaxOfVectorsCommand,
                                               &FuseVectorsCommand};
        return RunOnVectors(*commands[op - 1], a, b);
    }
    vec* Titled(const std::vector<double>& values) {
        vec* v = Make(values);
        v->vsebina = std::to_string(v->oznaka_tabele) + ". V";
        return v;
    }
};

TEST_F(VectorPairTest, ElementwiseOperations) {
    struct Case {
        std::vector<double> a, b;
        int op;
        std::vector<double> out;
    };
    // A scalar is spread over the other operand, and order counts: 5 less {1, 2, 3} gives {4, 3,
    // 2}. A missing value in a sum or as dividend makes the result missing. By default both 1 / 0
    // and 0 / 0 give Infinity. Fusion does no arithmetic: 3 and 4 values give 7, and a missing
    // value is copied.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4}, {5}, 1, {6, 7, 8, 9}},
        {{5}, {1, 2, 3}, 2, {4, 3, 2}},
        {{1, 2}, {3, 4}, 3, {3, 8}},
        {{1, 0, 0}, {0, 0, 2}, 4, {VectorPairsInf, VectorPairsInf, 0}},
        {{1, 5}, {3, 2}, 5, {1, 2}},
        {{1, 5}, {3, 2}, 6, {3, 5}},
        {{1, VectorPairsM}, {VectorPairsM, 2}, 1, {VectorPairsM, VectorPairsM}},
        {{3, VectorPairsM}, {0, 1}, 4, {VectorPairsInf, VectorPairsM}},
        {{1, 2, 3}, {4, 5, 6, 7}, 7, {1, 2, 3, 4, 5, 6, 7}},
        {{VectorPairsM}, {1, 2}, 7, {VectorPairsM, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        vec* a = Titled(c.a);
        vec* b = Titled(c.b);
        ASSERT_TRUE(Run(a, b, c.op));
        EXPECT_EQ(Values(s.CurrentVector), c.out);
        EXPECT_EQ(Values(a), c.a);
        EXPECT_EQ(Values(b), c.b);
    }
    // With this option the missing value is an ordinary number and takes part in the sum.
    s.Options.IgnoreMissing = true;
    vec* a = Titled({VectorPairsM});
    vec* b = Titled({1, 2});
    ASSERT_TRUE(Run(a, b, 1));
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{VectorPairsM + 1, VectorPairsM + 2}));
}

TEST_F(VectorPairTest, ZeroDivisionTakesTheOptions) {
    s.Options.DivideByZeroResult = 100;
    s.Options.ZeroByZeroResult = -1;
    vec* a = Titled({1, 0, -3});
    vec* b = Titled({0});
    ASSERT_TRUE(Run(a, b, 4));
    // -3 / 0 gives 100 just like 1 / 0: the sign of the dividend does not matter.
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{100, -1, 100}));
}

TEST_F(VectorPairTest, TitlesAndLogs) {
    struct Case {
        int op;
        const char* title;
        const char* log;
    };
    const std::vector<Case> cases = {
        {1, ". Sum of V1 and V2 (2)", " ADDV 1 2 (2)"},
        {2, ". Difference between V1 and V2 (2)", " SUBV 1 2 (2)"},
        {3, ". Product of V1 and V2 (2)", " MULV 1 2 (2)"},
        {4, ". Divide V1 by V2 (2)", " DIVV 1 2 (2)"},
        {5, ". Min of V1 and V2 (2)", " MINV 1 2 (2)"},
        {6, ". Max of V1 and V2 (2)", " MAXV 1 2 (2)"},
        {7, ". Fusion of V1 and V2 (4)", " FUSEV 1 2 (4)"},
    };
    // The operands take numbers 1 and 2 and the seven results 3 to 9, so the scalars below start
    // at 10.
    vec* a = Titled({1, 2});
    vec* b = Titled({3, 4});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        ASSERT_TRUE(Run(a, b, c.op));
        const std::string n = std::to_string(s.CurrentVector->oznaka_tabele);
        EXPECT_EQ(s.CurrentVector->vsebina, n + c.title);
        EXPECT_EQ(LastLog(), "V " + n + c.log);
    }
    // Two scalars make a scalar, titled with its value.
    vec* x = Titled({1.5});
    vec* y = Titled({2});
    ASSERT_TRUE(Run(x, y, 3));
    EXPECT_EQ(s.CurrentVector->vsebina, "12. Product of V10 and V11 (Scalar, 3)");
    x = Titled({1});
    y = Titled({3});
    ASSERT_TRUE(Run(x, y, 4));
    EXPECT_EQ(s.CurrentVector->vsebina, "15. Divide V13 by V14 (Scalar, 0.333333)");
}

TEST_F(VectorPairTest, UnfitVectorsAreRefused) {
    vec* a = Titled({1, 2, 3});
    vec* b = Titled({1, 2, 3, 4});
    const std::string linebroken = "Select two Vectors of same dimensions\n(or one Scalar) first.";
    // Lengths 3 and 4 differ and neither is 1, so the six elementwise commands refuse. Fusion
    // accepts unequal lengths and is refused below just for the null operand.
    for (int op = 1; op <= 6; ++op)
        EXPECT_FALSE(Run(a, b, op));
    EXPECT_FALSE(Run(a, nullptr, 7));
    EXPECT_FALSE(Run(nullptr, b, 1));
    std::vector<std::string> expected(6, linebroken);
    expected.push_back("Select two Vectors first.");
    expected.push_back(linebroken);
    EXPECT_EQ(Messages(), expected);
    // b was made last, so a result would have been linked after it.
    EXPECT_EQ(b->nasl, nullptr);
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
} // namespace vanzo
