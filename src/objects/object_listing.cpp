/*
 * Collects the lines of a viewer's listing and, when there is a window, writes each of them there
 * as well. Construction starts the window's listing, Add feeds both places and Finish ends the
 * window's part, while the collected lines stay readable.
 */
#include "objects/object_listing.h"

#include "core/frame/session.h"
#include "objects/listing_window.h"
#include "objects/object_file_common.h"

namespace vanzo {

ObjectListing::ObjectListing(Session& s, std::string caption, ListingWindow* window)
    : s_(s), caption_(std::move(caption)), window_(window) {
    if (window_ != nullptr)
        window_->BeginListing(caption_);
}

bool ObjectListing::MayList(vint line) {
    if (line != 1001 && line != 10001)
        return true;
    return AskYes(s_, MessageKind::Confirmation, "Still want to continue?");
}

void ObjectListing::Add(std::string line) {
    if (window_ != nullptr)
        window_->Memo1.AppendLine(line);
    lines_.push_back(std::move(line));
}

void ObjectListing::Finish() {
    if (window_ != nullptr)
        window_->EndListing();
}

const std::string* CurrentVertexLabel(const Session& s, vint v) {
    if (!FullVertexData)
        return nullptr;
    const net1* net = s.CurrentNetwork;
    // Vertices count from 1, so v = 5 needs a vd of at least 6 entries.
    if (net == nullptr || v < 1 || v > net->dimen ||
        net->vd.size() <= static_cast<std::size_t>(v) || !net->vd[static_cast<std::size_t>(v)])
        return nullptr;
    // Points into the network's own record, so it must not outlive that record.
    return &net->vd[static_cast<std::size_t>(v)]->id;
}

} // namespace vanzo
