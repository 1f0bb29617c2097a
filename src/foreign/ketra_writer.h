// Ketra graphs and Ball-and-stick molecule lists as the network writer
// writes them: one line per vertex with its number or label, x, y, z, its
// further coordinates and the numbers of its neighbours.
#pragma once

#include "core/model/network.h"
#include "foreign/foreign_output.h"

#include <string_view>

namespace vanzo {

// No header; one line per vertex: the number in 10 characters, x, y, z and
// the further coordinates (10 characters, 4 decimals; "    0.0 0.0   "
// without a vertex record), the heads of the arcs leaving it and the other
// ends of its edges, in the order the lines were added.
void WriteKetraFile(const ForeignOutput& out, const net1& net);

// The file's name without its folder, the vertex count, then per vertex its
// label unchanged (a vertex without record: its number) and the rest as in
// the Ketra file.
void WriteBallAndStickFile(const ForeignOutput& out, const net1& net, std::string_view fileName);

} // namespace vanzo
