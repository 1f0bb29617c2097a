// The text listing of a vector, disposal after asking, and the vectors as R
// commands.
#pragma once

#include "core/model/objects.h"
#include "objects/object_listing.h"

namespace vanzo {

struct Session;

// "Viewing Vector   ---    " and the title, then per vertex its number, the
// value as a Report number (29 wide, 6 decimals) and its label (from the
// current network of that size; in the large editions the vertex's VertexID
// from the current VertexID object of that size).
ObjectListing ViewVector(Session& s, const vec& vector, ListingWindow* window = nullptr);

// Asks "Dispose " + title + " ?"; on Yes disposes the vector with a log line.
bool DisposeVectorAsk(Session& s, vec*& head, vec*& vector);
// The question alone; true on Yes.
bool AskVectorDisposal(Session& s, const vec& vector);

// Writes R commands for vectors into the script open in the session's
// output channel: the vector alone (which 0), the vectors whose numbers are
// members of the current cluster (1) or all vectors (2).
void WriteVectorsToR(Session& s, const vec& vector, int which);

} // namespace vanzo
