// The subnetwork of kept vertices, made new or cut in place, and the degrees
// of vertices by direction: the small pieces the reductions need.
//
// The extraction and degree procedures of the analysis commands (subnetworks
// by partition, degrees) do the same work with their own titles and logs;
// these can be joined with them once they exist.
#pragma once

#include "core/model/network.h"

#include <vector>

namespace vanzo {

struct Session;

// keep[v] != 0 keeps vertex v (v = 1..n); kept vertices are numbered 1, 2,
// ... in their old order. The first-mode size counts kept first-mode
// vertices, and is 0 unless both modes keep vertices.
vint KeptFirstModeSize(const net1& source, const std::vector<char>& keep);
// A new network (appended to the list, not made current) of the kept
// vertices and the lines among them in ring order. shareVertexData: the
// records are the source's; otherwise copies whose description is two
// blanks and the old vertex number.
net1* ExtractKeptVertices(Session& s, const net1& source, const std::vector<char>& keep,
                          bool shareVertexData);
// The same on net itself: the other vertices and their lines go.
void KeepVerticesInPlace(net1& net, const std::vector<char>& keep);
// The kept vertices' old numbers, 1-based (entry 0 unused).
std::vector<vint> KeptSources(const std::vector<char>& keep, vint n);

// Degrees: 0 input (an arc at its head), 1 output (at its tail), 2 all; an
// edge counts at both ends in every mode, a loop twice where both ends count.
std::vector<vint> DegreesByDirection(const net1& net, int mode);

} // namespace vanzo
