// Structural balance of signed networks: positive lines belong inside
// clusters, negative lines between them. The inconsistency of a partition is
// alpha N + (1 - alpha) P, N the weight of negative lines inside clusters, P
// that of positive lines between clusters; an arc weighs its absolute value,
// an edge twice that. PartitionByStructuralBalance searches by relocations
// and swaps of vertices for the partitions of least inconsistency.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode BalanceCode{'C', "BALANCE"};

// The most further optima a run keeps besides its result.
inline constexpr std::size_t MaxBalanceSolutions = 1000;

double ComputeBalanceInconsistency(const net1& net, const IntArray& values, double alpha);

// On the current network and partition (one-mode, equal dimensions). R >= 1:
// R repetitions, the first from the current partition, the others from
// random starts with as many clusters as its largest number; the optimal
// partitions become new partitions, the last current. R = 0: the Report of
// the current partition's inconsistency. R = -1: only reported constant 0.
// False when the start partition is refused (a message was shown).
bool PartitionByStructuralBalance(Session& s, Random& random, std::int64_t repetitions,
                                  double alpha, vint minimumSize);

} // namespace vanzo
