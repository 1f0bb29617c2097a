// The text of a line value in network and exchange files.
#pragma once

#include <string>

namespace vanzo {

// 0 < |v| < 0.001 or |v| > 1e15: scientific with 14 significant digits and
// as few exponent digits as needed ("5.0000000000000E-4"); a whole number
// (|v - Int(v)| < 1e-14) without decimals ("-3"); otherwise 9 decimals
// ("0.500000000"). "." is the decimal separator.
std::string LineValueText(double v);
// The same, appended to out (the form writers of large files use).
void AppendLineValueText(std::string& out, double v);
// The most characters LineValueText gives.
inline constexpr int LineValueTextMax = 64;
// The same, written at out (room for LineValueTextMax characters); returns
// the position after it.
char* PutLineValueText(char* out, double v);

} // namespace vanzo
