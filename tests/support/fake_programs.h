// A folder put first on PATH for one test, holding stand-ins of outside
// programs (shell scripts), so that a test sees what would be started
// without starting the real program.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vanzo {

class FakePrograms {
public:
    // With withSystem the system's folders follow, else the folder alone.
    explicit FakePrograms(const std::string& folder, bool withSystem = true) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        const char* path = std::getenv("PATH");
        old_ = path != nullptr ? path : "";
        setenv("PATH", (withSystem ? folder_ + ":/usr/bin:/bin" : folder_).c_str(), 1);
    }
    ~FakePrograms() { setenv("PATH", old_.c_str(), 1); }
    FakePrograms(const FakePrograms&) = delete;
    FakePrograms& operator=(const FakePrograms&) = delete;

    // A program of that name running the shell script.
    std::string Add(const std::string& name, const std::string& script) {
        const std::string file = folder_ + "/" + name;
        std::ofstream(file) << "#!/bin/sh\n" << script;
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file;
    }
    // A program that appends its name and arguments, one line, to the file.
    std::string AddRecorder(const std::string& name, const std::string& file) {
        return Add(name, "echo \"$0 $*\" >> \"" + file + "\"\n");
    }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_, old_;
};

} // namespace vanzo
