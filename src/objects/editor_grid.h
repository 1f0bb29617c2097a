// What the partition and vector editors share: the window with its grid and
// Edit menu, the grid's layout, the label column, the texts they copy to the
// clipboard and the reading of a typed cell.
#pragma once

#include "core/base/edition.h"
#include "objects/listing_window.h"
#include "platform/ui/controls.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// The screen the grids are measured for.
inline constexpr int EditorPixelsPerInch = 96;

// The width in pixels of chars characters of the monospaced font at points
// points on that screen, rounded up. The monospaced faces the renderer finds
// for the program's fonts advance 0.6 em a character (up to 0.6025 em),
// at a whole number of pixels per em.
int MonospacedTextWidth(std::size_t chars, int points);

// A column wide enough for its longest text (in characters) in the
// monospaced font at points points, with room for the cell's margins.
int EditorColumnWidth(std::size_t chars, int points);

// The characters of the longest text in column col of the grid.
std::size_t LongestCellText(const StringGrid& grid, int col);

// The separator of a delimiter setting: 1 TAB, 2 ";", 3 ",", 4 blank; TAB
// for any other setting.
std::string DelimiterText(int setting);

// True when the current network keeps vertex labels and has n vertices.
bool HasLabelsFor(const Session& s, vint n);

// The label of vertex v of the current network := label (when it has v).
void SetCurrentVertexLabel(Session& s, vint v, const std::string& label);

// Lays the grid out for n rows of values: header row, rows sized from the
// pixels per inch, the session's monospaced font at 12 points, headers
// "Vertex" and "Val"; with labels a third column "Label", three default
// widths wide. Column 0 and 2 are filled; column 1 is the caller's. The
// widths of columns 0 and 1 are set by SizeEditorColumns once column 1 is
// filled.
void LayoutEditorGrid(Session& s, StringGrid& grid, vint n, bool labels);

// Columns 0 and 1 as wide as their longest texts (chars of each) in the
// grid's font.
void SizeEditorColumns(StringGrid& grid, const std::size_t (&chars)[2]);

// The grid as the clipboard gets it: complete ("Vertex", the label header
// when there is a label column, the title; then per row the vertex, its
// label and the value) or values only (the title, then one value a line);
// value rewrites a value cell's text. Every line ends with a carriage return.
std::string GridClipboardText(const StringGrid& grid, const std::string& title,
                              const std::string& separator, bool valuesOnly,
                              const std::function<std::string(const std::string&)>& value);

// A typed cell without the blanks in front.
std::string_view TypedText(std::string_view text);

// The designer names of an editor's two copy items and the caption of the
// one that copies the values only.
struct CopyItemNames {
    const char* table;
    const char* values;
    const char* valuesCaption;
};

// A window whose editor face is a grid of one value a vertex (with the
// vertex's label beside it when asked and the current network has as many
// vertices), and an Edit menu that copies it to the clipboard or shows it
// afresh.
class GridEditorWindow : public ListingWindow {
public:
    GridEditorWindow(Session& s, std::string name, std::string editorCaption,
                     const CopyItemNames& copyItems);

    StringGrid StringGrid1{*this, "StringGrid1"};
    MenuItem Edit1{*this, "Edit1", nullptr, "Edit"};
    MenuItem CopyTable;
    MenuItem CopyValues;
    MenuItem Redisplay1{*this, "Redisplay1", &Edit1, "Redisplay"};

    // The editor shown afresh with the label column.
    void Redisplay1Click() final;
    // Column 1 typed into: its text as the value it holds; column 2: the label.
    virtual void StringGrid1GetEditText(int col, int row, std::string& value) = 0;
    virtual void StringGrid1SetEditText(int col, int row, const std::string& value) = 0;

    // The number of the network whose labels the grid shows.
    int Tag = 0;
    // The main window's delimiter setting for the clipboard (none: TAB).
    std::function<int()> AsciiDelimiter;

protected:
    // The editor of the current object, with labels when asked.
    virtual void ShowGridEditor(bool withLabels) = 0;
    // The text of a value cell as it is copied (unchanged unless overridden).
    virtual std::string CopiedValue(const std::string& cell) const;
    // The editor face for n values of the object titled title; the caller
    // fills the values, then calls EndGridEditor.
    void BeginGridEditor(const std::string& title, vint n, bool withLabels);
    // The vertex and value columns sized to their longest texts.
    void EndGridEditor();
    // The grid to the clipboard: complete or values only.
    void CopyToClipboard(bool valuesOnly);
    // Labels shown for another network than the current one: shown afresh
    // without; then a caption not that of the current object: afresh. The
    // columns follow a font size the window took meanwhile.
    void RenewEditor() override;

private:
    // The longest texts of the vertex and value columns, and the font size
    // the columns were sized for.
    std::size_t columnChars_[2] = {0, 0};
    int sizedPoints_ = 0;
};

} // namespace vanzo
