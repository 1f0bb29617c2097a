// Structural reduction of a program flow graph: the current network read as
// a control-flow graph (one entry, one exit, every vertex on a path between
// them) whose sequences, while loops, repeat loops and if-then(-else)
// constructs collapse until only the unstructured remainder is left.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

namespace vanzo {

struct Session;
struct net1;

inline constexpr CommandCode FlowReductionCode{'N', "FLOWRED"};

// One entry, one exit, every vertex reached from the entry and reaching the
// exit (an edge counts both ways).
bool IsFlowGraph(const net1& net);
// The reduced network, current; false when the current network is no flow
// graph (nothing changes, no frame).
[[nodiscard]] bool ReduceFlowGraph(Session& s);

} // namespace vanzo
