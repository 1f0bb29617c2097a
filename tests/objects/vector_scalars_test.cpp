// Scalars of a vector: used values, empty cases, titles and log lines.
#include "objects/vector_scalars.h"
#include "vector_fixture.h"

#include <functional>

namespace vanzo {
namespace {

// A missing value is stored in a vector as an ordinary number, so the expected results can name it
// as a plain double and compare it like the others.
const double M = static_cast<double>(MissingValue);

TEST_F(VectorTest, ScalarValues) {
    struct Case {
        const char* name;
        std::vector<double> in;
        std::function<void(Session&)> run;
        double out;
        // Rows that leave this out run with missing values skipped. The rows with true show the
        // number itself being used: the count of {1, M, 2} rises from 2 to 3, and the maximum of
        // {3, -2, M} becomes M.
        bool ignoreMissing = false;
    };
    // An even median is the mean of the two middle values, (2 + 3) / 2 = 2.5. The deviation of {1,
    // 3} is sqrt((1 + 1) / 2) = 1, which a divisor of m - 1 would turn into sqrt(2). With no value
    // to use, results differ by command: median, deviation and mean give M, the sum gives 0, and
    // minimum and maximum give 1.7e308 and -1.7e308.
    const std::vector<Case> cases = {
        {"median odd", {4, 1, 3}, MedianScalar, 3},
        {"median even", {4, 1, 3, 2}, MedianScalar, 2.5},
        {"median skips missing", {5, M}, MedianScalar, 5},
        {"median of none", {M}, MedianScalar, M},
        {"std dev divisor m", {1, 3}, StdDevScalar, 1},
        {"std dev of none", {M, M}, StdDevScalar, M},
        {"number", {1, M, 2}, NumberScalar, 2},
        {"number with missing", {1, M, 2}, NumberScalar, 3, true},
        {"min", {3, -2, M}, MinScalar, -2},
        {"min of none", {M}, MinScalar, 1.7e308},
        {"max", {3, -2, M}, MaxScalar, 3},
        {"max with missing", {3, -2, M}, MaxScalar, M, true},
        {"max of none", {}, MaxScalar, -1.7e308},
        {"sum", {1, 2, M}, SumScalar, 3},
        {"sum of none", {M}, SumScalar, 0},
        {"mean", {1, 2, M}, MeanScalar, 1.5},
        {"mean of none", {M}, MeanScalar, M},
        {"ith", {7, 9}, [](Session& s) { IthValueScalar(s, 2); }, 9},
        {"ith takes missing", {M}, [](Session& s) { IthValueScalar(s, 1); }, M},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is shared by the rows, so the option is set each time; otherwise a true from
        // one row would carry into the next.
        s.Options.IgnoreMissing = c.ignoreMissing;
        vec* source = Make(c.in);
        c.run(s);
        // These two checks stop the test before p[1] is compared, since a command that made
        // nothing would leave the source current and its first value would be read as the result.
        ASSERT_NE(s.CurrentVector, source);
        ASSERT_EQ(s.CurrentVector->dimen, 1);
        EXPECT_DOUBLE_EQ(s.CurrentVector->p[1], c.out);
    }
}

TEST_F(VectorTest, ScalarTitlesAndLogs) {
    struct Case {
        std::function<void(Session&)> run;
        const char* title; // after the scalar's number
        const char* log;   // after "V " and the scalar's number
    };
    const std::vector<Case> cases = {
        {MinScalar, ". Minimum value in V1 (Scalar, 1.250000)", " MINSCALAR 1 (1)"},
        {MaxScalar, ". Maximum value in V1 (Scalar, 3.000000)", " MAXSCALAR 1 (1)"},
        {NumberScalar, ". Number of values in V1 (Scalar, 2)", " NUMBERSCALAR 1 (1)"},
        {SumScalar, ". Sum of values in V1 (Scalar, 4.250000)", " SUMSCALAR 1 (1)"},
        {MeanScalar, ". Arithmetic mean of values in V1 (Scalar, 2.125000)",
         " AVERAGESCALAR 1 (1)"},
        {MedianScalar, ". Median of values in V1 (Scalar, 2.125000)", " MEDIANSCALAR 1 (1)"},
        {StdDevScalar, ". Standard deviation of values in V1 (Scalar, 0.875000)",
         " STDEVSCALAR 1 (1)"},
        {[](Session& s) { IthValueScalar(s, 2); }, ". Value V1[2] (Scalar, 3.000000)",
         " ITHSCALAR 1 2 (1)"},
    };
    // The source is made once and is V1, the number that the titles and log lines below refer to.
    vec* source = Make({1.25, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each command makes its scalar current. Without going back to the source, the second row
        // would work on the first scalar and name V2.
        s.CurrentVector = source;
        c.run(s);
        const std::string n = std::to_string(s.CurrentVector->oznaka_tabele);
        EXPECT_EQ(s.CurrentVector->vsebina, n + c.title);
        EXPECT_EQ(LastLog(), "V " + n + c.log);
    }
    EXPECT_TRUE(Reported("Scalar - Standard deviation"));
    // The exponent form of small values when the Options ask for it.
    s.Options.ScientificFormat = true;
    // The source and the eight scalars of the table took numbers 1 to 9, so this vector is V10 and
    // its minimum is number 11. A new row in the table shifts both.
    Make({0.0000001});
    MinScalar(s);
    EXPECT_EQ(s.CurrentVector->vsebina, "11. Minimum value in V10 (Scalar, 1.0000000E-7)");
}

TEST_F(VectorTest, IthCellOutsideTheVectorIsRefused) {
    vec* v = Make({7, 9});
    // 0 and 3 lie just outside the cells 1 to 2 on either side, and -1 covers a negative index.
    for (vint i : {0, 3, -1}) {
        EXPECT_FALSE(IthValueScalar(s, i));
        EXPECT_EQ(s.CurrentVector, v);
    }
    // The vector is the last in the list, so a null link shows that a refused call appended no
    // scalar.
    EXPECT_EQ(v->nasl, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "Cell Number [1..2] needed!"));
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
} // namespace vanzo
