// Communities by multi-level local moving: the Louvain method (modularity,
// or signed modularity when the network has a negative line) and VOS
// clustering (VOS quality). Single refinement coarsens level by level and
// then moves vertices once more on the original network; multi-level
// refinement alternates coarsening and refining phases until the quality
// settles. Each restart starts from singletons; the best partition is kept
// and every cluster of it that is not connected falls apart into its parts.
#pragma once

#include "communities/local_moving.h"
#include "core/base/command_code.h"
#include "core/model/network.h"

#include <functional>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode LouvainCode{'C', "MODULARITY"};
inline constexpr CommandCode LouvainMultiLevelCode{'C', "MODULARITYML"};
inline constexpr CommandCode VosSingleCode{'C', "VOSSINGLE"};
inline constexpr CommandCode VosMultiLevelCode{'C', "VOSML"};

enum class CommunityMethod { LouvainSingle, LouvainMultiLevel, VosSingle, VosMultiLevel };

constexpr bool IsVosMethod(CommunityMethod m) {
    return m == CommunityMethod::VosSingle || m == CommunityMethod::VosMultiLevel;
}
constexpr bool IsMultiLevelMethod(CommunityMethod m) {
    return m == CommunityMethod::LouvainMultiLevel || m == CommunityMethod::VosMultiLevel;
}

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

// What the detection tells besides its levels' steps, so that a command can
// write its frames and progress lines as the work goes.
struct DetectionStep {
    enum class Kind {
        Begins,                 // isSigned: the signed Louvain method runs
        RestartBegins,          // restart: the number of restarts finished
        RestartEnds,            // restart: its number; better: it found the best
                                // partition so far, of this quality and clusters
        CoarseningPhase,        // multi-level forms: iteration
        RefinementPhase,        // multi-level forms: iteration
        SingleRefinementBegins, // single refinement on the original network
        SingleRefinementEnds,
    };
    Kind kind = Kind::Begins;
    bool isSigned = false;
    int restart = 0;
    int iteration = 0;
    bool better = false;
    double quality = 0;
    vint clusters = 0;
};

struct CommunityOptions {
    CommunityMethod method = CommunityMethod::LouvainSingle;
    CommunityParams params;
    // All optional. levelSteps: the steps of every level of the restarts
    // (not of the refinement after them); step: the other steps; live:
    // every thousand visits or so, lets messages through and may end the
    // work by an exception.
    LevelSteps levelSteps;
    std::function<void(const DetectionStep&)> step;
    std::function<void()> live;
};

struct Communities {
    IntArray partition; // the cluster of each vertex 1..n; clusters 1..clusters
    vint clusters = 0;
    double quality = 0; // modularity, signed modularity or VOS quality
    bool isSigned = false;
    int levelsReached = 0, repetitionsReached = 0, iterationsReached = 0;
};

// The communities of net, which has at least one line: the best partition
// of the restarts, refined (plain Louvain), each cluster split into its
// connected parts. Every level reseeds random from the clock.
[[nodiscard]] Communities ComputeCommunities(const net1& net, Random& random,
                                             const CommunityOptions& options);

// The command (defined with the four commands that run it, in
// community_commands.cpp): on the current network, which has at least one
// line, a new current partition, its Report and log line; reported constant
// 0 is the quality.
CommunityResult RunCommunityDetection(Session& s, Random& random, CommunityMethod method,
                                      const CommunityParams& params);

} // namespace vanzo
