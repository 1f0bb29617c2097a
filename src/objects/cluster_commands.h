// The commands that make clusters: from clusters of a partition, from a
// hierarchy node, empty, complete, random and from vector values; and
// disposal after asking. Each new cluster becomes current.
#pragma once

#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <string>

namespace vanzo {

class Random;
struct Session;

// Asks "Dispose cluster <title> ?"; on Yes disposes it with a log line.
bool DisposeClusterAsk(Session& s, skupina*& head, skupina*& cluster);
// The question alone; true on Yes.
bool AskClusterDisposal(Session& s, const skupina& cluster);

// Partition > Make Cluster > Vertices from selected Clusters: asks for the
// selection (starting from `selection`, which keeps the answer) and makes
// the cluster of the current partition. False on Cancel.
bool AskClusterFromPartition(Session& s, std::string& selection);
// The vertices whose values in the partition lie in the selection text
// ("[1-3,6]").
void ClusterFromPartition(Session& s, const clu1& partition, const std::string& selectionText);
// Appends to the cluster every vertex 1..n whose value lies in the
// selection, in increasing order; the number appended.
vint ClusterFromSelection(const IntArray& values, skupina& cluster, vint n,
                          const std::string& selectionText);

// Hierarchy > Extract Cluster: the vertices of the current hierarchy's node
// named name and below it, passing over Close and Cut nodes. False after
// "Cluster <name> not found!".
bool ClusterFromHierarchyNode(Session& s, const std::string& name);
// Appends the vertices that belong to the start node's cluster; the number
// appended.
vint CollectNodeVertices(vozel* start, skupina& cluster);

void CreateEmptyCluster(Session& s);
// False, with a message, when n vertices cannot be held.
bool CreateCompleteCluster(Session& s, vint n);
// size distinct vertices of 1..n in increasing order (1 <= size <= n).
void CreateRandomCluster(Session& s, Random& random, vint n, vint size);
// The vertices whose values in the current vector are below (lower) or
// above the threshold.
void ClusterFromVector(Session& s, double threshold, bool lower);

} // namespace vanzo
