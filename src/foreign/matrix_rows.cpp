/*
 * Binds ReadMatrixValues to the state of a file being read: one callback fetches and counts lines,
 * the other adds each value as a line of the network.
 */
#include "foreign/matrix_rows.h"

#include "core/frame/session.h"

namespace vanzo {

bool ReadMatrixRows(ForeignReadState& st, std::int32_t relation, std::string_view label) {
    const bool ok = ReadMatrixValues(
        st.line, st.n, st.n1, st.lineReadingThreshold,
        [&] {
            if (!st.ReadLine())
                return false;
            ++st.lineCounter;
            return true;
        },
        [&](vint row, vint column, double value) {
            // Lines added before an error stay in the network.
            AddLine(st.s, *st.net, row, column, 1, relation, value, st.n1 > 0,
                    FullVertexData ? label : std::string_view());
        });
    if (!ok)
        st.Fail("Error in matrix definition!");
    return ok;
}

} // namespace vanzo
