// The toolkit for the integer arrays of partitions and permutations: filling,
// copying and comparing, renumbering clusters, cycles, grouping, and random
// permutations and partitions. Arrays are 1-based: entries 1..n of a vector
// of at least n + 1 entries (entry 0 unused).
#pragma once

#include "core/base/edition.h"

#include <functional>
#include <vector>

namespace vanzo {

class Random;

using IntArray = std::vector<vint>;
using RealArray = std::vector<double>;

// An array for entries 1..n, all 0.
inline IntArray MakeIntArray(vint n) {
    return IntArray(static_cast<std::size_t>(n) + 1, 0);
}

void ZeroInts(IntArray& a, vint n);
void CopyInts(const IntArray& source, IntArray& target, vint n);
void CopyClusterValues(const IntArray& source, IntArray& target, vint n);
bool IntArraysDiffer(const IntArray& a, const IntArray& b, vint n);
void FillMissing(IntArray& a, vint n);
void ReverseOrder(const IntArray& source, IntArray& target, vint n);
// q[p[i]] := i; p must be a permutation of 1..n (entries out of range are skipped).
void InversePermutation(const IntArray& p, IntArray& q, vint n);
bool IsPermutation(const IntArray& values, vint n);
// The number of cycles; cycle[v] := the number of v's cycle. Cycle 1 holds
// vertex 1, each next cycle starts at the smallest vertex not yet numbered.
// A p that is not a permutation is refused: every cycle number 0 and the
// result 0.
vint CountPermutationCycles(const IntArray& p, IntArray& cycle, vint n);
double DotProduct(const RealArray& a, const RealArray& b, vint n);
// target[i] := newValue when source[i] lies in the selection, else source[i].
// inSelection is the membership test of the parsed selection text.
void RecodeSelected(const IntArray& source, IntArray& target, vint n,
                    const std::function<bool(vint)>& inSelection, vint newValue);

// Renumbers the clusters 1, 2, ... in the order of their first occurrence.
// Values of MissingValue and above are copied; 0 stays 0 unless zeroIsCluster.
// Negative values are clusters like the positive ones. The result is the
// next number not given (the count of clusters + 1).
vint RenumberClusters(const IntArray& source, IntArray& target, vint n, bool zeroIsCluster);
vint RenumberClustersPlain(const IntArray& source, IntArray& target, vint n);
void RenumberAndNumberZeros(const IntArray& source, IntArray& target, vint n, vint& highest,
                            vint& countWithoutZeros);
// Renumbers the clusters by decreasing size. Refuses (false, target
// untouched) when the largest cluster number would need a size table far
// beyond the array's own size (MaxClusterTable).
bool RenumberBySize(const IntArray& source, IntArray& target, vint n);
// The largest cluster number RenumberBySize takes beyond n.
inline constexpr vint MaxClusterTable = 10000000;
void GroupsFromOrder(const IntArray& order, IntArray& partition, vint n, vint k);
// The vertices by ascending cluster value, equal values by vertex number.
void OrderByCluster(const IntArray& values, IntArray& order, vint n);

// Random permutations and partitions from the run's generator.
void RandomPermutation(Random& random, IntArray& p, vint n);
void Shuffle(Random& random, IntArray& p, vint n);
// Re-seeds from the clock; clusters 1..k of sizes that differ by at most one.
void RandomBalancedPartition(Random& random, IntArray& p, IntArray& q, vint n, vint k);
void RandomPartitionWithSizes(Random& random, IntArray& partition, IntArray& p, vint n, vint k,
                              vint minSize, vint maxSize);
void RandomTwoModePartition(Random& random, vint s1, vint s2, vint k1, vint k2,
                            IntArray& partition);

} // namespace vanzo
