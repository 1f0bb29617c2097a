// Maximum flow between two vertices, or between every pair of the members
// of a cluster, by shortest augmenting paths. Line values are capacities;
// with forgetValues every augmenting path carries one unit instead of its
// bottleneck, a line staying usable while its residual value exceeds the
// tolerance (so a line of value 3 carries three units). An edge carries
// flow either way. The source network is never changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode MaximumFlowCode{'N', "MAXF"};
inline constexpr CommandCode ClusterFlowsCode{'N', "MAFL"};
// The whole code words of the lines the two write. After MAXF: 1 when the
// line values are forgotten (every line carries one unit; L: the values are
// the capacities), then C when the vertices are identified in the source
// network (N: not). After MAFL the letter is L when the values are forgotten.
inline constexpr CommandCode MaximumFlow1NCode{'N', "MAXF1N"};
inline constexpr CommandCode MaximumFlow1CCode{'N', "MAXF1C"};
inline constexpr CommandCode MaximumFlowLNCode{'N', "MAXFLN"};
inline constexpr CommandCode MaximumFlowLCCode{'N', "MAXFLC"};
inline constexpr CommandCode ClusterFlowsLNCode{'N', "MAFLLN"};
inline constexpr CommandCode ClusterFlows1NCode{'N', "MAFL1N"};

// A line can carry more flow while its residual capacity exceeds this.
inline constexpr double FlowTolerance = 0.0001;

// The flow on one arc of the network in which every edge is an arc plus an
// opposite arc. The arcs that carry flow (more than the tolerance) are
// listed in the order of the ring of all lines, the opposite arcs of the
// edges after them.
struct ArcFlow {
    vint tail;
    vint head;
    double flow;
    const lines* line; // the line of the source network it stands for
};

struct MaximumFlow {
    double value = 0;
    std::vector<ArcFlow> arcs;
    // Entries 1..n: 1 for the source, the sink and every vertex on an
    // augmenting path.
    std::vector<char> marked;
};

MaximumFlow ComputeMaximumFlowBetween(const net1& net, vint source, vint sink, bool forgetValues);

// The flow from each member to each other (to the later members only when
// every line is an edge), members in the given order. progress(k) after the
// k-th source; when it returns true the work stops and false is returned.
struct PairFlow {
    std::size_t from; // positions in members
    std::size_t to;
    double flow;
};
bool ComputePairFlows(const net1& net, const std::vector<vint>& members, bool forgetValues,
                      std::vector<PairFlow>& flows,
                      const std::function<bool(std::size_t)>& progress = {});

// The first member of the cluster outside 1..n, 0 when there is none.
vint FirstMemberOutside(const skupina& cluster, vint n);

// The commands on the current network. The result network (the lines that
// carry flow, or the flows among the cluster's members) becomes current;
// with identify a partition of the source marks the vertices on the flow.
void MaximumFlowCommand(Session& s, vint source, vint sink, bool forgetValues, bool identify);
// Whether every member of the current cluster lies in the current network;
// when one does not, false after the message that names it.
bool ClusterWithinNetwork(Session& s);
// False, having made nothing, when a member lies outside the network (after
// ClusterWithinNetwork's message) or the work was stopped.
bool ClusterFlowsCommand(Session& s, bool forgetValues);

} // namespace vanzo
