// Project files (".vnz"): every object of the run in one text file, each as
// a section opened by a header line naming its kind and description and
// holding the object in its own file format.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// The section name of a header line: the text after the first blank at or
// after its eighth character, references decoded in ANSI text.
std::string ReadProjectSectionName(std::string_view line, bool utf8);

// Reads every section into new objects, in file order; false when the file
// cannot be opened or a section could not be read (the objects read before
// it stay). Logs "N 9999 RDVNZ" and puts the file first in the recent files.
bool ReadProjectFile(Session& s, const std::string& name);

// Writes all networks, partitions, vectors, permutations (VertexIDs),
// clusters and hierarchies, each kind in list order and each object followed
// by an empty line. The file replaces its target only when complete.
bool WriteProjectFile(Session& s, const std::string& name);

} // namespace vanzo
