// Vectors (and one partition and one report) computed from the current
// network together with the current vector: neighbour sums, minima and
// maxima and weighted degrees, coordinates and loops as vectors, the network
// times a vector, the harmonic function, the diffusion partition and the
// assortativity by one or two vectors.
//
// The direction of a command is the session's DirectionMode: the lines
// entering a vertex, those leaving it or all (edges always pass; a loop is
// met once and its other end is the vertex itself).
#pragma once

#include "core/base/command_code.h"
#include "core/model/direction_modes.h"
#include "core/model/network.h"
#include "core/model/objects.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode NeighboursSumCode{'V', "VECSUM"};
inline constexpr CommandCode LineSumCode{'V', "LINESUM"};
inline constexpr CommandCode NeighboursMinCode{'V', "VECMIN"};
inline constexpr CommandCode NeighboursMaxCode{'V', "VECMAX"};
inline constexpr CommandCode LineMinCode{'V', "LINEMIN"};
inline constexpr CommandCode LineMaxCode{'V', "LINEMAX"};
inline constexpr CommandCode GetCoordinateCode{'V', "GETCOORD"};
inline constexpr CommandCode GetAllCoordinatesCode{'V', "GETALLCOORD"};
inline constexpr CommandCode GetLoopsCode{'V', "GETLOOPS"};
inline constexpr CommandCode NetworkTimesVectorCode{'V', "NETVEC"};
inline constexpr CommandCode HarmonicFunctionCode{'V', "HARMFUNC"};
inline constexpr CommandCode DiffusionPartitionCode{'C', "DIFFUS"};
inline constexpr CommandCode AssortativityByVectorsCode{'V', "ASSORTVEC"};

// ---- The work (entries 1..n; x holds at least n + 1 entries).

// Sum over the lines at each vertex in the direction of x[other end]
// (vectorMode) or of the line values; include adds x[v].
std::vector<double> ComputeNeighboursSum(const net1& net, const std::vector<double>& x,
                                         DirectionModes direction, bool include, bool vectorMode);
// Minimum (isMax false) or maximum of the same candidates; without include
// the start is +infinity (-infinity), and in line mode a result of
// absolute value infinity becomes 0.
std::vector<double> ComputeNeighboursMinMax(const net1& net, const std::vector<double>& x,
                                            DirectionModes direction, bool include, bool isMax,
                                            bool vectorMode);
// times multiplications of the network's matrix with y (first-mode size
// entries for a two-mode network).
std::vector<double> ComputeNetworkTimesVector(const net1& net, const std::vector<double>& y,
                                              vint times);

struct HarmonicOptions {
    DirectionModes direction = AllMode;
    bool once = false;
    bool atEnd = false;
    // Called with the number of rounds done every 1000 rounds; false stops.
    std::function<bool(std::int64_t)> goOn;
    // Called every 200 rounds.
    std::function<void(std::int64_t)> report;
};
struct HarmonicResult {
    std::vector<double> values;
    std::int64_t rounds = 0;
};
// fixed[v] is true for the vertices of cluster 1; order[1..n] the order of
// a round.
HarmonicResult ComputeHarmonicFunction(const net1& net, const std::vector<double>& x,
                                       const std::vector<vint>& order,
                                       const std::vector<vint>& partition,
                                       const HarmonicOptions& options);
// The step at which each vertex was activated (1 the seeds, 0 never).
std::vector<vint> ComputeDiffusion(const net1& net, const std::vector<double>& x,
                                   const std::vector<vint>& seeds);

struct Assortativity {
    bool computed = false;
    double r = 0;
};
Assortativity ComputeAssortativity(const net1& net, const std::vector<double>& a,
                                   const std::vector<double>& b, bool ignoreMissing);

// ---- The commands on the current objects; a new object becomes current.

void NeighboursSum(Session& s, bool include, bool vectorMode);
void NeighboursMinMax(Session& s, bool include, bool isMax, bool vectorMode);
// False, with nothing made, for a network without vertex records or an
// axis other than 1, 2, 3.
bool GetCoordinate(Session& s, int axis);
bool GetAllCoordinates(Session& s);
void GetLoops(Session& s);
void MultiplyNetworkByVector(Session& s, vint times);
void HarmonicFunction(Session& s, bool once, bool atEnd);
void DiffusionPartition(Session& s);
void AssortativityByVectors(Session& s, const vec& first, const vec& second);

} // namespace vanzo
