// The steps shared by the menu command handlers.
#include "mainwindow/command_pattern.h"

#include "core/frame/session.h"
#include "platform/scripted_dialogs.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Drives the shared dialog and selector helpers directly, without a main window: queued answers
// reach them through the session, and the tests read back the returned flag, the field texts and
// the recorded messages. SetUp must link the dialogs to the session before a helper asks anything.
// Each showing of a dialog uses up one answer, in which a tab separates the values of its fields.
struct CommandPatternTest : ::testing::Test {
    void SetUp() override { s.dialogs = &dialogs; }
    std::vector<InputField> HubFields(vint n) {
        return {{"Number of Hubs", "10",
                 WholeNumberField(1, n, "Input Number of Hubs [1.." + std::to_string(n) + "].")},
                {"Weight", "0.5", RealField("Input Weight.")}};
    }
    Session s;
    ScriptedDialogs dialogs;
};

TEST_F(CommandPatternTest, FieldsAreAskedUntilValid) {
    std::vector<InputField> fields = HubFields(50);
    dialogs.AddAnswers({"51\tx", "5\tx", "5\t-1.25"});
    ASSERT_TRUE(AskFieldsUntilValid(s, "Hubs", fields));
    EXPECT_EQ(fields[0].text, "5");
    EXPECT_EQ(fields[1].text, "-1.25");
    // Only the first refusal of a showing, with the bounds given.
    EXPECT_EQ(dialogs.MessageTexts(),
              (std::vector<std::string>{"Input Number of Hubs [1..50].", "Input Weight."}));
    // The accepted texts also go to the session, by field position.
    EXPECT_EQ(s.DialogValues[0], "5");
}

// The 1 typed for the weight was valid, but the 0 beside it was refused, so nothing of that
// showing reaches the fields.
TEST_F(CommandPatternTest, CancelAtTheSecondShowingKeepsTheProposals) {
    std::vector<InputField> fields = HubFields(50);
    dialogs.AddAnswers({"0\t1", "<cancel>"});
    EXPECT_FALSE(AskFieldsUntilValid(s, "Hubs", fields));
    EXPECT_EQ(fields[0].text, "10");
    EXPECT_EQ(fields[1].text, "0.5");
}

TEST_F(CommandPatternTest, NewNetworkQuestionAboveTheLimit) {
    // The limit itself still passes unasked; 100001 is the first size that asks. The last argument
    // forces the question even for 5.
    EXPECT_TRUE(NewNetworkAsResult(s, 100000, 100000, false));
    EXPECT_TRUE(dialogs.Records().empty());
    dialogs.AddAnswers({"no", "yes"});
    EXPECT_FALSE(NewNetworkAsResult(s, 100001, 100000, false));
    EXPECT_TRUE(NewNetworkAsResult(s, 5, 100000, true));
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>(2, "Create a new Network as a result?"));
}

TEST_F(CommandPatternTest, PreconditionsAndSelectors) {
    Form main{"Form1"};
    ComboBox selector{main, "Vector"};
    ShowNewObject(selector, "1. a (2)");
    ShowNewObject(selector, "2. b (2)");
    EXPECT_EQ(selector.Items, (std::vector<std::string>{"1. a (2)", "2. b (2)"}));
    EXPECT_EQ(selector.ItemIndex, 1);
    EXPECT_EQ(selector.Text, "2. b (2)");
    // Without a text a failed precondition stays silent, so only the second call leaves a message.
    EXPECT_FALSE(Precondition(s, false));
    EXPECT_FALSE(Precondition(s, false, "Network needed."));
    EXPECT_TRUE(Precondition(s, true, "never shown"));
    EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Network needed."}));
}

} // namespace
} // namespace vanzo
