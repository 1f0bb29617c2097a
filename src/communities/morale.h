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
#include <optional>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode MoraleCode{'C', "MORALE"};

// What is optimised: the morale scores' sum or their minimum. The number is
// the dialog's, the line's and the log line's.
enum class MoraleKind { Sum = 1, Minimum = 2 };
// The kind numbered k (1 or 2); none for any other number.
std::optional<MoraleKind> MoraleKindNumbered(std::int64_t k);
constexpr int MoraleNumber(MoraleKind kind) {
    return static_cast<int>(kind);
}

// The morale scores' sum or minimum of a partition into clusters 1..k.
double MoraleScore(const net1& net, const IntArray& partition, vint k, MoraleKind kind);

// On the current network and partition (equal dimensions, cluster numbers
// 1..n). False when the partition is refused (a message was shown).
bool OptimizeMoraleScores(Session& s, Random& random, std::int64_t repetitions, vint minimum,
                          vint maximum, MoraleKind kind);

} // namespace vanzo
