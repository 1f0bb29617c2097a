// Partitions and VertexID objects of the vertices whose cluster lies in a
// selection: what extraction and removal of vertices make beside the new
// network.
#pragma once

#include "core/model/objects.h"

#include <string_view>

namespace vanzo {

struct Session;

// A new current partition with one value for each vertex whose value in
// second lies in the selection, in vertex order: that vertex's value in
// first. The caller titles it.
void ExtractPartitionBySelectedClusters(Session& s, const clu1& first, const clu1& second,
                                        std::string_view selectionText);

// Large editions: a new current VertexID object holding, in vertex order,
// the numbers of the vertices whose partition value lies in the selection.
clu1& BuildVertexIdsFromSelection(Session& s, const clu1& partition,
                                  std::string_view selectionText);
// The same holding vertexIds' entries of those vertices.
clu1& BuildSubVertexIds(Session& s, const clu1& partition, std::string_view selectionText,
                        const clu1& vertexIds);

} // namespace vanzo
