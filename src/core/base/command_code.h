// The code a command writes at the start of its log line: the kind letter of
// the object it works on and the code word that the macro tables match when
// the line is replayed. A command declares its code once, next to its
// procedure; the log line, the macro row and the menu row use that constant.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

struct CommandCode {
    char kind = '\0';      // 'N', 'C', 'P', 'E', 'S', 'H' or 'V'; '\0': no code
    std::string_view word; // "TRANSPOSE"

    constexpr bool Empty() const { return kind == '\0'; }
    // "N 3 TRANSPOSE " for the object numbered 3: the head of its log line.
    std::string Head(const std::string& number) const {
        return std::string(1, kind) + " " + number + " " + std::string(word) + " ";
    }
    // " TRANSPOSE ": the code word between the blanks of a log line.
    std::string Spaced() const { return " " + std::string(word) + " "; }
};

} // namespace vanzo
