// Carrying a shrunk network's layout back to the network it was shrunk
// from: every vertex takes the position of its cluster's vertex, jittered.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode ShrinkCoordinatesByPartitionCode{'N', "SHRCOORC"};
inline constexpr CommandCode ShrinkCoordinatesByHierarchyCode{'N', "SHRCOORH"};

// The current network is the shrunk one; source (the second network) the
// one that was shrunk, by the current partition (kept: the cluster left
// unshrunk) or the current hierarchy. The result is a deep copy of source
// with the new positions, made current. False, with a message, when the
// objects do not fit.
bool ShrinkCoordinates(Session& s, net1& shrunk, net1& source, bool byHierarchy, vint kept,
                       Random& random);
} // namespace vanzo
