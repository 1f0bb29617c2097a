#include "objects/editor_grid.h"

#include "core/number_text.h"
#include "core/session.h"
#include "objects/object_file_common.h"
#include "objects/object_listing.h"

#include <cmath>

namespace vanzo {

std::string DelimiterText(int setting) {
    switch (setting) {
    case 2:
        return ";";
    case 3:
        return ",";
    case 4:
        return " ";
    default:
        return "\t";
    }
}

bool HasLabelsFor(const Session& s, vint n) {
    if constexpr (!FullVertexData)
        return false;
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n &&
           s.CurrentNetwork->vd.size() > static_cast<std::size_t>(n);
}

void SetCurrentVertexLabel(Session& s, vint v, const std::string& label) {
    if (CurrentVertexLabel(s, v) != nullptr)
        s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->id = label;
}

void LayoutEditorGrid(Session& s, StringGrid& grid, vint n, int valueColumnWidth, bool labels) {
    grid.Resize(labels ? 3 : 2, static_cast<int>(n) + 1);
    grid.FixedCols = 1;
    grid.FixedRows = 1;
    grid.Editing = true;
    grid.DefaultRowHeight =
        static_cast<int>(std::nearbyint(EditorPixelsPerInch / 5.0)); // 19 pixels
    // A font height of pixels per inch / 6 (16 pixels: 12 points).
    grid.Font.size = static_cast<int>(std::nearbyint(EditorPixelsPerInch / 6.0 * 72 / 96));
    grid.ColWidths.clear();
    grid.SetColWidth(0, ListingWidth * CharWidth8pt + 10);
    grid.SetColWidth(1, valueColumnWidth);
    grid.SetCell(0, 0, "Vertex");
    grid.SetCell(1, 0, "Val");
    if (labels) {
        grid.SetColWidth(2, 3 * grid.DefaultColWidth);
        grid.SetCell(2, 0, "Label");
    }
    for (vint v = 1; v <= n; ++v) {
        const int row = static_cast<int>(v);
        grid.SetCell(0, row, IntToStringWidth(v, ListingWidth) + " ");
        if (labels) {
            const std::string* label = CurrentVertexLabel(s, v);
            grid.SetCell(2, row, label != nullptr ? *label : std::string());
        }
    }
    grid.Row = n >= 1 ? 1 : 0;
    grid.Col = 1;
}

std::string GridClipboardText(const StringGrid& grid, const std::string& title,
                              const std::string& separator, bool valuesOnly,
                              const std::function<std::string(const std::string&)>& value) {
    const bool labels = grid.ColCount() > 2;
    std::string out;
    if (!valuesOnly) {
        out += "Vertex" + separator;
        if (labels)
            out += "Label" + separator;
    }
    out += title + "\r";
    for (int row = 1; row < grid.RowCount(); ++row) {
        if (!valuesOnly) {
            out += grid.Cell(0, row) + separator;
            if (labels)
                out += grid.Cell(2, row) + separator;
        }
        out += value(grid.Cell(1, row)) + "\r";
    }
    return out;
}

std::string_view TypedText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

} // namespace vanzo
