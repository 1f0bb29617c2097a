// Partitions made from two or three partitions, from two permutations, and
// from a partition with a permutation. The callers check the dimensions the
// commands need; each procedure runs in the command frame (one exception is
// said), makes its result current and logs one line.
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

struct Session;
struct clu1;

// The first partition's values of the vertices whose value in the second is
// selected, in vertex order.
void ExtractSubpartition(Session& s, const clu1& a, const clu1& b, const std::string& selection);
// The element-wise sum; false, with a warning and nothing made, when a sum
// is not an ordinary cluster number (it reaches the missing value).
bool AddPartitions(Session& s, const clu1& a, const clu1& b);
void MinOfPartitions(Session& s, const clu1& a, const clu1& b);
void MaxOfPartitions(Session& s, const clu1& a, const clu1& b);
// The second's values after the first's, raised so that the clusters stay
// apart; false, with a warning, when a raised value would not be an
// ordinary cluster number.
bool FusePartitions(Session& s, const clu1& a, const clu1& b);
// The first partition (of a network shrunk by the second, cluster k not
// shrunk) expanded to the vertices of the second.
void ExpandShrunkPartition(Session& s, const clu1& a, const clu1& b, vint k);
// The current partition r put back at the vertices of t that the selection
// takes, the second's values elsewhere. False, with a message and nothing
// made, when r's dimension is not the number of those vertices.
bool InsertSubpartition(Session& s, const clu1& r, const clu1& second, const clu1& third,
                        const std::string& selection);
// A cluster for every pair of values, numbered by first appearance.
void IntersectPartitions(Session& s, const clu1& a, const clu1& b);
void CoverPartition(Session& s, const clu1& a, const clu1& b, vint k);
void MergePartitions(Session& s, const clu1& a, const clu1& b, const clu1& c);
void ComposePartitions(Session& s, const clu1& a, const clu1& b);

void FusePermutations(Session& s, const clu1& a, const clu1& b);
// A permutation when the two have equal dimensions, else a partition.
void ComposePermutations(Session& s, const clu1& a, const clu1& b);

void ReorderPartition(Session& s, const clu1& c, const clu1& p);
void ComposePartitionPermutation(Session& s, const clu1& c, const clu1& p);
// Without the command frame: only the log line.
void ComposePermutationPartition(Session& s, const clu1& p, const clu1& c);

} // namespace vanzo
