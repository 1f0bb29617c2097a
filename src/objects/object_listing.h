// The text listings of the object viewers, written into the viewer face of
// their window (or only collected, without a window).
#pragma once

#include "core/base/edition.h"

#include <string>
#include <vector>

namespace vanzo {

struct Session;
class ListingWindow;

class ObjectListing {
public:
    // With a window: switches it to its viewer face under the caption.
    ObjectListing(Session& s, std::string caption, ListingWindow* window);

    // Before line 1001 and line 10001 asks "Still want to continue?"; false
    // when the answer is not Yes, and the listing ends there.
    bool MayList(vint line);
    void Add(std::string line);
    // After the last line: with "Auto Report" on, the window's listing goes
    // into the Report.
    void Finish();

    const std::string& Caption() const { return caption_; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    Session& s_;
    std::string caption_;
    ListingWindow* window_;
    std::vector<std::string> lines_;
};

// The label of vertex v in the standard edition, when the current network
// keeps vertex records and has v; none otherwise.
const std::string* CurrentVertexLabel(const Session& s, vint v);

} // namespace vanzo
