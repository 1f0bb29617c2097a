// Ball-and-stick files with element types and a bonds section (".bs"): a
// header, element type lines «H=0.5 1.0 (255,255,255)», atom lines
// «C12: x y z» and, after ";BONDS", bond lines naming two atoms.
#pragma once

#include "foreign/foreign_read_state.h"

namespace vanzo {

// Counts the atoms, reading on after the header line (the ";" line): five
// lines are passed over, then the type lines, then the atoms are the lines
// up to the ";BONDS" line. Sets st.n.
void CountBallAndStickAtoms(ForeignReadState& st);

// Reads the file from its start into st.net (st.n vertices). A bond naming
// an atom that no atom line labels is reported in the Report and left out.
bool ReadBallAndStickFile(ForeignReadState& st);

} // namespace vanzo
