// Number conversions that tell a number from a text that is none, as the
// file readers need them (number_text.h gives 0 for both). "." is the
// decimal separator whatever the locale.
#pragma once

#include <charconv>
#include <concepts>
#include <string_view>

namespace vanzo {

// A decimal whole number with an optional sign and nothing else; false for
// any other text, an empty one or a value out of T's range.
template <std::signed_integral T> bool TryStringToInteger(std::string_view text, T& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return false;
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && !text.empty();
}

// A real number (optional sign, digits, ".", an exponent after "E" or "e")
// and nothing else; "inf" and "nan" are no numbers.
bool TryStringToReal(std::string_view text, double& value);

// True when the text begins with a number beyond the range of reals
// ("1e400", "-1e-400", 400 digits).
bool RealOutOfRange(std::string_view text);
// The real number the text begins with, 0 when it begins with none
// ("1.5x" gives 1.5, "x" gives 0).
double LeadingReal(std::string_view text);

} // namespace vanzo
