// The size of an object as its title and its log line end with it.
#pragma once

#include "core/base/edition.h"
#include "core/text/number_text.h"

#include <string>

namespace vanzo {

// " (n)": a vertex count in parentheses after a blank.
inline std::string SizeText(vint n) {
    return " (" + IntToString(n) + ")";
}

} // namespace vanzo
