// The objects of one run: the object lists, the current objects, the
// counters that number new objects and the line labels. Session holds one;
// code that only reads or changes objects takes this part alone.
#pragma once

#include "core/model/network.h"
#include "core/model/objects.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vanzo {

struct ObjectStore {
    ObjectStore() = default;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    // Frees every object still in a list.
    ~ObjectStore();

    // Networks.
    net1* NetworkList = nullptr;
    net1* CurrentNetwork = nullptr;
    std::int32_t NetworkCounter = 1;

    // Line labels (standard edition): the list grows at its head during a run.
    linelab* LineLabelList = nullptr;
    std::vector<std::unique_ptr<linelab>> LineLabelStore;     // owns the nodes
    std::unordered_map<std::string, linelab*> LineLabelIndex; // newest node per text

    // Partitions.
    clu1* PartitionList = nullptr;
    clu1* CurrentPartition = nullptr;
    clu1* SecondPartition = nullptr;
    clu1* ThirdPartition = nullptr;
    std::int32_t PartitionCounter = 1;

    // Permutations (VertexIDs in the large editions).
    clu1* PermutationList = nullptr;
    clu1* CurrentPermutation = nullptr;
    std::int32_t PermutationCounter = 1;

    // Clusters.
    skupina* ClusterList = nullptr;
    skupina* CurrentCluster = nullptr;
    std::int32_t ClusterCounter = 1;

    // Hierarchies.
    hier* HierarchyList = nullptr;
    hier* CurrentHierarchy = nullptr;
    std::int32_t HierarchyCounter = 1;

    // Vectors.
    vec* VectorList = nullptr;
    vec* CurrentVector = nullptr;
    vec* SecondVector = nullptr;
    std::int32_t VectorCounter = 1;
};

} // namespace vanzo
