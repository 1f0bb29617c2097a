// Two vertex indices from the degrees of each vertex's neighbours: the
// centers (weight flows from every vertex to its neighbours of higher
// degree; the vertices that keep weight are the centers) and the Laplacian
// centrality. The network is never changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/direction_modes.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode CentersCode{'V', "CENTERS"};
inline constexpr CommandCode LaplacianCentralityCode{'V', "LAPLACE"};

// Entries 1..n: the weight each vertex keeps. startWeighted: start from the
// degrees (a 0 start becomes 1) instead of 1; weighted: a neighbour of
// higher degree receives in proportion to its degree instead of an equal
// share. progress(v) is called after every vertex of the order.
RealArray CenterWeights(const net1& net, bool startWeighted, bool weighted,
                        const std::function<void(vint)>& progress = {});

// The command: "w" as a letter means yes, any other letter no. The new
// vector becomes current.
void FindCenters(Session& s, char startWeighted, char weightedAlgorithm);

// Entries 1..n: degree² + degree + 2 × the sum of the neighbours' degrees,
// over the lines through the direction filter (0, 1, 2 or AllMode).
RealArray ComputeLaplacianCentrality(const net1& net, DirectionModes direction);

// The command on the current network, in the direction of s.DirectionMode;
// the new vector becomes current.
void LaplacianCentralityCommand(Session& s);

} // namespace vanzo
