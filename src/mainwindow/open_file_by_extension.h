// Opening a file with the reader of its kind, chosen by the last three
// characters of its name: the command-line files, dropped files, the recent
// files and the macro and project readers all come here.
#pragma once

#include "macro/object_selectors.h"

#include <string>

namespace vanzo {

class Dialogs;
struct MacroContext;
struct Session;

// The last three characters of the name in upper case (all of a shorter
// name): ".bs" gives ".BS", ".xnet" gives "NET".
std::string ExtensionKey(const std::string& name);

// Opens the file by its extension key and refreshes the selectors. Logs and
// macro files are played through macro; without one they are refused. An
// unknown key gives "<name> not accepted." and "File extension not
// recognized by Vanzo."; Net_Dir becomes the file's folder in every case.
// True when the file was read (a played file: when it ran to its end).
bool OpenFileByExtension(Session& s, Dialogs& dialogs, const ObjectSelectors& selectors,
                         MacroContext* macro, const std::string& name);

} // namespace vanzo
