// The program's windows over a fresh run in a scratch working folder, for
// the tests of the Options window.
#pragma once

#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vanzo {

class OptionsWindow : public TempFolderTest {
protected:
    // The program's windows over a fresh run in the folder "work".
    ProgramWindows& Start() {
        work = Folder("work");
        std::filesystem::current_path(work);
        run = std::make_unique<Session>();
        windows = std::make_unique<ProgramWindows>(*run, d);
        EXPECT_TRUE(windows->Create());
        return *windows;
    }
    // Closes the main window (which writes "vanzo.ini") and ends the run.
    void Stop() {
        EXPECT_TRUE(windows->Form1.Close());
        windows.reset();
        run.reset();
    }
    std::string Ini() { return Read(work + "/vanzo.ini"); }

    std::string work;
    ScriptedDialogs d;
    std::unique_ptr<Session> run;
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace vanzo
