/*
 * Turns user text into forms that R, SPSS and delimited files can hold, building a new string one
 * character at a time. The R and SPSS string functions return the inside of a string, so the
 * caller adds the quotes, whereas the cell functions add their own.
 */
#include "exchange/exchange_texts.h"

#include <cctype>
#include <cstdio>

namespace vanzo {

std::string RStringText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast keeps bytes above 127 from counting as negative, so they pass through
            // unchanged.
            if (static_cast<unsigned char>(c) < 32) {
                char code[8];
                // Two digits are written because R reads at most two after \x: byte 1 followed by
                // "a" becomes \x01a, and the "a" stays a letter.
                std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
                out += code;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string SpssStringText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '"')
            out += "\"\"";
        else if (static_cast<unsigned char>(c) < 32)
            out += ' ';
        else
            out += c;
    }
    return out;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The word at `from` (after blanks), lower case; from moves past it.
std::string NextWord(std::string_view text, std::size_t& from) {
    while (from < text.size() && IsBlank(text[from]))
        ++from;
    std::string word;
    for (; from < text.size() && !IsBlank(text[from]); ++from)
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[from])));
    return word;
}

} // namespace

std::string SpssDataText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    for (const char c : text)
        out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    // The callers encode every character above 127, so blanks and tabs are
    // the only separators left (a no-break space arrives as "&#160;").
    // "ENDDATA" is guarded too: some readers take it for the end.
    std::size_t at = 0;
    const std::string first = NextWord(out, at);
    // The second word is read just when the first is exactly "end". So "End  data5" gets the "_",
    // while "ending data" does not.
    if (first.starts_with("enddata") || (first == "end" && NextWord(out, at).starts_with("data")))
        out.insert(out.begin(), '_');
    return out;
}

std::string QuotedDelimitedCell(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

std::string DelimitedCell(std::string_view text, char delimiter) {
    // With ";" as delimiter the text a;b is quoted; with TAB it stays bare.
    if (text.find_first_of(std::string{' ', '"', '\r', '\n', delimiter}) == std::string_view::npos)
        return std::string(text);
    return QuotedDelimitedCell(text);
}

} // namespace vanzo
