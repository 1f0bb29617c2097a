/*
 * Parses real numbers while keeping "no number" apart from zero. ParseRealPrefix does the work and
 * reports how many bytes it used; TryStringToReal demands that this is the whole text, while
 * LeadingReal accepts a remainder. Blanks are not skipped, so " 1" is no number here.
 */
#include "core/text/strict_numbers.h"

#include <charconv>
#include <cmath>

namespace vanzo {

namespace {

// Parses the longest number at the start of text; returns the bytes used
// (0 when none). A leading "+" is allowed; "inf", "nan" and hexadecimal
// forms are not numbers.
std::size_t ParseRealPrefix(std::string_view text, double& value) {
    std::size_t start = 0;
    if (!text.empty() && text.front() == '+') {
        start = 1;
        if (text.size() > 1 && text[1] == '-')
            return 0;
    }
    std::string_view rest = text.substr(start);
    std::size_t digitAt = !rest.empty() && rest.front() == '-' ? 1 : 0;
    if (digitAt >= rest.size())
        return 0;
    const char c = rest[digitAt];
    // This test keeps out "inf" and "nan", which from_chars would accept. A lone "." passes it and
    // fails in from_chars.
    if (!(c >= '0' && c <= '9') && c != '.')
        return 0;
    const char* end = rest.data() + rest.size();
    const auto [ptr, ec] = std::from_chars(rest.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        return 0;
    }
    if (ec != std::errc{})
        return 0;
    // The count includes the "+" that was cut off: "+1.5x" gives 1 + 3 = 4, which TryStringToReal
    // finds shorter than the text's 5.
    return start + static_cast<std::size_t>(ptr - rest.data());
}

} // namespace

bool TryStringToReal(std::string_view text, double& value) {
    double parsed = 0;
    const std::size_t used = ParseRealPrefix(text, parsed);
    if (used == 0 || used != text.size() || !std::isfinite(parsed))
        return false;
    // The caller's value is written only on success and keeps its old content otherwise.
    value = parsed;
    return true;
}

bool RealOutOfRange(std::string_view text) {
    // Either sign is skipped, as only the magnitude decides whether the number is out of range.
    std::size_t at = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    if (at >= text.size() || !((text[at] >= '0' && text[at] <= '9') || text[at] == '.'))
        return false;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value,
                                           std::chars_format::general);
    return ec == std::errc::result_out_of_range;
}

double LeadingReal(std::string_view text) {
    double parsed = 0;
    if (ParseRealPrefix(text, parsed) == 0 || !std::isfinite(parsed))
        return 0;
    return parsed;
}

} // namespace vanzo
