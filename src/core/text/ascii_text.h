// Case and prefix tests on the ASCII letters of file keywords ("*VERTICES",
// "DL", ...); other bytes are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// The text with a-z made A-Z.
std::string AsciiUpper(std::string_view text);

bool StartsWith(std::string_view text, std::string_view prefix);

// True when the text begins with the word (given upper-case) in any case.
bool StartsWithUpper(std::string_view text, std::string_view upperWord);

} // namespace vanzo
