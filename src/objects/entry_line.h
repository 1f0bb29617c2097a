// The lines of the permutation and cluster editors' lists: a position and a
// value, each ListingWidth wide, joined by ".".
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

std::string EntryLine(vint position, vint value);

// The value of an entry line: the ListingWidth characters after the first
// ListingWidth + 1 (0 for a shorter line).
vint EntryValue(const std::string& line);

} // namespace vanzo
