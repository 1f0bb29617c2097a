/*
 * Maps an object kind to its letter, its name and its part of the session: a counter, a linked
 * list and a current pointer. The switches pick the session fields, and three small templates do
 * the work common to all kinds. Objects are identified by the number in oznaka_tabele, not by
 * their place in the list. A new kind needs a case in each switch here, or it gets the fallback
 * value after it.
 */
#include "macro/macro_kinds.h"

#include "core/base/edition.h"
#include "core/frame/session.h"

namespace vanzo {

namespace {

// Walks the list through nasl from the head and returns the first match, so the cost grows with
// the list. An empty list gives null.
template <class T> T* FindByNumber(T* head, std::int64_t number) {
    for (T* o = head; o != nullptr; o = o->nasl)
        if (o->oznaka_tabele == number)
            return o;
    return nullptr;
}

// The current pointer is overwritten even when the search fails. With objects 1, 2 and 5 in the
// list, asking for 3 returns false and leaves no current object, so a caller that needs the old
// one must save it first.
template <class T> bool SetCurrent(T* head, T*& current, std::int64_t number) {
    current = FindByNumber(head, number);
    return current != nullptr;
}

// 0 stands for no object, which lets callers compare numbers without testing a pointer.
template <class T> std::int64_t NumberOf(const T* o) {
    return o != nullptr ? o->oznaka_tabele : 0;
}

} // namespace

// Must stay the inverse of KindFromLetter. Partition is 'C' and Cluster is 'S', so the letters
// cannot be taken from the English names.
char KindLetter(MacroKind kind) {
    switch (kind) {
    case MacroKind::Network:
        return 'N';
    case MacroKind::Partition:
        return 'C';
    case MacroKind::Permutation:
        return 'P';
    case MacroKind::Cluster:
        return 'S';
    case MacroKind::Hierarchy:
        return 'H';
    case MacroKind::Vector:
        return 'V';
    }
    return 'N';
}

const char* KindName(MacroKind kind) {
    switch (kind) {
    case MacroKind::Network:
        return "Network";
    case MacroKind::Partition:
        return "Partition";
    case MacroKind::Permutation:
        // Only the displayed name depends on the edition; the letter stays 'P' in both.
        return LargeEdition ? "VertexID" : "Permutation";
    case MacroKind::Cluster:
        return "Cluster";
    case MacroKind::Hierarchy:
        return "Hierarchy";
    case MacroKind::Vector:
        return "Vector";
    }
    return "Network";
}

// Matches capital letters only; a small letter or any other character gives nullopt, so the caller
// has to test the result before using it.
std::optional<MacroKind> KindFromLetter(char letter) {
    switch (letter) {
    case 'N':
        return MacroKind::Network;
    case 'C':
        return MacroKind::Partition;
    case 'P':
        return MacroKind::Permutation;
    case 'S':
        return MacroKind::Cluster;
    case 'H':
        return MacroKind::Hierarchy;
    case 'V':
        return MacroKind::Vector;
    default:
        return std::nullopt;
    }
}

// Reads the counter without advancing it. These are the same six counters that LogHeader writes in
// its BEGIN lines.
std::int64_t KindCounter(const Session& s, MacroKind kind) {
    switch (kind) {
    case MacroKind::Network:
        return s.NetworkCounter;
    case MacroKind::Partition:
        return s.PartitionCounter;
    case MacroKind::Permutation:
        return s.PermutationCounter;
    case MacroKind::Cluster:
        return s.ClusterCounter;
    case MacroKind::Hierarchy:
        return s.HierarchyCounter;
    case MacroKind::Vector:
        return s.VectorCounter;
    }
    return 1;
}

// Gives 0 when the kind has no current object, as after a failed MakeObjectCurrent.
std::int64_t CurrentObjectNumber(const Session& s, MacroKind kind) {
    switch (kind) {
    case MacroKind::Network:
        return NumberOf(s.CurrentNetwork);
    case MacroKind::Partition:
        return NumberOf(s.CurrentPartition);
    case MacroKind::Permutation:
        return NumberOf(s.CurrentPermutation);
    case MacroKind::Cluster:
        return NumberOf(s.CurrentCluster);
    case MacroKind::Hierarchy:
        return NumberOf(s.CurrentHierarchy);
    case MacroKind::Vector:
        return NumberOf(s.CurrentVector);
    }
    return 0;
}

// Changes the selection of this one kind and leaves the other five alone. On false, that kind has
// no current object any more.
bool MakeObjectCurrent(Session& s, MacroKind kind, std::int64_t number) {
    switch (kind) {
    case MacroKind::Network:
        return SetCurrent(s.NetworkList, s.CurrentNetwork, number);
    case MacroKind::Partition:
        return SetCurrent(s.PartitionList, s.CurrentPartition, number);
    case MacroKind::Permutation:
        return SetCurrent(s.PermutationList, s.CurrentPermutation, number);
    case MacroKind::Cluster:
        return SetCurrent(s.ClusterList, s.CurrentCluster, number);
    case MacroKind::Hierarchy:
        return SetCurrent(s.HierarchyList, s.CurrentHierarchy, number);
    case MacroKind::Vector:
        return SetCurrent(s.VectorList, s.CurrentVector, number);
    }
    return false;
}

// Searches the same lists as MakeObjectCurrent but leaves the selection as it is, so it suits a
// test made before the current object may be given up.
bool ObjectExists(const Session& s, MacroKind kind, std::int64_t number) {
    switch (kind) {
    case MacroKind::Network:
        return FindByNumber(s.NetworkList, number) != nullptr;
    case MacroKind::Partition:
        return FindByNumber(s.PartitionList, number) != nullptr;
    case MacroKind::Permutation:
        return FindByNumber(s.PermutationList, number) != nullptr;
    case MacroKind::Cluster:
        return FindByNumber(s.ClusterList, number) != nullptr;
    case MacroKind::Hierarchy:
        return FindByNumber(s.HierarchyList, number) != nullptr;
    case MacroKind::Vector:
        return FindByNumber(s.VectorList, number) != nullptr;
    }
    return false;
}

} // namespace vanzo
