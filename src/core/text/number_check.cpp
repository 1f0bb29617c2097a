/*
 * Parses a typed real number by filtering its characters first, then letting std::from_chars judge
 * the order of signs, point and exponent.
 */
#include "core/text/number_check.h"

#include <cmath>

namespace vanzo {

std::optional<double> ParseRealNumber(std::string_view text) {
    std::string_view s = detail::TrimNumberBlanks(text);
    // from_chars takes no leading "+", so it is cut off here. A "-" after it is refused, or "+-5"
    // would read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-')
            return std::nullopt;
    }
    bool digit = false;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-')
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    double value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // ptr falls short of end for a text such as "1-2", whose characters all passed the filter.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vanzo
