/*
 * Turns a network line into a row of fixed columns and parses such a row back into its numbers.
 * Both directions count columns from the same width W, so a change to the layout in the writer has
 * to be matched in the reader's offsets. The labels at the end of the row are for display; the
 * reader stops at the value.
 */
#include "transform/editor_line_item.h"

#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "objects/object_file_common.h"

namespace vanzo {

namespace {

const int& W = ListingWidth; // not a copy: the width is set at start-up, maybe after this file

std::string LeftAligned(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string_view Columns(std::string_view item, std::size_t from, std::size_t count) {
    return from < item.size() ? item.substr(from, count) : std::string_view();
}

} // namespace

std::string EditorLineItem(const Session& s, const net1& net, const lines& line) {
    vint tail = line.i, head = line.j;
    // An edge keeps i and j as they are stored; only an arc has its ends put in running order.
    if (!line.edge)
        LineEnds(net, &line, tail, head);
    const char mark = line.edge ? '-' : '.';
    const std::string value = FormatReal(s, line.val, 0, 5, 8, 0.00001);
    std::string item = IntToStringWidth(line.nnum, W) + ":  " + IntToStringWidth(tail, W) + mark +
                       LeftAligned(IntToString(head), W + 1) + " val=" + value + " ";
    // Pads short values so that the labels line up: "1.5" gets 16 more blanks. The blank already
    // written after the value is what ends it for the reader.
    if (value.size() < 19)
        item.append(19 - value.size(), ' ');
    if (FullVertexData) {
        const auto has = [&](vint v) {
            return static_cast<std::size_t>(v) < net.vd.size() && net.vd[v] != nullptr;
        };
        if (has(tail) && has(head))
            item += " / " + net.vd[tail]->id + mark + net.vd[head]->id;
        if (const linelab* label = LineLabel(&line)) {
            const std::size_t at = label->op.find(" l ");
            if (at != std::string::npos) {
                std::size_t p = at + 4; // 1-based, just after " l "
                item += " [" + ReadQuotedToken(label->op, p) + "]";
            }
        }
    } else {
        // Vertex numbers of a permutation are shown only if it has the network's size, which keeps
        // both lookups within it.
        const clu1* ids = s.CurrentPermutation;
        if (ids != nullptr && ids->dimen == net.dimen)
            item += " / v" + IntToString(ids->p[static_cast<std::size_t>(tail)]) + mark + "v" +
                    IntToString(ids->p[static_cast<std::size_t>(head)]);
    }
    return item;
}

std::optional<EditorLine> ReadEditorLineItem(std::string_view item) {
    // Relation W, ":  " 3, tail W, mark 1, head W + 1 and " val=" 5 make 3W + 10: with W = 6 the
    // value starts at column 28. A longer text therefore also holds the mark read below.
    const std::size_t valueAt = 3 * W + 10;
    if (item.size() <= valueAt || item == NewlineItem)
        return std::nullopt;
    EditorLine line;
    line.relation = StringToInteger<std::int32_t>(Columns(item, 0, W));
    line.tail = StringToInteger<vint>(Columns(item, W + 3, W));
    line.mark = item[2 * W + 3];
    line.isEdge = line.mark == '-';
    line.head = StringToInteger<vint>(Columns(item, 2 * W + 4, W));
    std::size_t end = item.find(' ', valueAt);
    if (end == std::string_view::npos)
        end = item.size();
    line.valueText = std::string(item.substr(valueAt, end - valueAt));
    line.value = StringToDouble(line.valueText);
    return line;
}

} // namespace vanzo
