#include "core/strict_numbers.h"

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
    if (!(c >= '0' && c <= '9') && c != '.')
        return 0;
    const char* end = rest.data() + rest.size();
    const auto [ptr, ec] = std::from_chars(rest.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        return 0;
    }
    if (ec != std::errc{})
        return 0;
    return start + static_cast<std::size_t>(ptr - rest.data());
}

} // namespace

bool TryStringToReal(std::string_view text, double& value) {
    double parsed = 0;
    const std::size_t used = ParseRealPrefix(text, parsed);
    if (used == 0 || used != text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double LeadingReal(std::string_view text) {
    double parsed = 0;
    if (ParseRealPrefix(text, parsed) == 0 || !std::isfinite(parsed))
        return 0;
    return parsed;
}

} // namespace vanzo
