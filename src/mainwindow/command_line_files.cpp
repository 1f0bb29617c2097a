/*
 * Opens a list of files one after another and turns the outcomes into an exit status. With a macro
 * context the work goes to OpenFileByExtension, which gets the context's session and selectors.
 */
#include "mainwindow/command_line_files.h"

#include "core/text/text_case.h"
#include "macro/macro_context.h"
#include "mainwindow/open_file_by_extension.h"
#include "platform/stop_signals.h"

#include <filesystem>
#include <system_error>

namespace vanzo {

bool HasExtension(const std::string& name, const std::string& upperExtension) {
    // The length is tested first; for a shorter name the subtraction would wrap round and substr
    // would throw.
    return name.size() >= upperExtension.size() &&
           UpperCase(name.substr(name.size() - upperExtension.size())) == upperExtension;
}

bool OpenCommandLineFile(const std::string& name, Dialogs& dialogs, MacroContext* macro) {
    if (macro != nullptr)
        return OpenFileByExtension(macro->s, dialogs, macro->selectors, macro, name);
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(name, ec);
    if (ec || !std::filesystem::exists(st) || std::filesystem::is_directory(st)) {
        dialogs.ShowWarning("Cannot open file " + name);
        return false;
    }
    dialogs.ShowWarning(name + " not opened: this kind of file cannot be opened yet.");
    return false;
}

int OpenCommandLineFiles(const std::vector<std::string>& names, Dialogs& dialogs,
                         MacroContext* macro) {
    int status = 0;
    for (const std::string& name : names) {
        if (!OpenCommandLineFile(name, dialogs, macro))
            status = 1;
        // Tested after each file, so the current file's result still counts. Files left after an
        // exit request or a stop signal are not tried and do not change the status.
        if ((macro != nullptr && macro->ExitRequested) || StopSignal() != 0)
            break;
    }
    return status;
}

} // namespace vanzo
