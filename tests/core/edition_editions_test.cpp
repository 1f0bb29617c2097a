/*
 * Checks the constants that differ by edition: the number Edition picks the row at Edition - 1, so
 * it must lie in 1 to 3, and MissingValue must be one below Infinity in every row.
 */
#include "core/base/edition.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace vanzo {

TEST(Edition, SpecialNumbers) {
    struct Row {
        int edition;
        long long infinity;
        bool full;
        std::size_t vintSize;
    };
    const Row rows[] = {
        {1, 999999999LL, true, 4}, {2, 1999999999LL, false, 4}, {3, 9999999999LL, false, 8}};
    const Row& r = rows[Edition - 1];
    EXPECT_EQ(static_cast<long long>(Infinity), r.infinity);
    EXPECT_EQ(static_cast<long long>(MissingValue), r.infinity - 1);
    EXPECT_EQ(FullVertexData, r.full);
    EXPECT_EQ(sizeof(vint), r.vintSize);
    EXPECT_TRUE(std::is_signed_v<vint>);
    EXPECT_DOUBLE_EQ(Epsilon, 1e-07);
}

} // namespace vanzo
