// One line of a network as the network editor lists it, in fixed columns:
// the relation number, ":  ", the tail, the mark ("." arc, "-" edge), the
// head, " val=" and the value, then the ends' labels (or VertexIDs) and the
// line's "l" label. The editor's handlers read the line back from the text.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// The last item of the list, which adds a line.
inline const std::string NewlineItem = "      Newline";

// The item of a line of net (the current network).
std::string EditorLineItem(const Session& s, const net1& net, const lines& line);

// A line as its item gives it: for an edge the tail is its smaller end.
struct EditorLine {
    std::int32_t relation = 0;
    vint tail = 0;
    vint head = 0;
    bool isEdge = false;
    char mark = '.';
    // The value as the item writes it, and its number.
    std::string valueText;
    double value = 0;
};

// The line of an item; none for "      Newline" and for texts too short to
// hold a line.
std::optional<EditorLine> ReadEditorLineItem(std::string_view item);

} // namespace vanzo
