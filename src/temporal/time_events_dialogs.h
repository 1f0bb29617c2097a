// File > Network > Read Time Events and Save as Time Events: the file
// dialogs around the time-events reader and writer.
#pragma once

#include "platform/ui/controls.h"

namespace vanzo {

struct Session;

// The open dialog (no file name, the folder Net_Dir, the ".tim" filter),
// then the reader; the new network's title is added to the selector and
// shown in it. Net_Dir becomes the chosen file's folder after OK. False on
// Cancel or when the file was not read.
bool OpenTimeEventsFile(Session& s, ComboBox* selector);

// Needs a current network whose vertices and lines all carry time records;
// the save dialog, then the writer; Net_Dir becomes the file's folder.
void SaveTimeEventsDialog(Session& s);

} // namespace vanzo
