// The outside programs whose paths the program keeps (each located by the
// user with its Locate item: in the Tools menu, the path kept in the main
// window's remembered values, and VOSviewer's in the Draw window's Export
// menu, the path kept in that item's Hint), the folder-write test and the
// version class of the located Inkscape.
#pragma once

#include <string>

namespace vanzo {

enum class OutsideProgram { R, Spss, Excel, Vanzo, WebBrowser, Inkscape, Vosviewer };

// True when no file can be made and removed again in the folder (also when
// the folder does not exist).
bool IsFolderWriteProtected(const std::string& folder);

// The version class of an Inkscape: 14 (1.4 or later), 13 (1.3), 10 (other
// 1.x) or 0. A file name holding "portable" in any case gives 14 without
// running it. Otherwise the program is run with "-V" and its answer read
// through a pipe; lineBuffer gets the first line of the answer.
int InkscapeVersion(const std::string& exe, std::string& lineBuffer);
// The class of an answer's first line ("Inkscape 1.3.2 (...)").
int InkscapeVersionClass(const std::string& firstLine);

} // namespace vanzo
