#include "networkfiles/network_file_commands.h"

#include "core/base/edition.h"
#include "core/files/network_file_settings.h"
#include "core/frame/session.h"
#include "networkfiles/network_file_reader.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// Ketra, GEDCOM, Ball and Stick, Mac Molecule and MDL MOL: the read
// dialog's filter lines the large editions do not read.
bool ReadRefusedInLargeEditions(int filterLine) {
    return filterLine == 3 || filterLine == 4 || filterLine == 6 || filterLine == 7 ||
           filterLine == 8;
}

// The formats the large editions do not write from the save dialog.
bool WriteRefusedInLargeEditions(int format) {
    return format == FormatKetra || format == FormatBallAndStick ||
           format == FormatGraphMLComplete || format == FormatGedcom;
}

} // namespace

bool RunReadNetworkFile(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    const int filterLine = static_cast<int>(values[0]);
    if (LargeEdition && ReadRefusedInLargeEditions(filterLine)) {
        s.Hooks.Warn("Format not supported in this version of Vanzo.");
        return false;
    }
    std::uint8_t kind = 0;
    vint firstMode = 0;
    if (!ReadNetworkFile(s, r.files[0], kind, firstMode, NetworkFileSettingsOf(s)))
        return false;
    if (filterLine > 0)
        s.NetReadFilter = static_cast<std::uint8_t>(filterLine);
    return true;
}

// The menu item's dialog refuses the large editions' unwritten formats and
// keeps the chosen one; a line writes the format it names.
bool RunWriteNetworkFile(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    const int format = static_cast<int>(values[0]);
    const bool fromDialog = r.fromMenu;
    if (fromDialog && LargeEdition && WriteRefusedInLargeEditions(format)) {
        DialogsOf(s).ShowMessage("Format not supported in Vanzo-Mox.");
        return false;
    }
    WriteNetworkFile(s, *s.CurrentNetwork, r.files[0], format, true, NetworkFileSettingsOf(s));
    if (fromDialog)
        s.NetWriteFilter = static_cast<std::uint8_t>(format + 1);
    return true;
}

} // namespace vanzo
