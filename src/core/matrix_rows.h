// The rows of one matrix of a network file: rows 1..n1 (two-mode) or 1..n,
// columns n1+1..n, values read as words, wrapped rows read on from the next
// line, words after a row's last value ignored.
#pragma once

#include "core/foreign_read_state.h"

#include <string_view>

namespace vanzo {

// Reads one matrix whose first row is in st.line. Values whose absolute
// value is above st.lineReadingThreshold become lines of `relation`: arcs
// in a one-mode network, edges in a two-mode one, carrying `label`. A word
// that is no number, or the end of the file inside the matrix, gives
// "Error in matrix definition!".
bool ReadMatrixRows(ForeignReadState& st, std::int32_t relation, std::string_view label);

} // namespace vanzo
