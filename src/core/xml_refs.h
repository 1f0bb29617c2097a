// Decimal character references ("&#233;") of the ANSI text form of files and
// of XML output.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// "'" becomes "&#39;", "&" becomes "&#38;" unless a "#" follows (an "&" that
// begins a reference is kept), and every character above 127 becomes "&#",
// its code point in decimal and ";". Everything else is copied.
std::string EncodeXmlRefs(std::string_view text);
// Only "'" and "&" as in EncodeXmlRefs; other characters are copied.
std::string EncodeXmlApostropheAmp(std::string_view text);

// Every "&#", decimal digits and ";" (or the end of the text in place of the
// ";") becomes the character with that code. A high and a low surrogate
// given as two references in a row (as 16-bit writers produce them) become
// one character. A reference whose digits are not a number in 1..0x10FFFF is
// left as it stands, and so is every other "&".
std::string DecodeXmlRefs(std::string_view text);

} // namespace vanzo
