// Vertex orders and colourings of the current network: greedy colouring in
// the order of the current permutation, completing a partial colouring, the
// numbering by core number and degree, and Becker's heuristic for the linear
// ordering problem of a directed network.
#pragma once

#include "core/base/edition.h"

#include <vector>

namespace vanzo {

struct Session;
struct net1;

// Colours every uncoloured vertex (colour 0) of order[1..n] with the smallest
// colour no neighbour has; returns the largest colour among the visited
// vertices, at least 1. Vertices with another colour keep it.
vint GreedyColoring(const net1& net, const std::vector<vint>& order, std::vector<vint>& colours);
// The core number of every vertex over all lines (a loop counts once).
std::vector<vint> CoreNumbers(const net1& net);

// The commands take the current network, permutation and partition.
void ColorVertices(Session& s);
// False when the current partition was refused or already a colouring.
bool CompleteColoring(Session& s);
void NumberByCoreDegree(Session& s);
// False, with "Network must be directed.", when the network has an edge.
bool OrderByBeckerHeuristic(Session& s);

} // namespace vanzo
