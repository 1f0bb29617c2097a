#include "core/numeric/random_int.h"

#include "core/base/edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

namespace vanzo {

TEST(RandomInt, RangeAndType) {
    Random random(7);
    const vint n = Infinity; // beyond 32 bits in VanzoTox
    static_assert(std::is_same_v<decltype(RandomInt(random, n)), vint>);
    vint highest = 0;
    for (int k = 0; k < 200; ++k) {
        const vint r = RandomInt(random, n);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, n);
        highest = std::max(highest, r);
    }
    // The upper half is reached: no cut to 32 bits in VanzoTox.
    EXPECT_GT(highest, n / 2);
    EXPECT_EQ(RandomInt(random, 1), 0);
    EXPECT_EQ(RandomInt(random, 0), 0);
    EXPECT_EQ(RandomInt(random, -5), 0);
}

TEST(RandomInt, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(RandomInt(a, 1000), RandomInt(b, 1000));
    }
    // Every value of a small range turns up.
    bool seen[3] = {false, false, false};
    for (int k = 0; k < 100; ++k) {
        seen[RandomInt(a, 3)] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

} // namespace vanzo
