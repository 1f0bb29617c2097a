/*
 * Drives ScriptedDialogs, which answers dialogs from a queue of strings instead of a user, and
 * checks both the returned values and the records kept of the dialogs. A question takes one answer
 * from the front of the queue, so the calls in a test have to follow the order of its answers.
 * Boxes with only an OK button take none. When the queue is empty a question returns its refusing
 * result at once, and it is recorded all the same.
 */
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace vanzo {
namespace {

TEST(ScriptedDialogs, EmptyQueueNeverWaits) {
    ScriptedDialogs d;
    EXPECT_FALSE(d.AskYesNo("Exit now?"));
    EXPECT_EQ(d.AskYesNoCancel("Save?"), DialogResult::Cancel);
    EXPECT_FALSE(d.AskOkCancel("Go on?"));
    EXPECT_EQ(d.AskOkCancelRetryAll("A\nB (1)"), DialogResult::Cancel);
    std::string v = "12";
    EXPECT_FALSE(d.InputQuery("Caption", "Prompt", v));
    // A cancelled query leaves the caller's text as it was.
    EXPECT_EQ(v, "12");
    EXPECT_FALSE(d.OpenFile({}));
    EXPECT_FALSE(d.SaveFile({}));
    EXPECT_FALSE(d.SelectFolder("Folder", "/tmp"));
    EXPECT_FALSE(d.ChooseColor(ColorWhite));
    EXPECT_FALSE(d.ChooseFont(FontSpec{"Arial", 10, {}, ColorBlack}));
    // Ten questions were asked above; each one leaves a record although none found an answer.
    ASSERT_EQ(d.Records().size(), 10u);
    for (const auto& r : d.Records()) {
        EXPECT_FALSE(r.answered);
    }
}

TEST(ScriptedDialogs, BoxAnswersByWord) {
    struct Case {
        ButtonSet buttons;
        std::string answer;
        DialogResult expected;
    };
    // Words are compared without surrounding blanks and without regard to case. A word that names
    // no button of the box gives Cancel, or No where the box has no Cancel button: "ok" on YesNo
    // gives No, "yes" on OkCancelRetryAll gives Cancel.
    const Case cases[] = {
        {ButtonSet::YesNo, "yes", DialogResult::Yes},
        {ButtonSet::YesNo, "  YES ", DialogResult::Yes},
        {ButtonSet::YesNo, "No", DialogResult::No},
        {ButtonSet::YesNo, "ok", DialogResult::No},     // not a button of the box
        {ButtonSet::YesNo, "cancel", DialogResult::No}, // closed: No
        {ButtonSet::YesNo, "", DialogResult::No},
        {ButtonSet::YesNoCancel, "no", DialogResult::No},
        {ButtonSet::YesNoCancel, "maybe", DialogResult::Cancel},
        {ButtonSet::OkCancel, "OK", DialogResult::Ok},
        {ButtonSet::OkCancel, "<Cancel>", DialogResult::Cancel},
        {ButtonSet::OkCancelRetryAll, "retry", DialogResult::Retry},
        {ButtonSet::OkCancelRetryAll, "All", DialogResult::All},
        {ButtonSet::OkCancelRetryAll, "yes", DialogResult::Cancel},
    };
    for (const auto& c : cases) {
        // The second entry is a sentinel: a box that took two answers would leave 0 pending, and
        // one that left an unknown word in the queue would leave 2.
        ScriptedDialogs d({c.answer, "left over"});
        const auto r = d.MessageBox({MessageKind::Confirmation, c.buttons, "", "Q", std::nullopt});
        EXPECT_EQ(r, c.expected) << "answer '" << c.answer << "'";
        EXPECT_EQ(d.PendingAnswers(), 1u) << "one answer per question";
    }
}

TEST(ScriptedDialogs, ModalResultValuesMatchCallers) {
    // The numbers themselves are the contract here. Reordering the enumerators would still compile
    // in code that uses the names, but it fails these checks.
    EXPECT_EQ(static_cast<int>(DialogResult::Ok), 1);
    EXPECT_EQ(static_cast<int>(DialogResult::Cancel), 2);
    EXPECT_EQ(static_cast<int>(DialogResult::Retry), 4);
    EXPECT_EQ(static_cast<int>(DialogResult::All), 12);
}

TEST(ScriptedDialogs, OkOnlyBoxesTakeNoAnswerButAreRecordedAndSunk) {
    std::vector<std::string> sunk;
    ScriptedDialogs d({"yes"});
    // The sink holds sunk by reference, so sunk is declared before d and outlives it. It receives
    // the text of questions as well as of plain messages.
    d.SetMessageSink([&](const std::string& t) { sunk.push_back(t); });
    d.ShowWarning("Network and Partition of equal size needed!");
    d.ShowInformation("Partition must be defined first.");
    d.ShowMessage("2 more hits to come!", ScreenPoint{0, 0});
    // The three messages before this took nothing from the queue, so "yes" is still there for the
    // question and the queue ends empty.
    EXPECT_TRUE(d.AskYesNo("0 legal cluster number?"));
    EXPECT_EQ(d.PendingAnswers(), 0u);

    const std::vector<std::string> texts = {"Network and Partition of equal size needed!",
                                            "Partition must be defined first.",
                                            "2 more hits to come!", "0 legal cluster number?"};
    EXPECT_EQ(sunk, texts);
    EXPECT_EQ(d.MessageTexts(), texts);
    const auto& r = d.Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].icon, MessageKind::Warning);
    EXPECT_EQ(r[1].icon, MessageKind::Information);
    EXPECT_EQ(r[2].icon, MessageKind::Plain);
    EXPECT_EQ(r[3].icon, MessageKind::Confirmation);
    EXPECT_EQ(r[3].buttons, ButtonSet::YesNo);
    EXPECT_EQ(r[3].result, DialogResult::Yes);
    EXPECT_TRUE(r[3].answered);
    d.ClearRecords();
    EXPECT_TRUE(d.Records().empty());
}

