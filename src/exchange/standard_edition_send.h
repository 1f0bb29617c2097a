// Tools > Vanzo in the large editions: the current network, with the first
// partition and vector when asked, written as "FromVanzoMox" (or
// "FromVanzoTox") files in the exchange folder, and the located standard
// edition started on them.
#pragma once

#include <string>

namespace vanzo {

struct Session;
class Dialogs;

// "FromVanzoMox" in VanzoMox, "FromVanzoTox" in VanzoTox.
std::string StandardEditionBaseName();

// which: 1 the network, 2 with the first partition, 3 with the first
// vector, 4 with both. The files are passed on the command line. False only
// when the exchange folder cannot be written.
bool SendObjectsToStandardEdition(Session& s, const std::string& vanzoPath, int which);

// The same, with the vertex labels (and the descriptions) of files
// the user chooses: the standard edition gets one generated log that reads
// the files, names the objects and adds the labels. False when the folder
// cannot be written, the program is not located or it does not start.
bool SendObjectsWithLabelFiles(Session& s, Dialogs& dialogs, const std::string& vanzoPath,
                               bool withDescriptions, int which);

} // namespace vanzo
