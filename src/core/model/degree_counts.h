// Degrees of the vertices of a network by direction.
//
// How one line counts, in every counter here:
//   arc u->v     input: v+1   output: u+1   all: u+1, v+1
//   edge u-v     u+1, v+1 in every mode
//   arc loop     input: u+1   output: u+1   all: u+2
//   edge loop    u+2 in every mode
#pragma once

#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

// Direction modes of the degree counters, cores and neighbourhoods.
enum DirectionModes : int { InputMode = 0, OutputMode = 1, AllMode = 2 };

// Entries 1..n of degrees := the counts of the table above. True when the
// network has at least one arc. degrees needs n + 1 entries.
bool DegreesByDirection(const net1& net, IntArray& degrees, int mode);
// The same counts as reals.
bool DegreesByDirectionAsReals(const net1& net, RealArray& values, int mode);
// The sums of line values by the same table (a loop's value twice where it counts twice).
void WeightedDegrees(const net1& net, RealArray& sums, int mode);

} // namespace vanzo
