// Selection lists such as "[1-3,6,10-15]" with which the user names clusters,
// relations, time points or ranks: "*" in the upper part of a range and the
// form "from-b" reach up to Infinity.
#pragma once

#include "core/base/edition.h"

#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

// One cell of a selection: the values from..to.
struct TRange {
    vint from = 0;
    vint to = 0;
    bool operator==(const TRange&) const = default;
};

// The cells of a selection in the order of its text.
using Selection = std::vector<TRange>;

// Appends one cell per item of the text between "[" and "]" (items separated
// by "," or "/", blanks ignored). A text without "[" adds nothing; a part
// that is not a whole number counts as 0.
void ParseSelection(std::string_view text, Selection& list);
// True when some cell holds the value.
bool InSelection(vint value, const Selection& list);
void FreeSelection(Selection& list);
// target[i] := 1 when source[i] lies in the selection, else 0, for i = 1..n.
void SelectionIndicator(const std::vector<vint>& source, std::vector<vint>& target, vint n,
                        std::string_view selection);
// Every blank becomes ",".
void SpacesToCommas(std::string& text);

} // namespace vanzo
