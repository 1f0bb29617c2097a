// Choosing the working folder at start-up: the current folder, redirected by
// the first line of a "vanzo.dir" there, and, while the folder cannot be
// written, by the "vanzo.dir" of that folder or by the user in the folder
// dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vanzo {

class Dialogs;

// The first line of "vanzo.dir" in folder, trimmed: trailing blanks removed,
// then one trailing "/" or "\" (a line of blanks only stays as it is).
// Nothing when the file cannot be read.
std::optional<std::string> ReadFolderRedirect(const std::string& folder);

// The folder without trailing separators (the root stays "/").
std::string WithoutTrailingSeparator(std::string folder);

// The start-up choice. start is the current folder of the process; the
// chosen folder is made the current folder. Nothing when the user cancelled
// the folder dialog (the program then ends).
//
// A redirect to a folder that does not exist or cannot be made current (an
// empty line too) is not followed: the folder it came from stays in use.
// A chain of redirections that comes back to a folder already visited stops
// there and the folder dialog is shown. The dialog first proposes the user's
// home folder, later the folder last tried.
std::optional<std::string> ChooseWorkingFolder(const std::string& start, Dialogs& dialogs,
                                               const std::string& homeFolder);

// The same with the write test given (tests name the protected folders).
using WriteProtectionTest = std::function<bool(const std::string& folder)>;
std::optional<std::string> ChooseWorkingFolder(const std::string& start, Dialogs& dialogs,
                                               const std::string& homeFolder,
                                               const WriteProtectionTest& isWriteProtected);

// The home folder of the user ($HOME, else the current folder).
std::string UserHomeFolder();

} // namespace vanzo
