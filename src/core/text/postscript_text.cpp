/*
 * Rewrites texts byte by byte for three places in PostScript: strings, names and comments. Bytes
 * of 128 and up pass through unchanged in all three.
 */
#include "core/text/postscript_text.h"

namespace vanzo {

std::string PostScriptStringText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '(' || ch == ')') {
            out += '\\';
            out += ch;
        } else if (u < 32 || u == 127) {
            // An octal escape has three digits here even for small codes, so a digit that follows
            // in the text is not taken into it. A TAB (9) becomes "\011".
            out += '\\';
            out += static_cast<char>('0' + ((u >> 6) & 7));
            out += static_cast<char>('0' + ((u >> 3) & 7));
            out += static_cast<char>('0' + (u & 7));
        } else {
            out += ch;
        }
    }
    return out;
}

std::string PostScriptNameText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        // Blanks are handled before the filter that would drop them: "Times (Bold)" becomes
        // "Times-Bold".
        if (ch == ' ')
            out += '-';
        else if (u > 32 && u != 127 &&
                 std::string_view("()<>[]{}/%").find(ch) == std::string_view::npos)
            out += ch;
    }
    return out.empty() ? std::string("Helvetica") : out;
}

std::string PostScriptCommentText(std::string_view text) {
    std::string out(text);
    // Replacing one byte by one blank keeps the length of the text.
    for (char& ch : out) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 32 || u == 127)
            ch = ' ';
    }
    return out;
}

} // namespace vanzo
