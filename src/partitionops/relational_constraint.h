// Agglomerative clustering with a relational constraint: two clusters are
// merged only when a line joins them. The line values are dissimilarities;
// chains of nearest neighbours find the pairs, and the lines of a merged
// pair become lines of the new cluster, combined by the linkage. The tree
// is returned as a partition of parents, vectors of heights and sizes and
// a permutation; three commands cut the tree again.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode RelationalConstraintCode{'C', "RELCONSTRAINT"};
inline constexpr CommandCode ClusteringThresholdCode{'C', "CRCTHRES"};
inline constexpr CommandCode ClusteringSizeCode{'C', "CRCNUM"};
inline constexpr CommandCode SubtreeHierarchyCode{'H', "CRCHIER"};

enum ConstraintLinkage : int { LinkMinimum = 1, LinkMaximum = 2, LinkAverage = 3 };
enum ConstraintStrategy : int { StrategyStrict = 1, StrategyLeader = 2, StrategyTolerant = 3 };

// The clustering tree of n units: clusters 1..n are the units, each merge
// makes the next number up to at most 2n - 1. Entries 0 are unused.
struct ConstraintTree {
    std::vector<vint> parent;   // the cluster made by merging c; 0 for none
    std::vector<double> height; // the merge height of a made cluster; -1 otherwise
    std::vector<vint> first, second;
    std::vector<vint> order; // the units in the order they were merged, then the rest
    vint last = 0;           // the number of the last cluster made (n when none)
};

// progress(finished clusters, clusters so far) is called at every step of
// a walk. net must hold no loops and only edges or only arcs.
ConstraintTree ClusterWithRelationalConstraint(const net1& net, bool undirected, int linkage,
                                               int strategy,
                                               const std::function<void(vint, vint)>& progress);

// "[Min/Tolerant]" and the like.
std::string ConstraintMethodText(int linkage, int strategy);

// The command on the current network: tree partition, permutation, heights
// and sizes vectors, one log line. False when the network has no lines or
// the objects cannot be held.
bool RelationalConstraintClustering(Session& s, bool undirected, int linkage, int strategy);

// The cuts of a tree partition (current partition) with its heights
// (current vector): a partition of the units.
void PartitionFromClusteringThreshold(Session& s, double threshold);
void PartitionFromClusteringSize(Session& s, vint size);
// The subtree under node as a new current hierarchy.
void ExtractSubtreeAsHierarchy(Session& s, vint node);

} // namespace vanzo
