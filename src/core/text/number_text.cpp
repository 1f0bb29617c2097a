/*
 * Converts numbers to text and back on top of std::to_chars and std::from_chars. Writers fill a
 * buffer on the stack that is large enough for the longest result, so they do not test for errors.
 * Readers trim blanks, drop a leading "+" and give 0 unless the whole remaining text was used.
 * LeadingWholeNumber stands apart: it scans digits by hand and keeps what it has read when another
 * character follows.
 */
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vanzo {

namespace {

std::string PadLeft(std::string_view text, int width) {
    std::string out;
    // The test for a positive width comes before the cast, since a negative width would turn into
    // a huge unsigned one.
    if (width > 0 && static_cast<std::size_t>(width) > text.size()) {
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    }
    out.append(text);
    return out;
}

// The characters a real number may consist of; from_chars alone would also
// take "inf", "nan" and their spellings.
bool HasOnlyRealChars(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
    });
}

// Parsing straight into T makes from_chars check T's own range: "1e39" is a valid double but gives
// 0 as a float.
template <std::floating_point T> T ReadReal(std::string_view text) {
    std::string_view s = detail::TrimNumberBlanks(text);
    if (!HasOnlyRealChars(s)) {
        return 0;
    }
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars would accept the "-" left over from "+-5" and return -5.
        if (!s.empty() && s.front() == '-') {
            return 0;
        }
    }
    T value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value, std::chars_format::general);
    // The character filter lets texts such as "1e" or "1-2" through. from_chars stops after the
    // "1" there, so ptr differs from end.
    if (ec != std::errc{} || ptr != end) {
        return 0;
    }
    return value;
}

} // namespace

namespace detail {
std::string_view TrimNumberBlanks(std::string_view text) {
    while (!text.empty() && IsNumberBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}
} // namespace detail

std::string IntToString(std::int64_t value) {
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters.
    std::array<char, 24> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), r.ptr);
}

std::string IntToStringWidth(std::int64_t value, int width) {
    return PadLeft(IntToString(value), width);
}

void AppendRealText(std::string& out, double x, int width, int decimals) {
    width = std::clamp(width, 0, 255);
    decimals = std::clamp(decimals, 0, 255);
    // The largest double has 309 integer digits; with 255 decimals and a
    // sign the text stays well below this size.
    std::array<char, 640> buf;
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
    std::string_view text(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    // A text made only of "-", "0" and "." is a rounded zero: -0.004 with 2 decimals gives "-0.00"
    // and loses its sign, while "-0.01" keeps it. This must come before the padding, so that the
    // width counts the final text.
    if (!text.empty() && text.front() == '-' && std::isfinite(x) &&
        text.find_first_not_of("-0.") == std::string_view::npos) {
        text.remove_prefix(1);
    }
    if (static_cast<std::size_t>(width) > text.size())
        out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
}

std::string RealToString(double x, int width, int decimals) {
    std::string out;
    AppendRealText(out, x, width, decimals);
    return out;
}

double StringToDouble(std::string_view text) {
    return ReadReal<double>(text);
}

float StringToSingle(std::string_view text) {
    return ReadReal<float>(text);
}

std::int64_t LeadingWholeNumber(std::string_view token) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) {
        negative = token[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        const int d = token[i] - '0';
        // Comparing with (max - d) / 10 detects the overflow before it happens. After
        // 922337203685477580, a 7 still fits and gives max exactly, while an 8 lowers the bound to
        // ...579 and gives max by the limit. Further digits leave it there.
        value = value > (max - d) / 10 ? max : value * 10 + d;
    }
    // value is at most max, so the negation cannot overflow.
    return negative ? -value : value;
}

} // namespace vanzo
