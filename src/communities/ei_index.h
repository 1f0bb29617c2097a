// The E-I index of a partition: (external - internal) / (external +
// internal) over the lines, internal when both ends share a cluster. Lines
// count 1 each, or their values when weighted.
#pragma once

#include "core/network.h"
#include "core/objects.h"

namespace vanzo {

double ComputeEIIndex(const net1& net, const clu1& partition, bool weighted);

// The same for the lines of value above 0 and for the others apart, the
// latter with absolute values; a side whose sum is not above 0 gives Infinity.
struct SignedEIIndices {
    double positive = 0, negative = 0;
};
SignedEIIndices ComputeSignedEIIndices(const net1& net, const clu1& partition, bool weighted);

} // namespace vanzo
