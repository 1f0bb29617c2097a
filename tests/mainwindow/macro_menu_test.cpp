/*
 * Clicks the Macro menu's items with scripted dialog answers and a connected macro engine, then
 * checks the menu items, the session's fields, the macro and log files on disk and the objects a
 * replay makes. Answers are queued before the click that consumes them, in the order the dialogs
 * ask, and a file dialog that finds no answer counts as cancelled. Window, engine and object lists
 * work on one session, so objects put there directly are what a replayed line acts on. The dialog
 * records pile up until cleared, so counts and message lists hold only for the clicks since then.
 */
#include "mainwindow/macro_menu.h"

#include "core/model/network.h"
#include "macro/macro_context.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/options_window.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"
#include "transform/network_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vanzo {
namespace {

// A main window joined to the macro engine, started in the scratch folder.
class MacroMenu : public TempFolderTest {
protected:
    // The records are emptied last, so that a test counts only the dialogs its own clicks show and
    // none from the start of the window.
    void SetUp() override {
        TempFolderTest::SetUp();
        form = std::make_unique<TForm1>(s, d);
        macro = std::make_unique<MacroContext>(s);
        ConnectMacroEngine(*form, *macro, d);
        form->Created();
        d.ClearRecords();
    }
    // The dialogs of one kind shown since the last ClearRecords.
    std::vector<DialogRecord> Shown(DialogKind kind) const {
        std::vector<DialogRecord> out;
        for (const DialogRecord& r : d.Records())
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }
    // Leaves the records empty, so the save dialog is not counted by the caller. A failed ASSERT
    // here returns from this helper only: the test goes on, with the records uncleared.
    void StartRecording(const std::string& name) {
        d.AddAnswer(name);
        form->Record1Click();
        ASSERT_TRUE(form->Item("Record1").Checked);
        d.ClearRecords();
    }
    // Elements count from 1, so p[0] is skipped: a vector of 3 holds four entries in p and gives
    // three values. An empty p must not be passed, as begin() + 1 would lie past its end.
    static std::vector<double> Values(const vec& v) {
        return std::vector<double>(v.p.begin() + 1, v.p.end());
    }

