/*
 * Cuts single arguments out of a macro line, with a 1-based cursor over 0-based text that
 * successive calls share. The number readers pass the cursor to a token reader and convert the
 * token it returns, so the choice of token reader decides which characters survive. The selection
 * and rest readers move the cursor themselves.
 */
#include "macro/macro_arguments.h"

#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "platform/utf8.h"

namespace vanzo {

std::int64_t ReadIntArg(std::string_view line, std::size_t& p) {
    return LeadingWholeNumber(ReadToken(line, p));
}

std::int64_t ReadSIntArg(std::string_view line, std::size_t& p) {
    return LeadingWholeNumber(ReadQuotedTokenSigned(line, p));
}

double ReadRealArg(std::string_view line, std::size_t& p) {
    return StringToDouble(ReadToken(line, p));
}

double ReadSRealArg(std::string_view line, std::size_t& p) {
    return StringToDouble(ReadQuotedTokenSigned(line, p));
}

std::string ReadFileArg(std::string_view line, std::size_t& p) {
    return ReadQuotedTokenWild(line, p);
}

std::optional<std::string> ReadSelArg(std::string_view line, std::size_t& p) {
    // p is 1-based and stands on the separator after the previous token.
    const std::size_t start = p; // 0-based index of the character after it
    if (start >= line.size())
        return std::nullopt;
    const std::size_t close = line.find(']', start);
    if (close == std::string_view::npos)
        return std::nullopt;
    // Puts the cursor back to 1-based, on the character after "]". In "X [1,2] 5" with p = 2,
    // start is 2 and close is 6, so "[1,2]" is returned and p becomes 8, the blank before 5.
    p = close + 2;
    return std::string(line.substr(start, close + 1 - start));
}

std::string ReadRestArg(std::string_view line, std::size_t& p, std::size_t maxChars) {
    // Starts on the separator itself and skips the whole run of blanks and tabs.
    std::size_t i = p - 1;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    p = line.size() + 1;
    if (i >= line.size())
        return {};
    return std::string(Utf8Left(line.substr(i), maxChars));
}

std::string ReadRestAfterSeparator(std::string_view line, std::size_t& p, std::size_t maxChars) {
    // Skips exactly one character, so further blanks belong to the text. For "Msg  hi" with two
    // blanks and p = 4 this gives " hi", where ReadRestArg gives "hi".
    const std::size_t i = p; // 0-based index of the character after the separator
    p = line.size() + 1;
    if (i >= line.size())
        return {};
    return std::string(Utf8Left(line.substr(i), maxChars));
}

std::string FileNameFromColumn(std::string_view line, std::size_t column) {
    std::string text = column - 1 < line.size() ? std::string(line.substr(column - 1)) : "";
    if (text.find('"') != std::string::npos) {
        // The length test keeps size() - 2 from wrapping when the text is a lone quote, which
        // gives an empty name.
        text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    }
    return text;
}

} // namespace vanzo
