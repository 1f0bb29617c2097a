// Reading the content of a foreign network file once the network file
// reader has recognised its kind: the count, the network and its lines. The
// network file reader keeps the command frame, the log line and the refusals
// of the large editions.
#pragma once

#include "foreign/foreign_read_state.h"
#include "foreign/gedcom_reader.h"
#include "foreign/ketra_reader.h"

#include <cstdint>

namespace vanzo {

// st.line holds the line that ended recognition: a molecule header (kind 3,
// which may become 7), the ";" header of a Ball-and-stick file (4), "0 HEAD"
// (5), "DL" (6) or the name line of an MDL MOL file (7); for a Ketra graph
// (2) `ketra` holds the counts of recognition. Counts, makes the network
// (st.net, the current network) and reads it; kinds 2, 4 and 5 are read
// again from the start of the file. False when the read failed: st.failed
// and st.warning say why, or, with st.failed false, the file holds no
// network (no message, as for a count of 0). A network made stays for the
// caller to keep or dispose. For a molecule list only the first molecule is
// read; ReadNextMolecule reads the others.
bool ReadForeignNetwork(ForeignReadState& st, std::uint8_t& kind, const KetraCount& ketra,
                        const GedcomSettings& gedcom);

// The next molecule of a molecule list into a new network: false at the end
// of the file (no network made) or on a failure (st.failed).
bool ReadNextMolecule(ForeignReadState& st);

// The title of a network read from a foreign file other than UCINET DL: its
// number, ". ", the file name, st.titleSuffix, " (", n, ")", and for the
// molecules of a list " [" and the molecule's index "]".
void TitleForeignNetwork(ForeignReadState& st, int moleculeIndex);

} // namespace vanzo
