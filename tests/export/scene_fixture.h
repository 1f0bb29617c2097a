// A Draw window on a small placed network, and the lines of the files the
// scene exports write.
#pragma once

#include "draw/draw_fixture.h"
#include "export/scene_common.h"
#include "platform/shell.h"

#include <string>
#include <vector>

namespace vanzo {

// The lines of a file with CR LF line ends; a line end that is not CR LF
// is a fault of the writer and fails the test.
inline std::vector<std::string> CrLfLines(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", from);
        if (end == std::string::npos) {
            ADD_FAILURE() << "no CR LF at the end of " << path;
            break;
        }
        const std::string line = bytes.substr(from, end - from);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        lines.push_back(line);
        from = end + 2;
    }
    return lines;
}

// Line by line, so that a failure names the lines that differ.
inline void ExpectLines(const std::vector<std::string>& actual,
                        const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string a = i < actual.size() ? actual[i] : "<none>";
        const std::string e = i < expected.size() ? expected[i] : "<none>";
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}

// True when the program answers; a check that needs it is skipped otherwise.
inline bool ProgramAnswers(const std::vector<std::string>& argv) {
    std::string out;
    return RunAndCapture(argv, out, {}, true) == 0;
}

class SceneTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        s.Export_Dir = folder;
    }
    // Vertex labels v1, v2, ... and one shared description.
    net1& Labelled(const std::vector<std::array<double, 3>>& xyz) {
        net1& net = Network(static_cast<vint>(xyz.size()));
        for (std::size_t i = 0; i < xyz.size(); ++i) {
            datav& d = *net.vd[i + 1];
            d.x = xyz[i][0];
            d.y = xyz[i][1];
            d.z = xyz[i][2];
        }
        return net;
    }
    lines& Arc(net1& net, vint from, vint to, std::string_view label = {}, int relation = 1,
               double value = 1) {
        return *AddLine(s, net, from, to, 1, relation, value, false, label);
    }
    lines& Edge(net1& net, vint from, vint to, std::string_view label = {}, int relation = 1,
                double value = 1) {
        return *AddLine(s, net, from, to, 1, relation, value, true, label);
    }
};

} // namespace vanzo
