// Indices of the current network by the current partition (or by a second
// network): the leader partition, counts of neighbours in given clusters,
// the smallest or largest line value inside and outside each cluster, the
// matching of the vertex labels of two networks, and the E-I indices.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"
#include "core/model/direction_modes.h"

#include <string>
#include <utility>

namespace vanzo {

struct Session;
struct net1;
struct clu1;
class Random;

inline constexpr CommandCode LeaderPartitionCode{'C', "LEADERC"};
inline constexpr CommandCode NeighbourClustersCode{'V', "DEGCOL"};
inline constexpr CommandCode InternalExternalMinCode{'V', "INTEXTMIN"};
inline constexpr CommandCode InternalExternalMaxCode{'V', "INTEXTMAX"};
inline constexpr CommandCode MatchVertexLabelsCode{'C', "MATCHVERTEXLABELS"};
// Followed by "U" (unweighted) or "W" in the log; replayed by the prefix.
inline constexpr CommandCode EIIndexCode{'N', "INFOEIINDEX"};
inline constexpr CommandCode SignedEIIndicesCode{'N', "SIGNEDINFOEIINDEX"};

// The start value of the internal and external minima, negated for maxima.
inline constexpr double RealInfinity = 999999999999999.9;

// From the current partition, a new current partition in which every vertex
// with lines takes the rounded mean of its neighbours' values, repeated
// until nothing changes (at most 500 passes, in a random order each, the
// generator seeded from the clock); the vertices' x coordinates are spread
// by cluster. Vertex records shared with other networks are first copied,
// so that only this network's vertices move.
void LeaderPartition(Session& s, Random& random);

// The checks of the neighbour counts: a network, a partition and a cluster
// ("Network, Partition and Cluster needed."), the partition of the
// network's size ("Network and Partition must be of equal size.").
bool NeighbourClustersPossible(Session& s);
// One new vector per member k of the current cluster (a cluster number):
// for each vertex, its neighbours of cluster k through the direction mode.
void CountNeighbourClusters(Session& s, DirectionModes mode);

// Two new vectors indexed by cluster number: the smallest (isMin) or
// largest line value inside each cluster and on the lines leaving it.
// False, with a message and nothing made, for a partition with a value
// below 1 or too large, or vectors that cannot be held.
bool InternalExternalMinMax(Session& s, bool isMin);

// Two new partitions: for each vertex of first the vertex of second with
// the same label, and the other way round (0: none); the first of the two
// becomes current. False, with a message, when the labels of either network
// are not unique.
bool MatchVertexLabels(Session& s, const net1& first, const net1& second);

// (external - internal) / (external + internal) over the lines, each line
// counting 1 (unweighted) or its value; the infinity constant when the sum
// is 0.
double ComputeEIIndex(const net1& net, const clu1& partition, bool unweighted);
// The index of the positive lines and that of the others (value <= 0),
// the latter counting absolute values; the infinity constant where a sum is
// not above 0.
std::pair<double, double> ComputeSignedEIIndices(const net1& net, const clu1& partition,
                                                 bool unweighted);
// True when some line of the network has a negative value.
bool HasNegativeLine(const net1& net);
// True without a network, or when no line of the current one is negative.
bool HasNoNegativeLine(const Session& s);

// The info commands on the current network and partition: the Report, the
// reported constants and the log line.
void EIIndex(Session& s, bool unweighted);
void SignedEIIndices(Session& s, bool unweighted);

} // namespace vanzo
