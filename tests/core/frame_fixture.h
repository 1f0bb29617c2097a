// A session with a Report window, a fake clock, scripted dialogs and a log
// file in a scratch folder.
#pragma once

#include "core/command_frame.h"
#include "core/session.h"
#include "core/tform4.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vanzo {

inline std::string ReadBytes(const std::string& path) {
    // Binary mode keeps line ends as they are on disk; a file that cannot be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-frame-");
        // A fatal failure in SetUp keeps the test body from running, though TearDown is still
        // called.
        ASSERT_FALSE(folder.empty());
        s.WorkingFolder = folder;
        s.LogFileName = JoinPath(folder, "log1.log");
        s.ReportFileName = JoinPath(folder, "rep1.rep");
        // The session gets the addresses of the fixture's members, which stay owned here.
        s.clock = &clock;
        s.dialogs = &dialogs;
        s.Report = &report;
        s.FrameWindows = {&main, &editor};
        InstallFrameHooks(s);
    }
    void TearDown() override { DeleteFolderTree(folder); }

    std::string folder;
    Session s;
    FakeClock clock;
    ScriptedDialogs dialogs;
    // Built from s, so s has to be declared above it: members are constructed in declaration
    // order.
    TForm4 report{s};
    Form main{"Form1"};
    Form editor{"Form2"};
};

} // namespace vanzo
