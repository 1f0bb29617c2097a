// Enlarging a network for later analysis: a source and a sink for an
// acyclic network, duplicates of vertices in place of loops, and edges
// between siblings.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode AddSourceSinkCode{'N', "ADDSS"};
inline constexpr CommandCode LoopsToDuplicatesCode{'N', "LOOPSTODUPLICATES"};
inline constexpr CommandCode SiblingEdgesCode{'N', "ADDSIBL"};
// The codes as logged: ADDSIBL and the direction.
inline constexpr CommandCode SiblingEdgesInputCode{'N', "ADDSIBL1"};
inline constexpr CommandCode SiblingEdgesOutputCode{'N', "ADDSIBL0"};

// Adds vertex n + 1 (source) with arcs to every vertex no line enters, and
// n + 2 (sink) with arcs from every vertex no line leaves. False, with no
// network made and net left as it was, when there is no vertex of either kind.
[[nodiscard]] bool AddSourceAndSink(Session& s, net1*& net, double value);

// Every vertex with a loop gets a duplicate; each loop becomes a line to the
// duplicate (with alsoIncidentLines 1 the other lines are duplicated too).
// A new partition tells originals (1) from duplicates (0).
void ReplaceLoopsWithDuplicates(Session& s, int alsoIncidentLines);

// direction 1: edges between vertices with a common predecessor; 0: with a
// common successor.
void AddSiblingEdges(Session& s, int direction);

} // namespace vanzo
