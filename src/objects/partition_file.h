// Partition, permutation and VertexID files (".clu", ".per", ".vid") and
// their sections in project files: "*Vertices n", then the values.
#pragma once

#include "core/files/object_file_input.h"
#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// "Partition", "Permutation" or, in the large editions, "VertexID".
std::string PartitionKindWord(bool isPartition);
// ".clu", ".per" or, in the large editions, ".vid".
std::string PartitionFileExtension(bool isPartition);

// Reads one object from its own file into the list head (the partition list
// when isPartition, else the permutation list); the new object becomes
// current. The extension of the kind is added to a name without one. A
// failed read leaves no object behind and current as it was.
bool ReadPartitionFile(Session& s, clu1*& head, const std::string& name, clu1*& current,
                       bool isPartition);
// The same for a section of the project file open in `in`: description is
// the text of its section line. The current line is in.LineBuffer,
// left on the line that ended the values.
bool ReadPartitionSection(Session& s, clu1*& head, const std::string& description, clu1*& current,
                          bool isPartition, ObjectFileInput& in);

// Writes obj to its own file; false (after the message) when it cannot be written.
bool WritePartitionFile(Session& s, const clu1& obj, const std::string& name, bool isPartition);
// Writes obj as a section of the project file open in the session's output
// channel (OutputFile); name is only shown in the command title.
void WritePartitionSection(Session& s, const clu1& obj, const std::string& name, bool isPartition);

} // namespace vanzo
