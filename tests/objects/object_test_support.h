// The session fixture for the tests of the object files: the command
// frame's title, end, log lines, warnings and recent files are recorded
// through the session's hooks; the Report lines go to the Report window.
#pragma once

#include "support/session_fixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace vanzo {

class ObjectFileTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        s.Hooks.BeginCommand = [this](const std::string& t) { begun.push_back(t); };
        s.Hooks.AppendLogLine = [this](const std::string& t) { log.push_back(t); };
        s.Hooks.ShowWarning = [this](const std::string& t) { warnings.push_back(t); };
        s.Hooks.EndCommandWithTime = [this] { ++ended; };
        s.Hooks.AddRecentFile = [this](const std::string& t) { recent.push_back(t); };
    }

    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Bytes(const std::string& path) { return ReadBytes(path); }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> Boxes() const { return dialogs.MessageTexts(); }
    void UseUtf8(bool bom) {
        s.Options.SaveUnicode = true;
        s.Options.withBom = bom;
    }

    std::vector<std::string> begun, log, warnings, recent;
    int ended = 0;
};

} // namespace vanzo
