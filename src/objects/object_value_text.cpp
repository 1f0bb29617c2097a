/*
 * Turns tokens of object files into numbers and reals back into text. The two Parse functions
 * accept a token only as a whole and leave value unchanged when they refuse it, while
 * LeadingInteger settles for the digits it finds. VectorNumberText chooses exponent, whole or
 * fixed notation by the size of the value.
 */
#include "objects/object_value_text.h"

#include "core/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vanzo {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

bool ParseIntegerValue(std::string_view token, vint& value) {
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (token.empty())
        return false;
    std::int64_t magnitude = 0;
    for (char c : token) {
        if (!IsDigit(c))
            return false;
        // The sum stops growing once it has passed Infinity, but the loop goes on, so a stray
        // character after many digits still makes the token fail.
        if (magnitude <= static_cast<std::int64_t>(Infinity))
            magnitude = magnitude * 10 + (c - '0');
    }
    if (magnitude > static_cast<std::int64_t>(Infinity))
        magnitude = Infinity;
    value = static_cast<vint>(negative ? -magnitude : magnitude);
    return true;
}

bool ParseRealValue(std::string_view token, double& value) {
    // from_chars takes no leading plus, so one is dropped here; a second one, as in "++1", is
    // refused below.
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    if (token.empty() || token.front() == '+')
        return false;
    // from_chars would take "inf" and "nan"; a number starts with a digit,
    // a sign or a point.
    const char first = token.front() == '-' && token.size() > 1 ? token[1] : token.front();
    if (!IsDigit(first) && first != '.')
        return false;
    double x = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, x, std::chars_format::general);
    // Characters left over, as in "1.5x", show as ptr short of end; a value out of double's range
    // shows in ec.
    if (ec != std::errc{} || ptr != end)
        return false;
    value = x;
    return true;
}

vint LeadingInteger(std::string_view token) {
    bool negative = false;
    if (!token.empty() && token.front() == '-') {
        negative = true;
        token.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    for (char c : token) {
        // A non-digit ends the number here instead of failing it: "12abc" gives 12, "-" gives 0.
        if (!IsDigit(c))
            break;
        if (magnitude <= static_cast<std::int64_t>(Infinity))
            magnitude = magnitude * 10 + (c - '0');
    }
    if (magnitude > static_cast<std::int64_t>(Infinity))
        magnitude = Infinity;
    return static_cast<vint>(negative ? -magnitude : magnitude);
}

std::string VectorNumberText(double x) {
    const double a = std::fabs(x);
    if ((a > 0 && a < 0.001) || a > 1e15) {
        char buffer[64];
        const auto [ptr, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 13);
        std::string text(buffer, ec == std::errc{} ? ptr : buffer);
        const std::size_t e = text.find('e');
        if (e == std::string::npos)
            return text;
        std::string mantissa = text.substr(0, e);
        const char sign = text[e + 1] == '-' ? '-' : '+';
        // to_chars writes at least two exponent digits. Leading zeros are skipped but the last
        // digit stays, so "e-05" becomes "E-5" and 2e15 gives "2.0000000000000E+15".
        std::size_t digits = e + 2;
        while (digits + 1 < text.size() && text[digits] == '0')
            ++digits;
        return mantissa + "E" + sign + text.substr(digits);
    }
    // Zero comes here too, since the exponent form asks for a > 0.
    if (std::fabs(x - std::trunc(x)) < 1e-14)
        return RealToString(x, 0, 0);
    return RealToString(x, 0, 9);
}

} // namespace vanzo
