// Opening the files named on the command line, in order. Until the readers
// of the object files exist, a file is only checked: a missing one gives
// "Cannot open file <name>", an existing one says that its kind cannot be
// opened yet.
#pragma once

#include "platform/dialogs.h"

#include <string>
#include <vector>

namespace vanzo {

// True when the file was opened; otherwise its message box has been shown.
bool OpenCommandLineFile(const std::string& name, Dialogs& dialogs);

// Opens every file, going on after a failure. 0 when all were opened, 1 when
// any could not be (the exit status of a headless run).
int OpenCommandLineFiles(const std::vector<std::string>& names, Dialogs& dialogs);

} // namespace vanzo
