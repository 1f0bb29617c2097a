// The texts of numbers in Report lines and in exchange files. "." is the
// decimal point whatever the locale.
#pragma once

#include <string>

namespace vanzo {

struct SessionSettings;

// The exponent form of x with p significant digits: one digit, ".", p - 1
// digits, "E", the exponent's sign and at least minExponentDigits digits.
std::string ExponentText(double x, int p, int minExponentDigits);

// x as the Report writes numbers: fixed point with d decimals right-aligned
// in w characters and one more blank in front when w > 0. With scientific on,
// 0 < |x| < t and |x| >= 1e12 are written in exponent form with p
// significant digits instead (at least 3 exponent digits when w > 0; a blank
// in front of a positive value when w > 0; w - p - 6 more blanks when
// w >= p + 7).
std::string FormatReal(double x, int w, int d, int p, double t, bool scientific);
// The same with the Options window's "Use Scientific format" of the run
// (defined with the settings, core/frame/session_settings.cpp).
std::string FormatReal(const SessionSettings& s, double x, int w, int d, int p, double t);

// A value in an exchange file: exponent form with 8 digits for
// 0 < |x| < 0.001 and |x| > 1e15, a whole number without decimals, anything
// else with 9 decimals.
std::string FormatValue(double x);
inline std::string FormatValueCopy(double x) {
    return FormatValue(x);
}
// As FormatValue, but a whole number ends with the decimal point.
std::string FormatValueWithPoint(double x);

} // namespace vanzo
