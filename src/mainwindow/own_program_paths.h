// The outside programs' paths that are the user's own: chosen in the Tools
// menu's Locate items, or named by a settings file and confirmed there. They
// are kept in a file of the user's configuration folder
// ($XDG_CONFIG_HOME/vanzo/programs.ini, else ~/.config/vanzo/programs.ini),
// which no file of a working folder can set. A settings file read from a
// working folder only proposes a path (the one its Locate item keeps); nothing
// starts it until the user confirms it.
#pragma once

#include <map>
#include <string>

namespace vanzo {

// The file of the user's own paths; empty when neither XDG_CONFIG_HOME nor
// HOME names a folder.
std::string OwnProgramPathsFile();

class OwnProgramPaths {
public:
    // Reads the file (a missing file is no fault: no path is kept yet). The
    // paths are kept there from now on; with an empty name they live for the
    // run only.
    void Open(const std::string& file);
    // The user's own path of the program named by its Locate item, or empty.
    std::string Get(const std::string& item) const;
    // Keeps the path (an empty path forgets it) and writes the file; false
    // when the file could not be written (the path is kept for the run).
    bool Set(const std::string& item, const std::string& path);

private:
    std::string file_;
    std::map<std::string, std::string> paths_;
};

} // namespace vanzo
