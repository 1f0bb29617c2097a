// Pivot MDS: classical multidimensional scaling of graph distances,
// approximated from the breadth-first distances to k pivot vertices (random
// ones, or the members of the current cluster), with a power iteration on
// the pivots' k x k matrix; 2D or 3D. A network of several components is laid
// out component by component and the components are tiled.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

class LayoutWindow;
class Random;

// What the run settles before its work: the weak components and the number
// of pivots it takes (a component smaller than that takes all its vertices).
struct PivotMdsPlan {
    vint components = 0;
    vint largest = 0; // the size of the largest component
    std::int64_t pivots = 0;
};

// The points of a run that its progress hook hears of, with their count:
// a component's layout starts (0); Searches (the pivots whose searches are
// done, after each level); AllSearches (k); Products (0, C^T C formed);
// Iteration (the power iterations done); AllIterations (their number);
// Finished (0, a component laid out).
enum class PivotMdsStep {
    Start,
    Searches,
    AllSearches,
    Products,
    Iteration,
    AllIterations,
    Finished
};

struct PivotMdsOptions {
    // pivots > 0: that many random pivots (at most n); 0: the vertices of
    // members (network numbers; those outside 1..n are skipped, at most n).
    std::int64_t pivots = 0;
    std::vector<vint> members;
    bool threeD = false;
    // The pivots' permutations and the random starts; required.
    Random* random = nullptr;
    // Hooks, all optional. proceed: once the plan is known, before any
    // layout work; false ends the run (a refusal). progress: at the steps
    // above. letEventsThrough: after every search level, product and
    // iteration. stopAsked: before each component, true ends the run with
    // the components laid out so far.
    std::function<bool(const PivotMdsPlan&)> proceed;
    std::function<void(PivotMdsStep, std::int64_t)> progress;
    std::function<void()> letEventsThrough;
    std::function<bool()> stopAsked;
};

// The coordinates of vertices 1..n (index 0 unused), normalised keeping the
// aspect per component (z is 0.5 in 2D and for components of at most four
// vertices). With several components, components holds each vertex's
// component numbered by decreasing size and sizes their sizes (index 0
// unused); only the first laidOut components have coordinates, and the
// caller tiles them.
struct PivotMds {
    bool ran = false; // false when proceed refused
    PivotMdsPlan plan;
    std::vector<double> x, y, z;
    IntArray components;
    std::vector<vint> sizes;
    vint laidOut = 0;
};

[[nodiscard]] PivotMds ComputePivotMds(const net1& net, const PivotMdsOptions& options);

// On the network laid out: pivots > 0 random pivots, 0 the current cluster's
// members. False when it refused (with its message) or did not run.
bool PivotMdsCommand(LayoutWindow& w, std::int64_t pivots, bool threeD);

} // namespace vanzo
