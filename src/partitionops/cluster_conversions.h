// Conversions between clusters and partitions: a partition from a cluster,
// a partition binarized by a cluster, a cluster adjusted to a partition and
// random representatives of a partition's clusters.
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

struct Session;
struct clu1;
class Random;

// Dimension d, every member v <= d holding v, the rest 0.
void PartitionFromCluster(Session& s, vint d);
// 1 at the vertices whose cluster number is a member of the current cluster.
void BinarizePartitionByCluster(Session& s);
// The members of the current cluster, walked in ring order one step per
// vertex of the partition, that the partition selects. No command frame.
// False, with a warning and nothing made, when the cluster is empty.
bool AdjustClusterToPartition(Session& s, const clu1& partition, const std::string& selection);
// One random vertex of every cluster 1..Infinity - 2 of the current partition.
void ClusterRepresentatives(Session& s, Random& random);

} // namespace vanzo
