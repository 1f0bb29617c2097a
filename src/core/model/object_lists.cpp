/*
 * Looks up partitions and permutations by exact title, walking the store's lists from the head so
 * that the first of several equal titles wins.
 */
#include "core/model/object_lists.h"

#include "core/model/object_store.h"
#include "core/text/number_text.h"

namespace vanzo {

namespace {
clu1* FindByTitle(clu1* head, bool selectorVisible, std::string_view title) {
    // A hidden selector gives nullptr even when the title is in the list.
    if (!selectorVisible)
        return nullptr;
    for (clu1* object = head; object != nullptr; object = object->nasl)
        if (object->vsebina == title)
            return object;
    return nullptr;
}
} // namespace

clu1* FindSecondPartition(const ObjectStore& s, bool selectorVisible, std::string_view title) {
    return FindByTitle(s.PartitionList, selectorVisible, title);
}

// Searches the same list as FindSecondPartition, so equal titles give the same object.
clu1* FindThirdPartition(const ObjectStore& s, bool selectorVisible, std::string_view title) {
    return FindByTitle(s.PartitionList, selectorVisible, title);
}

clu1* FindSecondPermutation(const ObjectStore& s, bool selectorVisible, std::string_view title) {
    return FindByTitle(s.PermutationList, selectorVisible, title);
}

} // namespace vanzo
