// Values in object files: reading whole numbers and reals from tokens, and
// the text of a real in vector files and R commands.
#pragma once

#include "core/base/edition.h"

#include <string>
#include <string_view>

namespace vanzo {

// A whole number: an optional sign and decimal digits, nothing else. A value
// above Infinity is cut to Infinity (and one below -Infinity to -Infinity),
// however many digits it has. False when the token is no whole number.
bool ParseIntegerValue(std::string_view token, vint& value);

// A real with "." as decimal point ("2", "-2.5", ".25", "+1.5", "1E-5").
// False for anything else, also "inf" and "nan".
bool ParseRealValue(std::string_view token, double& value);

// The value of the token's leading digits (after an optional "-"), cut to
// Infinity; 0 when it starts with no digit.
vint LeadingInteger(std::string_view token);

// The text of a value in vector files and R commands: 0 < |x| < 0.001 or
// |x| > 1e15 in exponent form with 14 significant digits
// ("1.0000000000000E-5"), a whole value without decimals, any other value
// with exactly 9 decimals.
std::string VectorNumberText(double x);

} // namespace vanzo
