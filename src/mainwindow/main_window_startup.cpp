// Start-up of the main window (working folder, defaults, log and report
// files, settings, the edition's menus, the start-up replay and the
// command-line files) and its closing.
#include "core/base/edition.h"
#include "core/frame/program_version.h"
#include "core/report/report_services.h"
#include "core/text/token_readers.h"
#include "export/palette.h"
#include "macro/log_file.h"
#include "mainwindow/dropped_files.h"
#include "mainwindow/main_window.h"
#include "mainwindow/working_folder.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"

#include <filesystem>

namespace vanzo {

namespace {

// Tests by opening, so a file that exists but cannot be opened counts the same as a missing one.
bool CanRead(const std::string& path) {
    TextFileReader f;
    if (!f.Open(path))
        return false;
    f.Close();
    return true;
}

} // namespace

void TForm1::initialize() {
    Session& s = S();
    Rng.SeedFromClock();
    RegisterDropTargets(*this);
    UpdateCommandItems();
    ApplyMenuIcons();
    ApplyButtonPictures();
    Settings.TimeFormat = "h:mm:ss";

    // The error_code form of current_path does not throw when the system call fails; start is then
    // empty.
    std::error_code ec;
    std::string start = std::filesystem::current_path(ec).string();
    const std::string home = HomeFolder.empty() ? UserHomeFolder() : HomeFolder;
    // Without KeepsRunFiles the current folder is taken unasked, so only the two
    // ChooseWorkingFolder branches can leave this empty.
    std::optional<std::string> folder =
        !KeepsRunFiles     ? std::optional<std::string>(start)
        : IsWriteProtected ? ChooseWorkingFolder(start, Dlg(), home, IsWriteProtected)
                           : ChooseWorkingFolder(start, Dlg(), home);
    // StartupRefused makes FormShow and FormClose return at once, because the settings and session
    // defaults set below are missing after this return.
    if (!folder) {
        StartupRefused = true;
        return;
    }
    Settings.WorkingFolder = *folder;
    s.WorkingFolder = *folder;

    SetDefaultSymbols(s);
    BuildPaletteOrders(s);
    // Settings is replaced as a whole, so the folder just chosen is carried over by hand; other
    // values set earlier go back to their defaults.
    ProgramSettings defaults;
    defaults.WorkingFolder = Settings.WorkingFolder;
    Settings = defaults;
    s.Options.Reset();

    if (KeepsRunFiles) {
        OpenNewLogFile(s);
        CreateReportFile(s);
    }

    s.Net_Dir = s.Export_Dir = s.Macro_Dir = s.Model_Dir = Settings.WorkingFolder;
    s.FontName = "Arial";
    s.FontMonospacedName = "Courier New";

    ApplyDefaultColors();
    Panel5.Hint = "10122324";
    Panel6.Hint = "8420702";
    Panel2.Hint = "6842469";
    Panel3.Hint = "11788021";

    // Added without a blank, "64" joins the last word of the caption, while the edition and the
    // version follow as words of their own.
    Caption += "64";
    if (LargeEdition)
        Caption += " Portable";

    // Read after the defaults, which would otherwise overwrite values taken from the file. An
    // unreadable file or an unset command leaves the defaults standing.
    const std::string ini = Settings.WorkingFolder + "/vanzo.ini";
    if (KeepsRunFiles && CanRead(ini) && Commands.ReadMainWindowSettings)
        Commands.ReadMainWindowSettings(ini);

    ApplyEditionSwitches();
    Caption += " ";
    Caption += ProgramVersion;

    FitSelectorPanels();
    ArrangeSelectorPanels();
    ApplySelectorFonts();
    ReportMemoryStatus();
    Changed();
}

void TForm1::FormShow() {
    if (StartupRefused)
        return;
    // A readable vanzo.log in the working folder is run as a macro before the command-line files
    // are opened; the selectors are refreshed afterwards because a macro can change the session's
    // objects.
    const std::string startLog = Settings.WorkingFolder + "/vanzo.log";
    if (CanRead(startLog) && Commands.RunMacro) {
        Commands.RunMacro(startLog);
        RefreshSelectors();
    }
    // One refused file sets the status to 1 and later successes do not clear it; the loop still
    // tries the remaining names. Without an OpenFileByExtension command the names are passed over
    // and the status stays 0.
    CommandLineStatus = 0;
    for (const std::string& name : CommandLineFiles) {
        if (Commands.OpenFileByExtension && !Commands.OpenFileByExtension(name))
            CommandLineStatus = 1;
    }
}

// Asks only when at least one of the six kinds of current object exists; an empty session closes
// without a question.
void TForm1::FormCloseQuery(bool& canClose) {
    const Session& s = S();
    bool any = s.CurrentNetwork != nullptr || s.CurrentPartition != nullptr ||
               s.CurrentPermutation != nullptr || s.CurrentVector != nullptr ||
               s.CurrentHierarchy != nullptr || s.CurrentCluster != nullptr;
    if (!any) {
        canClose = true;
        return;
    }
    std::size_t p = 1;
    canClose = Dlg().AskOkCancel("Exit " + ReadWord(Caption, p) + " now?");
}

// After a refused start no working folder was stored, so there is no proper place to write the
// settings to.
void TForm1::FormClose() {
    if (StartupRefused || !Commands.WriteIniFile)
        return;
    Commands.WriteIniFile(Settings.WorkingFolder + "/vanzo.ini");
}

} // namespace vanzo