TEST(ScriptedDialogs, InputAnswers) {
    // Seven answers for seven queries: the first three go to the single-field form, the other four
    // to the form with two prompts.
    ScriptedDialogs d({"12x", "", "<cancel>", "7\t-3", "5", "<ok>", "a\tb\tc"});
    std::string v = "1";
    EXPECT_TRUE(d.InputQuery("C", "P", v));
    EXPECT_EQ(v, "12x");
    EXPECT_TRUE(d.InputQuery("C", "P", v)); // an empty line is an empty text
    EXPECT_EQ(v, "");
    v = "keep";
    EXPECT_FALSE(d.InputQuery("C", "P", v));
    EXPECT_EQ(v, "keep");

    // Two fields: TAB between the texts; a missing one keeps its proposal.
    std::vector<std::string> values = {"0.000000", "1.000000", "untouched"};
    // There is one value more than there are prompts. That is allowed, and the surplus value has
    // no field and must come back unchanged.
    const std::vector<std::string> prompts = {"First Threshold", "Step (>0)"};
    EXPECT_TRUE(d.InputQuery("Thresholds", prompts, values));
    EXPECT_EQ(values, (std::vector<std::string>{"7", "-3", "untouched"}));
    // The answer "5" has no TAB, so only the first field changes and the second keeps the -3 of
    // the call before.
    EXPECT_TRUE(d.InputQuery("Thresholds", prompts, values));
    EXPECT_EQ(values, (std::vector<std::string>{"5", "-3", "untouched"}));
    // "<ok>" accepts the fields as proposed, unlike the empty line above, which replaced the text
    // with nothing.
    EXPECT_TRUE(d.InputQuery("Thresholds", prompts, values));
    EXPECT_EQ(values, (std::vector<std::string>{"5", "-3", "untouched"}));
    EXPECT_TRUE(d.InputQuery("Thresholds", prompts, values)); // extra texts dropped
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b", "untouched"}));

    const auto& last = d.Records().back();
    EXPECT_EQ(last.kind, DialogKind::Input);
    EXPECT_EQ(last.caption, "Thresholds");
    // The record joins the prompts with line feeds, while the answer is kept as it was queued,
    // including the third text that found no field.
    EXPECT_EQ(last.text, "First Threshold\nStep (>0)");
    EXPECT_EQ(last.answer, "a\tb\tc");
}

TEST(ScriptedDialogs, InputCallerFaultsThrow) {
    ScriptedDialogs d({"x"});
    std::vector<std::string> values = {"a"};
    EXPECT_THROW(d.InputQuery("C", std::vector<std::string>{}, values), std::logic_error);
    EXPECT_THROW(d.InputQuery("C", std::vector<std::string>{"A", "B"}, values), std::logic_error);
    // Having no prompts, or more prompts than values, throws before an answer is taken, so "x" is
    // still queued.
    EXPECT_EQ(d.PendingAnswers(), 1u);
}

TEST(ScriptedDialogs, MaskedPrompt) {
    EXPECT_TRUE(IsMaskedPrompt("\x01Password"));
    // The leading character 1 is a mark only when a label follows it. On its own it is an ordinary
    // label, which PromptLabel returns whole.
    EXPECT_FALSE(IsMaskedPrompt("\x01"));
    EXPECT_FALSE(IsMaskedPrompt("Password"));
    EXPECT_EQ(PromptLabel("\x01Password"), "Password");
    EXPECT_EQ(PromptLabel("\x01"), "\x01");
}

// Labels and patterns alternate between the bars, so the entries count from 1 as *.net, *.ktr,
// *.mat and *.xml.
const char* NetFilter = "Vanzo Arcs/Edges (*.net)|*.net|Ketra (*.ktr)|*.ktr|"
                        "Vanzo Valued Matrix (*.mat)|*.mat|GraphML (min) (*.xml)|*.xml";

