/*
 * Numbers take one of two paths: ExponentText, which reshapes what std::to_chars writes, or
 * RealToString for fixed point. FormatReal chooses by its scientific switch and threshold t and
 * pads to a width; FormatValue and FormatValueWithPoint choose by fixed limits and do not pad.
 */
#include "core/text/format_real.h"

#include "core/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vanzo {

std::string ExponentText(double x, int p, int minExponentDigits) {
    if (p < 1)
        p = 1;
    // At 60 digits the text takes at most 67 bytes with sign, point and exponent, which fits buf.
    if (p > 60)
        p = 60;
    char buf[128];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, p - 1);
    if (ec != std::errc{})
        return "0";
    std::string text(buf, end);
    std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text; // not finite
    std::string mantissa = text.substr(0, e);
    char sign = text[e + 1];
    std::string digits = text.substr(e + 2);
    // std::to_chars writes at least two exponent digits; leading zeros go before padding. 1.5e+07
    // with a minimum of 3 becomes 1.5E+007.
    std::size_t nz = digits.find_first_not_of('0');
    digits = nz == std::string::npos ? "0" : digits.substr(nz);
    while (static_cast<int>(digits.size()) < minExponentDigits)
        digits.insert(digits.begin(), '0');
    return mantissa + "E" + sign + digits;
}

std::string FormatReal(double x, int w, int d, int p, double t, bool scientific) {
    const double a = std::fabs(x);
    if (scientific && ((0 < a && a < t) || a >= 1e12)) {
        std::string text = ExponentText(x, p, w > 0 ? 3 : 1);
        if (x > 0 && w > 0)
            text.insert(0, " ");
        // Brings the text to w + 1 characters: for 2e13 with w = 15 and p = 5, " 2.0000E+013" has
        // 12 and gets 4 more.
        if (w >= p + 7)
            text.insert(0, std::string(static_cast<std::size_t>(w - p - 6), ' '));
        return text;
    }
    std::string text = RealToString(x, w, d);
    if (w > 0)
        text.insert(0, " ");
    return text;
}

namespace {

bool IsWhole(double x) {
    return std::fabs(x - std::trunc(x)) < 1e-14;
}

// Zero is excluded and so is written as a whole number.
bool NeedsExponent(double x) {
    const double a = std::fabs(x);
    return (0 < a && a < 0.001) || a > 1e15;
}

} // namespace

std::string FormatValue(double x) {
    if (NeedsExponent(x))
        return ExponentText(x, 8, 1);
    if (IsWhole(x))
        return RealToString(x, 0, 0);
    return RealToString(x, 0, 9);
}

std::string FormatValueWithPoint(double x) {
    if (NeedsExponent(x))
        return ExponentText(x, 8, 1);
    // 3 becomes "3."; the exponent form above gets no added point.
    if (IsWhole(x))
        return RealToString(x, 0, 0) + ".";
    return RealToString(x, 0, 9);
}

} // namespace vanzo
