// Cores: the core number of every vertex (the largest k such that the
// vertex lies in a subnetwork where every vertex has at least k lines, in
// the direction mode, to others of it) by peeling level by level in linear
// time, and valued cores, where the sum (or maximum) of line values takes
// the place of the number of lines, over a ladder of thresholds.
#pragma once

#include "core/base/command_code.h"
#include "core/model/direction_modes.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <functional>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode CorePartitionCode{'C', "CORE"};
inline constexpr CommandCode ValuedCoresByStepCode{'C', "VALCORES"};
inline constexpr CommandCode ValuedCoresByVectorCode{'C', "VALCORET"};

// core[1..n] := the core numbers in mode. A loop keeps counting in its vertex's number.
// progress(i), when set, before the i-th vertex taken. The largest core number (0 without lines).
vint ComputeCoreNumbers(const net1& net, IntArray& core, DirectionModes mode,
                        const std::function<void(vint)>& progress = {});

// The k-core command on the current network in mode; new current partition.
void CorePartition(Session& s, DirectionModes mode);

// The thresholds of valued cores: first, first + step, ... (byVector false)
// or the values of a vector in order (first and step then both -1).
struct ValuedCoreOptions {
    DirectionModes mode = AllMode;
    bool useMax = false;
    bool byVector = false;
    double first = 0, step = 1;
    const vec* thresholds = nullptr; // byVector
};
// One reported level: its number, the vertices removed in it and the
// threshold text after the count. The last row of a vector's ladder holds
// the vertices above its last value.
struct ValuedCoreLevel {
    vint level;
    vint count;
    std::string interval; // the text after the count
};
// cluster[v] := the level in which v was removed (the vector's dimension for
// vertices above its last value).
std::vector<ValuedCoreLevel> ComputeValuedCores(const net1& net, IntArray& cluster,
                                                const ValuedCoreOptions& options);
// The valued-core command on the current network; new current partition.
void ValuedCorePartition(Session& s, const ValuedCoreOptions& options);

} // namespace vanzo
