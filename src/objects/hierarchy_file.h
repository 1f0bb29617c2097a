// Hierarchy files (".hie") and hierarchy sections of project files: one line
// per node, indented by its depth, followed by its children and then by one
// line per member vertex.
#pragma once

#include "core/files/object_file_input.h"
#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// Reads a hierarchy from its own file (".hie" added to a name without an
// extension) into the list head; it becomes current. A line that has no
// node to belong to ("Error reading file!") fails the read, which leaves no
// hierarchy behind and current as it was.
bool ReadHierarchyFile(Session& s, hier*& head, const std::string& name, hier*& current);
// The same for a section of the project file open in `in`, titled by
// description; in.LineBuffer is left on the line that ended it.
bool ReadHierarchySection(Session& s, hier*& head, const std::string& description, hier*& current,
                          ObjectFileInput& in);

// Writes h to its own file; false (after the message) when it cannot be written.
bool WriteHierarchyFile(Session& s, const hier& h, const std::string& name);
// Writes h as a section of the project file open in the session's output channel.
void WriteHierarchySection(Session& s, const hier& h, const std::string& name);

} // namespace vanzo
