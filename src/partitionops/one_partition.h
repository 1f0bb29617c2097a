// New partitions made from nothing or from the current partition: constant,
// identity and random partitions, binarizing and fusing clusters, the two
// canonical renumberings and the permutation that sorts a partition. Each
// runs in the command frame, makes its result current and logs one line.
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

struct Session;
struct clu1;
class Random;

void CreateConstantPartition(Session& s, vint n, vint c);
void CreateIdentityPartition(Session& s, vint n);
// Clusters 1..k of sizes that differ by at most one, at random.
void CreateRandomPartition(Session& s, Random& random, vint n, vint k);
void CreateRandomTwoModePartition(Session& s, Random& random, vint rows, vint cols,
                                  vint rowClusters, vint colClusters);

// The selection is the bracketed text ("[1-*]"), written as received.
void BinarizePartition(Session& s, const clu1& c, const std::string& selection);
void FuseClusters(Session& s, const clu1& c, const std::string& selection, vint k);

void CanonizePartition(Session& s, bool zeroIsCluster);
// False, with a warning and nothing made, when the cluster numbers are too
// large for the table of cluster sizes.
bool CanonizePartitionByFrequency(Session& s);
// The vertices by increasing cluster, ties by increasing vertex number.
void MakePermutationFromPartition(Session& s);

} // namespace vanzo
