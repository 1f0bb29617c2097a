// One-vector commands: values, the missing rule, refusals, titles and log lines.
#include "objects/vector_transforms.h"
#include "vector_fixture.h"

#include "core/text/number_text.h"
#include "objects/vector_texts.h"
#include "platform/memstatus.h"

#include <cmath>
#include <functional>

namespace vanzo {
namespace {

const double VectorTransformsM = static_cast<double>(MissingValue);
const double VectorTransformsInf = static_cast<double>(Infinity);

// One row of the value table: a command is run on in and must make a vector equal to out. With
// ignoreMissing true, a missing value is calculated with like any other number.
struct ValueCase {
    const char* name;
    std::vector<double> in;
    std::function<void(Session&)> run;
    std::vector<double> out;
    bool ignoreMissing = false;
};

TEST_F(VectorTest, ValuesFollowEachRuleAndTheMissingRule) {
    // Some rows go against expectation. Cumulating adds the missing value in even when missing
    // values are to be skipped. Division by 0 gives positive Infinity for 3, 0 and -1 alike. A
    // maximum of -1 turns {-3, -1} into {3, 1}. Truncating leaves 1e300 alone, as it fits no
    // integer type. "Dim" divides by 2 and "DimMinus1" by 1.
    const std::vector<ValueCase> cases = {
        {"multiply keeps missing",
         {1, VectorTransformsM, -2},
         [](Session& s) { MultiplyVectorByConstant(s, 2); },
         {2, VectorTransformsM, -4}},
        {"multiply missing as number",
         {VectorTransformsM},
         [](Session& s) { MultiplyVectorByConstant(s, 2); },
         {1999999996},
         true},
        {"divide",
         {3, VectorTransformsM},
         [](Session& s) { DivideVectorByConstant(s, 2); },
         {1.5, VectorTransformsM}},
        {"divide by 0",
         {3, 0, -1},
         [](Session& s) { DivideVectorByConstant(s, 0); },
         {VectorTransformsInf, VectorTransformsInf, VectorTransformsInf}},
        {"add constant",
         {1, VectorTransformsM},
         [](Session& s) { AddConstantToVector(s, 0.5); },
         {1.5, VectorTransformsM}},
        {"absolute (no missing rule)", {-2, 3}, AbsoluteVector, {2, 3}},
        {"cumulatives sum missing in",
         {1, 2, 3, VectorTransformsM},
         CumulateVector,
         {1, 3, 6, 6 + VectorTransformsM}},
        {"invert",
         {0, 2, VectorTransformsM},
         InvertVector,
         {VectorTransformsInf, 0.5, VectorTransformsM}},
        {"sqrt of abs", {-4, 9, VectorTransformsM}, SqrtAbsVector, {2, 3, VectorTransformsM}},
        {"truncate", {-1.7, 2.9, 1e300}, TruncateVector, {-1, 2, 1e300}, true},
        {"exp",
         {0, 25, VectorTransformsM},
         [](Session& s) { ExpVector(s); },
         {1, std::exp(25.0), VectorTransformsM}},
        {"ln",
         {1, std::exp(2.0), VectorTransformsM},
         [](Session& s) { LnVector(s); },
         {0, 2, VectorTransformsM}},
        {"power",
         {1, 4, VectorTransformsM},
         [](Session& s) { PowerVector(s, 2); },
         {1, 16, VectorTransformsM}},
        {"normalize sum",
         {1, 3, VectorTransformsM},
         [](Session& s) { NormalizeVector(s, "Sum"); },
         {0.25, 0.75, VectorTransformsM}},
        {"normalize max of negatives",
         {-3, -1},
         [](Session& s) { NormalizeVector(s, "Max"); },
         {3, 1}},
        {"normalize dim", {2, 4}, [](Session& s) { NormalizeVector(s, "Dim"); }, {1, 2}},
        {"normalize dim - 1", {2, 4}, [](Session& s) { NormalizeVector(s, "DimMinus1"); }, {2, 4}},
        {"standardize, divisor m",
         {1, 3, VectorTransformsM},
         StandardizeVector,
         {-1, 1, VectorTransformsM}},
        {"standardize constant is a copy", {5, 5}, StandardizeVector, {5, 5}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        s.Options.IgnoreMissing = c.ignoreMissing;
        vec* source = Make(c.in);
        // The values are copied before the run, so that the last check can show that the command
        // worked on a new vector and left its source alone.
        const std::vector<double> before = Values(source);
        c.run(s);
        // Holds for the constant vector too: when there is no deviation to divide by,
        // standardizing still makes a new vector with the same values.
        ASSERT_NE(s.CurrentVector, source);
        const std::vector<double> got = Values(s.CurrentVector);
        ASSERT_EQ(got.size(), c.out.size());
        // The tolerance grows with the expected value but never falls below 1e-9. A fixed one
        // would be too strict for exp(25), about 7.2e10.
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.out[i], 1e-9 * std::max(1.0, std::fabs(c.out[i]))) << i;
        EXPECT_EQ(Values(source), before);
    }
}

TEST_F(VectorTest, DivisionResultsComeFromTheOptions) {
    // Two different results, so that the test can tell a number divided by 0 from 0 divided by 0.
    s.Options.DivideByZeroResult = -7;
    s.Options.ZeroByZeroResult = 42;
    Make({0, 0});
    // The sum is 0 and so are both values, which makes each quotient 0 / 0 and gives 42. The
    // message is shown, but the vector is still made.
    NormalizeVector(s, "Sum");
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{42, 42}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Sum of elements is 0!"}));
    Make({5, 0});
    // 5 / 0 takes the first option and 0 / 0 the second, cell by cell within one vector.
    DivideVectorByConstant(s, 0);
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{-7, 42}));
    Make({0});
    InvertVector(s);
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{-7}));
}

