// The text listing of a ring of vertices: a cluster, or the own vertices of
// a hierarchy node.
#pragma once

#include "core/model/objects.h"
#include "objects/object_listing.h"

#include <string>

namespace vanzo {

struct Session;

// "Viewing Cluster   ---    " and the title, then one line per member: its
// place and the member right-aligned, and the vertex label when the current
// network has that vertex.
ObjectListing ViewCluster(Session& s, kazstack ring, const std::string& title,
                          ListingWindow* window = nullptr);
ObjectListing ViewClusterObject(Session& s, const skupina& cluster,
                                ListingWindow* window = nullptr);

} // namespace vanzo
