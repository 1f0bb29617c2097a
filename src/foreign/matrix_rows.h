// The rows of one matrix of a network file: rows 1..n1 (two-mode) or 1..n,
// columns n1+1..n, values read as words, wrapped rows read on from the next
// line, words after a row's last value ignored.
#pragma once

#include "core/base/edition.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "foreign/foreign_read_state.h"

#include <cmath>
#include <string>
#include <string_view>

namespace vanzo {

// Reads one matrix of n vertices (n1 in the first mode, 0 when one-mode)
// whose first row is in `line`. nextLine() reads the next line into `line`
// and counts it, false at the end of the file; add(row, column, value) takes
// each value whose absolute value is above threshold. False at a word that
// is no number or at the end of the file inside the matrix.
template <class NextLine, class Add>
bool ReadMatrixValues(const std::string& line, vint n, vint n1, double threshold,
                      NextLine&& nextLine, Add&& add) {
    const vint rows = n1 > 0 ? n1 : n;
    const vint columns = n - n1;
    for (vint row = 1; row <= rows; ++row) {
        std::size_t p = 1;
        for (vint c = 1; c <= columns; ++c) {
            std::string word = ReadWord(line, p);
            while (word.empty()) {
                if (!nextLine())
                    return false;
                p = 1;
                word = ReadWord(line, p);
            }
            double value = 0;
            if (!TryStringToReal(word, value))
                return false;
            if (std::fabs(value) > threshold)
                add(row, n1 + c, value);
        }
        if (row < rows && !nextLine())
            return false;
    }
    return true;
}

// Reads one matrix whose first row is in st.line. Values whose absolute
// value is above st.lineReadingThreshold become lines of `relation`: arcs
// in a one-mode network, edges in a two-mode one, carrying `label`. A word
// that is no number, or the end of the file inside the matrix, gives
// "Error in matrix definition!".
bool ReadMatrixRows(ForeignReadState& st, std::int32_t relation, std::string_view label);

} // namespace vanzo
