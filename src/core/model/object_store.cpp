/*
 * Deletes the objects still listed when the store ends; line labels go with LineLabelStore, which
 * owns them.
 */
#include "core/model/object_store.h"

namespace vanzo {

namespace {
template <class T> void DeleteList(T*& head) {
    while (head != nullptr) {
        // Read before the delete, which destroys the link too.
        T* next = head->nasl;
        delete head;
        head = next;
    }
}
} // namespace

ObjectStore::~ObjectStore() {
    DeleteList(NetworkList);
    DeleteList(PartitionList);
    DeleteList(PermutationList);
    DeleteList(ClusterList);
    DeleteList(HierarchyList);
    DeleteList(VectorList);
}

} // namespace vanzo
