// Cluster files (".cls") and cluster sections of project files: one member
// vertex a line, no header.
#pragma once

#include "core/files/object_file_input.h"
#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// Reads a cluster from its own file (".cls" added to a name without an
// extension) into the list head; it becomes current. A failed read leaves
// no cluster behind and current as it was.
bool ReadClusterFile(Session& s, skupina*& head, const std::string& name, skupina*& current);
// The same for a section of the project file open in `in`; in.LineBuffer is left on the line that
// ended the members.
bool ReadClusterSection(Session& s, skupina*& head, const std::string& description,
                        skupina*& current, ObjectFileInput& in);

// Writes the cluster to its own file; false (after the message) when it
// cannot be written.
bool WriteClusterFile(Session& s, const skupina& cluster, const std::string& name);
// Writes the cluster as a section of the project file open in the session's
// output channel.
void WriteClusterSection(Session& s, const skupina& cluster, const std::string& name);

} // namespace vanzo
