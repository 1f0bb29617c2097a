/*
 * Lays out, measures and copies a grid of one value per vertex, and wires it to the window's menu.
 * Row 0 is the header, so grid row v is vertex v. A display runs in three steps: BeginGridEditor
 * builds the grid and its label column, the caller fills column 1, and EndGridEditor measures the
 * texts and sizes the columns. The measured lengths and font size stay in columnChars_ and
 * sizedPoints_, from which RenewEditor can resize later without reading the cells again.
 */
#include "objects/editor_grid.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/object_file_common.h"
#include "objects/object_listing.h"
#include "platform/clipboard.h"
#include "platform/utf8.h"

#include <algorithm>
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
    if (!FullVertexData)
        return false;
    // Vertices count from 1, so vd needs n + 1 entries for index n to exist.
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n &&
           s.CurrentNetwork->vd.size() > static_cast<std::size_t>(n);
}

void SetCurrentVertexLabel(Session& s, vint v, const std::string& label) {
    // This lookup is also the guard for the indexing below: without a label to replace, nothing is
    // written.
    if (CurrentVertexLabel(s, v) != nullptr)
        s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->id = label;
}

int MonospacedTextWidth(std::size_t chars, int points) {
    // No size of its own: the toolkit's usual 10 points.
    if (points <= 0)
        points = 10;
    // The em is rounded to whole pixels before multiplying, as the glyphs are drawn at that size.
    // At 12 points it is 12 * 96 / 72 = 16 pixels, so 10 characters take 10 * 16 * 0.6025 = 96.4,
    // rounded up to 97.
    const double pixelsPerEm = std::nearbyint(points * EditorPixelsPerInch / 72.0);
    return static_cast<int>(std::ceil(static_cast<double>(chars) * pixelsPerEm * 0.6025));
}

int EditorColumnWidth(std::size_t chars, int points) {
    // The cell's text margins and grid line, with a little to spare.
    constexpr int CellPadding = 10;
    return MonospacedTextWidth(chars, points) + CellPadding;
}

std::size_t LongestCellText(const StringGrid& grid, int col) {
    std::size_t longest = 0;
    // Starts at row 0, so a header longer than its values still fits. Lengths are in characters,
    // not UTF-8 bytes.
    for (int row = 0; row < grid.RowCount(); ++row)
        longest = std::max(longest, Utf8Length(grid.Cell(col, row)));
    return longest;
}

void SizeEditorColumns(StringGrid& grid, const std::size_t (&chars)[2]) {
    for (int col = 0; col < 2; ++col)
        grid.SetColWidth(col, EditorColumnWidth(chars[col], grid.Font.size));
}

void LayoutEditorGrid(Session& s, StringGrid& grid, vint n, bool labels) {
    grid.Resize(labels ? 3 : 2, static_cast<int>(n) + 1);
    grid.FixedCols = 1;
    grid.FixedRows = 1;
    grid.Editing = true;
    grid.DefaultRowHeight =
        static_cast<int>(std::nearbyint(EditorPixelsPerInch / 5.0)); // 19 pixels
    // A font height of pixels per inch / 6 (16 pixels: 12 points).
    grid.Font.size = static_cast<int>(std::nearbyint(EditorPixelsPerInch / 6.0 * 72 / 96));
    // The monospaced font the window gives the grid when it is activated,
    // from the start: the column widths are measured for it.
    grid.Font.name = s.FontMonospacedName;
    // Drops the widths of an earlier layout. It has to come before the label column's width is set
    // below, which it would otherwise erase.
    grid.ColWidths.clear();
    grid.SetCell(0, 0, "Vertex");
    grid.SetCell(1, 0, "Val");
    if (labels) {
        grid.SetColWidth(2, 3 * grid.DefaultColWidth);
        grid.SetCell(2, 0, "Label");
    }
    for (vint v = 1; v <= n; ++v) {
        const int row = static_cast<int>(v);
        // The blank at the end belongs to the cell: it counts in the measured width and goes to
        // the clipboard too.
        grid.SetCell(0, row, IntToStringWidth(v, ListingWidth) + " ");
        if (labels) {
            const std::string* label = CurrentVertexLabel(s, v);
            grid.SetCell(2, row, label != nullptr ? *label : std::string());
        }
    }
    // With n = 0 only the header row exists, so the selection has to stay on row 0.
    grid.Row = n >= 1 ? 1 : 0;
    grid.Col = 1;
}

