#include "mainwindow/headless_run.h"

#include "core/frame/command_frame.h"
#include "core/model/session.h"
#include "core/report/report_window.h"
#include "draw/draw_window.h"
#include "macro/log_file.h"
#include "macro/macro_context.h"
#include "macro/object_selectors.h"
#include "mainwindow/blockmodeling_wiring.h"
#include "mainwindow/command_line_files.h"
#include "mainwindow/macro_file_services.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/outside_start_gate.h"
#include "platform/scripted_dialogs.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace vanzo {

std::optional<RunMode> RunModeFromEnvironment(const char* value) {
    std::string v = value != nullptr ? value : "";
    if (v.empty() || v == "0") {
        return RunMode::Windowed;
    }
    if (v == "1") {
        return RunMode::Headless;
    }
    return std::nullopt;
}

int RunHeadless(const std::vector<std::string>& arguments, const char* answers, std::ostream& err,
                const SurfaceMaker& surfaces) {
    std::vector<std::string> files = arguments;
    const bool allowPrograms = TakeAllowOutsidePrograms(files);
    ScriptedDialogs dialogs;
    if (answers != nullptr && *answers != '\0' && !dialogs.LoadAnswers(answers)) {
        err << "Cannot read the answers file " << answers << '\n';
        return ExitMisuse;
    }
    dialogs.SetMessageSink([&err](const std::string& text) { err << text << '\n' << std::flush; });
    TForm1 form1;
    form1.OwnPrograms.Open(OwnProgramPathsFile());
    form1.Created();
    form1.Show();

    // The run's state, its Report, and the log and report files in the
    // working folder, which is the current folder.
    Session s;
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    s.WorkingFolder = ec ? std::string(".") : here.string();
    s.dialogs = &dialogs;
    TForm4 report(s);
    s.Report = &report;
    s.FrameWindows = {&form1};
    InstallFrameHooks(s);
    if (!OpenNewLogFile(s) || !CreateReportFile(s)) {
        err << "Cannot write the log and report files in " << s.WorkingFolder << '\n';
        return 1;
    }
    SelectorWindow selectors;
    MacroContext macro(s);
    macro.selectors = selectors.Selectors();
    // The Draw window paints on the surfaces given (pictures can be saved),
    // else on recording surfaces.
    TForm8 draw(s);
    draw.MakeSurface = surfaces;
    macro.services.DrawWindow = &draw;
    ConnectMacroFileServices(macro);
    // Only the user's own programs, and only when the command line allows.
    macro.services.LocatedProgram = [&form1](OutsideProgram p) {
        return LocatedProgramPath(form1, p);
    };
    const ScopedStartGate gate(HeadlessStartGate(s, allowPrograms));
    // Replayed blockmodeling lines optimise the current partition with the
    // windows' default models (there is no menu to choose a random start).
    TForm1m blockmodel1m(s);
    Tform2m blockmodel2m(s);
    ConnectBlockmodelingWindows(form1, blockmodel1m, blockmodel2m);
    ConnectBlockmodelingMacro(macro, blockmodel1m, blockmodel2m);
    const int status = OpenCommandLineFiles(files, dialogs, &macro);
    // A save that failed anywhere in the run fails the run.
    return status == 0 && s.FailedSaves > 0 ? 1 : status;
}

} // namespace vanzo
