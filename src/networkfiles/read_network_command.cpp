/*
 * Supplies the filter text for reading networks and a shorter open dialog for network files alone.
 */
#include "networkfiles/read_network_command.h"

#include "core/frame/session.h"

namespace vanzo {

std::string NetworkReadFilter() {
    // Descriptions and patterns alternate, so a new entry needs both parts; inserted early, it
    // shifts the position of those after it.
    return "Vanzo networks (*.net)|*.net|Vanzo matrices (*.mat)|*.mat|Ketra graphs "
           "(*.ktr)|*.ktr|GEDCOM files (*.ged)|*.ged|UCINET DL files (*.dat)|*.dat|Ball and "
           "Stick files (*.bs)|*.bs|Mac Molecule files (*.mac)|*.mac|MDL MOL files "
           "(*.mol)|*.mol|All files (*.*)|*.*";
}

std::optional<FileDialogResult> OpenNetFileDialog(Dialogs& dialogs, const std::string& title,
                                                  const Session& s) {
    // The session is only read here; storing a newly chosen folder or filter is left to the
    // caller.
    FileDialogRequest request;
    request.title = title;
    request.filter = "Vanzo networks (*.net)|*.net|All files (*.*)|*.*";
    request.initialFolder = s.Net_Dir;
    request.filterIndex = s.NetReadFilter;
    return dialogs.OpenFile(request);
}

} // namespace vanzo