std::string GridClipboardText(const StringGrid& grid, const std::string& title,
                              const std::string& separator, bool valuesOnly,
                              const std::function<std::string(const std::string&)>& value) {
    // The column count tells whether labels are shown: LayoutEditorGrid makes three columns with
    // them and two without.
    const bool labels = grid.ColCount() > 2;
    std::string out;
    if (!valuesOnly) {
        out += "Vertex" + separator;
        if (labels)
            out += "Label" + separator;
    }
    out += title + "\r";
    for (int row = 1; row < grid.RowCount(); ++row) {
        // The label is copied before the value although it stands after it in the grid, matching
        // the header. With ";" and title T the text begins "Vertex;Label;T".
        if (!valuesOnly) {
            out += grid.Cell(0, row) + separator;
            if (labels)
                out += grid.Cell(2, row) + separator;
        }
        out += value(grid.Cell(1, row)) + "\r";
    }
    return out;
}

// The result is a view into the caller's text and must not outlive it. A text of blanks and tabs
// alone gives an empty view.
std::string_view TypedText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

GridEditorWindow::GridEditorWindow(Session& s, std::string name, std::string editorCaption,
                                   const CopyItemNames& copyItems)
    : ListingWindow(s, std::move(name), std::move(editorCaption)),
      CopyTable{*this, copyItems.table, &Edit1, "Copy Complete Table to Clipboard"},
      CopyValues{*this, copyItems.values, &Edit1, copyItems.valuesCaption} {
    CopyTable.ShortCut = "Ctrl+C";
    CopyValues.ShortCut = "Ctrl+Ins";
    SetEditor(StringGrid1, Edit1);
    // The handlers call virtual methods when the grid raises its events, by which time the derived
    // window's overrides are in place.
    StringGrid1.OnGetEditText = [this](int c, int r, std::string& v) {
        StringGrid1GetEditText(c, r, v);
    };
    StringGrid1.OnSetEditText = [this](int c, int r, const std::string& v) {
        StringGrid1SetEditText(c, r, v);
    };
    CopyTable.OnClick = [this] { CopyToClipboard(false); };
    CopyValues.OnClick = [this] { CopyToClipboard(true); };
    Redisplay1.OnClick = [this] { Redisplay1Click(); };
}

void GridEditorWindow::Redisplay1Click() {
    // Asks for labels again even if RenewEditor dropped them; BeginGridEditor still leaves them
    // out when the network does not fit.
    ShowGridEditor(true);
}

std::string GridEditorWindow::CopiedValue(const std::string& cell) const {
    return cell;
}

void GridEditorWindow::BeginGridEditor(const std::string& title, vint n, bool withLabels) {
    Session& s = S();
    BeginEditor(title);
    const bool labels = withLabels && HasLabelsFor(s, n);
    // Tag is set only with labels. RenewEditor checks the column count before comparing it, so an
    // old Tag is not consulted for a grid without them.
    if (labels)
        Tag = s.CurrentNetwork->oznaka_tabele;
    LayoutEditorGrid(s, StringGrid1, n, labels);
}

void GridEditorWindow::EndGridEditor() {
    columnChars_[0] = LongestCellText(StringGrid1, 0);
    columnChars_[1] = LongestCellText(StringGrid1, 1);
    SizeEditorColumns(StringGrid1, columnChars_);
    sizedPoints_ = StringGrid1.Font.size;
}

void GridEditorWindow::CopyToClipboard(bool valuesOnly) {
    const std::string* title = EditedTitle();
    // No edited title gives an empty one, and no delimiter callback means setting 1, the TAB.
    SetClipboardText(GridClipboardText(StringGrid1, title != nullptr ? *title : std::string(),
                                       DelimiterText(AsciiDelimiter ? AsciiDelimiter() : 1),
                                       valuesOnly,
                                       [this](const std::string& c) { return CopiedValue(c); }));
}

void GridEditorWindow::RenewEditor() {
    const Session& s = S();
    // The labels belong to one network; once another or none is current, the grid is rebuilt
    // without them.
    if (StringGrid1.ColCount() > 2 &&
        (s.CurrentNetwork == nullptr || s.CurrentNetwork->oznaka_tabele != Tag))
        ShowGridEditor(false);
    // The character counts do not depend on the font size, so the kept ones are enough to
    // recompute the widths.
    if (StringGrid1.Font.size != sizedPoints_) {
        SizeEditorColumns(StringGrid1, columnChars_);
        sizedPoints_ = StringGrid1.Font.size;
    }
    if (StringGrid1.Visible)
        ListingWindow::RenewEditor();
}

} // namespace vanzo
