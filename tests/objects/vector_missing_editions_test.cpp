// The missing value of each edition in the vector commands.
#include "objects/vector_pairs.h"
#include "objects/vector_scalars.h"
#include "objects/vector_transforms.h"
#include "vector_fixture.h"

namespace vanzo {
namespace {

// Checks how one vector with the values 1, M, M + 1 and M - 1, M being MissingValue, passes
// through four commands; values from M upward count as missing.
const double VectorMissingM = static_cast<double>(MissingValue);

TEST_F(VectorTest, MissingValueOfTheEdition) {
    vec* a = Make({1, VectorMissingM, VectorMissingM + 1, VectorMissingM - 1});
    MultiplyVectorByConstant(s, 2);
    EXPECT_EQ(Values(s.CurrentVector), (std::vector<double>{2, VectorMissingM, VectorMissingM + 1,
                                                            2 * (VectorMissingM - 1)}));

    // Commands leave their result in CurrentVector, so a is selected again; the count takes just 1
    // and M - 1.
    s.CurrentVector = a;
    NumberScalar(s);
    EXPECT_EQ(s.CurrentVector->p[1], 2);

    vec* b = Make({1});
    // M + 1 comes out as plain M; for M - 1 the sum itself is M.
    AddVectors(s, *a, *b);
    EXPECT_EQ(Values(s.CurrentVector),
              (std::vector<double>{2, VectorMissingM, VectorMissingM, VectorMissingM}));

    s.CurrentVector = a;
    MedianScalar(s);
    EXPECT_EQ(s.CurrentVector->p[1], (1 + (VectorMissingM - 1)) / 2);
}

} // namespace
} // namespace vanzo
