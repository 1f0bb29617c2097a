/*
 * Translates text between Windows-1252 bytes and UTF-8 one character at a time. One table covers
 * the block where 1252 departs from Latin-1, and both directions use it, so they stay inverse to
 * each other. Pure ASCII text is the same in both encodings and is copied whole.
 */
#include "platform/cp1252.h"

#include "platform/utf8.h"

namespace vanzo {

namespace {

// Code points of the bytes 0x80..0x9F; all other bytes are Latin-1.
constexpr char16_t High1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t CodePointFromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return High1252[byte - 0x80];
    }
    return byte;
}

// Searches the table backwards for code points outside ASCII and Latin-1: 0x2022 stands at index
// 21 and gives byte 0x95. When nothing matches, byte is left untouched.
bool Cp1252FromCodePoint(char32_t cp, unsigned char& byte) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = static_cast<unsigned char>(cp);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (High1252[i] == cp) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Utf8FromCp1252(std::string_view bytes) {
    if (!HasNonAscii(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            AppendUtf8(out, CodePointFromCp1252(b));
        }
    }
    return out;
}

std::string Cp1252FromUtf8(std::string_view text, char replacement) {
    if (!HasNonAscii(text)) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // DecodeUtf8 has to move i past what it read, since this branch does not advance it
        // itself. One decoded character yields one output byte, whether converted or replaced.
        const char32_t cp = DecodeUtf8(text, i);
        unsigned char byte = 0;
        if (cp != ReplacementChar && Cp1252FromCodePoint(cp, byte)) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back(replacement);
        }
    }
    return out;
}

} // namespace vanzo
