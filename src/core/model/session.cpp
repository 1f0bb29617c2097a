/*
 * Frees the nodes of the six object lists when a Session ends, reading each node's link before
 * deleting the node.
 */
#include "core/model/session.h"

namespace vanzo {

namespace {
template <class T> void DeleteList(T*& head) {
    while (head != nullptr) {
        T* next = head->nasl;
        delete head;
        head = next;
    }
}
} // namespace

Session::~Session() {
    DeleteList(NetworkList);
    DeleteList(PartitionList);
    DeleteList(PermutationList);
    DeleteList(ClusterList);
    DeleteList(HierarchyList);
    DeleteList(VectorList);
}

} // namespace vanzo
