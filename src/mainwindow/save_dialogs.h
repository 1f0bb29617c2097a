// The save dialogs of the network and of the VertexIDs as vertex labels
// (the other objects' commands have definitions, objects/*_file_commands.h):
// each asks for a file in Net_Dir and writes the current object; the chosen
// file's folder becomes Net_Dir. Without a current object nothing is asked;
// Cancel ends without an effect.
#pragma once

namespace vanzo {

struct Session;

// The network save dialog, opened on the filter position NetWriteFilter. The
// large editions refuse Ketra, Ball and Stick, GraphML (complete) and Ore to
// GEDCOM with "Format not supported in Vanzo-Mox."; nothing is written then
// and NetWriteFilter and Net_Dir stay. Otherwise the network is written in
// the chosen format and NetWriteFilter keeps the chosen position.
void SaveNetworkDialog(Session& s);

// The current VertexID object as a network file of vertex labels "v" + ID.
void SaveVertexIdsAsVertexLabels(Session& s);

} // namespace vanzo
