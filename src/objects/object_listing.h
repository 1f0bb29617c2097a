// The text listings of the object viewers. Until their windows are built the
// listings go to the Report, under the window's caption.
#pragma once

#include "core/edition.h"

#include <string>
#include <vector>

namespace vanzo {

struct Session;

class ObjectListing {
public:
    // Writes the caption as the listing's first Report line.
    ObjectListing(Session& s, std::string caption);

    // Before line 1001 and line 10001 asks "Still want to continue?"; false
    // when the answer is not Yes, and the listing ends there.
    bool MayList(vint line);
    void Add(std::string line);

    const std::string& Caption() const { return caption_; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    Session& s_;
    std::string caption_;
    std::vector<std::string> lines_;
};

// The label of vertex v in the standard edition, when the current network
// keeps vertex records and has v; none otherwise.
const std::string* CurrentVertexLabel(const Session& s, vint v);

} // namespace vanzo
