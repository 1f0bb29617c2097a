// File > VertexID > Save to NET File as Vertex Labels: the current VertexID
// object written as a network file of vertices alone, whose labels are "v"
// and the VertexID, so that the standard edition can read them as labels.
#pragma once

#include <string>

namespace vanzo {

struct Session;

// Writes, to the name with ".net" added unless it ends in an extension of
// one to three characters, "*Vertices n", then "i vID" for every vertex and an empty line, as
// 8-bit text; logs "P <v> WDEFLPMOX "<file>" (<n>)". No command frame. False
// without a current VertexID object, or after "It is not possible to write
// to file " and the name (no log line then).
bool WriteVertexIdsAsNetFile(Session& s, const std::string& name);

} // namespace vanzo
