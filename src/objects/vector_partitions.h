// Cutting a vector into a partition of the same dimension, for the
// vector-to-partition commands that make, title and log the partition.
#pragma once

#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// Cluster 1 for values up to the first threshold of text, and k + 1 for
// values above the k-th: the last threshold in the text that a value
// exceeds decides. Missing values (IgnoreMissing off) get the missing value.
void PartitionFromVectorThresholds(const Session& s, const vec& v, clu1& partition, vint n,
                                   const std::string& text);

// Cluster (x - first) / step + 1 truncated toward zero. False, after a
// warning and with the partition unchanged, for step 0 or when a cluster
// number would not fit a partition value.
bool PartitionFromVectorStep(Session& s, const vec& v, clu1& partition, vint n, double first,
                             double step);

} // namespace vanzo
