// The session fixture for the tests of the network file reader and writer:
// the command frame's title, end, log lines and warnings are recorded
// through the session's hooks; the Report lines go to the Report window.
#pragma once

#include "support/session_fixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vanzo {

class NetFileTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        s.Hooks.BeginCommand = [this](const std::string& t) { begun.push_back(t); };
        s.Hooks.AppendLogLine = [this](const std::string& t) { log.push_back(t); };
        s.Hooks.EndCommandWithTime = [this] { ++ended; };
        s.Hooks.ShowWarning = [this](const std::string& t) { warnings.push_back(t); };
        s.Hooks.ElapsedTimeText = [] { return std::string("0:00"); };
    }

    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Slurp(const std::string& path) { return ReadBytes(path); }
    int NetworkCount() const {
        int count = 0;
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            ++count;
        return count;
    }

    std::vector<std::string> begun, log, warnings;
    int ended = 0;
};

} // namespace vanzo