    // Session and dialogs stand before the window and the engine built on them, since members are
    // destroyed in reverse order and these two must outlive their users.
    Session s;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<MacroContext> macro;
};

TEST_F(MacroMenu, ItemsInOrderAndEnabledOnceConnected) {
    std::vector<std::string> captions;
    for (const MenuItem* m : form->MacroMenu.Children())
        captions.push_back(m->Caption);
    EXPECT_EQ(captions,
              (std::vector<std::string>{
                  "Record", "Add Message", "Play", "Repeat Session", "Repeat Last Command",
                  "Run Command", "Store constant(s) reported by Last Command to Scalar(s)"}));
    EXPECT_TRUE(form->Item("Run1").Enabled);
    EXPECT_TRUE(form->Item("Repeat1").Enabled);
    EXPECT_TRUE(form->Item("SaveScalarsobtainedbylastcommand1").Enabled);
    // The two pages of the Options window are not there yet.
    EXPECT_FALSE(form->Item("RepeatLastCommandComplete1").Enabled);
    EXPECT_FALSE(form->Item("EditRepeatLastCommand1").Enabled);

    // A second window on the same session, without ConnectMacroEngine: Record needs no engine,
    // while the replaying items stay disabled.
    TForm1 alone(s, d);
    alone.UpdateCommandItems();
    EXPECT_TRUE(alone.Item("Record1").Enabled);
    EXPECT_FALSE(alone.Item("Run1").Enabled);
    EXPECT_FALSE(alone.Item("Repeat1").Enabled);
}

TEST_F(MacroMenu, RecordWritesTheHeaderToTheMacroFile) {
    struct Case {
        std::string typed, written;
    };
    const std::string dir = Folder("macros");
    // A name ending in .mcr or .log is kept as typed; another gets .mcr added at its end, even
    // after a dot, so a.b becomes a.b.mcr and not a.mcr.
    const Case cases[] = {
        {dir + "/session", dir + "/session.mcr"},
        {dir + "/run.mcr", dir + "/run.mcr"},
        {dir + "/run.old.log", dir + "/run.old.log"},
        {dir + "/a.b", dir + "/a.b.mcr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Recording moves Macro_Dir to the folder of the chosen file, so it is set back for each
        // case; otherwise the second dialog would open in the folder of the first.
        s.Macro_Dir = "/start/here";
        d.ClearRecords();
        d.AddAnswer(c.typed);
        form->Record1Click();
        const std::vector<DialogRecord> saves = Shown(DialogKind::SaveFile);
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_EQ(saves[0].text, "/start/here"); // the initial folder
        EXPECT_TRUE(form->Item("Record1").Checked);
        EXPECT_TRUE(s.RecordingMacro);
        // The caption shows the name as typed, without the added extension, while LogFileName
        // holds the name really written.
        EXPECT_EQ(form->Item("Record1").Caption, "Recording to file: " + c.typed);
        EXPECT_EQ(s.LogFileName, c.written);
        EXPECT_EQ(s.Macro_Dir, dir);
        // rfind from position 0 tests for a prefix. Both numbers are 1 because the session has no
        // objects yet: they are the numbers the next network and partition would get.
        EXPECT_EQ(Read(c.written).rfind("NETBEGIN 1\r\nCLUBEGIN 1\r\n", 0), 0u);
        // Stopped again for the next case.
        d.AddAnswer("yes");
        form->Record1Click();
        ASSERT_FALSE(form->Item("Record1").Checked);
    }
}

// No answer is queued, so the save dialog is cancelled.
TEST_F(MacroMenu, CancelledRecordChangesNothing) {
    const std::string log = s.LogFileName;
    form->Record1Click();
    EXPECT_FALSE(form->Item("Record1").Checked);
    EXPECT_FALSE(s.RecordingMacro);
    EXPECT_EQ(form->Item("Record1").Caption, "Record");
    EXPECT_EQ(s.LogFileName, log);
}

TEST_F(MacroMenu, MacroFileThatCannotBeWrittenLeavesTheRunLog) {
    const std::string log = s.LogFileName;
    // The folder does not exist, so the file cannot be opened. The message names the path with
    // .mcr added, not the typed one.
    d.AddAnswer(Root() + "/no/such/folder/m");
    form->Record1Click();
    EXPECT_FALSE(form->Item("Record1").Checked);
    EXPECT_FALSE(s.RecordingMacro);
    EXPECT_EQ(s.LogFileName, log);
    EXPECT_EQ(d.MessageTexts(), std::vector<std::string>{"It is not possible to write to file " +
                                                         Root() + "/no/such/folder/m.mcr"});
}

TEST_F(MacroMenu, StoppingAsksAndOnYesBeginsANewRunLog) {
    const std::string firstLog = s.LogFileName;
    StartRecording(Root() + "/m");

    d.AddAnswer("no");
    form->Record1Click();
    EXPECT_EQ(d.MessageTexts(),
              std::vector<std::string>{"Are you sure you want to stop recording?"});
    EXPECT_TRUE(form->Item("Record1").Checked);
    EXPECT_TRUE(s.RecordingMacro);
    EXPECT_EQ(s.LogFileName, Root() + "/m.mcr");

    d.AddAnswer("yes");
    form->Record1Click();
    EXPECT_FALSE(form->Item("Record1").Checked);
    EXPECT_FALSE(s.RecordingMacro);
    EXPECT_EQ(form->Item("Record1").Caption, "Record");
    EXPECT_NE(s.LogFileName, firstLog);
    // The earlier run log is not taken up again: stopping opens a new one under the next number.
    EXPECT_EQ(std::filesystem::path(s.LogFileName).filename(), "log2.log");
    EXPECT_TRUE(std::filesystem::exists(s.LogFileName));
}

TEST_F(MacroMenu, AddMessageGoesToTheMacroWhileRecordingElseToTheRunLog) {
    const std::string runLog = s.LogFileName;
    d.AddAnswer("first & last");
    form->Addmessage1Click();
    // The ampersand is written as a numeric character code, so the log text differs from the typed
    // one.
    EXPECT_NE(Read(runLog).find("Msg first &#38; last\r\n"), std::string::npos);

    StartRecording(Root() + "/m.mcr");
    d.AddAnswer("recorded");
    form->Addmessage1Click();
    EXPECT_NE(Read(Root() + "/m.mcr").find("Msg recorded\r\n"), std::string::npos);
    EXPECT_EQ(Read(runLog).find("Msg recorded"), std::string::npos);
}

TEST_F(MacroMenu, ReplayWhileRecordingStopsWithoutAQuestionEvenWhenCancelled) {
    using Handler = void (TForm1::*)();
    // No answer is queued for the open dialog, so it is cancelled in both passes, and recording
    // must have ended all the same. The second pass records to the same m.mcr again.
    for (Handler h : {&TForm1::Run1Click, &TForm1::Repeat1Click}) {
        StartRecording(Root() + "/m");
        (form.get()->*h)();
        EXPECT_TRUE(Shown(DialogKind::MessageBox).empty());
        EXPECT_EQ(Shown(DialogKind::OpenFile).size(), 1u);
        EXPECT_FALSE(form->Item("Record1").Checked);
        EXPECT_EQ(form->Item("Record1").Caption, "Record");
        EXPECT_FALSE(s.RecordingMacro);
        EXPECT_EQ(std::filesystem::path(s.LogFileName).extension(), ".log");
        EXPECT_TRUE(std::filesystem::exists(s.LogFileName));
        EXPECT_FALSE(s.MacroMode);
    }
}

TEST_F(MacroMenu, PlayAsksTheParametersAgainRepeatSessionTakesTheLoggedOnes) {
    NewVector(s, s.VectorList, s.CurrentVector, 3);
    vec& v = *s.CurrentVector;
    v.vsebina = "1. V (3)";
    v.p[1] = 1;
    v.p[2] = 2;
    v.p[3] = 3;
    // Both files get the same text, so only the menu item decides whether the constant is asked or
    // taken from the line.
    const std::string body = "VECBEGIN 2\nVECPARAM 1\n\nV 2 MUL1VEC 1 by 10 (3)\n";
    Write(Root() + "/m.mcr", body);
    Write(Root() + "/r.log", body);

    // Play: the constant is asked, the logged 10 proposed.
    s.Macro_Dir = Root();
    // The file name answers the open dialog and 4 the question for the constant: 1, 2, 3 become 4,
    // 8, 12, where the logged 10 would give 10, 20, 30.
    d.AddAnswers({Root() + "/m.mcr", "4"});
    form->Run1Click();
    const std::vector<DialogRecord> opened = Shown(DialogKind::OpenFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, Root());
    ASSERT_EQ(Shown(DialogKind::Input).size(), 1u);
    EXPECT_FALSE(s.MacroMode);
    // The counter holds the number the next vector will get: 3 means that Play made exactly vector
    // 2.
    ASSERT_EQ(s.VectorCounter, 3);
    EXPECT_EQ(Values(*s.CurrentVector), (std::vector<double>{4, 8, 12}));

    // Repeat Session: no question, the logged constant; the dialog starts
    // in the working folder.
    d.ClearRecords();
    // Play left its product current, so the source is made current again. The expected 10, 20, 30
    // come from 1, 2, 3; the product 4, 8, 12 would give 40, 80, 120.
    s.CurrentVector = &v;
    s.Macro_Dir = "/elsewhere";
    d.AddAnswer(Root() + "/r.log");
    form->Repeat1Click();
    EXPECT_TRUE(Shown(DialogKind::Input).empty());
    EXPECT_EQ(Shown(DialogKind::OpenFile)[0].text, s.WorkingFolder);
    EXPECT_EQ(s.Macro_Dir, Root());
    ASSERT_EQ(s.VectorCounter, 4);
    EXPECT_EQ(Values(*s.CurrentVector), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(form->Vector.Text, s.CurrentVector->vsebina);
}

TEST_F(MacroMenu, NumbersOfThePlayedFileCountFromTheExistingObjects) {
    // Different counts of networks and partitions give different shifts, 5 and 3, so a shift taken
    // from the wrong kind would show in the numbers below.
    for (int i = 1; i <= 5; ++i) {
        NewCurrentNetwork(s, 3, 0);
        s.CurrentNetwork->vsebina = std::to_string(i) + ". N (3)";
    }
    for (int i = 1; i <= 3; ++i) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
        s.CurrentPartition->vsebina = std::to_string(i) + ". P (3)";
    }
    Write(Root() + "/a.net", "*Vertices 3\n*Arcs\n1 2\n");
    Write(Root() + "/a.clu", "*Vertices 3\n1\n1\n2\n");
    // The logged run began with no objects and made network 1 and partition 1.
    Write(Root() + "/r.log", "NETBEGIN 1\nCLUBEGIN 1\nVECBEGIN 1\n\n"
                             "N 1 RDN \"" +
                                 Root() +
                                 "/a.net\"\nN 1 NETNAME Made\n"
                                 "C 1 RDC \"" +
                                 Root() + "/a.clu\"\nC 1 CLUNAME Made\n");
    d.AddAnswer(Root() + "/r.log");
    form->Repeat1Click();
    ASSERT_EQ(s.NetworkCounter, 7);
    ASSERT_EQ(s.PartitionCounter, 5);
    // Network 1 of the file is network 6 here, partition 1 is partition 4.
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 6);
    EXPECT_EQ(s.CurrentNetwork->vsebina.find("6. Made"), 0u);
    EXPECT_EQ(s.CurrentPartition->oznaka_tabele, 4);
    EXPECT_EQ(s.CurrentPartition->vsebina.find("4. Made"), 0u);
    // The file's NETNAME line names network 1; unshifted it would rename the network 1 that was
    // here before.
    for (net1* n = s.NetworkList; n != nullptr; n = n->nasl) {
        if (n->oznaka_tabele <= 5) {
            EXPECT_EQ(n->vsebina.find("Made"), std::string::npos) << n->vsebina;
        }
    }
    // The earlier objects went straight into the session's lists, so 5 + 1 and 3 + 1 entries show
    // that the replay lists them too, not just what it made.
    EXPECT_EQ(form->Relations.Items.size(), 6u);
    EXPECT_EQ(form->Clustering.Items.size(), 4u);
}

TEST_F(MacroMenu, ReplayClearsTheDrawWindowOffState) {
    Write(Root() + "/r.log", "MSG x\n");
    // The file holds only a message line, so it is the replay itself that resets the flag, not a
    // command in it.
    s.DrawWindowOff = true;
    d.AddAnswer(Root() + "/r.log");
    form->Repeat1Click();
    EXPECT_FALSE(s.DrawWindowOff);
}

TEST_F(MacroMenu, OptionsPagesRepeatAndRunCommandLines) {
    TForm9 options(s);
    ConnectMacroOptionsPages(*form, options, *macro);
    EXPECT_TRUE(form->Item("RepeatLastCommandComplete1").Enabled);
    EXPECT_TRUE(form->Item("EditRepeatLastCommand1").Enabled);

    for (int i = 0; i < 3; ++i) {
        NewVector(s, s.VectorList, s.CurrentVector, 2);
        s.CurrentVector->vsebina = std::to_string(i + 1) + ". V (2)";
        s.CurrentVector->p[1] = i + 1;
    }
    // The message line comes last on purpose: the list below must pass over it and offer the PUT
    // line as the last command.
    Write(s.LogFileName, Read(s.LogFileName) + "V 1 PUT 2 5\r\nMSG x\r\n");

    form->EditRepeatLastCommand1Click();
    EXPECT_TRUE(options.Visible);
    EXPECT_TRUE(options.Panel41.Visible);
    EXPECT_EQ(options.Caption, "  Run Command");
    EXPECT_EQ(options.LastCommands.Items, std::vector<std::string>{"V 1 PUT 2 5"});
    EXPECT_EQ(options.LastCommands.Text, "V 1 PUT 2 5");
    // An edited line runs once on the objects it names.
    options.LastCommands.Text = "V 2 PUT 1 7";
    options.Button10.OnClick();
    // The list begins with vector 1, so its successor is vector 2 and second->nasl is vector 3.
    vec* second = s.VectorList->nasl;
    EXPECT_EQ(Values(*second), (std::vector<double>{7, 0}));

    // Repeat Last Command: the last command line (the one just run) again,
    // the vector moved on by the repetition's number. The second repetition
    // finds no vector 4; the count done is what the next repetition proposes.
    form->RepeatLastCommandComplete1Click();
    EXPECT_TRUE(options.Panel40.Visible);
    EXPECT_EQ(options.Caption, "  Repeat Last Command");
    d.ClearRecords();
    d.AddAnswers({"2", "no"});
    options.Button4.OnClick();
    // The line just run named vector 2; the first repetition adds 1 and sets element 1 of vector
    // 3, which was 3, to 7.
    EXPECT_EQ(Values(*second->nasl), (std::vector<double>{7, 0}));
    EXPECT_EQ(form->Remembered.RepeatLastCommandCount, 1);
    EXPECT_EQ(d.MessageTexts().back(), "Command executed only 1 times!");
    EXPECT_EQ(options.Caption, "  Options");

    // With the vector fixed, every repetition acts on vector 2.
    options.CheckListBox1.SetChecked(2, true);
    d.AddAnswers({"2", "no"});
    // The element already holds 7 from the edited line, so it is zeroed to make the repetitions'
    // write visible.
    second->p[1] = 0;
    options.Button4.OnClick();
    EXPECT_EQ(Values(*second), (std::vector<double>{7, 0}));
    EXPECT_EQ(form->Remembered.RepeatLastCommandCount, 2);
}

TEST_F(MacroMenu, StoreConstantsWithoutConstantsWarns) {
    form->SaveScalarsobtainedbylastcommand1Click();
    ASSERT_EQ(d.MessageTexts().size(), 1u);
    // Only the beginning of the message is compared; the text may go on after it.
    EXPECT_EQ(d.MessageTexts()[0].rfind("No constants reported in the last executed command.", 0),
              0u);
}

} // namespace
} // namespace vanzo
