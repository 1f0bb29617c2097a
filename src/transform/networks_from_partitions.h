// Networks made from the values of partitions: random networks whose
// vertices get the degrees the values give, and the two-mode network that
// joins every vertex to a vertex standing for its cluster.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

namespace vanzo {

struct Session;
struct clu1;
class Random;

inline constexpr CommandCode DegreesNetworkCode{'N', "RNDNP"};
inline constexpr CommandCode UndirectedDegreesNetworkCode{'N', "RNDNPUN"};
inline constexpr CommandCode InOutDegreesNetworkCode{'N', "RNDNPINOUT"};
inline constexpr CommandCode TwoModeFromPartitionCode{'N', "PART2MODE"};
inline constexpr CommandCode TwoModeFromPartitionNetCode{'N', "PART2MODENET"};

// The current partition's values as output (or input) degrees; false when
// refused (a value a simple network cannot reach, a negative value).
bool RandomNetworkFromDegrees(Session& s, Random& random, bool output, bool simple);
// The values as degrees of a configuration model with edges; false when
// their sum is odd or a value is negative.
bool RandomUndirectedNetworkFromDegrees(Session& s, Random& random);
// Arcs with the input degrees of one partition and the output degrees of
// the other; false when their sums differ or a value is negative.
bool RandomNetworkFromInOutDegrees(Session& s, Random& random, const clu1& in, const clu1& out);
// The vertices, then one vertex per cluster value (only the values that
// occur with existingOnly); an arc from every vertex to its cluster's vertex.
bool TwoModeNetworkFromPartition(Session& s, bool existingOnly);

} // namespace vanzo
