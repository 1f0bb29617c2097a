#include "mainwindow/headless_run.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/report/report_window.h"
#include "draw/draw_window.h"
#include "export/export_defaults.h"
#include "export/export_defaults_options.h"
#include "macro/log_file.h"
#include "macro/macro_context.h"
#include "macro/object_selectors.h"
#include "mainwindow/blockmodeling_wiring.h"
#include "mainwindow/command_line_files.h"
#include "mainwindow/macro_file_services.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/outside_start_gate.h"
#include "mainwindow/settings_file.h"
#include "platform/clock.h"
#include "platform/message_pump.h"
#include "platform/scripted_dialogs.h"
#include "platform/stop_signals.h"

#include <algorithm>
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

namespace {

// What letting messages through does without windows: a stop signal stops
// the running command as "#" in the Report does, and the Report of a command
// that has run a second is written to the report file as its lines come (at
// most once a second, and less often for a large Report), so that a long
// job's progress can be followed there.
class HeadlessPump {
public:
    explicit HeadlessPump(Session& s) : s_(s) {
        SetMessagePump([this] { Pass(); });
        SetMessagePass([&s] { LetMessagesThrough(s); });
    }
    ~HeadlessPump() { SetMessagePump(nullptr); }
    HeadlessPump(const HeadlessPump&) = delete;
    HeadlessPump& operator=(const HeadlessPump&) = delete;

private:
    void Pass() {
        if (StopSignal() != 0)
            s_.StopRequested = true;
        if (s_.Report == nullptr || !s_.FrameOpen)
            return;
        const std::int64_t now = RunClock(s_).MonotonicMilliseconds();
        const std::size_t count = s_.Report->ReportMemo().Lines.size();
        if (now - s_.CommandStartTime < 1000 || now < next_ || count == savedLines_)
            return;
        savedLines_ = count;
        SaveWindowText(s_, s_.Report->ReportForm(), s_.Report->ReportMemo().Lines, "");
        // A large Report is written less often: at most a tenth of the
        // time goes into writing it.
        const std::int64_t took = RunClock(s_).MonotonicMilliseconds() - now;
        next_ = now + std::max<std::int64_t>(1000, 10 * took);
    }

    Session& s_;
    std::int64_t next_ = 0;
    std::size_t savedLines_ = 0;
};

} // namespace

int RunHeadless(const std::vector<std::string>& arguments, const char* answers, std::ostream& err,
                const SurfaceMaker& surfaces) {
    CatchStopSignals signals;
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

    // The export defaults the run's pictures, scenes and GraphML files
    // apply, which the settings files it reads and writes keep.
    ExportDefaults exportValues;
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
    SettingsWindows settings(s);
    settings.ExportValues = &exportValues;
    s.IniWindows = &settings;
    s.ReadGraphMLDefaults = [&exportValues](GraphMLKeyDefaults& d) {
        ExportGraphMLDefaults(exportValues, d);
    };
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
    draw.ExportValues = &exportValues;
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
    const HeadlessPump pump(s);
    const int status = OpenCommandLineFiles(files, dialogs, &macro);
    if (const int signal = StopSignal(); signal != 0) {
        // Stopped by a signal: the Report is saved, as the log is line by
        // line; the status tells which signal it was.
        SaveWindowText(s, report, report.Memo1.Lines, "");
        return 128 + signal;
    }
    // A save that failed anywhere in the run fails the run.
    return status == 0 && s.FailedSaves > 0 ? 1 : status;
}

} // namespace vanzo
