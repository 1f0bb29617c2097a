// Pearson correlation, linear regression, coordinate transforms and
// partitions cut from a vector.
#include "objects/vector_coordinates.h"
#include "objects/vector_pair_commands.h"
#include "objects/vector_partitions.h"
#include "objects/vector_statistics.h"
#include "vector_fixture.h"

namespace vanzo {
namespace {

const double VectorStatisticsM = static_cast<double>(MissingValue);

class VectorStatsTest : public VectorTest {
protected:
    // The reports quote the titles of their arguments, so each vector gets a title built from its
    // own number and dimension, such as "1. V (3)".
    vec* Titled(const std::vector<double>& values) {
        vec* v = Make(values);
        v->vsebina = std::to_string(v->oznaka_tabele) + ". V (" + std::to_string(v->dimen) + ")";
        return v;
    }
    void ExpectValues(const vec* v, const std::vector<double>& expected) {
        const std::vector<double> got = Values(v);
        // A failed assertion here leaves this helper but not the calling test. It keeps the loop
        // from indexing expected beyond its end.
        ASSERT_EQ(got.size(), expected.size());
        // The small tolerance allows for rounding in the sines, cosines and fitted lines.
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], expected[i], 1e-12) << i;
    }
};

TEST_F(VectorStatsTest, Pearson) {
    vec* a = Titled({1, 2, 3});
    vec* b = Titled({2, 4, 6});
    s.CurrentVector = a;
    EXPECT_TRUE(RunOnVectors(PearsonCorrelationCommand, a, b));
    EXPECT_TRUE(Reported("First vector:  1. V (3)"));
    EXPECT_TRUE(Reported("Second vector: 2. V (3)"));
    EXPECT_TRUE(Reported("Pearson Correlation Coefficient: 1.00000"));
    EXPECT_TRUE(Reported("Number of vertices used: 3"));
    EXPECT_DOUBLE_EQ(s.ReportedConstant, 1);
    EXPECT_EQ(LastLog(), "V 1 INFO2VEC 1 2 (3)");
    // Correlation reports a number and makes no vector: the current vector stays, and nothing is
    // linked after b, the last one.
    EXPECT_EQ(s.CurrentVector, a);
    EXPECT_EQ(b->nasl, nullptr);

    // Constant among the used values, even with a missing first value.
    vec* c = Titled({VectorStatisticsM, 1, 1.00005});
    // The first pair drops out because c has a missing value there. The two values left, 1 and
    // 1.00005, are close enough to count as constant, so there is no coefficient.
    PearsonCorrelation(s, *c, *a);
    EXPECT_EQ(ReportLines().back(), "Pearson Correlation Coefficient cannot be computed.");
    // The failed computation still overwrites the constant, with Infinity in place of the earlier
    // 1.
    EXPECT_DOUBLE_EQ(s.ReportedConstant, static_cast<double>(Infinity));
    // This is still the line of the first correlation. A new one would name V3 and V1, so a failed
    // computation logs nothing.
    EXPECT_EQ(LastLog(), "V 1 INFO2VEC 1 2 (3)");

    vec* shorter = Titled({1, 2});
    s.CurrentVector = a;
    EXPECT_FALSE(RunOnVectors(PearsonCorrelationCommand, a, shorter));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Select two vectors of same dimensions first!"}));
}

TEST_F(VectorStatsTest, Regression) {
    // The fourth pair has a missing x and is left out of the fit. The other pairs (1, 3), (2, 5)
    // and (3, 7) lie exactly on y = 1 + 2x, so the errors are 0.
    vec* x = Titled({1, 2, 3, VectorStatisticsM});
    vec* y = Titled({3, 5, 7, 1});
    s.CurrentVector = x;
    ASSERT_TRUE(RunOnVectors(LinearRegressionCommand, x, y));
    EXPECT_TRUE(Reported("Linear Regression: V2=1.00000+2.00000*V1"));
    EXPECT_TRUE(Reported("First vector: 1. V (4)"));
    EXPECT_TRUE(Reported("Second vector: 2. V (4)"));
    // Two vectors are appended in a fixed order, estimates and then errors. The second one becomes
    // current and gives the log line its number.
    vec* e = y->nasl;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(s.CurrentVector, e->nasl);
    ExpectValues(e, {3, 5, 7, VectorStatisticsM});
    ExpectValues(s.CurrentVector, {0, 0, 0, VectorStatisticsM});
    EXPECT_EQ(e->vsebina, "3. Linear Regression Estimates of V2 by V1 (4)");
    EXPECT_EQ(s.CurrentVector->vsebina, "4. Linear Regression Errors of V2 by V1 (4)");
    EXPECT_EQ(LastLog(), "V 4 LINREG 1 2 (4)");

    // The earlier vectors and results took numbers 1 to 4, so this is V5 and the next is V6. The
    // values follow 12 - 2x, and the report shows the minus sign in place of the plus. The x
    // vector is passed first.
    vec* down = Titled({10, 8, 6});
    vec* along = Titled({1, 2, 3});
    ASSERT_TRUE(LinearRegression(s, *along, *down));
    EXPECT_TRUE(Reported("Linear Regression: V5=12.00000-2.00000*V6"));

    vec* flat = Titled({2, 2, 2});
    // Here x varies and y is constant, and the fit is refused all the same, with no estimates or
    // errors appended.
    EXPECT_FALSE(LinearRegression(s, *along, *flat));
    // The message is looked up one before the end because the report adds another line after it.
    EXPECT_EQ(ReportLines()[ReportLines().size() - 2], "Linear Regression cannot be computed!");
    EXPECT_EQ(flat->nasl, nullptr);
}

