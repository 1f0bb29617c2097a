#include "mainwindow/headless_run.h"

#include "mainwindow/command_line_files.h"
#include "mainwindow/tform1.h"
#include "platform/scripted_dialogs.h"

#include <ostream>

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

int RunHeadless(const std::vector<std::string>& files, const char* answers, std::ostream& err) {
    ScriptedDialogs dialogs;
    if (answers != nullptr && *answers != '\0' && !dialogs.LoadAnswers(answers)) {
        err << "Cannot read the answers file " << answers << '\n';
        return ExitMisuse;
    }
    dialogs.SetMessageSink([&err](const std::string& text) { err << text << '\n' << std::flush; });
    TForm1 form1;
    form1.Created();
    form1.Show();
    return OpenCommandLineFiles(files, dialogs);
}

} // namespace vanzo
