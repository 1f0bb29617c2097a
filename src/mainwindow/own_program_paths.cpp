/*
 * Keeps a map from item to path in memory and mirrors it in a text file of name=path lines. Open
 * names the file and fills the map, Get looks only in the map, and Set changes the map and
 * rewrites the whole file.
 */
#include "mainwindow/own_program_paths.h"

#include "platform/textfile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vanzo {

std::string OwnProgramPathsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    // A relative folder counts as unset: with HOME=/root the result is then
    // /root/.config/vanzo/programs.ini.
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/')
            return std::string();
        folder = std::string(home) + "/.config";
    }
    return folder + "/vanzo/programs.ini";
}

void OwnProgramPaths::Open(const std::string& file) {
    file_ = file;
    paths_.clear();
    TextFileReader in;
    if (file.empty() || !in.Open(file, TextEncoding::Utf8))
        return;
    std::string line;
    while (in.ReadLine(line)) {
        // Split at the first '=', so a path may hold more of them. Lines without a name or a path
        // are skipped.
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos && eq > 0 && eq + 1 < line.size())
            paths_[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

std::string OwnProgramPaths::Get(const std::string& item) const {
    const auto found = paths_.find(item);
    return found != paths_.end() ? found->second : std::string();
}

bool OwnProgramPaths::Set(const std::string& item, const std::string& path) {
    // One path a line: a path with a line end cannot be kept.
    if (path.find_first_of("\r\n") != std::string::npos)
        return false;
    // The map changes before the file is written, so a failed write leaves the new path in use.
    if (path.empty())
        paths_.erase(item);
    else
        paths_[item] = path;
    if (file_.empty())
        return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
    TextFileWriter out;
    if (!out.Open(file_, {TextEncoding::Utf8, LineEnd::Lf}))
        return false;
    for (const auto& [name, value] : paths_)
        out.WriteLine(name + "=" + value);
    return out.Close();
}

} // namespace vanzo
