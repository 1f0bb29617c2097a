// Degrees of the vertices of a network by direction, and the two commands
// built on them: the degree vector (with the degree centralization) and the
// degree partition.
//
// How one line counts, in every counter here:
//   arc u->v     input: v+1   output: u+1   all: u+1, v+1
//   edge u-v     u+1, v+1 in every mode
//   arc loop     input: u+1   output: u+1   all: u+2
//   edge loop    u+2 in every mode
#pragma once

#include "core/frame/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <optional>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode DegreeVectorCode{'V', "DEGV"};
inline constexpr CommandCode DegreePartitionCode{'C', "DEGC"};

// Direction modes of the degree counters, cores and neighbourhoods.
enum DirectionModes : int { InputMode = 0, OutputMode = 1, AllMode = 2 };

// Entries 1..n of degrees := the counts of the table above. True when the
// network has at least one arc. degrees needs n + 1 entries.
bool DegreesByDirection(const net1& net, IntArray& degrees, int mode);
// The same counts as reals.
bool DegreesByDirectionAsReals(const net1& net, RealArray& values, int mode);
// The sums of line values by the same table (a loop's value twice where it counts twice).
void WeightedDegrees(const net1& net, RealArray& sums, int mode);

// "Input ", "Output " or "All ".
std::string DirectionWord(int mode);

// The degree centralization of a one-mode network of more than 2 vertices,
// or why it cannot be computed.
struct DegreeCentralization {
    bool loops = false;
    bool multipleLines = false;
    double value = 0;
};
// Nothing for a two-mode network or one of at most 2 vertices.
std::optional<DegreeCentralization>
ComputeDegreeCentralization(const net1& net, const RealArray& degrees, bool hasArcs, int mode);

// The commands on the current network; the new vector (partition) becomes current.
void DegreeCentrality(Session& s, int mode);
void DegreePartition(Session& s, int mode);

} // namespace vanzo
