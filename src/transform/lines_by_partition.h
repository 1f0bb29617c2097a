// Changing a network by the current partition: identifying every cluster
// with one vertex, removing lines inside, between or across two clusters,
// and directing lines from lower to higher clusters (or the reverse).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode IdentifyCode{'N', "IDENT"};
inline constexpr CommandCode RemoveInsideClustersCode{'N', "REMLINCLU"};
inline constexpr CommandCode RemoveBetweenClustersCode{'N', "REMBETWCLU"};
inline constexpr CommandCode RemoveArcsBetweenTwoCode{'N', "REMBTW2CLUA"};
inline constexpr CommandCode RemoveEdgesBetweenTwoCode{'N', "REMBTW2CLUE"};
inline constexpr CommandCode DirectIncreasingCode{'N', "ETOAINC"};
inline constexpr CommandCode DirectDecreasingCode{'N', "ETOADEC"};

// A new network of K vertices (K the largest cluster number): every line
// joins the clusters of its ends. False, and nothing made, when some cluster
// number is below 1 or above the number of vertices.
bool BuildIdentifiedNetwork(Session& s, net1*& result);
// The above, titled and logged; the result becomes the current network.
bool IdentifyVertices(Session& s);

// rangesText is the selection with its brackets ("[1-3,6]").
void RemoveLinesInsideClusters(Session& s, const std::string& rangesText, bool asNewNetwork);
void RemoveLinesBetweenClusters(Session& s, bool asNewNetwork);
void RemoveLinesBetweenTwoClusters(Session& s, bool edges, vint cluster1, vint cluster2,
                                   bool asNewNetwork);
// Edges become pairs of arcs; arcs against the direction (and with
// deleteInside the arcs inside clusters) are removed.
void DirectByPartition(Session& s, bool increasing, bool deleteInside, bool asNewNetwork);

} // namespace vanzo
