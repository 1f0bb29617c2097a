// What the partition and vector editors share: the grid's layout, the
// label column, the texts they copy to the clipboard and the reading of a
// typed cell.
#pragma once

#include "core/edition.h"
#include "platform/ui/controls.h"

#include <functional>
#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// The screen the grids are measured for, and the width of a character of the
// 8-point monospaced font on it.
inline constexpr int EditorPixelsPerInch = 96;
inline constexpr int CharWidth8pt = 7;

// The separator of a delimiter setting: 1 TAB, 2 ";", 3 ",", 4 blank; TAB
// for any other setting.
std::string DelimiterText(int setting);

// True when the current network keeps vertex labels and has n vertices.
bool HasLabelsFor(const Session& s, vint n);

// The label of vertex v of the current network := label (when it has v).
void SetCurrentVertexLabel(Session& s, vint v, const std::string& label);

// Lays the grid out for n rows of values: header row, rows sized from the
// pixels per inch, column 0 w characters wide, column 1 valueColumnWidth
// pixels, headers "Vertex" and "Val"; with labels a third column "Label",
// three default widths wide. Column 0 and 2 are filled; column 1 is the
// caller's.
void LayoutEditorGrid(Session& s, StringGrid& grid, vint n, int valueColumnWidth, bool labels);

// The grid as the clipboard gets it: complete ("Vertex", the label header
// when there is a label column, the title; then per row the vertex, its
// label and the value) or values only (the title, then one value a line);
// value rewrites a value cell's text. Every line ends with a carriage return.
std::string GridClipboardText(const StringGrid& grid, const std::string& title,
                              const std::string& separator, bool valuesOnly,
                              const std::function<std::string(const std::string&)>& value);

// A typed cell without the blanks in front.
std::string_view TypedText(std::string_view text);

} // namespace vanzo