TEST_F(VectorTest, RefusalsMakeNothing) {
    struct Refusal {
        std::vector<double> in;
        std::function<bool(Session&)> run;
        const char* message;
    };
    // In each row but the second-last a valid value comes first, and there the bad one does, so
    // the checks must look at the whole vector. Exactly 25 is still accepted by the value table,
    // while 25.5 is not. For the last row, 1e6 squared is too large.
    const std::vector<Refusal> cases = {
        {{1, 25.5}, ExpVector, "All components must be smaller than 25!"},
        {{1, 0}, LnVector, "Non positive number in vector exists!"},
        {{0, 4},
         [](Session& s) { return PowerVector(s, 2); },
         "All components must be positive numbers!"},
        {{1, 1e6},
         [](Session& s) { return PowerVector(s, 2); },
         "Number in vector or exponent too large!"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages add up, so they are cleared to compare just the one this row causes.
        dialogs.ClearRecords();
        vec* source = Make(c.in);
        // Log lines are not cleared, so the count before and after shows that a refusal logs
        // nothing.
        const auto logged = LogLines().size();
        EXPECT_FALSE(c.run(s));
        EXPECT_EQ(s.CurrentVector, source);
        EXPECT_EQ(source->nasl, nullptr);
        EXPECT_EQ(LogLines().size(), logged);
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
    }
    // A missing value over 25 is skipped by the check; a missing value is positive for Ln.
    Make({1, VectorTransformsM});
    EXPECT_TRUE(ExpVector(s));
}

TEST_F(VectorTest, TitlesAndLogLines) {
    struct TitleCase {
        std::vector<double> in;
        std::function<void(Session&)> run;
        const char* title; // after the result's number
        const char* log;   // after "V " and the result's number
    };
    // Each row uses two numbers, one for its source and one for its result, so row k names V(2k -
    // 1): the first V1, the last of 18 V35. A row added or removed in the middle shifts the
    // numbers in the rows below it. The normalizing log word joins NOR, the method in capitals and
    // 1VEC, which gives NORDIMMINUS11VEC.
    const std::vector<TitleCase> cases = {
        {{1, 2},
         [](Session& s) { MultiplyVectorByConstant(s, 2.5); },
         ". Multiplying V1 by 2.5000 (2)",
         " MUL1VEC 1 by 2.5000 (2)"},
        {{1, 2},
         [](Session& s) { DivideVectorByConstant(s, -4); },
         ". Dividing V3 by -4.0000 (2)",
         " DIV1VEC 3 by -4.0000 (2)"},
        {{1, 2},
         [](Session& s) { AddConstantToVector(s, 1); },
         ". Adding constant 1.0000 to values of V5 (2)",
         " ADDCONSTVEC 5 1.0000 (2)"},
        {{1, 2}, AbsoluteVector, ". Absolute of V7 (2)", " ABS1VEC 7 (2)"},
        {{1, 2}, CumulateVector, ". Cumulatives in V9 (2)", " CUMULVEC 9 (2)"},
        {{1, 2}, InvertVector, ". Inverse of V11 (2)", " INV1VEC 11 (2)"},
        {{1, 2}, SqrtAbsVector, ". Square root of V13 (2)", " SQRT1VEC 13 (2)"},
        {{1, 2}, TruncateVector, ". Truncating V15 (2)", " TRUNC1VEC 15 (2)"},
        {{1, 2}, [](Session& s) { ExpVector(s); }, ". Exponential of V17 (2)", " EXP1VEC 17 (2)"},
        {{1, 2},
         [](Session& s) { LnVector(s); },
         ". Natural Logarithm of V19 (2)",
         " LN1VEC 19 (2)"},
        {{1, 2},
         [](Session& s) { PowerVector(s, 0.5); },
         ". Power (0.500) of V21 (2)",
         " POWER1VEC 21 to 0.5000 (2)"},
        {{1, 2},
         [](Session& s) { NormalizeVector(s, "DimMinus1"); },
         ". Normalized V23 according to its DimMinus1 (2)",
         " NORDIMMINUS11VEC 23 (2)"},
        {{1, 2},
         [](Session& s) { NormalizeVector(s, "Sum"); },
         ". Normalized V25 according to its Sum (2)",
         " NORSUM1VEC 25 (2)"},
        {{1, 2}, StandardizeVector, ". Standardized V27 (2)", " STAND1VEC 27 (2)"},
        // Scalars show their value: report form for constants, plain form otherwise.
        {{3},
         [](Session& s) { MultiplyVectorByConstant(s, 0.5); },
         ". Multiplying V29 by 0.5000 (Scalar, 1.500000)",
         " MUL1VEC 29 by 0.5000 (1)"},
        {{3},
         [](Session& s) { MultiplyVectorByConstant(s, 2); },
         ". Multiplying V31 by 2.0000 (Scalar, 6.000000)",
         " MUL1VEC 31 by 2.0000 (1)"},
        {{4}, SqrtAbsVector, ". Square root of V33 (Scalar, 2)", " SQRT1VEC 33 (1)"},
        {{2}, InvertVector, ". Inverse of V35 (Scalar, 0.500000)", " INV1VEC 35 (1)"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        Make(c.in);
        c.run(s);
        const std::string n = IntToString(s.CurrentVector->oznaka_tabele);
        EXPECT_EQ(s.CurrentVector->vsebina, n + c.title);
        EXPECT_EQ(LastLog(), "V " + n + c.log);
    }
    EXPECT_TRUE(Reported("Multiplying Vector"));
}

TEST_F(VectorTest, ReplayedConstantsKeepTheirPrecision) {
    Make({1, 2});
    // The title rounds the constant to four decimals, while the log keeps the digits it needs,
    // because a replay has to calculate with the same number.
    MultiplyVectorByConstant(s, 0.12345);
    EXPECT_EQ(s.CurrentVector->vsebina, "2. Multiplying V1 by 0.1235 (2)");
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[1], 0.12345);
    EXPECT_EQ(LastLog(), "V 2 MUL1VEC 1 by 0.12345 (2)");
    Make({1});
    // With four decimals this constant would be logged as 0.0000, and a replay would divide by 0.
    DivideVectorByConstant(s, 0.00001);
    EXPECT_EQ(LastLog(), "V 4 DIV1VEC 3 by 0.00001 (1)");
    // The text must read back as exactly the same double, hence the comparison without a
    // tolerance. This has to hold with the scientific format on as well, so the option is switched
    // within the loop and put back for the next value.
    for (double x : {0.00001, 1.0 / 3, -2.5e-9, 123456789.123, 1e300}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(StringToDouble(ConstantLogText(s, x)), x);
        s.Options.ScientificFormat = true;
        EXPECT_EQ(StringToDouble(ConstantLogText(s, x)), x);
        s.Options.ScientificFormat = false;
    }
    Make({1, 2});
    // The title shows the exponent with three decimals, unlike the four used for other constants.
    PowerVector(s, 1.23456);
    EXPECT_EQ(s.CurrentVector->vsebina, "6. Power (1.235) of V5 (2)");
    EXPECT_EQ(LastLog(), "V 6 POWER1VEC 5 to 1.23456 (2)");
    CreateConstantVector(s, 3, 2.0 / 3);
    EXPECT_EQ(s.CurrentVector->vsebina, "7. Constant [0.6667] vector (3)");
    const std::string line = LastLog();
    // The start and end are checked first because the cut below relies on them: 16 characters
    // before the number and 4 after it, 20 in all.
    ASSERT_EQ(line.rfind("V 7 CONSTANTVEC ", 0), 0u);
    ASSERT_EQ(line.substr(line.size() - 4), " (3)");
    EXPECT_EQ(StringToDouble(line.substr(16, line.size() - 20)), 2.0 / 3);
}

TEST_F(VectorTest, ConstantVectorAndReorder) {
    CreateConstantVector(s, 1, 5);
    EXPECT_EQ(s.CurrentVector->vsebina, "1. Constant [5.0000] vector (Scalar, 5.000000)");
    EXPECT_EQ(LastLog(), "V 1 CONSTANTVEC 5.0000 (1)");

    vec* v = Make({10, 20, 30});
    clu1 perm;
    // Place 0 is unused. The result takes cell i from the source's cell p[i], so {3, 1, 2} turns
    // {10, 20, 30} into {30, 10, 20}; the opposite reading would give {20, 30, 10}.
    perm.p = {0, 3, 1, 2};
    perm.dimen = 3;
    perm.oznaka_tabele = 4;
    // The session points to a local object here, so the pointer is set back to null at the end,
    // before perm is destroyed.
    s.CurrentPermutation = &perm;
    EXPECT_TRUE(ReorderVector(s));
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{30, 10, 20}));
    EXPECT_EQ(s.CurrentVector->vsebina, "3. Reordering of V2 according to P4 (3)");
    EXPECT_EQ(LastLog(), "V 3 REORVECT 2 4 (3)");

    // A permutation value beyond the vector is refused, not read.
    s.CurrentVector = v;
    // The dimensions still match; it is the 4, one beyond the three cells, that must be noticed
    // before it is used as an index.
    perm.p = {0, 3, 1, 4};
    EXPECT_FALSE(ReorderVector(s));
    EXPECT_EQ(s.CurrentVector, v);
    EXPECT_EQ(Messages().back(), "This is not a valid Permutation.");
    s.CurrentPermutation = nullptr;
}

