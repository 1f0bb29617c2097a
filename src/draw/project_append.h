// Export > Append to Vanzo Project File: the current network added as one
// more section at the end of a project file.
#pragma once

#include <string>

namespace vanzo {

struct Session;
struct net1;

// Appends net (arcs/edges, 8-bit text) and an empty line to the project
// file and logs "N <net> WNAPPEND "<file>" 0 (<n>)". The file is never
// truncated: the old content and the new section are written beside it and
// replace it only when complete. A missing file is created ("<name>
// generated." with verbose). False, after the message, when nothing was
// appended.
bool AppendNetworkToProjectFile(Session& s, const net1& net, const std::string& fileName,
                                bool verbose);

// A project file name with ".vnz" appended when it has no extension of one
// to three characters.
std::string CompleteProjectFileName(const std::string& name);

} // namespace vanzo
