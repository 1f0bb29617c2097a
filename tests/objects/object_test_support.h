// A session whose command frame, log and message boxes are recorded, and a
// scratch folder for the files of a test.
#pragma once

#include "core/session.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {

class ObjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = CreateTempFolder(TempFolder(), "vanzo_objects_");
        s.Hooks.BeginCommand = [this](const std::string& t) { begun.push_back(t); };
        s.Hooks.ReportLine = [this](const std::string& t) { report.push_back(t); };
        s.Hooks.AppendLogLine = [this](const std::string& t) { log.push_back(t); };
        s.Hooks.ShowWarning = [this](const std::string& t) { warnings.push_back(t); };
        s.Hooks.EndCommandWithTime = [this] { ++ended; };
        s.Hooks.AddRecentFile = [this](const std::string& t) { recent.push_back(t); };
        s.dialogs = &dialogs;
    }
    void TearDown() override { DeleteFolderTree(dir_); }

    std::string Path(const std::string& name) const { return JoinPath(dir_, name); }
    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> Boxes() const { return dialogs.MessageTexts(); }
    void UseUtf8(bool bom) {
        s.Options.SaveUnicode = true;
        s.Options.withBom = bom;
    }

    Session s;
    std::vector<std::string> begun, report, log, warnings, recent;
    ScriptedDialogs dialogs;
    int ended = 0;

private:
    std::string dir_;
};

} // namespace vanzo
