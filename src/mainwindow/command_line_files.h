// Opening the files named on the command line, in order. Logs (".log") and
// macro files (".mcr") are played; other files are only checked until their
// readers are joined here: a missing one gives "Cannot open file <name>",
// an existing one says that its kind cannot be opened yet.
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
// otherwise its message box has been shown. Without a macro context, logs
// and macro files are only checked like the other files.
bool OpenCommandLineFile(const std::string& name, Dialogs& dialogs, MacroContext* macro = nullptr);

// Opens every file, going on after a failure, and stops after a macro's EXIT.
// 0 when all were opened, 1 when any could not be (the exit status of a
// headless run).
int OpenCommandLineFiles(const std::vector<std::string>& names, Dialogs& dialogs,
                         MacroContext* macro = nullptr);

} // namespace vanzo
