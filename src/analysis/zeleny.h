// Zeleny indices of a signed or valued network by a partition: per cluster
// the average line value among its members (the score) and the average
// deviation from it, and the same two figures for the whole network.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <vector>

namespace vanzo {

struct Session;
struct net1;
struct clu1;

inline constexpr CommandCode ZelenyIndicesCode{'V', "INFOMORALE"};

// Entries 0..K-1 belong to the cluster numbers lo..hi. Every line counts as
// one ordered pair; the pairs without a line count as value 0.
struct ZelenyScores {
    vint lo = 0, hi = 0;
    std::vector<vint> size;
    std::vector<double> score, deviation;
    double networkScore = 0, networkDeviation = 0;
};
ZelenyScores ComputeZelenyScores(const net1& net, const clu1& partition);

// The command on the current network and partition: the table in the
// Report and two new vectors, the scores and then the deviations (current).
// False, with a message and nothing made, when the vectors indexed by the
// range of cluster numbers cannot be held.
bool ZelenyIndicesCommand(Session& s);

} // namespace vanzo
