/*
 * Sends files dropped on the main or Report window one by one through the main window's command
 * for opening files.
 */
#include "mainwindow/dropped_files.h"

#include "core/report/report_window.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"

namespace vanzo {

void OpenDroppedFiles(TForm1& f, const std::vector<std::string>& files) {
    for (const std::string& name : files) {
        // Tested before each file, since calling an empty std::function would throw; without the
        // command nothing is opened.
        if (!f.Commands.OpenFileByExtension)
            break;
        // Paths are taken whole, however long.
        f.Commands.OpenFileByExtension(name);
        if (f.Macro != nullptr && f.Macro->ExitRequested)
            break;
    }
    f.Changed();
}

void RegisterDropTargets(TForm1& f) {
    f.AcceptsDrops = true;
    f.OnDropFiles = [&f](const std::vector<std::string>& files) { OpenDroppedFiles(f, files); };
    if (TForm4* report = ReportWindow(f.S()))
        report->OpenDroppedFiles = [&f](const std::vector<std::string>& files) {
            OpenDroppedFiles(f, files);
        };
}

} // namespace vanzo
