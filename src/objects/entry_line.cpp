/*
 * Formats a list line from a position and a value, and reads the value back by its fixed place.
 */
#include "objects/entry_line.h"

#include "core/text/number_text.h"
#include "objects/editor_grid.h"
#include "objects/object_file_common.h"
#include "objects/object_value_text.h"

namespace vanzo {

std::string EntryLine(vint position, vint value) {
    return IntToStringWidth(position, ListingWidth) + "." + IntToStringWidth(value, ListingWidth);
}

vint EntryValue(const std::string& line) {
    // Skips the position and the "."; TypedText then drops leading blanks before the number is
    // read.
    const std::size_t from = static_cast<std::size_t>(ListingWidth) + 1;
    if (line.size() <= from)
        return 0;
    return LeadingInteger(TypedText(std::string_view(line).substr(from, ListingWidth)));
}

} // namespace vanzo
