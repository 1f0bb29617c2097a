// The saves of window texts: a window's lines to a file, or into the Report
// and the report file (defined with the command frame, command_frame.cpp).
#pragma once

#include <string>
#include <vector>

namespace vanzo {

struct Session;
class Form;
class ListBox;
class TreeView;

// With a file name: the lines to that file. Without: the lines of a window
// other than the Report are copied into the Report under its caption, and
// the Report is saved to the report file. UTF-8, with the byte-order mark
// when withBom is on. False when a file could not be written.
bool SaveWindowText(Session& s, const Form& window, const std::vector<std::string>& lines,
                    const std::string& fileName);
bool SaveNetworkEditorText(Session& s, const Form& window, const ListBox& lines,
                           const std::string& fileName);
// The tree one node a line, indented by a TAB per level.
bool SaveHierarchyTreeText(Session& s, const Form& window, const TreeView& tree,
                           const std::string& fileName);
std::vector<std::string> TreeViewText(const TreeView& tree);

} // namespace vanzo
