// Files dropped from the desktop on the main window or the Report window.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

class TForm1;

// Opens each file by its extension, in the order the desktop gives them; a
// log or macro file among them is played to its end before the next file
// is opened. A macro's EXIT ends the opening.
void OpenDroppedFiles(TForm1& form, const std::vector<std::string>& files);

// Makes the main window and the Report window (when the run has one) drop
// targets whose files go to OpenDroppedFiles.
void RegisterDropTargets(TForm1& form);

} // namespace vanzo
