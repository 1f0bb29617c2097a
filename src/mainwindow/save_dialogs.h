// The save dialog of the VertexIDs as vertex labels (the other objects' and
// the network's commands have definitions, objects/*_file_commands.h and
// networkfiles/network_file_commands.h): it asks for a file in Net_Dir and
// writes the current VertexIDs; the chosen file's folder becomes Net_Dir.
// Without a current object nothing is asked; Cancel ends without an effect.
#pragma once

namespace vanzo {

struct Session;

// The current VertexID object as a network file of vertex labels "v" + ID.
void SaveVertexIdsAsVertexLabels(Session& s);

} // namespace vanzo