TEST(ScriptedDialogs, FileDialogAnswers) {
    struct Case {
        std::string answer;
        int proposedIndex;
        std::string defaultExt;
        std::optional<std::string> path;
        int index;
    };
    // An answer is a path, optionally followed by a TAB and a filter position. In "out.net\t99"
    // the position lies outside the four entries, so the name decides and *.net gives 1 in spite
    // of the proposal 3. "dir.d/out" still gets the default extension, because a dot in the
    // folder's name does not count as one.
    const Case cases[] = {
        {"out.net", 1, "", "out.net", 1},
        {"out.mat", 1, "", "out.mat", 3},            // the first entry the name matches
        {"out.MAT", 3, "", "out.MAT", 3},            // case-insensitive match keeps the proposal
        {"out.txt", 2, "", "out.txt", 2},            // no entry matches: proposal stays
        {"out.net\t1", 3, "", "out.net", 1},         // position chosen explicitly
        {"out\t4", 1, "xml", "out.xml", 4},          // default extension added
        {"dir.d/out", 9, "net", "dir.d/out.net", 1}, // bad proposal: first entry
        {"out.", 1, "net", "out.", 1},               // a final "." asks for no extension
        {"out.net\t99", 3, "", "out.net", 1},        // position outside the filter ignored
        {"", 1, "", std::nullopt, 0},
        {"<CANCEL>", 1, "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        ScriptedDialogs d({c.answer});
        FileDialogRequest req;
        req.title = "Save";
        req.initialFolder = "/data";
        req.filter = NetFilter;
        req.filterIndex = c.proposedIndex;
        req.defaultExtension = c.defaultExt;
        const auto r = d.SaveFile(req);
        // Stops the test on a mismatch, so c.path certainly holds a value wherever it is
        // dereferenced below.
        ASSERT_EQ(r.has_value(), c.path.has_value()) << c.answer;
        if (r) {
            EXPECT_EQ(r->path, *c.path) << c.answer;
            EXPECT_EQ(r->filterIndex, c.index) << c.answer;
        }
        EXPECT_EQ(d.Records().back().kind, DialogKind::SaveFile);
        EXPECT_EQ(d.Records().back().text, "/data");
        // Cancelled dialogs are recorded too; this flag tells them from accepted ones.
        EXPECT_EQ(d.Records().back().cancelled, !c.path.has_value());
    }
}

TEST(ScriptedDialogs, FolderColourAndFontAnswers) {
    // The entries go in order to two folder, two colour and three font questions. An empty entry
    // dismisses the dialog, and so does "red", since the colour is expected in the #RRGGBB form.
    ScriptedDialogs d(
        {"/work/out", "", "#1A2b3C", "red", "Courier New,12,bold,ITALIC,#FF0000", ",0", ""});
    EXPECT_EQ(d.SelectFolder("Choose", "/"), std::optional<std::string>("/work/out"));
    EXPECT_FALSE(d.SelectFolder("Choose", "/"));
    EXPECT_EQ(d.ChooseColor(ColorBlack), RgbColor(0x1A, 0x2B, 0x3C));
    EXPECT_FALSE(d.ChooseColor(ColorBlack));

    const FontSpec initial{"Arial", 10, {true, false, true, false}, RgbColor(0, 0, 255)};
    const auto f = d.ChooseFont(initial);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->name, "Courier New");
    EXPECT_EQ(f->size, 12);
    // The style words replace the proposed set instead of adding to it: the third flag was set in
    // the proposal and is cleared here.
    EXPECT_EQ(f->style, (FontStyle{true, true, false, false}));
    EXPECT_EQ(f->color, RgbColor(255, 0, 0));
    // Empty name and a bad size keep the proposal; no style words: regular.
    const auto g = d.ChooseFont(initial);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, "Arial");
    EXPECT_EQ(g->size, 10);
    EXPECT_EQ(g->style, FontStyle{});
    // The answer names no colour, so the proposed one stays, whereas the style was reset.
    EXPECT_EQ(g->color, initial.color);
    EXPECT_FALSE(d.ChooseFont(initial));
}

TEST(ScriptedDialogs, LoadAnswersFromFile) {
    // The process id in the name keeps test runs that go on at the same time from using each
    // other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("vanzo_answers_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(path, std::ios::binary);
        // The bytes hold a UTF-8 byte order mark, both CR LF and bare LF, an empty line and a last
        // line without an end. They have to load as "yes", "", "#4" and "last": the mark must not
        // stick to the first word, and # starts no comment.
        out << "\xEF\xBB\xBFyes\r\n\r\n#4\nlast";
    }
    ScriptedDialogs d({"first"});
    ASSERT_TRUE(d.LoadAnswers(path.string()));
    // The file can go once it is loaded, and its absence is what makes the second LoadAnswers
    // below fail.
    std::filesystem::remove(path);
    // Loading appends to the queue: one answer from the constructor plus four from the file.
    ASSERT_EQ(d.PendingAnswers(), 5u);
    std::string v;
    ASSERT_TRUE(d.InputQuery("C", "P", v));
    EXPECT_EQ(v, "first");
    EXPECT_TRUE(d.AskYesNo("Q"));
    for (const char* expected : {"", "#4", "last"}) {
        ASSERT_TRUE(d.InputQuery("C", "P", v));
        EXPECT_EQ(v, expected);
    }
    EXPECT_FALSE(d.LoadAnswers(path.string()));
    EXPECT_EQ(d.PendingAnswers(), 0u);
}

} // namespace
} // namespace vanzo
