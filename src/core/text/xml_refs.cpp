/*
 * Replaces characters with decimal references so that a text fits on one line of a file, and turns
 * the references back. Two pairs do the work: Encode with DecodeXmlRefs handles references to any
 * code point, while EncodeLineEnds with DecodeLineEndRefs knows just three. EncodeFileText and
 * DecodeFileText choose the pair by their utf8 flag, so a text must be read with the flag it was
 * written with. Nothing is kept between calls.
 */
#include "core/text/xml_refs.h"

#include "core/text/number_text.h"
#include "platform/utf8.h"

#include <cstdint>

namespace vanzo {

namespace {

std::string Encode(std::string_view text, bool refsForNonAscii) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\'') {
            out += "&#39;";
            ++i;
        } else if (c == '&') {
            // An "&" at the very end has no "#" after it and is escaped; the size test keeps the
            // look-ahead inside the text.
            out += i + 1 < text.size() && text[i + 1] == '#' ? "&" : "&#38;";
            ++i;
        } else if (c == '\r' || c == '\n') {
            out += c == '\r' ? "&#13;" : "&#10;";
            ++i;
        } else if (refsForNonAscii && static_cast<unsigned char>(c) >= 0x80) {
            // DecodeUtf8 moves i past the whole sequence, so this branch has no step of its own:
            // the bytes C3 A9 give 233 and one "&#233;".
            const char32_t cp = DecodeUtf8(text, i);
            out += "&#";
            out += IntToString(static_cast<std::int64_t>(cp));
            out += ';';
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Reads the reference that starts with "&#" at index i. On success returns
// its code and sets next to the index after it; 0 when it is not a reference
// to a valid code.
char32_t ReadRef(std::string_view text, std::size_t i, std::size_t& next) {
    // The caller has already seen "&" and "#", so digits is at most the length of the text and the
    // substr below cannot throw. On failure next is left untouched.
    const std::size_t digits = i + 2;
    std::size_t semi = text.find(';', digits);
    const std::size_t end = semi == std::string_view::npos ? text.size() : semi;
    const std::int64_t code = StringToInt(text.substr(digits, end - digits));
    if (code < 1 || code > 0x10FFFF) {
        return 0;
    }
    next = semi == std::string_view::npos ? text.size() : semi + 1;
    return static_cast<char32_t>(code);
}

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::string EncodeXmlRefs(std::string_view text) {
    return Encode(text, true);
}

std::string EncodeXmlApostropheAmp(std::string_view text) {
    return Encode(text, false);
}

namespace {

// "&#13;", "&#10;" or "&#38;" at the start of the text: the character it
// stands for, else 0.
char LineEndRefAt(std::string_view text) {
    if (text.starts_with("&#13;"))
        return '\r';
    if (text.starts_with("&#10;"))
        return '\n';
    if (text.starts_with("&#38;"))
        return '&';
    return 0;
}

} // namespace

std::string EncodeLineEnds(std::string_view text) {
    // "&" is in the set because a text without line ends may still hold a typed "&#13;" that has
    // to be escaped.
    if (text.find_first_of("\r\n&") == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r')
            out += "&#13;";
        else if (c == '\n')
            out += "&#10;";
        else if (c == '&' && LineEndRefAt(text.substr(i)) != 0)
            out += "&#38;";
        else
            out += c;
    }
    return out;
}

std::string DecodeLineEndRefs(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // One pass, and decoded output is not looked at again: a typed "&#13;" is stored as
        // "&#38;#13;", its first five bytes give "&", and "#13;" is then copied as plain text.
        if (const char c = text[i] == '&' ? LineEndRefAt(text.substr(i)) : 0; c != 0) {
            out += c;
            // The three references LineEndRefAt knows are all five bytes long; a longer one added
            // there needs its own step here.
            i += 5;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string EncodeFileText(std::string_view text, bool utf8) {
    return utf8 ? EncodeLineEnds(text) : EncodeXmlRefs(text);
}

std::string DecodeFileText(std::string_view text, bool utf8) {
    if (text.find('&') == std::string_view::npos)
        return std::string(text);
    return utf8 ? DecodeLineEndRefs(text) : DecodeXmlRefs(text);
}

std::string DecodeXmlRefs(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        std::size_t next = 0;
        char32_t code = 0;
        if (amp + 1 < text.size() && text[amp + 1] == '#') {
            code = ReadRef(text, amp, next);
        }
        if (code == 0) {
            // Just the "&" is consumed, so a valid reference that begins later in the rejected
            // stretch is still found.
            out += '&';
            i = amp + 1;
            continue;
        }
        // next is the index just after the first reference, so the pair is joined only when the
        // second follows at once.
        if (IsHighSurrogate(code) && next + 1 < text.size() && text[next] == '&' &&
            text[next + 1] == '#') {
            std::size_t afterLow = 0;
            const char32_t low = ReadRef(text, next, afterLow);
            if (IsLowSurrogate(low)) {
                // Each half carries ten bits: "&#55357;&#56832;" is D83D and DE00, giving 0x10000
                // + 0xF400 + 0x200 = 0x1F600. If the second is no low surrogate, next stays put
                // and the following round reads it by itself.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                next = afterLow;
            }
        }
        AppendUtf8(out, code);
        i = next;
    }
    return out;
}

} // namespace vanzo
