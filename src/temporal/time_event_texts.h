// The texts that carry time records, as the time-events reader builds them
// and the writer takes them apart.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// A time record begins at the first "[" of its text, so a "[" in the text
// that a file gives a label or description would make the record unreadable:
// it is kept as the character reference "&#91;".
std::string EscapeRecordOpenings(std::string_view text);

// The text before its record: up to the first "[", without the blank written
// before the record (a text with no blank there keeps all its characters);
// the whole text when it has no "[".
std::string TextBeforeRecord(std::string_view text);

// The end of a file completes a record still being built: nothing after a
// "]", "]" after a "-" (a hidden interval), else "-*]" (open to the end of
// time). By the last of ",", "-", "[" and "]" in the text.
void CompleteRecord(std::string& text);

} // namespace vanzo
