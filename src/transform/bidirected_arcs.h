// Pairs of opposite arcs: each pair turned into one edge, or one arc of
// each pair kept.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode BidirectedToEdgesSumCode{'N', "BATOESUM"};
inline constexpr CommandCode BidirectedToEdgesMinCode{'N', "BATOEMIN"};
inline constexpr CommandCode BidirectedToEdgesMaxCode{'N', "BATOEMAX"};
inline constexpr CommandCode BidirectedToArcMinCode{'N', "BATOAMIN"};
inline constexpr CommandCode BidirectedToArcMaxCode{'N', "BATOAMAX"};
// The macro tables match the prefixes, then the rule word.
inline constexpr CommandCode BidirectedToEdgesCode{'N', "BATOE"};
inline constexpr CommandCode BidirectedToArcCode{'N', "BATOA"};

// Each arc, in the ring order of its smaller end, pairs with the first later
// arc back between the same two vertices (two loop arcs pair too); the pair
// becomes one edge valued by rule 1 the sum, 2 the minimum, 3 the maximum.
void BidirectedArcsToEdges(Session& s, net1*& net, bool asNewNetwork, int rule, bool log);
// Of each such pair the arc with the larger value stays (rule 1) or the one
// with the smaller (any other rule); two equal values leave one edge. False,
// with "Remove multiple lines first!" and nothing changed, when the network
// has multiple lines.
bool BidirectedArcsToSingleArc(Session& s, net1*& net, bool asNewNetwork, int rule);

} // namespace vanzo
