// UCINET DL files (".dat"): "DL", a size line («N=5 NM=2», «NR=3 NC=4»,
// «DIM 4 4»), label sections and full matrices after "DATA:".
#pragma once

#include "foreign/foreign_read_state.h"

#include <cstdint>
#include <string_view>

namespace vanzo {

struct DlSize {
    vint n = 0;  // vertices; 0 when the line gives no size
    vint n1 = 0; // rows of a two-mode file, 0 for one-mode
    std::int32_t relations = 1;
};

// The size line that follows "DL" (keywords in any case).
DlSize ReadDlSizeLine(std::string_view line);

// Reads the size line after the "DL" line into st.line and sets st.n and
// st.n1. False when it gives no size ("I do not understand that format!"),
// or, with st.Fail, when its matrices could not be in a file of this size.
bool CountUcinetDl(ForeignReadState& st);

// Reads the labels and matrices into st.net (made with st.n and st.n1),
// starting on the size line in st.line, and titles the network.
bool ReadUcinetDlFile(ForeignReadState& st);

inline constexpr const char* DlFormatNotUnderstood = "I do not understand that format!";

} // namespace vanzo
