// Between networks and hierarchies: peeling the trees that hang on a network
// into a hierarchy (and the part that cannot be peeled into a network), the
// network rebuilt from such a pair, and the network of a hierarchy's nodes.
// Standard edition: they need vertex records.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode ReduceByHierarchyCode{'N', "RED"};
inline constexpr CommandCode ExpandReductionCode{'N', "INVRED"};
inline constexpr CommandCode HierarchyNetworkCode{'N', "HIERNET"};
inline constexpr CommandCode HierarchyNetworkLabelsCode{'N', "HIERNETUL"};

// A new current hierarchy and a new current network.
void ReduceByHierarchy(Session& s);
// The current network (a reduced one) and the current hierarchy, whose
// dimension must be at least the network's size; a new current network.
// Vertices that neither names get default records.
void ExpandReduction(Session& s, Random& random);
// A new current network from the current hierarchy.
void NetworkFromHierarchy(Session& s, bool withUnits, bool useLabels, const net1* labelNetwork);

} // namespace vanzo
