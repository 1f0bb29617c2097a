// Morale-score partitioning: k clusters of bounded sizes whose morale scores
// (the sum of the line values inside a cluster per ordered pair of its
// members) are as high as possible, in their sum or in their minimum. The
// search relocates and swaps vertices from the start partition and from
// random starts and keeps every distinct partition that reaches the best.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode MoraleCode{'C', "MORALE"};

enum MoraleKind : int { MoraleSum = 1, MoraleMinimum = 2 };

// The morale scores' sum (kind 1) or minimum (kind 2) of a partition into
// clusters 1..k.
double MoraleScore(const net1& net, const IntArray& partition, vint k, int kind);

// On the current network and partition (equal dimensions, cluster numbers
// 1..n). False when the partition is refused (a message was shown).
bool OptimizeMoraleScores(Session& s, Random& random, std::int64_t repetitions, vint minimum,
                          vint maximum, int kind);

} // namespace vanzo
