// Upper-casing of labels for searches that ignore case: ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic letters; other characters stay.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

char32_t UpperCaseChar(char32_t c);
std::string UpperCase(std::string_view text);

} // namespace vanzo
