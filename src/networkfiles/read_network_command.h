// File > Network > Read: choosing a network file in the open dialog and
// reading it, and the small open dialog of the label commands.
#pragma once

#include "core/files/network_file_settings.h"
#include "platform/dialogs.h"

#include <functional>
#include <optional>
#include <string>

namespace vanzo {

struct Session;

// The main window's selectors, as far as reading refreshes them.
struct NetworkSelectors {
    // Adds a title to the network selector and shows it as the selector's text.
    std::function<void(const std::string&)> AddNetworkTitle;
    std::function<void()> FillNetworkCombo;
    std::function<void()> FillPartitionCombo;
    std::function<void()> FillVectorCombo;
};

// The read dialog's filter.
std::string NetworkReadFilter();

// Asks for a network file and reads it. The dialog opens in s.Net_Dir with
// s.NetReadFilter; a chosen file's folder becomes Net_Dir, and a successful
// read keeps the filter position. True when a network was read.
bool ReadNetworkCommand(Session& s, Dialogs& dialogs, const NetworkSelectors& selectors,
                        const NetworkFileSettings& settings);

// The open dialog of the label commands: filter "Vanzo networks (*.net)" and
// all files, opened in Net_Dir with the read filter position and the given
// title. The chosen file, or nothing on Cancel.
std::optional<FileDialogResult> OpenNetFileDialog(Dialogs& dialogs, const std::string& title,
                                                  const Session& s);

} // namespace vanzo
