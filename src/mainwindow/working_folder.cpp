/*
 * Settles which folder the program works in at start-up. One redirect from the start folder is
 * tried first, whether or not that folder is writable; then a loop runs until the write test
 * passes, taking further redirects or the user's choice. The current folder of the process changes
 * along the way, so it can have moved even when the user cancels.
 */
#include "mainwindow/working_folder.h"

#include "core/frame/outside_programs.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace vanzo {

namespace fs = std::filesystem;

namespace {

const char* const WriteProtectedMessage =
    "Disk is write protected. Select another directory for writing logs, reports and ini file.";

// The folder a redirect names, made absolute against the folder holding the
// "vanzo.dir"; nothing when it is no folder that can be made current.
std::optional<std::string> UsableFolder(const std::string& from, const std::string& named) {
    // Joining an empty name to from would give from itself, a redirect to the same folder.
    if (named.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    // With from "/data" and named "../logs" this gives "/data/../logs", which the next line
    // reduces to "/logs".
    fs::path p = fs::path(named).is_absolute() ? fs::path(named) : fs::path(from) / named;
    p = p.lexically_normal();
    if (!fs::is_directory(p, ec) || ec) {
        return std::nullopt;
    }
    std::string text = WithoutTrailingSeparator(p.string());
    // Entering the folder is the test itself; on success the process stays there.
    fs::current_path(text, ec);
    if (ec) {
        return std::nullopt;
    }
    return text;
}

void MakeCurrent(const std::string& folder) {
    std::error_code ec;
    // With ec passed, a failure is ignored instead of thrown.
    fs::current_path(folder, ec);
}

} // namespace

std::string WithoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    return folder;
}

std::optional<std::string> ReadFolderRedirect(const std::string& folder) {
    TextFileReader file;
    if (!file.Open((fs::path(folder) / "vanzo.dir").string())) {
        return std::nullopt;
    }
    std::string line;
    // An empty file gives an empty name, not "nothing"; UsableFolder then turns it down.
    if (!file.ReadLine(line)) {
        line.clear();
    }
    file.Close();
    std::size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos) {
        return line; // blanks only (or empty): unchanged
    }
    line.erase(end + 1);
    if (!line.empty() && (line.back() == '/' || line.back() == '\\')) {
        line.pop_back();
    }
    return line;
}

std::optional<std::string> ChooseWorkingFolder(const std::string& start, Dialogs& dialogs,
                                               const std::string& homeFolder) {
    return ChooseWorkingFolder(start, dialogs, homeFolder, IsFolderWriteProtected);
}

std::optional<std::string> ChooseWorkingFolder(const std::string& start, Dialogs& dialogs,
                                               const std::string& homeFolder,
                                               const WriteProtectionTest& isWriteProtected) {
    std::string folder = WithoutTrailingSeparator(start);
    if (std::optional<std::string> named = ReadFolderRedirect(folder)) {
        if (std::optional<std::string> usable = UsableFolder(folder, *named)) {
            folder = *usable;
        }
    }
    std::set<std::string> visited;
    bool asked = false;
    while (isWriteProtected(folder)) {
        MakeCurrent(folder);
        // A redirect is followed once per folder, so a chain that comes back
        // ends in the folder dialog.
        if (visited.insert(folder).second) {
            if (std::optional<std::string> named = ReadFolderRedirect(folder)) {
                if (std::optional<std::string> usable = UsableFolder(folder, *named)) {
                    folder = *usable;
                    continue;
                }
            }
        }
        std::string proposed = folder;
        if (!asked) {
            dialogs.ShowMessage(WriteProtectedMessage);
            // The home folder is proposed only once, along with the message; later rounds propose
            // the folder that just failed the write test.
            proposed = homeFolder;
            asked = true;
        }
        std::optional<std::string> chosen = dialogs.SelectFolder("", proposed);
        if (!chosen) {
            return std::nullopt;
        }
        folder = WithoutTrailingSeparator(*chosen);
        visited.erase(folder); // a folder the user picks may redirect again
        MakeCurrent(folder);
    }
    // Needed when the loop never ran: a writable start folder without a redirect has not been
    // entered yet.
    MakeCurrent(folder);
    return folder;
}

std::string UserHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return WithoutTrailingSeparator(home);
    }
    std::error_code ec;
    return fs::current_path(ec).string();
}

} // namespace vanzo
