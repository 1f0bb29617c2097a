// The files of a command's definition (FileParam): the dialog that chooses
// one, and the session's folder it starts in and keeps. The menu item and a
// macro line's "?" choose through the same dialog.
#pragma once

#include "core/frame/command_definition.h"

#include <optional>
#include <string>

namespace vanzo {

// Shows the parameter's open or save dialog; the chosen name, or nullopt
// on Cancel (or an empty name). A reader's folder (`folderKeptWhenFailed`)
// moves to the chosen file's at once. `filterIndex`, when given, gets the
// line of the filter in use (from 1).
std::optional<std::string> ChooseCommandFile(Session& s, const FileParam& p,
                                             int* filterIndex = nullptr);
// The value the chosen filter line gives the parameter `filterParam`.
double ValueOfFilter(const FileParam& p, int filterIndex);

// After a successful run: the folders of the files that keep theirs only
// then move to the chosen files' (a file not asked, empty, moves none).
void KeepCommandFileFolders(Session& s, std::span<const FileParam> params,
                            std::span<const std::string> chosen);

} // namespace vanzo
