// The user programs of the Tools menu: adding into the first empty slot,
// the program list and its edit and remove, starting a program with its
// parameter text as one argument, and the slots in the settings file.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/user_programs.h"
#include "mainwindow/settings_file.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace vanzo {
namespace {

using ::testing::ElementsAre;

// Drives the user program slots of the Tools menu through the main window's items, with the dialog
// answers queued beforehand. A slot is a menu item: visible means used, the caption holds its
// number and name, and the hint holds the path padded to 100 characters and then the parameters.
// Add fills a slot, Edit and Remove open a list box whose double-click does the work, and a click
// on a slot starts its program. The settings file carries the used slots over to another form.
class UserPrograms : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        s.WorkingFolder = Root();
        s.Net_Dir = Root();
        s.LogFileName = Root() + "/run.log";
        InstallFrameHooks(s);
        form = std::make_unique<TForm1>(s, d);
    }
    // Add Program with the path, parameters and name as the dialogs' answers.
    void Add(const std::string& path, const std::string& parameters, const std::string& name) {
        // The dialogs take these in the order of the questions, so all three are queued before the
        // click.
        d.AddAnswers({path, parameters, name});
        form->Item("AddPro1").OnClick();
    }
    // n counts from 1 as the captions do, so slot 1 is element 0.
    MenuItem& Slot(int n) { return *UserProgramSlots(*form)[static_cast<std::size_t>(n - 1)]; }
    // Double-clicks the list line of slot n after Edit or Remove opened it.
    void DoubleClick(int line) {
        // The line counts from 0 and the list leaves out emptied slots, so it equals the slot
        // number less one only while no lower slot is empty.
        form->ListBox1.ItemIndex = line;
        form->ListBox1.OnDblClick();
    }
    Session s;
    ScriptedDialogs d;
    // Being declared after s and d, the form is destroyed before the session and the dialogs it
    // was built on.
    std::unique_ptr<TForm1> form;
};

TEST_F(UserPrograms, SlotsFollowTheToolsItemAndStartHidden) {
    const auto slots = UserProgramSlots(*form);
    ASSERT_EQ(slots.size(), 25u);
    EXPECT_EQ(form->Tools1.Hint, "25");
    // Tag is the index of the first slot among the children of Tools1, so it has to agree with the
    // menu's layout.
    EXPECT_EQ(form->Tools1.Children()[static_cast<std::size_t>(form->Tools1.Tag)], slots[0]);
    // A name joins EP, the slot number and a closing 1: slot 1 gives EP11, slot 25 gives EP251.
    EXPECT_EQ(slots[0]->Name(), "EP11");
    EXPECT_EQ(slots[24]->Name(), "EP251");
    EXPECT_EQ(slots[4]->ShortCut, "Ctrl+F5");
    EXPECT_EQ(slots[9]->ShortCut, "");
    for (MenuItem* m : slots)
        EXPECT_FALSE(m->Visible) << m->Name();
    // Ctrl+F5 on an empty slot starts and shows nothing.
    slots[4]->OnClick();
    EXPECT_TRUE(d.Records().empty());
}

TEST_F(UserPrograms, AddFillsTheFirstEmptySlotAndRemoveLeavesTheOthers) {
    Add("/usr/bin/one", "", "One");
    Add("/usr/bin/two", "-x a b", "Two");
    Add("/usr/bin/three", " ", "Three");
    EXPECT_EQ(Slot(3).Caption, "3. Three");
    EXPECT_TRUE(Slot(3).Visible);
    // The path has 12 characters and 88 spaces bring it to 100, where the parameters begin.
    EXPECT_EQ(Slot(2).Hint, "/usr/bin/two" + std::string(88, ' ') + "-x a b");

    form->Item("RemoveProgram1").OnClick();
    ASSERT_TRUE(form->ListBox1.Visible);
    ASSERT_EQ(form->ListBox1.Items.size(), 3u);
    d.AddAnswer("yes");
    DoubleClick(1);
    EXPECT_FALSE(form->ListBox1.Visible);
    EXPECT_FALSE(Slot(2).Visible);
    EXPECT_TRUE(Slot(3).Visible);
    EXPECT_EQ(d.Records().back().text, "Do you want to remove program Two?");

    // The list passes over the emptied slot; the next Add fills it again.
    EXPECT_TRUE(ShowProgramList(*form));
    EXPECT_EQ(form->ListBox1.Items.size(), 2u);
    Add("/usr/bin/four", "", "Four");
    // The number is that of the slot filled, not a count of the programs added: the fourth Add
    // gives 2.
    EXPECT_EQ(Slot(2).Caption, "2. Four");
    EXPECT_TRUE(Slot(2).Visible);
}

