// Seriation and clumping: improving a starting permutation of the current
// network so that vertices with similar connections come close together.
// Seriation sorts repeatedly by barycentres; clumping inserts the vertices
// one by one where they fit best. The two-mode forms order the modes apart,
// the first mode in front. A permutation is an order: position i holds the
// vertex in place i.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <functional>
#include <optional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode SeriationOneModeCode{'P', "SERIAT1M"};
inline constexpr CommandCode SeriationTwoModeCode{'P', "SERIAT2M"};
inline constexpr CommandCode ClumpingOneModeCode{'P', "CLUMPING1M"};
inline constexpr CommandCode ClumpingTwoModeCode{'P', "CLUMPING2M"};

struct SeriationOptions {
    std::int64_t limit = 0; // below 1: no limit
    // Called after every round (seriation) or insertion (clumping) with the
    // count so far; false stops the work.
    std::function<bool(std::int64_t)> goOn;
};
struct SeriationResult {
    std::vector<vint> order; // entries 1..n
    std::int64_t rounds = 0;
};

// Nothing when goOn stopped the work, or (two-mode) when some line does not
// join the two modes.
std::optional<SeriationResult> ComputeOneModeSeriation(const net1& net,
                                                       const std::vector<vint>& start,
                                                       const SeriationOptions& options);
std::optional<SeriationResult> ComputeTwoModeSeriation(const net1& net,
                                                       const std::vector<vint>& start,
                                                       const SeriationOptions& options);
std::optional<SeriationResult> ComputeOneModeClumping(const net1& net,
                                                      const std::vector<vint>& start,
                                                      const SeriationOptions& options);
std::optional<SeriationResult> ComputeTwoModeClumping(const net1& net,
                                                      const std::vector<vint>& start,
                                                      const SeriationOptions& options);

// The commands take the current network and permutation; the new
// permutation becomes current. The two-mode ones are false, with nothing
// made, on a network that is not two-mode.
void SeriateOneMode(Session& s, std::int64_t limit);
bool SeriateTwoMode(Session& s, std::int64_t limit);
void ClumpOneMode(Session& s);
bool ClumpTwoMode(Session& s);

} // namespace vanzo
