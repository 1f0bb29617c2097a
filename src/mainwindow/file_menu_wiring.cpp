/*
 * Connects the File menu to the save, project and settings routines, and reads the settings of the
 * windows at start-up. The object and project items go through RunMenuCommand. The settings items
 * share one SettingsWindows, either the session's or one made here.
 */
#include "mainwindow/file_menu_wiring.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "core/report/report_window.h"
#include "mainwindow/ini_file_dialogs.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/object_file_menu_commands.h"
#include "mainwindow/save_dialogs.h"
#include "mainwindow/settings_file.h"

#include <memory>

namespace vanzo {

bool ReadStartupSettings(SettingsWindows& w, const std::string& path) {
    // The main window's keys come first; if they cannot be read, the other windows are not tried
    // and keep their values.
    if (!ReadMainWindowSettings(w, path))
        return false;
    // The Options window reads its own keys when it is created; without
    // it they are kept for the file.
    if (w.Options == nullptr)
        LoadOptions(w, path);
    ReadDrawSettings(w, path);
    LoadExportDefaults(w, path);
    LoadBlockModelWindow1M(w, path);
    LoadBlockModelWindow2M(w, path);
    // The Report window is optional, so its settings are read only when there is one.
    if (w.Report != nullptr)
        LoadReportWindowSettings(*w.Report, path);
    return true;
}

void ConnectFileMenu(TForm1& f) {
    Session& s = f.S();
    MainWindowCommands& c = f.Commands;
    c[ObjectKind::Network].Save = [&f] { RunMenuCommand(f, SaveNetworkItem); };
    c[ObjectKind::Partition].Save = [&f] { RunMenuCommand(f, SavePartitionItem); };
    c[ObjectKind::Vector].Save = [&f] { RunMenuCommand(f, SaveVectorItem); };
    c[ObjectKind::Permutation].Save = [&f] { RunMenuCommand(f, SavePermutationItem); };
    c[ObjectKind::Cluster].Save = [&f] { RunMenuCommand(f, SaveClusterItem); };
    c[ObjectKind::Hierarchy].Save = [&f] { RunMenuCommand(f, SaveHierarchyItem); };
    // The edition decides which items get a handler: time events here, vertex labels in the large
    // edition below.
    if (!LargeEdition) {
        c.ReadTimeEvents = [&f] { RunMenuCommand(f, ReadTimeEventsItem); };
        c.SaveTimeEvents = [&f] { RunMenuCommand(f, SaveTimeEventsItem); };
    }
    if (LargeEdition)
        c.SaveVertexIdLabels = [&s] { SaveVertexIdsAsVertexLabels(s); };

    // Every reader and writer that names a file puts it first in the list.
    s.Hooks.AddRecentFile = [&f](const std::string& name) {
        RecentFileItems items = f.RecentFiles();
        AddRecentFile(items, name);
        f.Changed();
    };

    // The program binds the windows of the settings file; a main window made
    // alone keeps its own.
    std::shared_ptr<SettingsWindows> own;
    // When the session has no settings windows, one is made that knows the main window, its
    // remembered values and the Report.
    if (s.IniWindows == nullptr) {
        own = std::make_shared<SettingsWindows>(s);
        own->Main = &f;
        own->Remembered = &f.Remembered;
        own->Report = ReportWindow(s);
    }
    // From here on w is used in both cases. The lambdas below copy own along with w: the shared
    // pointer keeps an object made here alive after this function returns. If own is empty, w
    // belongs to the session's side and must outlive the commands.
    SettingsWindows* w = own ? own.get() : s.IniWindows;
    // The panels, fonts and icons are brought into line with the values just read, since reading
    // the values is a separate step.
    w->AfterMainWindowRead = [&f] {
        f.FitSelectorPanels();
        f.ArrangeSelectorPanels();
        f.ApplySelectorFonts();
        f.ApplyMenuIcons();
    };
    c.ReadMainWindowSettings = [own, w](const std::string& path) { ReadStartupSettings(*w, path); };
    c.WriteIniFile = [own, w](const std::string& path) {
        return SaveIniFile(*w, path, false, LinkPolicy::Replace);
    };
    c.LoadIni = [own, w] { LoadIniFileDialog(*w); };
    c.SaveIni = [own, w] { SaveIniFileDialog(*w); };

    c.ReadProject = [&f] { RunMenuCommand(f, ReadProjectItem); };
    c.SaveProject = [&f] { RunMenuCommand(f, SaveProjectItem); };
    // Comes last, after the handlers above have been set.
    f.UpdateCommandItems();
}

} // namespace vanzo
