#include "mainwindow/command_line_files.h"

#include <filesystem>
#include <system_error>

namespace vanzo {

bool OpenCommandLineFile(const std::string& name, Dialogs& dialogs) {
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(name, ec);
    if (ec || !std::filesystem::exists(st) || std::filesystem::is_directory(st)) {
        dialogs.ShowWarning("Cannot open file " + name);
        return false;
    }
    dialogs.ShowWarning(name + " not opened: this kind of file cannot be opened yet.");
    return false;
}

int OpenCommandLineFiles(const std::vector<std::string>& names, Dialogs& dialogs) {
    int status = 0;
    for (const std::string& name : names) {
        if (!OpenCommandLineFile(name, dialogs)) {
            status = 1;
        }
    }
    return status;
}

} // namespace vanzo