TEST_F(VectorStatsTest, PolarAndCartesian) {
    vec* x = Titled({0, -1, 0, VectorStatisticsM});
    vec* y = Titled({1, 0, 0, 5});
    // The pairs are read as points: (0, 1) has angle 90 and (-1, 0) has angle 180. The origin gets
    // radius 0 and angle 90. A missing x makes both results missing, although y is 5 there.
    CartesianToPolar(s, *x, *y, false);
    ExpectValues(y->nasl, {1, 1, 0, VectorStatisticsM});
    ExpectValues(s.CurrentVector, {90, 180, 90, VectorStatisticsM});
    EXPECT_EQ(y->nasl->vsebina, "3. Polar radius of V1 (x) and V2 (y) (4)");
    EXPECT_EQ(s.CurrentVector->vsebina, "4. Polar angle in degrees of V1 (x) and V2 (y) (4)");
    EXPECT_EQ(LastLog(), "V 4 CARTPOL 1 2 (4)");

    vec* r = Titled({2, 1});
    vec* a = Titled({0, 90});
    // Radius 2 at angle 0 is the point (2, 0), and radius 1 at angle 90 is (0, 1). The expected
    // numbers follow x = 0.5 + 0.4 * x / 2 and y = 0.5 - 0.4 * y / 2, which gives (0.9, 0.5) and
    // (0.5, 0.3). The normalized y therefore grows downwards.
    PolarToCartesian(s, *r, *a, true);
    ExpectValues(a->nasl, {0.9, 0.5});
    ExpectValues(s.CurrentVector, {0.5, 0.3});
    EXPECT_EQ(a->nasl->vsebina,
              "7. Normalized x-coordinate of V5 (radius) and V6 (angle in degrees) (2)");
    EXPECT_EQ(s.CurrentVector->vsebina,
              "8. Normalized y-coordinate of V5 (radius) and V6 (angle in degrees) (2)");
    EXPECT_EQ(LastLog(), "V 8 POLCARTN 5 6 (2)");

    // And back: the Draw window's square to radius 1 and angles 0 and -90.
    vec* px = a->nasl;
    vec* py = s.CurrentVector;
    // Distances from the centre (0.5, 0.5) are divided by 0.4: 0.4 gives radius 1 and 0.2 gives
    // 0.5. The proportions of the radii 2 and 1 survive but their scale does not. The angles come
    // back as 0 and 90.
    CartesianToPolar(s, *px, *py, true);
    ExpectValues(py->nasl, {1, 0.5});
    ExpectValues(s.CurrentVector, {0, 90});
    EXPECT_EQ(py->nasl->vsebina, "9. Denormalized Polar radius of V7 (x) and V8 (y) (2)");
    EXPECT_EQ(LastLog(), "V 10 CARTPOLN 7 8 (2)");
}

TEST_F(VectorStatsTest, PartitionsFromVectors) {
    vec* v = Titled({1, 2, 3, 5, VectorStatisticsM});
    clu1 p;
    // Cells are counted from 1, so five clusters need six places. The partition is made by the
    // caller and filled by the functions under test.
    p.p.assign(6, 0);
    p.dimen = 5;
    // A threshold belongs to the class below it: 1 and 2 fall in class 1, 3 in class 2, and 5,
    // above both thresholds, in class 3. The missing value stays missing.
    PartitionFromVectorThresholds(s, *v, p, 5, "2 4");
    EXPECT_EQ(p.p, (std::vector<vint>{0, 1, 1, 2, 3, MissingValue}));
    PartitionFromVectorThresholds(s, *v, p, 5, "");
    EXPECT_EQ(p.p, (std::vector<vint>{0, 1, 1, 1, 1, 1}));
    // The 1 after the x has no effect. With 4 as the one threshold, 1, 2 and 3 share class 1 and 5
    // gets class 2.
    PartitionFromVectorThresholds(s, *v, p, 5, "4 x 1");
    EXPECT_EQ(p.p, (std::vector<vint>{0, 1, 1, 1, 2, MissingValue}));

    vec* w = Titled({0, 9.9, 10, -5, VectorStatisticsM});
    // The class is the value divided by the step, rounded down, plus 1. So 9.9 gives 1, 10 gives
    // 2, and -5 gives -1 + 1 = 0; rounding towards zero would have put -5 in class 1.
    ASSERT_TRUE(PartitionFromVectorStep(s, *w, p, 5, 0, 10));
    EXPECT_EQ(p.p, (std::vector<vint>{0, 1, 1, 2, 0, MissingValue}));
    // This copy shows that a refused step leaves the partition as it was, so the checks must come
    // before any cluster is written.
    const std::vector<vint> kept = p.p;
    EXPECT_FALSE(PartitionFromVectorStep(s, *w, p, 5, 0, 0));
    // 9.9 / 1e-300 is far beyond what a cluster number can hold, so the step is refused although
    // it is not 0.
    EXPECT_FALSE(PartitionFromVectorStep(s, *w, p, 5, 0, 1e-300));
    EXPECT_EQ(p.p, kept);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Step must not be 0!",
                              "Step too small: cluster numbers too large for a Partition!"}));
}

} // namespace
} // namespace vanzo
