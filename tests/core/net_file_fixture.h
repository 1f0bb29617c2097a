// A scratch folder and a session whose command frame, log and messages are
// recorded, for the tests of the network file reader and writer.
#pragma once

#include "core/session.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vanzo {

class NetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "netfiles");
        // A fatal failure here leaves SetUp at once and the test body is skipped, so no test runs
        // without its folder and hooks.
        ASSERT_FALSE(folder.empty());
        s.Hooks.BeginCommand = [this](const std::string& t) { begun.push_back(t); };
        s.Hooks.ReportLine = [this](const std::string& t) { report.push_back(t); };
        s.Hooks.AppendLogLine = [this](const std::string& t) { log.push_back(t); };
        s.Hooks.EndCommandWithTime = [this] { ++ended; };
        s.Hooks.ShowWarning = [this](const std::string& t) { warnings.push_back(t); };
        // A constant text keeps recorded lines that include the elapsed time the same from run to
        // run.
        s.Hooks.ElapsedTimeText = [] { return std::string("0:00"); };
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Path(const std::string& name) const { return JoinPath(folder, name); }
    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        // Binary mode keeps line ends exactly as given, and the temporary stream closes at the end
        // of this statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Reads the bytes untranslated; a file that cannot be opened gives an empty string, just as an
    // empty file does.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int NetworkCount() const {
        int count = 0;
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            ++count;
        return count;
    }

    std::string folder;
    Session s;
    // The hooks append one entry a call, so the order of calls can be checked too.
    std::vector<std::string> begun, report, log, warnings;
    int ended = 0;
};

} // namespace vanzo
