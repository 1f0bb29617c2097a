/*
 * Reads the system's wall clock and its steady clock, which setting the date does not move,
 * truncating to whole milliseconds.
 */
#include "platform/clock.h"

namespace vanzo {

std::chrono::system_clock::time_point SystemClock::Now() const {
    return std::chrono::system_clock::now();
}

std::int64_t SystemClock::MonotonicMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace vanzo
