// Whether a typed text is a number, for the questions that ask until it is.
// The grammar is that of StringToInteger and StringToDouble (number_text.h).
#pragma once

#include "core/text/number_text.h"

#include <optional>
#include <string_view>

namespace vanzo {

template <std::signed_integral T> std::optional<T> ParseWholeNumber(std::string_view text) {
    std::string_view s = detail::TrimNumberBlanks(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-')
            return std::nullopt;
    }
    T value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (s.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// A real: optional sign, digits, "." and an exponent; not "inf" or "nan".
std::optional<double> ParseRealNumber(std::string_view text);

} // namespace vanzo
