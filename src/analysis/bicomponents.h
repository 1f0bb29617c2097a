// Biconnected components (bicomponents): maximal sets of lines in which
// every two lines lie on a common cycle, a bridge being one of two vertices.
// Each counted bicomponent's number becomes the relation number of its
// lines; articulation points are the vertices in more than one.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode BicomponentsCode{'N', "BIC"};
inline constexpr CommandCode BicomponentsOnlyCode{'N', "BIC1"};

// The largest relation number; the numbers after it start again at 1.
inline constexpr std::int32_t LargestRelationNumber = 2147483646;

// What the search found. The vertices recorded for bicomponent k (1..count)
// are members[start[k - 1] .. start[k] - 1], in the order they were met.
struct Bicomponents {
    std::int64_t count = 0;
    std::vector<vint> members;
    std::vector<std::int64_t> start{0};
};

// Numbers the bicomponents of at least minSize vertices in the order the
// search closes them and writes the numbers (modulo the largest relation
// number) into the lines' relation numbers; every other line gets 0. A line
// to the parent that the search leaves out takes the number of a parallel
// line. progress(root) before each root of the search.
Bicomponents NumberBicomponents(net1& net, vint minSize,
                                const std::function<void(vint)>& progress = {});
// The same search, reading the network only: the bicomponents of at least
// minSize vertices and their vertices, in the same order.
[[nodiscard]] Bicomponents ComputeBicomponents(const net1& net, vint minSize,
                                               const std::function<void(vint)>& progress = {});

// The command on the current network (a copy of it with asNewNetwork, which
// becomes current): the relation labels are cleared, the relation numbers
// set, and as asked a new hierarchy, partition and vector. Returns the
// number of counted bicomponents.
std::int64_t BiconnectedComponentsCommand(Session& s, bool makeHierarchy, bool log,
                                          bool makePartitionAndVector, vint minSize,
                                          bool asNewNetwork);

} // namespace vanzo
