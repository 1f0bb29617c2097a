// Removing lines: all edges or all arcs, lines by value, a triangle of the
// matrix.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode RemoveEdgesCode{'N', "REMEDG"};
inline constexpr CommandCode RemoveArcsCode{'N', "REMARC"};
inline constexpr CommandCode RemoveWithinIntervalCode{'N', "REMLININT"};
inline constexpr CommandCode RemoveLowerThanCode{'N', "REMLINL"};
inline constexpr CommandCode RemoveHigherThanCode{'N', "REMLINH"};
inline constexpr CommandCode RemoveUpperCode{'N', "REMUPPER"};
inline constexpr CommandCode RemoveLowerCode{'N', "REMLOWER"};

// Removes every edge (edges) or every arc. Without log, a building block of
// other commands: no frame and no log line, the title still set.
void RemoveAllEdgesOrArcs(Session& s, net1*& net, bool asNewNetwork, bool edges, bool log);
// On the current network: the lines with low <= value <= high, with value
// below x, with value above x.
void RemoveLinesWithinInterval(Session& s, bool asNewNetwork, double low, double high);
void RemoveLinesLowerThan(Session& s, bool asNewNetwork, double x);
void RemoveLinesHigherThan(Session& s, bool asNewNetwork, double x);
// The arcs above (upper: from the smaller to the larger end) or below the
// diagonal; edges and loops stay.
void RemoveTriangle(Session& s, net1*& net, bool asNewNetwork, bool upper);

} // namespace vanzo
