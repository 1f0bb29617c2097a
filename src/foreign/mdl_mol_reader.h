// MDL MOL files (".mol"): a name line, two further header lines, the counts
// line, the atom block «x y z symbol ...» and the bond block whose
// characters 1-3 and 4-6 are the two atom numbers, up to "M  END".
#pragma once

#include "foreign/foreign_read_state.h"

namespace vanzo {

// Reads on to the counts line, `linesRead` lines after the name line having
// been read already (0 or 1), and sets st.n from its characters 1 to 3.
void CountMdlMolAtoms(ForeignReadState& st, int linesRead);

// Reads the atoms and bonds that follow the counts line into st.net. A bond
// naming an atom outside 1..n ends the read with "Error reading file!";
// lines whose first six characters hold no two atom numbers (property lines
// such as «M  CHG») are passed over.
bool ReadMdlMolFile(ForeignReadState& st);

} // namespace vanzo
