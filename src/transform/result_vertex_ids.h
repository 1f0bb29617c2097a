// The large editions keep no vertex records; a command whose result has
// other vertices than its source makes a VertexID object of the result,
// which becomes the current VertexID.
#pragma once

#include "core/model/network.h"

#include <vector>

namespace vanzo {

struct Session;
struct clu1;

// sources[w] (w = 1..result's size): the source vertex that result vertex w
// stands for, 0 for an added vertex. Vertex w gets the VertexID that the
// VertexID current before gives its source vertex when that VertexID has
// sourceSize entries, else the source vertex's number; an added vertex gets
// its own number. Titled "<number>. VertexID of N<result> (<size>)".
void MakeResultVertexIds(Session& s, const clu1* before, vint sourceSize,
                         const std::vector<vint>& sources, const net1& result);

// "P <number> SELECT" before the command's line when a VertexID was current.
void LogSelectedVertexIds(Session& s, const clu1* before);

} // namespace vanzo
