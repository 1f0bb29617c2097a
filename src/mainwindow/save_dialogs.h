// The save dialogs of the File menu and the panels' Save buttons: each asks
// for a file in Net_Dir and writes the current object of its kind; the
// chosen file's folder becomes Net_Dir. Without a current object nothing is
// asked; Cancel ends without an effect.
#pragma once

namespace vanzo {

struct Session;

// The network save dialog, opened on the filter position NetWriteFilter. The
// large editions refuse Ketra, Ball and Stick, GraphML (complete) and Ore to
// GEDCOM with "Format not supported in Vanzo-Mox."; nothing is written then
// and NetWriteFilter and Net_Dir stay. Otherwise the network is written in
// the chosen format and NetWriteFilter keeps the chosen position.
void SaveNetworkDialog(Session& s);

void SavePartitionDialog(Session& s);
// Permutations; VertexIDs in the large editions.
void SavePermutationDialog(Session& s);
void SaveClusterDialog(Session& s);
void SaveHierarchyDialog(Session& s);

// The current vector; with a current cluster that has members the user may
// instead save every vector whose number is a member, as columns. Vectors
// of different dimensions are refused with "Vectors must be of the same
// dimension." and nothing is written.
void SaveVectorDialog(Session& s);

// The current VertexID object as a network file of vertex labels "v" + ID.
void SaveVertexIdsAsVertexLabels(Session& s);

} // namespace vanzo
