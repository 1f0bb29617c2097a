/*
 * Snapshots the six object lists as sorted arrays of node addresses, together with the current
 * pointers and counters, and later brings a store back to that state. The constructor takes all
 * the memory the mark needs, so RollBack only searches, unlinks and deletes. The two are tied
 * together by array position alone: a list or current pointer added to one must take the same
 * index in the other.
 */
#include "core/model/objects_mark.h"

#include "core/model/object_store.h"

#include <algorithm>

namespace vanzo {

namespace {

template <class T> std::vector<const void*> Held(const T* head) {
    std::vector<const void*> held;
    for (; head != nullptr; head = head->nasl)
        held.push_back(head);
    // FreeUnheld finds nodes by binary search, which needs this order.
    std::sort(held.begin(), held.end());
    return held;
}

template <class T> std::int64_t FreeUnheld(T*& head, const std::vector<const void*>& held) {
    std::int64_t freed = 0;
    // link points at the pointer that leads to the node, be it the head or a nasl field, so
    // cutting out the first node needs no special case. With A, B, C in the list and B not held,
    // link rests on A's nasl, which becomes C, and C is examined next.
    for (T** link = &head; *link != nullptr;) {
        T* node = *link;
        if (std::binary_search(held.begin(), held.end(), static_cast<const void*>(node))) {
            link = &node->nasl;
            continue;
        }
        *link = node->nasl;
        delete node;
        ++freed;
    }
    return freed;
}

// The object current at the mark when it is still in the list, else the
// list's first object (none when there was none).
template <class T> void Restore(T*& current, const void* marked, T* head) {
    // marked is compared by address and not dereferenced, so it may name an object deleted since
    // the mark.
    current = marked != nullptr ? head : nullptr;
    for (T* node = head; node != nullptr; node = node->nasl)
        if (node == marked)
            current = node;
}

} // namespace

ObjectsMark::ObjectsMark(const ObjectStore& s)
    : held_{Held(s.NetworkList), Held(s.PartitionList), Held(s.PermutationList),
            Held(s.ClusterList), Held(s.HierarchyList), Held(s.VectorList)},
      current_{s.CurrentNetwork,   s.CurrentPartition,   s.SecondPartition,
               s.ThirdPartition,   s.CurrentPermutation, s.CurrentCluster,
               s.CurrentHierarchy, s.CurrentVector,      s.SecondVector},
      counters_{s.NetworkCounter, s.PartitionCounter, s.PermutationCounter,
                s.ClusterCounter, s.HierarchyCounter, s.VectorCounter} {}

std::int64_t ObjectsMark::RollBack(ObjectStore& s) const {
    std::int64_t freed = FreeUnheld(s.NetworkList, held_[0]);
    freed += FreeUnheld(s.PartitionList, held_[1]);
    freed += FreeUnheld(s.PermutationList, held_[2]);
    freed += FreeUnheld(s.ClusterList, held_[3]);
    freed += FreeUnheld(s.HierarchyList, held_[4]);
    freed += FreeUnheld(s.VectorList, held_[5]);
    // Restoring comes after all the freeing, so that the list heads passed here are surviving
    // nodes.
    Restore(s.CurrentNetwork, current_[0], s.NetworkList);
    Restore(s.CurrentPartition, current_[1], s.PartitionList);
    Restore(s.SecondPartition, current_[2], s.PartitionList);
    Restore(s.ThirdPartition, current_[3], s.PartitionList);
    Restore(s.CurrentPermutation, current_[4], s.PermutationList);
    Restore(s.CurrentCluster, current_[5], s.ClusterList);
    Restore(s.CurrentHierarchy, current_[6], s.HierarchyList);
    Restore(s.CurrentVector, current_[7], s.VectorList);
    Restore(s.SecondVector, current_[8], s.VectorList);
    // The numbers of the freed objects are given again.
    s.NetworkCounter = counters_[0];
    s.PartitionCounter = counters_[1];
    s.PermutationCounter = counters_[2];
    s.ClusterCounter = counters_[3];
    s.HierarchyCounter = counters_[4];
    s.VectorCounter = counters_[5];
    return freed;
}

} // namespace vanzo
