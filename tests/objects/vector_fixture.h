// A session with a Report window, scripted dialogs and a log file in a
// scratch folder, and small helpers to make vectors and read what the
// commands wrote.
#pragma once

#include "core/command_frame.h"
#include "core/session.h"
#include "core/tform4.h"
#include "objects/vector_object.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vanzo {

class VectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-vectors-");
        ASSERT_FALSE(folder.empty());
        s.WorkingFolder = folder;
        s.LogFileName = JoinPath(folder, "run.log");
        s.clock = &clock;
        s.dialogs = &dialogs;
        s.Report = &report;
        InstallFrameHooks(s);
    }
    void TearDown() override { DeleteFolderTree(folder); }

    // A new current vector holding the values.
    vec* Make(const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentVector->p[i + 1] = values[i];
        return s.CurrentVector;
    }
    static std::vector<double> Values(const vec* v) {
        return v == nullptr ? std::vector<double>{}
                            : std::vector<double>(v->p.begin() + 1, v->p.end());
    }
    // The command lines of the log (the frame's "%" title lines left out).
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::ifstream in(s.LogFileName);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '%')
                lines.push_back(line);
        }
        return lines;
    }
    std::string LastLog() const {
        const std::vector<std::string> lines = LogLines();
        return lines.empty() ? std::string() : lines.back();
    }
    const std::vector<std::string>& ReportLines() const { return report.Lines(); }
    bool Reported(const std::string& line) const {
        for (const std::string& l : report.Lines())
            if (l == line)
                return true;
        return false;
    }
    std::vector<std::string> Messages() const { return dialogs.MessageTexts(); }

    std::string folder;
    Session s;
    FakeClock clock;
    ScriptedDialogs dialogs;
    TForm4 report{s};
};

} // namespace vanzo
