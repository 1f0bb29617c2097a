/*
 * Builds and edits short UTF-8 texts and classifies titles and lines. The functions that remove or
 * replace characters share one loop: DecodeUtf8 moves the index past one character, and the bytes
 * between the old and the new index are copied or replaced. The title and line functions work on
 * bytes, which is enough because they look only for ASCII characters.
 */
#include "core/text/text_helpers.h"

#include "core/text/number_text.h"
#include "platform/utf8.h"

namespace vanzo {

std::string RepeatChar(std::int64_t n, char32_t ch) {
    if (n <= 0) {
        return {};
    }
    // The character is encoded once, and its byte count then gives the exact size to reserve.
    const std::string one = Utf8FromCodePoint(ch);
    std::string out;
    out.reserve(one.size() * static_cast<std::size_t>(n));
    for (std::int64_t k = 0; k < n; ++k) {
        out += one;
    }
    return out;
}

std::string RemoveChar(std::string_view text, char32_t ch) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t begin = i;
        if (DecodeUtf8(text, i) != ch) {
            // Kept characters are copied as their original bytes rather than encoded again.
            out.append(text.substr(begin, i - begin));
        }
    }
    return out;
}

std::string ReplaceChar(std::string_view text, char32_t from, char32_t to) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t begin = i;
        if (DecodeUtf8(text, i) == from) {
            AppendUtf8(out, to);
        } else {
            out.append(text.substr(begin, i - begin));
        }
    }
    return out;
}

std::string ReplaceNonAscii(std::string_view text, char32_t ch) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t begin = i;
        // The test is on the code point, so a letter of two bytes gives one ch and not two.
        if (DecodeUtf8(text, i) >= 0x80) {
            AppendUtf8(out, ch);
        } else {
            out.append(text.substr(begin, i - begin));
        }
    }
    return out;
}

std::string RangeText(std::int64_t a, std::int64_t b) {
    return "[" + IntToString(a) + "-" + IntToString(b) + "]";
}

std::string CaptionDescription(std::string_view title) {
    const std::size_t blank = title.find(' ');
    const std::size_t begin = blank == std::string_view::npos ? 0 : blank + 1;
    const std::size_t paren = title.rfind('(');
    std::size_t end = title.size();
    // In "3. Friends (25)" begin is 3 and paren 11, so end is 10 and the result "Friends". The
    // character before "(" is dropped without being looked at.
    if (paren != std::string_view::npos && paren >= begin + 1) {
        end = paren - 1;
    } else if (paren != std::string_view::npos) {
        // The "(" stands at or before begin, as in "3. (25)". An empty result is given, since end
        // - begin would otherwise wrap around.
        end = begin;
    }
    return std::string(title.substr(begin, end - begin));
}

bool IsBlankOrSectionLine(std::string_view line) {
    if (line.empty() || line == " " || line == "  ") {
        return true;
    }
    // The length is tested first because line[1] is read below.
    if (line.size() < 2 || line[0] != '*') {
        return false;
    }
    // Only the letter after "*" counts, not the whole word. "*Arcs" or "*Edges" gives false, so
    // such a line does not end the current object.
    switch (line[1]) {
    case 'C':
    case 'c':
    case 'H':
    case 'h':
    case 'N':
    case 'n':
    case 'P':
    case 'p':
    case 'V':
    case 'v':
        return true;
    default:
        return false;
    }
}

} // namespace vanzo
