/*
 * Reads a matrix word by word and adds a network line for each value whose size exceeds the
 * threshold. The first row starts in st.line as the caller left it; lines added before an error
 * are not taken back.
 */
#include "core/matrix_rows.h"

#include "core/strict_numbers.h"
#include "core/token_readers.h"

#include <cmath>

namespace vanzo {

bool ReadMatrixRows(ForeignReadState& st, std::int32_t relation, std::string_view label) {
    const vint rows = st.n1 > 0 ? st.n1 : st.n;
    // With n = 5 and n1 = 2 there are 2 rows and 3 columns, column 1 being vertex 3; with n1 = 0
    // the matrix is n by n.
    const vint columns = st.n - st.n1;
    for (vint row = 1; row <= rows; ++row) {
        std::size_t p = 1;
        for (vint c = 1; c <= columns; ++c) {
            std::string word = ReadWord(st.line, p);
            // A row may run over several text lines.
            while (word.empty()) {
                if (!st.ReadLine()) {
                    st.Fail("Error in matrix definition!");
                    return false;
                }
                ++st.lineCounter;
                p = 1;
                word = ReadWord(st.line, p);
            }
            double value = 0;
            if (!TryStringToReal(word, value)) {
                st.Fail("Error in matrix definition!");
                return false;
            }
            if (std::fabs(value) > st.lineReadingThreshold)
                AddLine(st.s, *st.net, row, st.n1 + c, 1, relation, value, st.n1 > 0,
                        FullVertexData ? label : std::string_view());
        }
        // The next row starts on a new text line, so words left after the last column are dropped.
        if (row < rows) {
            if (!st.ReadLine()) {
                st.Fail("Error in matrix definition!");
                return false;
            }
            ++st.lineCounter;
        }
    }
    return true;
}

} // namespace vanzo
