// Opening the files named on the command line, in order, each by its
// extension (OpenFileByExtension) in the macro context's session.
#pragma once

#include "platform/dialogs.h"

#include <string>
#include <vector>

namespace vanzo {

struct MacroContext;

// True when the file's kind is chosen by the last three letters of its name
// in any case ("LOG", "MCR").
bool HasExtension(const std::string& name, const std::string& upperExtension);

// True when the file was opened (a played file: when it ran to its end);
// otherwise its message box has been shown. Without a macro context there is
// no session to read into: the file is only checked to exist.
bool OpenCommandLineFile(const std::string& name, Dialogs& dialogs, MacroContext* macro = nullptr);

// Opens every file, going on after a failure, and stops after a macro's EXIT.
// 0 when all were opened, 1 when any could not be (the exit status of a
// headless run).
int OpenCommandLineFiles(const std::vector<std::string>& names, Dialogs& dialogs,
                         MacroContext* macro = nullptr);

} // namespace vanzo
