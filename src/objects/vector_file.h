// Vector files (".vec") and vector sections of project files: "*Vertices n",
// then one line per vertex with one value per vector.
#pragma once

#include "core/files/object_file_input.h"
#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// Reads the vectors of a file (".vec" added to a name without an extension):
// as many as the first value line holds values. The first of them becomes
// current; vectorsMade (when given) := their number. A failed read leaves
// no vector behind and current as it was.
bool ReadVectorFile(Session& s, vec*& head, const std::string& name, vec*& current,
                    vint* vectorsMade = nullptr);
// The same for a section of the project file open in `in`; in.LineBuffer is left on the line that
// ended the values.
bool ReadVectorSection(Session& s, vec*& head, const std::string& description, vec*& current,
                       ObjectFileInput& in);

// Writes the vector alone (rows = 0), or as columns every vector whose
// number is a member of the current cluster, rows values each. False (after
// the message) when the file cannot be written.
bool WriteVectorFile(Session& s, const vec& vector, const std::string& name, vint rows);
// Writes the vector as a section of the project file open in the session's
// output channel.
void WriteVectorSection(Session& s, const vec& vector, const std::string& name);

} // namespace vanzo
