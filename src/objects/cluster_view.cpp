/*
 * Lists the members of a ring as numbered lines, with labels where there are some. ViewCluster
 * takes a bare ring and a title, so the ring need not belong to a cluster.
 */
#include "objects/cluster_view.h"

#include "core/text/number_text.h"
#include "objects/hierarchy_walk.h"
#include "objects/object_file_common.h"

namespace vanzo {

ObjectListing ViewCluster(Session& s, kazstack ring, const std::string& title,
                          ListingWindow* window) {
    ObjectListing listing(s, "Viewing Cluster   ---    " + title, window);
    vint i = 0;
    bool listing_on = true;
    ForEachRingMember(ring, [&](vint v) {
        // Returning ends only this call, not the walk. The flag makes the remaining calls do
        // nothing, and MayList is not asked again after its first refusal.
        if (!listing_on || !listing.MayList(++i)) {
            listing_on = false;
            return;
        }
        std::string line =
            IntToStringWidth(i, ListingWidth) + ". " + IntToStringWidth(v, ListingWidth);
        if (const std::string* label = CurrentVertexLabel(s, v))
            line += " - " + *label;
        listing.Add(std::move(line));
    });
    listing.Finish();
    return listing;
}

ObjectListing ViewClusterObject(Session& s, const skupina& cluster, ListingWindow* window) {
    return ViewCluster(s, cluster.k, cluster.vsebina, window);
}

} // namespace vanzo
