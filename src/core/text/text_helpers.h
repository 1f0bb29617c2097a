// Small text builders and tests shared by readers, writers and reports.
// Characters are code points; texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vanzo {

// n copies of ch (empty for n of 0 or less).
std::string RepeatChar(std::int64_t n, char32_t ch);
// n blanks.
inline std::string Spaces(std::int64_t n) {
    return RepeatChar(n, U' ');
}
// n characters "-".
inline std::string Dashes(std::int64_t n) {
    return RepeatChar(n, U'-');
}

// The text without any occurrence of ch.
std::string RemoveChar(std::string_view text, char32_t ch);
// The text with every occurrence of from replaced by to.
std::string ReplaceChar(std::string_view text, char32_t from, char32_t to);
// The text with every character above 127 replaced by one ch.
std::string ReplaceNonAscii(std::string_view text, char32_t ch);

// "[a-b]".
std::string RangeText(std::int64_t a, std::int64_t b);

// The description of an object title "number. description (dimension)": the
// text after the first blank up to the blank before the last "(". A title
// without a blank is read from its start, one without "(" to its end.
std::string CaptionDescription(std::string_view title);

// True for an empty line, a line of one or two blanks, and a line that starts
// with "*" and a C, H, N, P or V in either case: the start of the next object
// in a file that holds several ("*Network", "*Partition", "*Vertices" ...).
bool IsBlankOrSectionLine(std::string_view line);

} // namespace vanzo
