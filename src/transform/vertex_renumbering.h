// Networks with other vertices or other vertex numbers than the current
// network: reordering by a permutation, arcs between a vertex and a
// cluster, removing selected vertices, and the two-mode network between
// two sets of clusters of a partition.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <string>
#include <string_view>

namespace vanzo {

struct Session;

inline constexpr CommandCode ReorderNetworkCode{'N', "REOR"};
inline constexpr CommandCode ArcsFromVertexCode{'N', "VERTCLUST"};
inline constexpr CommandCode ArcsToVertexCode{'N', "CLUSTVERT"};
inline constexpr CommandCode RemoveVerticesCode{'N', "REMVERT"};
inline constexpr CommandCode ExtractTwoModeCode{'N', "EXT2M"};

// A new current network: new vertex i is old vertex perm(i) of the current
// permutation (which the caller checked is a permutation of the network's
// size); vertex records follow their vertices.
void ReorderNetwork(Session& s);

// A copy of the current network with an arc from the vertex to every member
// of the current cluster (fromVertex) or from every member to it; members
// outside 1..n add nothing.
void AddArcsVertexCluster(Session& s, vint vertex, bool fromVertex);

// Removes the vertices whose numbers the selection ("[...]") holds; also a
// new current partition of the source's vertices, 1 kept and 0 removed.
void RemoveVertices(Session& s, std::string_view selection, bool asNewNetwork);

// A new two-mode network: the vertices of the row clusters first, those of
// the column clusters after them, and the lines from rows to columns; a new
// current partition of their clusters.
void ExtractTwoMode(Session& s, std::string_view rows, std::string_view columns);

} // namespace vanzo
