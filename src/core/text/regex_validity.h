// The check of a user's regular expression before it is used on labels.
#pragma once

#include <string_view>

namespace vanzo {

// True when the pattern compiles (matching will not count empty matches).
// Only the standard edition has regular expressions, as only it keeps vertex
// labels: in VanzoMox and VanzoTox the result is always false, so callers
// shared by all editions need no edition test of their own.
bool IsValidRegularExpression(std::string_view pattern);

} // namespace vanzo
