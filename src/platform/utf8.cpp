/*
 * Converts between code points and UTF-8 bytes, and counts and cuts text by code point. DecodeUtf8
 * is the core: Utf8Length and Utf8Offset walk a text with it, and Utf8Left and Utf8Mid get their
 * byte positions from Utf8Offset. A bad byte decodes as one character and moves the position by
 * one, so a walk goes forward even through malformed text.
 */
#include "platform/utf8.h"

#include <cstdint>
#include <cstring>

namespace vanzo {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = ReplacementChar;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch and gives E2 82 AC; a replaced value comes here too, as EF BF
        // BD.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8FromCodePoint(char32_t cp) {
    std::string s;
    AppendUtf8(s, cp);
    return s;
}

// Reads s[i] unchecked, so i must be below s.size(); the loops here test that before each call.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // C0 and C1 could only start overlong forms, and bytes from F5 up would exceed U+10FFFF, so
    // the ranges leave them out.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return ReplacementChar;
    }
    // A sequence cut off by the end of s: E2 82 alone has i + 2 >= 2, and each of its two bytes
    // then counts as one character.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return ReplacementChar;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return ReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 gives 0, below min 0x800, and ED A0 80
    // gives the surrogate D800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return ReplacementChar;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i; // ASCII needs no decoding; runs of it are skipped 8 bytes at a time
            std::uint64_t word;
            while (i + 8 <= s.size() &&
                   (std::memcpy(&word, s.data() + i, 8), (word & 0x8080808080808080ULL) == 0)) {
                i += 8;
            }
            continue;
        }
        const std::size_t before = i;
        const char32_t cp = DecodeUtf8(s, i);
        // A real U+FFFD in the text is three bytes long and moves i by 3, so the step of one byte
        // marks a failed decode.
        if (cp == ReplacementChar && i == before + 1 &&
            static_cast<unsigned char>(s[before]) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool HasNonAscii(std::string_view s) {
    // Eight bytes at a time: files of hundreds of megabytes pass through here.
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if ((word & 0x8080808080808080ULL) != 0) {
            return true;
        }
    }
    for (; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) >= 0x80) {
            return true;
        }
    }
    return false;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        DecodeUtf8(s, i);
    }
    return n;
}

std::size_t Utf8Offset(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k) {
        DecodeUtf8(s, i);
    }
    return i;
}

std::string_view Utf8Left(std::string_view s, std::size_t n) {
    return s.substr(0, Utf8Offset(s, n));
}

std::string_view Utf8Mid(std::string_view s, std::size_t start, std::size_t n) {
    const std::size_t from = Utf8Offset(s, start);
    // A start past the end gives from == s.size(), for which substr returns an empty view instead
    // of throwing.
    const std::string_view rest = s.substr(from);
    return rest.substr(0, Utf8Offset(rest, n));
}

} // namespace vanzo