TEST_F(VectorTest, ConstantVectorBeyondMemoryIsRefused) {
    MemoryStatus m;
    EXPECT_TRUE(VectorFitsInMemory(1000, m)); // figures unknown
    // The two figures add up to 8008 bytes. That is 8 bytes for each of 1000 values and for the
    // unused place 0, so 1000 just fits and 1001 does not.
    m.availablePhysical = 8000;
    m.availablePaging = 8;
    EXPECT_TRUE(VectorFitsInMemory(1000, m));
    EXPECT_FALSE(VectorFitsInMemory(1001, m));
    EXPECT_FALSE(VectorFitsInMemory(-1, m));
    // A negative dimension is turned down by the same memory check and message, before anything
    // joins the list.
    EXPECT_FALSE(CreateConstantVector(s, -1, 1));
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Not enough memory for a Vector of dimension -1."}));
}

// No vector is made in this test, so there is no current one. The commands must return without
// creating or logging anything, and those with a result return false.
TEST_F(VectorTest, NothingWithoutACurrentVector) {
    MultiplyVectorByConstant(s, 2);
    CumulateVector(s);
    NormalizeVector(s, "Max");
    EXPECT_FALSE(ExpVector(s));
    EXPECT_FALSE(ReorderVector(s));
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
} // namespace vanzo
