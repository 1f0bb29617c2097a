// Reductions of a network: deleting vertices of low degree (once or as the
// degrees fall), replacing vertices of two lines by one line (subdivisions),
// and the design reduction of a program's control-flow graph.
#pragma once

#include "core/base/command_code.h"
#include "core/model/direction_modes.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode DegreeReductionCode{'N', "DEGRED"};
inline constexpr CommandCode DegreeReductionInClusterCode{'N', "DEGREDCLS"};
inline constexpr CommandCode SubdivisionsCode{'N', "REDB"};
inline constexpr CommandCode McCabeCode{'N', "MCCABE"};

// A new partition holds 1 for the vertices kept and 0 for those deleted; the result becomes
// current. inClusterOnly: only members of the current cluster may go (it must exist).
void DegreeReduction(Session& s, DirectionModes direction, vint minDegree, bool recursive,
                     bool asNewNetwork, bool inClusterOnly);

// New networks, numbered right after the source.
void ReduceSubdivisions(Session& s);
// Needs a current partition of the network's size: vertex 1, vertex n and
// the vertices of cluster 1 stay; only vertices of cluster 0 lie on the
// paths that make a branch redundant.
void ReduceMcCabe(Session& s);

} // namespace vanzo
