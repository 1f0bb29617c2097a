// The network read dialog's filter, and the small open dialog of the label
// commands.
#pragma once

#include "platform/dialogs.h"

#include <optional>
#include <string>

namespace vanzo {

struct Session;

// The read dialog's filter.
std::string NetworkReadFilter();

// The open dialog of the label commands: filter "Vanzo networks (*.net)" and
// all files, opened in Net_Dir with the read filter position and the given
// title. The chosen file, or nothing on Cancel.
std::optional<FileDialogResult> OpenNetFileDialog(Dialogs& dialogs, const std::string& title,
                                                  const Session& s);

} // namespace vanzo