TEST_F(UserPrograms, CancelledQuestionsLeaveTheSlotEmptyAndAFullMenuRefuses) {
    d.AddAnswers({"/usr/bin/tool", "p", "<cancel>"});
    form->Item("AddPro1").OnClick();
    EXPECT_FALSE(Slot(1).Visible);
    // A path too long for the settings file's 100 characters is refused.
    d.AddAnswer("/" + std::string(120, 'a'));
    // A slash and 120 letters make 121 characters.
    form->Item("AddPro1").OnClick();
    EXPECT_FALSE(Slot(1).Visible);
    EXPECT_EQ(d.MessageTexts().back(), "The path of the program is longer than 100 characters.");
    for (int i = 1; i <= 25; ++i)
        Add("/usr/bin/p" + std::to_string(i), "", "P");
    // Both failed attempts left slot 1 empty, so the 25 programs fill the menu. Clearing the
    // records lets the exact match below see the next Add alone.
    d.ClearRecords();
    form->Item("AddPro1").OnClick();
    EXPECT_THAT(d.MessageTexts(), ElementsAre("Maximum 25 programs can be added"));
}

TEST_F(UserPrograms, EditRenamesAndChangesTheParameters) {
    Add("/usr/bin/tool", "old", "Tool");
    form->Item("EditProgram1").OnClick();
    ASSERT_TRUE(form->ListBox1.Visible);
    // The list has narrower columns than the hint: 7 characters and 23 spaces make 30, then 13 and
    // 47 make 60, where the parameters begin.
    EXPECT_EQ(form->ListBox1.Items[0],
              "1. Tool" + std::string(23, ' ') + "/usr/bin/tool" + std::string(47, ' ') + "old");
    // No line selected: the list stays.
    DoubleClick(-1);
    EXPECT_TRUE(form->ListBox1.Visible);
    d.AddAnswers({"Better", "new one"});
    DoubleClick(0);
    EXPECT_EQ(Slot(1).Caption, "1. Better");
    // Edit was given a name and parameters only; the path stays as it was added.
    EXPECT_EQ(Slot(1).Hint, "/usr/bin/tool" + std::string(87, ' ') + "new one");
    EXPECT_FALSE(form->ListBox1.Visible);
    // Escape hides the list.
    form->Item("EditProgram1").OnClick();
    char escape = 27;
    form->ListBox1.OnKeyPress(escape);
    EXPECT_FALSE(form->ListBox1.Visible);
}

TEST_F(UserPrograms, TheParameterTextReachesTheProgramAsOneArgument) {
    const std::string script = Root() + "/args.sh";
    {
        // The inner block closes the stream, so the script is complete on disk before it is run.
        std::ofstream out(script);
        out << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > " << Root()
            << "/args.txt\npwd >> " << Root() << "/args.txt\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Add(script, "a \"b\" c", "Args");
    Slot(1).OnClick();
    const std::string out = Root() + "/args.txt";
    std::string text;
    // Waits about two seconds for the second line end, since the program may still be writing
    // after the click. With no line end yet, npos + 1 wraps to 0 and the search simply fails
    // again.
    for (int i = 0; i < 200 && text.find('\n', text.find('\n') + 1) == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // One bracketed line means one argument, inner quotes kept; a split text would give several.
    // The second line is the folder the program ran in.
    EXPECT_EQ(text, "[a \"b\" c]\n" + Root() + "\n");
    EXPECT_TRUE(d.MessageTexts().empty());

    // Add takes a path that does not exist; the failure shows when the slot is clicked.
    Add(Root() + "/missing", "", "Missing");
    Slot(2).OnClick();
    EXPECT_THAT(d.MessageTexts(), ElementsAre("Cannot run the program."));
}

TEST_F(UserPrograms, TheSettingsFileKeepsProgramsAfterAnEmptiedSlot) {
    Add("/usr/bin/one", "", "One");
    Add("/usr/bin/two", "two params", "Two");
    Add("/usr/bin/three", "", "Three");
    Slot(1).Visible = false;
    const std::string ini = Root() + "/Vanzo.ini";
    SettingsWindows w(s);
    w.Main = form.get();
    ASSERT_TRUE(SaveIniFile(w, ini, false));
    TForm1 again(s, d);
    SettingsWindows w2(s);
    w2.Main = &again;
    ASSERT_TRUE(ReadMainWindowSettings(w2, ini));
    const auto slots = UserProgramSlots(again);
    // Two was in slot 2 and returns in slot 1: the hidden slot is passed over and the rest are
    // numbered anew.
    EXPECT_EQ(slots[0]->Caption, "1. Two");
    EXPECT_EQ(slots[0]->Hint, "/usr/bin/two" + std::string(88, ' ') + "two params");
    EXPECT_EQ(slots[1]->Caption, "2. Three");
    EXPECT_EQ(slots[1]->Hint, "/usr/bin/three" + std::string(86, ' '));
    EXPECT_FALSE(slots[2]->Visible);
}

} // namespace
} // namespace vanzo
