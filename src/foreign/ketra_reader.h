// Ketra graphs (".ktr") and molecule lists (the ".bs" files the network
// writer makes, Mac molecule lists ".mac"): one line per vertex with its
// label or number, x, y, z and the numbers of its neighbours.
#pragma once

#include "foreign/foreign_read_state.h"

#include <cstdint>
#include <string_view>

namespace vanzo {

// The vertex count of a file read as a Ketra graph: the largest first number
// of its lines. A Ketra file has about one line per vertex: a number far
// above the count of lines seen (more than twice it and 1000 more) is stray
// text, and such a file is refused rather than made into a network of that
// many vertices.
struct KetraCount {
    vint largest = 0;
    std::int64_t lines = 0;
    // A line of the file during recognition.
    void Add(std::string_view line);
    bool Plausible() const { return largest <= 2 * lines + 1000; }
};

// One line «v x y z w1 w2 ...» of a Ketra graph: the vertex v gets its number
// as label and x, y, z; a neighbour w with |w| > v gives an edge v–|w| of
// value 1 (w > 0) or -1 (w < 0). False, with st.Fail, on a bad line, which
// then adds nothing.
bool ReadKetraLine(ForeignReadState& st, std::string_view line);

// After a molecule's header line: reads its atom count line. True with
// st.n set for a molecule list; false when the line is no integer, which
// makes the file an MDL MOL file (the line is then the first after the name).
bool ReadMoleculeCount(ForeignReadState& st);

// The atom lines of one molecule into st.net (made with st.n vertices): the
// k-th line is atom k, labelled by its first token, with x, y, z and its
// neighbours; a neighbour w > k gives an edge k–w. Stops after atom n, at an
// empty or section line, at the end of the file or at a bad line (st.Fail).
bool ReadMoleculeAtoms(ForeignReadState& st);

// Reads on to the next molecule's header line (its last four characters are
// those of the file name, in any case). False at the end of the file. A "%"
// line on the way is shown in the Report.
bool FindNextMoleculeHeader(ForeignReadState& st);

// True when the last four characters of line equal those of name, in any case.
bool EndsLikeFileName(std::string_view line, std::string_view name);

} // namespace vanzo
