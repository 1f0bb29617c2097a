/*
 * Checks that the fake clock's wall and monotonic times advance together by hand, and that the
 * system clock never runs backwards.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(Clock, FakeClockMovesOnlyWhenTold) {
    using namespace std::chrono;
    const system_clock::time_point t0 = sys_days{2024y / 3 / 1};
    FakeClock c(t0, 500);
    EXPECT_EQ(c.Now(), t0);
    c.Advance(1500ms);
    EXPECT_EQ(c.Now(), t0 + 1500ms);
    EXPECT_EQ(c.MonotonicMilliseconds(), 2000);
    EXPECT_DOUBLE_EQ(c.MonotonicSeconds(), 2.0);
    // Sets the monotonic time directly, even back from 2000.
    c.SetMonotonicMilliseconds(10);
    EXPECT_EQ(c.MonotonicMilliseconds(), 10);
}

TEST(Clock, SystemClockIsMonotonic) {
    SystemClock c;
    const std::int64_t a = c.MonotonicMilliseconds();
    // Two readings may fall in the same millisecond, so equality passes.
    EXPECT_LE(a, c.MonotonicMilliseconds());
    EXPECT_GT(c.Now().time_since_epoch().count(), 0);
}

} // namespace vanzo
