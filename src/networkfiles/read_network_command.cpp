#include "networkfiles/read_network_command.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "networkfiles/network_file_reader.h"

#include <filesystem>

namespace vanzo {

namespace {

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

// Ketra, GEDCOM, Ball and Stick, Mac Molecule and MDL MOL: the filter
// entries the large editions do not read.
bool IsRefusedInLargeEditions(int filterIndex) {
    return filterIndex == 3 || filterIndex == 4 || filterIndex == 6 || filterIndex == 7 ||
           filterIndex == 8;
}

} // namespace

std::string NetworkReadFilter() {
    return "Vanzo networks (*.net)|*.net|Vanzo matrices (*.mat)|*.mat|Ketra graphs "
           "(*.ktr)|*.ktr|GEDCOM files (*.ged)|*.ged|UCINET DL files (*.dat)|*.dat|Ball and "
           "Stick files (*.bs)|*.bs|Mac Molecule files (*.mac)|*.mac|MDL MOL files "
           "(*.mol)|*.mol|All files (*.*)|*.*";
}

bool ReadNetworkCommand(Session& s, Dialogs& dialogs, const NetworkSelectors& selectors,
                        const NetworkFileSettings& settings) {
    FileDialogRequest request;
    request.filter = NetworkReadFilter();
    request.initialFolder = s.Net_Dir;
    request.filterIndex = s.NetReadFilter;
    const std::optional<FileDialogResult> chosen = dialogs.OpenFile(request);
    if (!chosen)
        return false;
    const std::int32_t noted = s.NetworkCounter;
    bool ok = false;
    if (LargeEdition && IsRefusedInLargeEditions(chosen->filterIndex)) {
        s.Hooks.Warn("Format not supported in this version of Vanzo.");
    } else {
        std::uint8_t kind = 0;
        vint n1 = 0;
        ok = ReadNetworkFile(s, chosen->path, kind, n1, settings);
        if (ok) {
            s.NetReadFilter = static_cast<std::uint8_t>(chosen->filterIndex);
            if (s.NetworkCounter - noted == 1) {
                if (selectors.AddNetworkTitle)
                    selectors.AddNetworkTitle(s.CurrentNetwork->vsebina);
            } else if (selectors.FillNetworkCombo) {
                selectors.FillNetworkCombo();
            }
            if (kind == KindGedcom) {
                if (selectors.FillPartitionCombo)
                    selectors.FillPartitionCombo();
                if (selectors.FillVectorCombo)
                    selectors.FillVectorCombo();
            }
        }
    }
    s.Net_Dir = FolderOf(chosen->path);
    return ok;
}

std::optional<FileDialogResult> OpenNetFileDialog(Dialogs& dialogs, const std::string& title,
                                                  const Session& s) {
    FileDialogRequest request;
    request.title = title;
    request.filter = "Vanzo networks (*.net)|*.net|All files (*.*)|*.*";
    request.initialFolder = s.Net_Dir;
    request.filterIndex = s.NetReadFilter;
    return dialogs.OpenFile(request);
}

} // namespace vanzo
