/*
 * Works byte by byte and changes a-z alone, so the bytes of multi-byte UTF-8 characters stay
 * intact and no locale plays a part.
 */
#include "core/text/ascii_text.h"

namespace vanzo {

namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperAscii(c);
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool StartsWithUpper(std::string_view text, std::string_view upperWord) {
    // Keeps text[i] in range below. An empty word matches any text.
    if (text.size() < upperWord.size())
        return false;
    for (std::size_t i = 0; i < upperWord.size(); ++i)
        if (UpperAscii(text[i]) != upperWord[i])
            return false;
    return true;
}

} // namespace vanzo
