// One level of local moving: vertices are visited from a random queue, each
// moves to the neighbouring cluster that raises the quality most (or to an
// empty cluster), the neighbours of a moved vertex are queued again, until
// nothing moves or the repetitions are spent. Three qualities: modularity,
// signed modularity (positive and negative lines apart, weighted by alpha)
// and the VOS quality (line values are association strengths, clusters
// weighed by their sizes).
#pragma once

#include "communities/level_graph.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

class Random;

enum class MovingQuality { Modularity, SignedModularity, Vos };

struct LocalMovingParams {
    MovingQuality quality = MovingQuality::Modularity;
    double resolution = 1;
    double alpha = 0.5;               // signed modularity
    int maxRepetitions = 50;          // repetitions: passes over the queued vertices
    bool singletons = true;           // the partition holds 1..n
    const RealArray* sizes = nullptr; // VOS: the original vertices each vertex stands for
    double totalValue = 0;            // VOS: the total absolute line value of the original network
    double totalStrength = 0;         // VOS: the total strength
    // Called every 1024 visits when set: lets messages through (and may end
    // the work by an exception).
    std::function<void()> live;
    // When set, a vertex moves only into clusters of vertices with its own
    // number here (one entry per vertex, index 0 unused), and the partition
    // must keep to these groups on entry.
    const std::vector<vint>* within = nullptr;
};

struct LocalMovingResult {
    vint clusters = 0; // numbered 1..clusters by first appearance in vertex order
    double quality = 0;
    int repetitions = 0;
};

// Arrays kept for the whole run, sized for the original network.
struct LocalMovingWork {
    explicit LocalMovingWork(vint n);
    RealArray degree, total, negDegree, negTotal;
    // Per cluster: the visit that last met it and the weights of the visited
    // vertex's lines into it, together so that a line costs one access.
    struct Neighbour {
        std::int64_t stamp = 0;
        double weight = 0, negWeight = 0;
    };
    std::vector<Neighbour> neighbour;
    std::vector<vint> members, freeClusters, met, queue, renumber;
    std::vector<char> queued;
    std::int64_t visits = 0;
};

// What a level tells as it moves, so that a command can write its frame and
// progress lines: its start, the start of its moves (after the degrees are
// counted), every 1024 visits the share of the running repetition done, the
// end of each repetition and its own end.
struct LevelStep {
    enum class Kind { Begins, Moves, Visits, Repetition, Ends };
    Kind kind = Kind::Begins;
    int level = 0;
    int repetition = 0; // Visits: the running one; Repetition: the one finished
    double percent = 0; // Visits: of the running repetition done
    double quality = 0; // Repetition, Ends
    vint clusters = 0;  // Ends
};
using LevelSteps = std::function<void(const LevelStep&)>;

// Moves the vertices of g between the clusters of partition (1-based, g.n
// entries, numbers in 1..g.n). steps, when set, hears the level's steps
// under the number level. The generator is reseeded from the clock.
LocalMovingResult RunLocalMoving(const LevelGraph& g, IntArray& partition,
                                 const LocalMovingParams& params, LocalMovingWork& work,
                                 Random& random, const LevelSteps& steps, int level);

} // namespace vanzo
