// File > Vanzo Project File > Read and Save: the dialogs around the project
// file reader and writer.
#pragma once

#include <functional>

namespace vanzo {

struct Session;

// Open dialog in Net_Dir ("Vanzo Project Files (*.vnz)|*.vnz"); ".vnz" added
// to a name without a three-letter extension; the file is read and the
// selectors refreshed; Net_Dir := the file's folder. False on Cancel or when
// not every section could be read.
bool ReadProjectFileDialog(Session& s, const std::function<void()>& refreshObjectLists);

// The save dialog of the same kind around WriteProjectFile.
bool WriteProjectFileDialog(Session& s);

} // namespace vanzo
