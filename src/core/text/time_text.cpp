#include "core/text/time_text.h"

#include "core/text/number_text.h"

namespace vanzo {

std::string TimeOfDayText(std::int64_t seconds) {
    constexpr std::int64_t day = 24 * 3600;
    seconds %= day;
    if (seconds < 0)
        seconds += day;
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds / 60 % 60;
    const std::int64_t sec = seconds % 60;
    auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + IntToString(v); };
    return IntToString(h) + ":" + two(m) + ":" + two(sec);
}

std::string ElapsedTimeText(std::int64_t milliseconds) {
    // The clock text shows whole seconds; the part below a second is dropped.
    return TimeOfDayText(milliseconds / 1000);
}

} // namespace vanzo
