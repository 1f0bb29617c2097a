/*
 * String edits on texts that end in a time record, all resting on the brackets that mark its start
 * and end.
 */
#include "temporal/time_event_texts.h"

namespace vanzo {

std::string EscapeRecordOpenings(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '[')
            out += "&#91;";
        else
            out += c;
    }
    return out;
}

std::string TextBeforeRecord(std::string_view text) {
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos)
        return std::string(text);
    const bool blank = open > 0 && text[open - 1] == ' ';
    return std::string(text.substr(0, blank ? open - 1 : open));
}

void CompleteRecord(std::string& text) {
    // Only the last mark decides: "a [3-5,8" ends in an open start and becomes "a [3-5,8-*]",
    // while "a [3-5" gets just the closing bracket.
    const std::size_t last = text.find_last_of(",-[]");
    if (last != std::string::npos && text[last] == ']')
        return;
    if (last != std::string::npos && text[last] == '-')
        text += "]";
    else
        text += "-*]";
}

} // namespace vanzo
