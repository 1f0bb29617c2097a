// What the fuzz targets share: a scratch folder that is the current folder
// while an input runs (so that any relative name it holds lands there; the
// fuzzer's own relative paths are used between inputs), the input written
// as a file of a given name, and a fresh run for every input (a session with
// a fake clock, scripted dialogs that cancel every question, a Report
// window, the command frame's hooks and a memory budget that keeps huge
// announced sizes out of the fuzzer's memory).
#pragma once

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"
#include "platform/ui/form.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace vanzo::fuzz {

// The scratch folder, made once and removed at exit.
inline const std::string& Folder() {
    static const std::string folder = [] {
        std::string f = CreateTempFolder(TempFolder(), "vanzo-fuzz-");
        if (f.empty())
            std::abort();
        return f;
    }();
    static const bool removedAtExit = std::atexit([] { DeleteFolderTree(Folder()); }) == 0;
    (void)removedAtExit;
    return folder;
}

// Removes everything an input left in the scratch folder.
inline void ClearFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

// Writes the bytes to name in the scratch folder; the path, or "" when it
// could not be written.
inline std::string PutInput(const std::string& name, std::string_view bytes) {
    const std::string path = JoinPath(Folder(), name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return {};
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok ? path : std::string();
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The scratch folder as the current folder while an input runs; emptied
// when the input is done.
class Scratch {
public:
    Scratch() : caller_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (caller_ < 0 || chdir(Folder().c_str()) != 0)
            std::abort();
    }
    ~Scratch() {
        ClearFolder();
        if (fchdir(caller_) != 0)
            std::abort();
        close(caller_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    const int caller_; // the folder the fuzzer runs in
};

// The session of a run, its log in the scratch folder.
struct RunState {
    RunState() {
        s.WorkingFolder = Folder();
        s.LogFileName = JoinPath(Folder(), "run.log");
        s.clock = &clock;
        s.dialogs = &dialogs;
        s.Report = &report;
        s.FrameWindows = {&main};
        s.MemoryBudget = std::int64_t{32} << 20;
        InstallFrameHooks(s);
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    Session s;
    FakeClock clock;
    ScriptedDialogs dialogs;
    TForm4 report{s};
    Form main{"Form1"};
};

// A fresh run for one input, in the scratch folder: every object, message
// and file of the input goes with it.
struct Run : Scratch, RunState {};

} // namespace vanzo::fuzz
