// Decimal character references ("&#233;") of the ANSI text form of files and
// of XML output.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// "'" becomes "&#39;", "&" becomes "&#38;" unless a "#" follows (an "&" that
// begins a reference is kept), every character above 127 becomes "&#", its
// code point in decimal and ";", and so do the line ends CR and LF, so that
// the text stays on one line of a file. Everything else is copied.
std::string EncodeXmlRefs(std::string_view text);
// Only "'", "&", CR and LF as in EncodeXmlRefs; other characters are copied.
std::string EncodeXmlApostropheAmp(std::string_view text);

// CR and LF as "&#13;" and "&#10;", and the "&" of a text that already
// reads "&#13;", "&#10;" or "&#38;" as "&#38;", so that such a text comes
// back as it was typed; everything else is copied.
std::string EncodeLineEnds(std::string_view text);
// "&#13;", "&#10;" and "&#38;" back to CR, LF and "&"; every other "&" is
// copied.
std::string DecodeLineEndRefs(std::string_view text);

// A text from the user (label, title, relation label) as a file holds it:
// in an 8-bit file in the form of EncodeXmlRefs; in a UTF-8 file as it is
// but for its line ends (EncodeLineEnds), which would otherwise split the
// line it stands on.
std::string EncodeFileText(std::string_view text, bool utf8);
// What a reader makes of such a text: DecodeXmlRefs in an 8-bit file,
// DecodeLineEndRefs in a UTF-8 file.
std::string DecodeFileText(std::string_view text, bool utf8);

// Every "&#", decimal digits and ";" (or the end of the text in place of the
// ";") becomes the character with that code. A high and a low surrogate
// given as two references in a row (as 16-bit writers produce them) become
// one character. A reference whose digits are not a number in 1..0x10FFFF is
// left as it stands, and so is every other "&".
std::string DecodeXmlRefs(std::string_view text);

} // namespace vanzo
