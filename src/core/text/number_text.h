// Numbers to text and text to numbers. Every form uses "." as the decimal
// separator, whatever the locale: the conversions go through std::to_chars
// and std::from_chars, never through printf or streams.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace vanzo {

// Decimal text with a leading "-" when negative, no blanks. Takes 64 bits,
// so 32-bit values and `vint` of every edition pass without casts.
std::string IntToString(std::int64_t value);
inline std::string Int64ToString(std::int64_t value) {
    return IntToString(value);
}

// The decimal text padded with blanks on the left to width characters;
// a longer number is not cut.
std::string IntToStringWidth(std::int64_t value, int width);
inline std::string Int64ToStringWidth(std::int64_t value, int width) {
    return IntToStringWidth(value, width);
}

// x in fixed-point notation with exactly `decimals` decimals (no decimal
// point for 0), padded with blanks on the left to width characters. Width
// and decimals are clamped to 0..255. Rounding is that of fixed-point
// printing of the exact binary value (an exact tie such as 0.125 to two
// decimals goes to even, as printf does). A result that rounds to zero is
// written without a sign ("0.00", never "-0.00").
std::string RealToString(double x, int width, int decimals);
// The same, appended to out (the form writers of large files use).
void AppendRealText(std::string& out, double x, int width, int decimals);

namespace detail {
// True for the blanks the number readers skip around a number.
constexpr bool IsNumberBlank(char c) {
    return c == ' ' || c == '\t';
}
// The text without the blanks around it.
std::string_view TrimNumberBlanks(std::string_view text);
} // namespace detail

// The text read as a whole number of type T: an optional "+" or "-" and
// decimal digits. Blanks (spaces and TABs) are skipped before and after the
// number, so "5 " read from a hand-edited file is 5; anything else around
// the digits ("12x", "1 2"), an empty text and a value out of T's range give 0.
template <std::signed_integral T> T StringToInteger(std::string_view text) {
    std::string_view s = detail::TrimNumberBlanks(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') {
            return 0;
        }
    }
    T value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (ec != std::errc{} || ptr != end) {
        return 0;
    }
    return value;
}

inline std::int32_t StringToInt(std::string_view text) {
    return StringToInteger<std::int32_t>(text);
}
inline std::int64_t StringToInt64(std::string_view text) {
    return StringToInteger<std::int64_t>(text);
}

// The token's leading whole number: an optional sign, then digits up to the
// first other character ("360.000" is 360); 0 when there are no digits.
// Values beyond 64 bits stop at the largest one.
std::int64_t LeadingWholeNumber(std::string_view token);

// The text read as a real number: optional sign, digits, "." and an
// exponent introduced by "E" or "e"; blanks around it are skipped as for
// StringToInteger. Anything else (also "inf" and "nan"), an empty text and a
// value out of range give 0.
double StringToDouble(std::string_view text);
// The same in single precision; a value out of its range gives 0.
float StringToSingle(std::string_view text);

} // namespace vanzo
