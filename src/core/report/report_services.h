// Small services of the Report and the object files: vertex labels padded
// to a width, one PostScript text line, the default partition symbols and
// the list of recently used files.
#pragma once

#include "core/base/edition.h"

#include <array>
#include <string>

namespace vanzo {

struct Session;
class MenuItem;
class TextFileWriter;

// The label of vertex v of the current network, cut to w characters and
// filled with blanks to w (no filling when w <= 0). Without vertex records
// the vertex number stands for the label.
std::string PadVertexLabelToWidth(const Session& s, vint v, int w);
inline std::string PadVertexLabelTo10(const Session& s, vint v) {
    return PadVertexLabelToWidth(s, v, 10);
}

// The line "    0 <y> moveto  (<text>) show " with the text cut to the label
// length and right-aligned in one more character; written to the picture file.
std::string PostScriptTextLine(int y, const std::string& text, int labelLength);
bool WritePostScriptText(const Session& s, TextFileWriter& file, int y, const std::string& text);

// PartitionSymbols := the ten default symbols.
void SetDefaultSymbols(Session& s);

// The File menu's ten recent-file items Prog1..Prog10: the name goes first,
// the others move down as far as its old place (or the tenth falls off).
using RecentFileItems = std::array<MenuItem*, 10>;
void AddRecentFile(RecentFileItems& items, const std::string& name);
// The file name an item holds: its caption from the third character, "&" removed.
std::string RecentFileName(const MenuItem& item);

} // namespace vanzo
