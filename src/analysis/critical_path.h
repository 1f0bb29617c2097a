// Longest paths of acyclic networks: the critical path method (earliest and
// latest times of states, critical activities, delay times) and the
// standard global main path (the arcs on paths of largest total value).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode CriticalPathCode{'N', "CPM"};
inline constexpr CommandCode GlobalMainPathCode{'N', "GLOBALMAINPATH"};

// The longest paths of an acyclic network. Per line (in the order of the
// ring of all lines): whether it is critical (on a path of largest total
// value), its free delay (earliest time of its head minus that of its tail
// minus its value) and its total delay (the latest time of its head in place
// of the earliest). The path network's vertices are the ends of critical
// lines: pathNumber[v] is v's number there (0 when v is not one of them) and
// pathVertex[k] the vertex of number k (entry 0 unused).
struct CriticalPath {
    bool acyclic = false;
    RealArray earliest;
    RealArray latest;
    std::vector<char> critical;
    std::vector<double> freeDelay;
    std::vector<double> totalDelay;
    IntArray pathNumber;
    std::vector<vint> pathVertex;
    double length = 0; // the largest latest time
};
CriticalPath ComputeCriticalPath(const net1& net, bool useValues);

// The shared command on the current network; false (nothing made, nothing
// changed) when it is not acyclic. On success the path network is current.
// With marking (main path only), the input network's lines get relation 1,
// and its arcs on the path 2, once the network is known to be acyclic.
[[nodiscard]] bool CriticalPathCommand(Session& s, bool useValues, bool criticalPathOnly,
                                       bool isCPM, bool markMultirelational);

bool RunStandardGlobalMainPath(Session& s, bool markMultirelational);

} // namespace vanzo
