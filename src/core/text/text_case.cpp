#include "core/text/text_case.h"

#include "platform/utf8.h"

namespace vanzo {

char32_t UpperCaseChar(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 32;
    if (c < 0x80)
        return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    // Latin Extended-A: pairs of capital (even) and small (odd) letters,
    // except the stretch 0x139..0x148 and 0x179..0x17E, paired odd/even.
    if (c >= 0x100 && c <= 0x137)
        return (c % 2 == 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x14A && c <= 0x177)
        return (c % 2 == 1) ? c - 1 : c;
    // Greek.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return c - 32;
    if (c == 0x3C2)
        return 0x3A3;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F)
        return c - 32;
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    return c;
}

std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
        AppendUtf8(out, UpperCaseChar(DecodeUtf8(text, i)));
    return out;
}

} // namespace vanzo
