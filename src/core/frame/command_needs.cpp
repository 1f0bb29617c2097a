/*
 * Checks a command's preconditions against the Session and names the first one that fails. The
 * shorter FirstMissingNeed overloads pass empty spans on to the longest one, which alone walks the
 * list, so each gives the same order and result. The predicates below are what the needs point at;
 * they read the Session's current objects and change nothing.
 */
#include "core/frame/command_needs.h"

#include "core/frame/session.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

const Need* FirstMissingNeed(const Session& s, std::span<const Need> needs) {
    return FirstMissingNeed(s, {}, needs);
}

const Need* FirstMissingNeed(const Session& s, std::span<clu1* const> objects,
                             std::span<const Need> needs) {
    return FirstMissingNeed(s, objects, {}, needs);
}

const Need* FirstMissingNeed(const Session& s, std::span<clu1* const> objects,
                             std::span<vec* const> vectors, std::span<const Need> needs) {
    return FirstMissingNeed(s, objects, vectors, {}, needs);
}

const Need* FirstMissingNeed(const Session& s, std::span<clu1* const> objects,
                             std::span<vec* const> vectors, std::span<net1* const> networks,
                             std::span<const Need> needs) {
    // The order of the needs decides which message the user sees when several fail. An empty list
    // counts as all needs holding.
    for (const Need& n : needs) {
        // The most specific test that is set wins: networks, then vectors, then objects, then the
        // plain one. A need with none of the first three must have holds set, as it is called
        // without a check.
        const bool holds = n.holdsForNetworks != nullptr  ? n.holdsForNetworks(s, networks)
                           : n.holdsForVectors != nullptr ? n.holdsForVectors(s, vectors)
                           : n.holdsFor != nullptr        ? n.holdsFor(s, objects)
                                                          : n.holds(s);
        // The pointer goes into the caller's array, so it is valid only as long as that array is.
        if (!holds)
            return &n;
    }
    return nullptr;
}

bool HasNetwork(const Session& s) {
    return s.CurrentNetwork != nullptr;
}

bool HasNonEmptyNetwork(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr;
}

bool HasNetworkAndPartitionOfItsSize(const Session& s) {
    // HasNonEmptyNetwork comes first because it also proves CurrentNetwork is not null before its
    // dimen is read.
    return HasNonEmptyNetwork(s) && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

bool HasNetworkAndNonEmptyCluster(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
           s.CurrentCluster->k != nullptr;
}

bool HasNetworkAndPartitionOfEqualSize(const Session& s) {
    // Only sizes are compared, so a network without lines passes here, unlike in
    // HasNetworkAndPartitionOfItsSize.
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

bool HasNetworkOfTwoVertices(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen >= 2;
}

bool HasValidPermutation(const Session& s) {
    return s.CurrentPermutation != nullptr &&
           IsPermutation(s.CurrentPermutation->p, s.CurrentPermutation->dimen);
}

bool HasTwoModeNetwork(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen2 > 0;
}

bool HasNetworkWithRecords(const Session& s) {
    return s.CurrentNetwork != nullptr && !s.CurrentNetwork->vd.empty();
}

bool HasPartition(const Session& s) {
    return s.CurrentPartition != nullptr;
}

bool HasPermutation(const Session& s) {
    return s.CurrentPermutation != nullptr;
}

bool HasCluster(const Session& s) {
    return s.CurrentCluster != nullptr;
}

bool HasHierarchy(const Session& s) {
    return s.CurrentHierarchy != nullptr;
}

} // namespace vanzo
