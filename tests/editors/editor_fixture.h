// The session fixture for the editor windows: objects titled with short
// names, networks with labelled vertices, and the log lines and warnings
// the windows write caught through the session's hooks.
#pragma once

#include "support/session_fixture.h"

#include <string>
#include <vector>

namespace vanzo {

class EditorTest : public SessionTest {
protected:
    EditorTest() { names = {"Net", "p", "q", "x", "c", "Hie"}; }
    void SetUp() override {
        SessionTest::SetUp();
        s.Hooks.AppendLogLine = [this](const std::string& t) { log.push_back(t); };
        s.Hooks.ShowWarning = [this](const std::string& t) { warnings.push_back(t); };
    }

    // A network of n vertices labelled a, b, c, ...
    net1& Network(vint n) {
        net1& net = SessionTest::Network(n);
        if (FullVertexData)
            for (vint v = 1; v <= n; ++v)
                net.vd[static_cast<std::size_t>(v)]->id =
                    std::string(1, static_cast<char>('a' + v - 1));
        return net;
    }

    std::vector<std::string> log, warnings;
};

} // namespace vanzo
