// The readers of the arguments of a replayed command line. Each takes the
// line and the 1-based cursor (left on the separator after the previous
// token) and moves the cursor on. The reader decides whether a sign
// survives: "-" separates tokens for ReadToken, so *int* and *real* never
// see one, while *sint* and *sreal* keep it.
#pragma once

#include "core/text/number_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

// *int*: ReadToken, leading whole number.
std::int64_t ReadIntArg(std::string_view line, std::size_t& p);
// *sint*: ReadQuotedTokenSigned, leading whole number with its sign.
std::int64_t ReadSIntArg(std::string_view line, std::size_t& p);
// *real*: ReadToken, real with "." (a leading "-" is lost).
double ReadRealArg(std::string_view line, std::size_t& p);
// *sreal*: ReadQuotedTokenSigned, real with "." and its sign.
double ReadSRealArg(std::string_view line, std::size_t& p);
// *file*: ReadQuotedTokenWild: a double-quoted name, a word, or "?".
std::string ReadFileArg(std::string_view line, std::size_t& p);
// *sel*: from the character after the cursor up to and including the next
// "]", brackets kept; nothing when no "]" follows (the cursor then stays).
std::optional<std::string> ReadSelArg(std::string_view line, std::size_t& p);
// *rest*: the line from the first non-blank character after the cursor,
// at most maxChars characters; the cursor goes to the end of the line.
std::string ReadRestArg(std::string_view line, std::size_t& p, std::size_t maxChars);
// The characters after the cursor's separator, at most maxChars.
std::string ReadRestAfterSeparator(std::string_view line, std::size_t& p, std::size_t maxChars);

// The text from 1-based column `column` to the end of the line; a text that
// holds a double quote anywhere loses its first and last characters.
std::string FileNameFromColumn(std::string_view line, std::size_t column);

} // namespace vanzo
