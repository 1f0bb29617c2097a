// The simplest generators: the empty and the complete network, a random
// network whose vertices get a random number of arcs each, and a random
// network with a fixed number of arcs between random pairs.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode EmptyNetworkCode{'N', "EMPTYNET"};
inline constexpr CommandCode CompleteDirectedCode{'N', "COMPLETEDIRNET"};
inline constexpr CommandCode CompleteUndirectedCode{'N', "COMPLETEUNDIRNET"};
inline constexpr CommandCode FixedOutDegreeSimpleCode{'N', "RNDNS"};
inline constexpr CommandCode FixedOutDegreeCode{'N', "RNDNF"};
inline constexpr CommandCode FixedArcsSimpleCode{'N', "RNDNFS"};
inline constexpr CommandCode FixedArcsCode{'N', "RNDNFF"};

// The dialogs ask the number of vertices (proposed from the current objects,
// else fallback) and generate; false on Cancel or when nothing was made.
bool EmptyNetworkCommand(Session& s, vint fallback);
bool CompleteNetworkCommand(Session& s, vint fallback, bool directed);
// The generators make a new current network; false when the size is refused.
bool GenerateEmptyNetwork(Session& s, vint n);
bool GenerateCompleteNetwork(Session& s, vint n, bool directed);

// "Random Network with fixed Output Degree": n proposed (fallback), the
// least and largest number of arcs per vertex proposed and kept.
bool RandomFixedOutDegreeCommand(Session& s, Random& random, vint fallback, std::int64_t& minOut,
                                 std::int64_t& maxOut);
bool GenerateRandomFixedOutDegree(Session& s, Random& random, vint n, std::int64_t minOut,
                                  std::int64_t maxOut, bool simple);

// "Erdos-Renyi Random Network" with n vertices and m arcs.
bool ErdosRenyiFixedLinesCommand(Session& s, Random& random, vint& n, std::int64_t& m);
bool GenerateErdosRenyiFixedLines(Session& s, Random& random, vint n, std::int64_t m, bool simple);

} // namespace vanzo
