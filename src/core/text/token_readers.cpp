/*
 * Cuts tokens and words out of a line and leaves a position for the next call. Positions are
 * 1-based and mostly passed by reference, so repeated calls with the same p walk along the line.
 * ReadSeparated serves plain tokens and words, ReadQuoted those that may stand in quotes. At the
 * end of the line both give an empty text and leave p one past the end, so a caller's loop can
 * stop on either.
 */
#include "core/text/token_readers.h"

#include "platform/utf8.h"

#include <algorithm>

namespace vanzo {

namespace {

bool IsWordSeparator(char c) {
    return c == ' ' || c == '\t';
}

// One table lookup per character: these tests run for every byte of a file.
struct SeparatorTable {
    bool token[256] = {};
    constexpr SeparatorTable() {
        // The index is an unsigned char here and in the lookup, as a plain char of 0x80 or more
        // could be a negative index.
        for (unsigned char c : {'\t', ' ', '(', ')', ',', '-', '/', '[', ']', '|'})
            token[c] = true;
    }
};
constexpr SeparatorTable Separators;

inline bool IsTokenSeparator(char c) {
    return Separators.token[static_cast<unsigned char>(c)];
}

bool IsTokenSeparatorKeepDash(char c) {
    return c != '-' && IsTokenSeparator(c);
}

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The 0-based index where reading starts for the 1-based position p.
// A position past the end of the line starts at its end.
std::size_t StartIndex(std::string_view line, std::size_t p) {
    // Positions 0 and 1 both mean the start of the line. Testing for 0 first keeps p - 1 from
    // wrapping around.
    return p == 0 ? 0 : std::min(p - 1, line.size());
}

template <class IsSeparator>
std::string_view ReadSeparated(std::string_view line, std::size_t& p, IsSeparator isSeparator) {
    std::size_t i = StartIndex(line, p);
    while (i < line.size() && isSeparator(line[i])) {
        ++i;
    }
    const std::size_t begin = i;
    while (i < line.size() && !isSeparator(line[i])) {
        ++i;
    }
    // As a 1-based position, i + 1 is the separator itself, which the next call skips. In "12 7"
    // the first call leaves p at 3, the second reads "7" and leaves 5, and a third gives an empty
    // text and leaves 5 again.
    p = i + 1;
    return line.substr(begin, i - begin);
}

// extraWordStarts: characters besides ASCII letters and digits that begin a word.
std::string ReadQuoted(std::string_view line, std::size_t& p, std::string_view extraWordStarts) {
    std::size_t i = StartIndex(line, p);
    while (i < line.size() && IsWordSeparator(line[i])) {
        ++i;
    }
    if (i >= line.size()) {
        p = line.size() + 1;
        return {};
    }
    const char c = line[i];
    // A letter, a digit or one of the extra characters starts an unquoted word, which ends at a
    // blank or TAB and not at the other token separators.
    if (IsAsciiLetterOrDigit(c) || extraWordStarts.find(c) != std::string_view::npos) {
        const std::size_t begin = i;
        while (i < line.size() && !IsWordSeparator(line[i])) {
            ++i;
        }
        p = i + 1;
        return std::string(line.substr(begin, i - begin));
    }
    // Any other character is taken as the quote, and the same character must close the text. It
    // may be several bytes long, so DecodeUtf8 is used to find its end.
    std::size_t afterQuote = i;
    DecodeUtf8(line, afterQuote);
    const std::string_view quote = line.substr(i, afterQuote - i);
    const std::size_t close = line.find(quote, afterQuote);
    // Without a closing quote the rest of the line is the text.
    if (close == std::string_view::npos) {
        p = line.size() + 1;
        return std::string(line.substr(afterQuote));
    }
    // Unlike after a word, p goes past the closing quote: in "'a b' 5" the quote closes at index 4
    // and p becomes 6, the blank after it. Left on the quote, p would make the next call open a
    // new quoted text there.
    p = close + quote.size() + 1;
    return std::string(line.substr(afterQuote, close - afterQuote));
}

} // namespace

// The separator tests are passed as lambdas so that they are inlined into
// the scanning loops (readers of large files spend their time here).
std::string_view ReadTokenView(std::string_view line, std::size_t& p) {
    // The view points into the line's own storage and must not outlive it; ReadToken returns a
    // copy instead.
    return ReadSeparated(line, p, [](char c) { return IsTokenSeparator(c); });
}

std::string ReadToken(std::string_view line, std::size_t& p) {
    return std::string(ReadTokenView(line, p));
}

std::string ReadTokenKeepDash(std::string_view line, std::size_t& p) {
    // With "-" no longer a separator, "-5" stays whole where ReadToken would give "5".
    return std::string(ReadSeparated(line, p, [](char c) { return IsTokenSeparatorKeepDash(c); }));
}

std::string_view ReadWordView(std::string_view line, std::size_t& p) {
    return ReadSeparated(line, p, [](char c) { return IsWordSeparator(c); });
}

std::string ReadWord(std::string_view line, std::size_t& p) {
    return std::string(ReadWordView(line, p));
}

std::string ReadQuotedToken(std::string_view line, std::size_t& p) {
    return ReadQuoted(line, p, {});
}

std::string ReadQuotedTokenSigned(std::string_view line, std::size_t& p) {
    // Without "-" as a word start, the sign of "-5" would be taken for an opening quote and lost.
    return ReadQuoted(line, p, "-");
}

std::string ReadQuotedTokenWild(std::string_view line, std::size_t& p) {
    return ReadQuoted(line, p, "-?");
}

std::string SecondWord(std::string_view line, std::size_t& p) {
    // The incoming p is ignored; it only carries the position after the second word back.
    p = 1;
    ReadWord(line, p);
    return ReadWord(line, p);
}

std::string SecondWordFrom(std::string_view line, std::size_t start) {
    // start is a copy, so the caller's own position does not move.
    ReadWord(line, start);
    return ReadWord(line, start);
}

bool IsPlainGedcomLine(std::string_view line, std::size_t& p) {
    p = 1;
    ReadWord(line, p);
    // The second word is read with a copy, so p stays right after the first word whatever the
    // result. For "0 @I1@ INDI" p is left at 2 and the result is true.
    std::size_t q = p;
    const std::string second = ReadWord(line, q);
    return !second.empty() && second.front() == '@';
}

std::string NameUpToCount(std::string_view line, std::size_t p) {
    // p serves as a 0-based index here, so a position left by ReadWord starts one past the
    // separator.
    std::string_view rest = p < line.size() ? line.substr(p) : std::string_view();
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    // The last " (" is searched for, so a name with parentheses of its own survives: "Anna (b)
    // (12)" gives "Anna (b)".
    const std::size_t count = rest.rfind(" (");
    if (count != std::string_view::npos)
        rest = rest.substr(0, count);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    return std::string(rest);
}

} // namespace vanzo
