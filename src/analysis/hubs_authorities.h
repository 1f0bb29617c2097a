// Weights by power iteration on the line values: the hubs and authorities
// of a one-mode network, and the important vertices of a two-mode network
// (each mode weighted by the other), with partitions of the largest ones.
// The network is never changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode HubsAuthoritiesCode{'C', "HUBSAUTH"};
inline constexpr CommandCode ImportantVerticesCode{'C', "IMPVERT"};

// The iteration stops, with a Report line saying so, after this many rounds.
inline constexpr std::int64_t MaxWeightIterations = 10000;

// marks[first..last] := 0, then 1 for the count vertices of first..last with
// the largest values (ties: the lower vertex number).
void SelectLargestValues(const RealArray& values, vint first, vint last, vint count,
                         std::vector<std::uint8_t>& marks);

// target[first..last] := source / its Euclidean norm; the largest change of
// a target entry. A zero norm leaves target as it is and gives -1.
double NormalizeWeights(const RealArray& source, RealArray& target, vint first, vint last);

struct HubAuthorityWeights {
    RealArray hub, authority;
    std::int64_t iterations = 0;
    bool converged = false;
    bool zero = false; // a half-step gave only zero sums
};
// progress(iterations) before every round.
HubAuthorityWeights HubAndAuthorityWeights(const net1& net, int decimals, bool addLoops,
                                           const std::function<void(std::int64_t)>& progress = {});

// The commands. False, with a message and nothing made, when a half-step
// gives only zero sums (no lines, or a mode without lines); important
// vertices also for a network that is not two-mode.
bool HubsAndAuthoritiesCommand(Session& s, vint hubs, vint authorities, int decimals, int addLoops);
bool FindImportantVertices(Session& s, vint firstModeCount, vint secondModeCount, int decimals);

} // namespace vanzo
