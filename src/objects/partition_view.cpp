/*
 * Writes a partition or a permutation as text, one line per value, and disposes of either after a
 * question. Both listings take the same path: the title opens an ObjectListing, a loop from 1 to
 * dimen adds lines while the listing accepts them, and the finished listing is returned. Labels
 * come from the current network, and only when its size equals the object's.
 */
#include "objects/partition_view.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/text/number_text.h"
#include "objects/object_file_common.h"

namespace vanzo {

ObjectListing ViewPartition(Session& s, const clu1& partition, ListingWindow* window) {
    ObjectListing listing(s, "Viewing Partition   ---    " + partition.vsebina, window);
    const vint n = partition.dimen;
    const clu1* ids = s.CurrentPermutation;
    // The sizes must be equal because v, which runs to n, also indexes ids->p. When this is false
    // the loop falls back to labels.
    const bool withIds = LargeEdition && ids != nullptr && ids->dimen == n;
    for (vint v = 1; v <= n; ++v) {
        // A refusal ends the loop only; Finish below still runs on the shortened listing.
        if (!listing.MayList(v))
            break;
        std::string line = IntToStringWidth(v, ListingWidth) + ". " +
                           IntToStringWidth(partition.p[static_cast<std::size_t>(v)], ListingWidth);
        if (withIds) {
            line += " - v" + IntToString(ids->p[static_cast<std::size_t>(v)]);
        } else if (s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n) {
            if (const std::string* label = CurrentVertexLabel(s, v))
                line += " - " + *label;
        }
        listing.Add(std::move(line));
    }
    listing.Finish();
    return listing;
}

ObjectListing ViewPermutation(Session& s, const clu1& permutation, ListingWindow* window) {
    ObjectListing listing(
        s,
        std::string(LargeEdition ? "Viewing VertexID ---    " : "Viewing Permutation ---    ") +
            permutation.vsebina,
        window);
    const vint n = permutation.dimen;
    const bool withLabels = s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n;
    for (vint i = 1; i <= n; ++i) {
        if (!listing.MayList(i))
            break;
        const vint value = permutation.p[static_cast<std::size_t>(i)];
        std::string line =
            IntToStringWidth(i, ListingWidth) + ". " + IntToStringWidth(value, ListingWidth);
        // Here the value itself picks the label, so it must name a vertex: with n = 5 a value of 0
        // or 6 is listed without one.
        if (withLabels && value >= 1 && value <= n)
            if (const std::string* label = CurrentVertexLabel(s, value))
                line += " - " + *label;
        listing.Add(std::move(line));
    }
    listing.Finish();
    return listing;
}

bool AskPartitionDisposal(Session& s, const clu1& object, const std::string& kindText) {
    return AskYes(s, MessageKind::Warning, "Dispose " + kindText + object.vsebina + " ?");
}

bool DisposePartitionAsk(Session& s, clu1*& head, clu1*& current, const std::string& kindText) {
    // The null test has to come first, since the question reads the object's title.
    if (current == nullptr || !AskPartitionDisposal(s, *current, kindText))
        return false;
    DisposePartitionOrPermutation(s, head, current, kindText, true, false);
    return true;
}

} // namespace vanzo
