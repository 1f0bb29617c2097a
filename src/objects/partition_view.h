// The text listings of a partition and of a permutation (VertexID), and
// disposal after asking.
#pragma once

#include "core/model/objects.h"
#include "objects/object_listing.h"

#include <string>

namespace vanzo {

struct Session;

// "Viewing Partition   ---    " and the title, then per vertex its number,
// its value and its label (from the current network of that size; in the
// large editions the vertex's VertexID from the current VertexID object).
ObjectListing ViewPartition(Session& s, const clu1& partition, ListingWindow* window = nullptr);
// "Viewing Permutation ---    " ("Viewing VertexID ---    " in the large
// editions) and the title, then per position its value and, in the standard
// edition, the label of the vertex the value names.
ObjectListing ViewPermutation(Session& s, const clu1& permutation, ListingWindow* window = nullptr);

// Asks "Dispose " + kindText + title + " ?" (kindText "partition ",
// "permutation " or "VertexID "); on Yes disposes the object with a log line
// (the counter is kept) and the list's first object becomes current.
bool DisposePartitionAsk(Session& s, clu1*& head, clu1*& current, const std::string& kindText);
// The question alone; true on Yes.
bool AskPartitionDisposal(Session& s, const clu1& object, const std::string& kindText);

} // namespace vanzo
