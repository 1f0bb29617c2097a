// UTF-8 helpers. Texts are held as UTF-8 in std::string throughout the
// program; where a length or position counts characters, it counts code
// points, and a cut never falls inside a sequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vanzo {

inline constexpr char32_t ReplacementChar = 0xFFFD;

// Appends the UTF-8 form of cp (a surrogate or a value above U+10FFFF is
// written as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);
std::string Utf8FromCodePoint(char32_t cp);

// Decodes the code point that starts at byte i and moves i past it. A byte
// that does not start a valid sequence gives U+FFFD and moves i by one.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);

// True when s is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view s);
// True when s holds a byte above 127.
bool HasNonAscii(std::string_view s);

// Number of code points in s.
std::size_t Utf8Length(std::string_view s);
// Byte offset of the character with 0-based index n (s.size() when past the end).
std::size_t Utf8Offset(std::string_view s, std::size_t n);
// The first n characters of s.
std::string_view Utf8Left(std::string_view s, std::size_t n);
// n characters of s from the 0-based character index start.
std::string_view Utf8Mid(std::string_view s, std::size_t start, std::size_t n);

} // namespace vanzo
