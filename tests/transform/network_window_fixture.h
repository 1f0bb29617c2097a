// The session fixture with the network window, and the log lines and
// command titles the commands write caught through the session's hooks.
#pragma once

#include "support/session_fixture.h"
#include "transform/network_window.h"

#include <string>
#include <vector>

namespace vanzo {

class NetworkWindowTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        s.Hooks.AppendLogLine = [this](const std::string& line) { log.push_back(line); };
        s.Hooks.BeginCommand = [this](const std::string& title) { titles.push_back(title); };
    }

    // A current network of n vertices titled "<k>. Net (<n>)".
    net1& AddNetwork(vint n, vint firstModeSize = 0) { return Network(n, firstModeSize); }
    void Answer(const std::vector<std::string>& answers) { dialogs.AddAnswers(answers); }
    // The captions or texts of the dialogs shown, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const DialogRecord& r : dialogs.Records())
            out.push_back(r.kind == DialogKind::MessageBox ? r.text : r.caption);
        return out;
    }

    TForm2 window{s};
    std::vector<std::string> log;
    std::vector<std::string> titles;
};

} // namespace vanzo
