// The path commands' dialogs: the vertices they propose and keep, the
// questions on values and identification, and the walks' maximum length.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "mainwindow/main_window.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class PathsMenu : public ::testing::Test {
protected:
    void SetUp() override {
        f.Created();
        NewCurrentNetwork(s, 3, 0);
        src = s.CurrentNetwork;
        AddLine(s, *src, 1, 2, 1, 1, 1.0, false);
        AddLine(s, *src, 2, 1, 1, 1, 1.0, false);
        AddLine(s, *src, 2, 3, 1, 1, 1.0, false);
    }
    void Click(const std::string& name) { f.Item(name).OnClick(); }
    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    net1* src = nullptr;
};

TEST_F(PathsMenu, AsksVerticesValuesAndIdentification) {
    // Forget values: yes; identify: yes.
    d.AddAnswers({"1\t3", "yes", "yes"});
    Click("Oneshortest1");
    ASSERT_NE(s.CurrentNetwork, src);
    EXPECT_EQ(s.CurrentNetwork->dimen, 3);
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(s.CurrentPartition->dimen, 3);
    // The pair is kept and proposed to the next path command.
    EXPECT_EQ(f.Remembered.PathInitialVertex, 1);
    EXPECT_EQ(f.Remembered.PathTerminalVertex, 3);
    s.CurrentNetwork = src;
    d.AddAnswers({"<ok>", "no", "no"});
    Click("Allshortest1");
    EXPECT_EQ(s.CurrentNetwork->vsebina.substr(s.CurrentNetwork->vsebina.find(' ') + 1),
              "All shortest Paths (length) in N1 from 1 to 3 (3)");
}

TEST_F(PathsMenu, WalksAskAPositiveMaximumLength) {
    // 0 is asked again; Cancel at the length ends with no effect.
    d.AddAnswers({"1\t3", "yes", "no", "0", "<cancel>"});
    Click("Porecje1");
    EXPECT_EQ(s.CurrentNetwork, src);
    d.AddAnswers({"1\t3", "yes", "no", "4"});
    Click("Porecje1");
    ASSERT_NE(s.CurrentNetwork, src);
    EXPECT_EQ(s.CurrentNetwork->vsebina.substr(s.CurrentNetwork->vsebina.find(' ') + 1),
              "All shortest Walks (lines <=4) in N1 from 1 to 3 (3)");
}

} // namespace
} // namespace vanzo
