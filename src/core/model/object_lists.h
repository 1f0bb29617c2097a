// The lists of partitions and permutations: looking up the objects named in
// the main window's second and third selectors, and disposing one object;
// appending to and unlinking from any object list.
#pragma once

#include "core/model/objects.h"

#include <cassert>
#include <cstddef>
#include <string_view>

namespace vanzo {

struct ObjectStore;

// The first object of the list titled `title` while its selector is shown.
clu1* FindSecondPartition(const ObjectStore& s, bool selectorVisible, std::string_view title);
clu1* FindThirdPartition(const ObjectStore& s, bool selectorVisible, std::string_view title);
clu1* FindSecondPermutation(const ObjectStore& s, bool selectorVisible, std::string_view title);

// True when `object` is in the list starting at head.
template <class T> bool ListHolds(const T* head, const T* object) {
    for (; head != nullptr; head = head->nasl)
        if (head == object)
            return true;
    return false;
}

// The number of objects in the list starting at head.
template <class T> std::size_t ListLength(const T* head) {
    std::size_t count = 0;
    for (; head != nullptr; head = head->nasl)
        ++count;
    return count;
}

// Appends `object` at the end of the list starting at head. The walk to the
// end starts at `from`, an object of the list (the current one, usually
// the last made), so that making many objects in a row stays linear.
template <class T> void AppendToList(T*& head, T* object, T* from = nullptr) {
    if (head == nullptr) {
        head = object;
        return;
    }
    assert(from == nullptr || ListHolds<T>(head, from));
    T* last = from != nullptr ? from : head;
    while (last->nasl != nullptr)
        last = last->nasl;
    last->nasl = object;
}

// Unlinks `object` from the list starting at head (nothing when absent).
template <class T> void UnlinkFromList(T*& head, T* object) {
    if (head == object) {
        head = object->nasl;
        return;
    }
    for (T* node = head; node != nullptr; node = node->nasl)
        if (node->nasl == object) {
            node->nasl = object->nasl;
            return;
        }
}

// Makes every reference to `gone` refer to `replacement` instead.
template <class T, class... Refs> void ReplaceReferences(T* gone, T* replacement, Refs&... refs) {
    ((refs = refs == gone ? replacement : refs), ...);
}

} // namespace vanzo
