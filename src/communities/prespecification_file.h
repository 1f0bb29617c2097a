// Prespecification files (".sml"): one text line per grid row, one
// character per cell: "P", "N" or "0" for those block kinds, "." for a cell
// that prescribes none. A file holds 1 to 99 rows of 1 to 99 cells (the most
// the grid holds); any other file, or a character other than those four
// (lower-case letters are read as capitals; blanks at a line's end are
// passed over), is refused with a message and leaves the grid as it was.
#pragma once

#include "core/frame/prespecification_grid.h"

#include <optional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

// The name with ".sml" appended unless its fourth character from the end is ".".
std::string PrespecificationFileName(std::string name);

// The cells of the lines ('P', 'N', '0' or '.'), or the reason for refusing
// them.
std::optional<std::string> ParsePrespecification(const std::vector<std::string>& lines,
                                                 std::vector<std::string>& rows);

// Fills the grid from the file: every cell emptied, then row i from line i
// as far as the grid reaches. False (a message shown, grid unchanged) when
// the file cannot be read or is refused.
bool LoadSignedModel(Session& s, PrespecificationGrid& grid, const std::string& name);

// Writes every grid row 1..last, each cell 1..last as its text or ".".
// False (a message shown) when the file cannot be written.
bool SaveSignedModel(Session& s, const PrespecificationGrid& grid, const std::string& name);

} // namespace vanzo
