// Edges into arcs and arcs into edges.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode EdgesToArcsCode{'N', "ETOA"};
inline constexpr CommandCode ArcsToEdgesCode{'N', "ATOE"};

// Every edge becomes an arc from its smaller end and gets the opposite arc
// (a loop edge two loop arcs).
void TransformEdgesToArcs(Session& s, net1*& net, bool asNewNetwork);
// Every arc becomes an edge; two opposite arcs give two parallel edges.
void TransformArcsToEdges(Session& s, net1*& net, bool asNewNetwork);

} // namespace vanzo
