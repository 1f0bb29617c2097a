// Degrees of the vertices of a network by direction, and the two commands
// built on them: the degree vector (with the degree centralization) and the
// degree partition.
//
// The counts are those of core/model/degree_counts.h.
#pragma once

#include "core/base/command_code.h"
#include "core/model/degree_counts.h"
#include "core/model/direction_modes.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <optional>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode DegreeVectorCode{'V', "DEGV"};
inline constexpr CommandCode DegreePartitionCode{'C', "DEGC"};

// "Input ", "Output " or "All ".
std::string DirectionWord(DirectionModes mode);

// The degree centralization of a one-mode network of more than 2 vertices,
// or why it cannot be computed.
struct DegreeCentralization {
    bool loops = false;
    bool multipleLines = false;
    double value = 0;
};
// Nothing for a two-mode network or one of at most 2 vertices.
std::optional<DegreeCentralization> ComputeDegreeCentralization(const net1& net,
                                                                const RealArray& degrees,
                                                                bool hasArcs, DirectionModes mode);

// The commands on the current network; the new vector (partition) becomes current.
void DegreeCentrality(Session& s, DirectionModes mode);
void DegreePartition(Session& s, DirectionModes mode);

} // namespace vanzo
