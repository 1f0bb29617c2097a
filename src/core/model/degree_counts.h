// Degrees of the vertices of a network by direction.
//
// How one line counts, in every counter here:
//   arc u->v     input: v+1   output: u+1   all: u+1, v+1
//   edge u-v     u+1, v+1 in every mode
//   arc loop     input: u+1   output: u+1   all: u+2
//   edge loop    u+2 in every mode
#pragma once

#include "core/model/direction_modes.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

// Entries 1..n of degrees := the counts of the table above. True when the
// network has at least one arc. degrees needs n + 1 entries.
bool DegreesByDirection(const net1& net, IntArray& degrees, DirectionModes mode);
// The same counts as reals.
bool DegreesByDirectionAsReals(const net1& net, RealArray& values, DirectionModes mode);
// The sums of line values by the same table (a loop's value twice where it counts twice).
void WeightedDegrees(const net1& net, RealArray& sums, DirectionModes mode);

} // namespace vanzo
