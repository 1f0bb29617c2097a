// Communities by multi-level local moving: the Louvain method (modularity,
// or signed modularity when the network has a negative line) and VOS
// clustering (VOS quality). Single refinement coarsens level by level and
// then moves vertices once more on the original network; multi-level
// refinement alternates coarsening and refining phases until the quality
// settles. Each restart starts from singletons; the best partition is kept
// and every cluster of it that is not connected falls apart into its parts.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode LouvainCode{'C', "MODULARITY"};
inline constexpr CommandCode LouvainMultiLevelCode{'C', "MODULARITYML"};
inline constexpr CommandCode VosSingleCode{'C', "VOSSINGLE"};
inline constexpr CommandCode VosMultiLevelCode{'C', "VOSML"};

enum class CommunityMethod { LouvainSingle, LouvainMultiLevel, VosSingle, VosMultiLevel };

struct CommunityParams {
    int levels = 20;
    int repetitions = 50;
    int restarts = 1;
    int iterations = 20; // the multi-level forms
    double resolution = 1;
    double alpha = 0.5; // Louvain: used when the network is signed, logged always
};

struct CommunityResult {
    vint clusters = 0;
    double quality = 0;
    int levelsReached = 0, repetitionsReached = 0, iterationsReached = 0;
};

// On the current network, which has at least one line: a new current
// partition, its Report and log line; reported constant 0 is the quality.
CommunityResult RunCommunityDetection(Session& s, Random& random, CommunityMethod method,
                                      const CommunityParams& params);

} // namespace vanzo
