// Longest paths of acyclic networks: the critical path method (earliest and
// latest times of states, critical activities, delay times) and the
// standard global main path (the arcs on paths of largest total value).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode CriticalPathCode{'N', "CPM"};
inline constexpr CommandCode GlobalMainPathCode{'N', "GLOBALMAINPATH"};

// The shared procedure on the current network; false (nothing made, nothing
// changed) when it is not acyclic. On success the path network is current.
// With marking (main path only), the input network's lines get relation 1,
// and its arcs on the path 2, once the network is known to be acyclic.
bool ComputeCriticalPathAndMainPath(Session& s, bool useValues, bool criticalPathOnly, bool isCPM,
                                    bool markMultirelational);

// Asks "Forget values on lines?" and, for a large network, whether to compute
// the critical path only, then runs the critical path method.
bool RunCriticalPathMethod(Session& s);
bool RunStandardGlobalMainPath(Session& s, bool markMultirelational);

} // namespace vanzo
