// The Options window in the program's windows: the main window's items open
// its pages, its controls take the keys of "vanzo.ini" at start-up and give
// them back on close, and the controls that mirror program-wide values keep
// them in step.
#include "macro/macro_context.h"
#include "mainwindow/macro_menu.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/options_openers.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/settings_file.h"
#include "options_window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

TEST_F(OptionsWindow, MainWindowItemsOpenTheirPages) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    TForm9& o = w.Form9;
    MacroContext macro(*run);
    ConnectMacroEngine(f, macro, d);
    ConnectMacroOptionsPages(f, o, macro);
    struct Case {
        MenuItem* item;
        Control* page;
        const char* caption;
    } cases[] = {
        {&f.Item("ReadOptions1"), &o.GroupBox1, "  Options"},
        {&f.Item("Blockmodel1"), &o.RadioGroup1, "  Blockmodel"},
        {&f.Item("MissingValues1"), &o.GroupBox1, "  Options"},
        {&f.Item("MissingValues2"), &o.GroupBox1, "  Options"},
        {&f.Item("RepeatLastCommandComplete1"), &o.Panel40, "  Repeat Last Command"},
        {&f.Item("EditRepeatLastCommand1"), &o.Panel41, "  Run Command"},
    };
    for (const Case& c : cases) {
        o.Hide();
        ASSERT_TRUE(c.item->Enabled && c.item->OnClick) << c.item->Name();
        c.item->OnClick();
        EXPECT_TRUE(o.Visible) << c.item->Name();
        EXPECT_EQ(o.Caption, c.caption);
        for (Control* p : o.Pages)
            EXPECT_EQ(p->Visible, p == c.page) << c.item->Name() << " " << p->Name();
        EXPECT_EQ(o.ClientHeight(), c.page->Top + c.page->Height + 5) << c.item->Name();
        EXPECT_EQ(o.ClientWidth(), c.page->Left + c.page->Width + 5) << c.item->Name();
    }
    EXPECT_TRUE(f.OptionsMenu.Enabled);
    // Shown, the window takes the main window's colours.
    EXPECT_EQ(o.Color, f.Relations.Color);
    EXPECT_EQ(o.CheckListBox1.Color, f.ListBox1.Color);
    EXPECT_EQ(o.Panel43.Font.color, f.Relations.Font.color);
    Stop();
}

TEST_F(OptionsWindow, PagesOfCommandsThatStartFromTheWindow) {
    ProgramWindows& w = Start();
    TForm9& o = w.Form9;
    // Without a settings file the session's switches are the boxes' defaults.
    EXPECT_TRUE(run->Options.withBom);
    EXPECT_FALSE(run->Options.SaveUnicode);
    ShowFragmentPage(o);
    EXPECT_EQ(o.Caption, "  Searching for Fragments");
    EXPECT_TRUE(o.GroupBox2.Visible && !o.GroupBox1.Visible);
    ShowRelationalConstraintPage(o);
    EXPECT_EQ(o.Caption, "  Clustering with Constraint");
    EXPECT_TRUE(o.relconst.Visible && !o.GroupBox2.Visible);
    ShowMatrixPicturePage(o);
    EXPECT_EQ(o.Caption, "  Export as Matrix to EPS + SVG + PDF");
    EXPECT_TRUE(o.GroupBox4.Visible && !o.relconst.Visible);

    // The dendrogram page in its three modes: RUN below what shows, the
    // page ten units below RUN, the mode in the main window's item.
    struct Case {
        DendrogramRun mode;
        const char* caption;
        bool clustering;
    } cases[] = {{DendrogramRun::Eps, "  EPS Dendrogram", false},
                 {DendrogramRun::Clustering, "  Hierarchical Clustering", true},
                 {DendrogramRun::SvgPdf, "  SVG + PDF Dendrogram", false}};
    for (const Case& c : cases) {
        ShowDendrogramPage(w.Form1, o, c.mode);
        EXPECT_EQ(o.Caption, c.caption);
        EXPECT_EQ(w.Form1.Remembered.DendrogramPage, c.mode);
        EXPECT_EQ(o.RadioGroup3.Visible, c.clustering) << c.caption;
        EXPECT_EQ(o.DendroSVGPDF.Visible, c.clustering) << c.caption;
        const Control& above = c.clustering ? static_cast<Control&>(o.RadioGroup3) : o.Label14;
        EXPECT_EQ(o.Button8.Top, above.Top + above.Height + 5) << c.caption;
        EXPECT_EQ(o.Panel32a.Height, o.Button8.Top + o.Button8.Height + 10) << c.caption;
        EXPECT_EQ(o.ClientHeight(), o.Panel32a.Top + o.Panel32a.Height + 5) << c.caption;
        EXPECT_TRUE(o.Panel32a.Visible && !o.GroupBox4.Visible);
    }
    Stop();
}

// Options changed in one run are in the controls of the next, and the file
// the next run writes is the one it read.
TEST_F(OptionsWindow, StartUpShowsTheKeysAndCloseWritesThemBack) {
    {
        ProgramWindows& w = Start();
        TForm9& o = w.Form9;
        d.AddAnswers({"5000", "-1", "0.25", "12"});
        o.MaskEdit3.OnClick();
        o.Edit1.OnClick();
        o.MaskEdit2.OnClick();
        o.Edit3.OnClick();
        // Each click turns its box over.
        for (CheckBox* b : {&o.CheckBox2, &o.SaveUnicode, &o.CheckBox8, &o.CheckBox12, &o.CheckBox1,
                            &o.withBom, &o.CheckBox5, &o.CheckBox13}) {
            b->Checked = !b->Checked;
            b->OnClick();
        }
        o.RadioGroup3.ItemIndex = 2;
        o.RadioGroup3.OnClick();
        o.method.ItemIndex = 0;
        o.method.OnClick();
        o.Left = 33;
        EXPECT_EQ(run->Options.LargeNetworkLimit, 5000);
        Stop();
    }
    const std::string first = Ini();
    for (const char* line :
         {"Form9.Maskedit3.Text       5000\r\n", "Form9.Edit1.Text              -1.00\r\n",
          "Form9.Maskedit2.Text     0.2500\r\n", "Form9.CheckBox2\r\n", "Form9.CheckBox12\r\n",
          "Form9.CheckBox1.Checked\r\n", "Form9.withoutBom\r\n", "Form9.Edit3.Text 12\r\n",
          "Form9.Left 33\r\n"})
        EXPECT_NE(first.find(line), std::string::npos) << line;

    ProgramWindows& w = Start();
    TForm9& o = w.Form9;
    const OptionsModel& p = run->Options;
    EXPECT_EQ(o.MaskEdit3.Text, "      5000");
    EXPECT_EQ(run->Options.LargeNetworkLimit, 5000);
    EXPECT_EQ(o.Edit1.Text, "             -1.00");
    EXPECT_EQ(run->Options.DivideByZeroResult, -1);
    EXPECT_EQ(p.LineReadingThreshold, 0.25);
    EXPECT_TRUE(o.CheckBox2.Checked && run->Options.AutoReport);
    EXPECT_FALSE(o.CheckBox1.Checked || p.ReadSaveVertexLabels || o.CheckBox12.Checked);
    EXPECT_TRUE(o.CheckBox8.Checked && p.PGraphLabels);
    EXPECT_TRUE(o.SaveUnicode.Checked && o.withBom.Visible && !o.withBom.Checked);
    EXPECT_TRUE(o.CheckBox20.Visible && o.ProdHier.Visible);
    EXPECT_EQ(o.Edit3.Text, "12");
    EXPECT_EQ(o.RadioGroup3.ItemIndex, 2);
    EXPECT_EQ(o.method.ItemIndex, 0);
    EXPECT_EQ(o.Left, 33);
    EXPECT_TRUE(d.MessageTexts().empty());
    Stop();
    EXPECT_EQ(Ini(), first);
}

// A hand-written value is read as a number and shown, and written back, in
// the control's own form; 0 is taken for the large-network limit from the
// file although the dialog refuses it.
TEST_F(OptionsWindow, ValuesFromTheFileTakeTheControlsForm) {
    Folder("work");
    Write(Root() + "/work/vanzo.ini",
          "Form9.Maskedit3.Text 0\r\nForm9.Edit2.Text 7.5\r\nForm9.Maskedit1.Text x\r\n");
    ProgramWindows& w = Start();
    EXPECT_EQ(w.Form9.MaskEdit3.Text, "         0");
    EXPECT_EQ(run->Options.LargeNetworkLimit, 0);
    EXPECT_EQ(w.Form9.Edit2.Text, "              7.50");
    EXPECT_EQ(run->Options.ZeroByZeroResult, 7.5);
    EXPECT_EQ(run->Options.MaxVerticesToDraw, 0);
    d.AddAnswers({"0"});
    w.Form9.MaskEdit3.OnClick();
    EXPECT_EQ(run->Options.LargeNetworkLimit, 0);
    Stop();
    const std::string text = Ini();
    EXPECT_NE(text.find("Form9.Maskedit3.Text          0\r\n"), std::string::npos);
    EXPECT_NE(text.find("Form9.Edit2.Text               7.50\r\n"), std::string::npos);
}

// The values the edits' dialogs take are the ones the commands read.
TEST_F(OptionsWindow, ValueDialogsSetWhatTheCommandsRead) {
    ProgramWindows& w = Start();
    d.AddAnswers({"3", "-2.5"});
    w.Form9.MaskEdit3.OnClick();
    w.Form9.Edit1.OnClick();
    EXPECT_EQ(run->Options.LargeNetworkLimit, 3);
    EXPECT_EQ(run->Options.DivideByZeroResult, -2.5);
    Stop();
}

// Loading acts as the clicks in the file's order: unchecking the labels
// while coordinates are still to be saved warns and unchecks those too.
TEST_F(OptionsWindow, LabelsOffBeforeCoordinatesOffWarns) {
    struct Case {
        const char* file;
        bool warned;
    } cases[] = {
        {"Form9.CheckBox1.Checked\r\nForm9.CheckBox12\r\n", true},
        {"Form9.CheckBox12\r\nForm9.CheckBox1.Checked\r\n", false},
        {"Form9.CheckBox1.Checked\r\n", true},
    };
    for (const Case& c : cases) {
        Folder("work");
        Write(Root() + "/work/vanzo.ini", c.file);
        d.ClearRecords();
        ProgramWindows& w = Start();
        const auto& texts = d.MessageTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(),
                             "Coordinates cannot be saved if vertices labels are not saved!"),
                  c.warned ? 1 : 0)
            << c.file;
        EXPECT_FALSE(w.Form9.CheckBox1.Checked || w.Form9.CheckBox12.Checked) << c.file;
        EXPECT_FALSE(run->Options.ReadSaveVertexLabels);
        Stop();
    }
}

TEST_F(OptionsWindow, ValueDialogsOfTheReadSaveAndDendrogramPages) {
    ProgramWindows& w = Start();
    TForm9& o = w.Form9;
    const OptionsModel& p = run->Options;
    // 0 or less and Cancel leave the limits; the threshold takes any real.
    d.AddAnswers({"-3", "<cancel>", "200", "-0.5"});
    o.MaskEdit1.OnClick();
    o.MaskEdit1.OnClick();
    o.MaskEdit1.OnClick();
    o.MaskEdit2.OnClick();
    EXPECT_EQ(p.MaxVerticesToDraw, 200);
    EXPECT_EQ(o.MaskEdit1.Text, "       200");
    EXPECT_EQ(p.LineReadingThreshold, -0.5);
    EXPECT_EQ(o.MaskEdit2.Text, "   -0.5000");

    // Dendrogram edits: above 0 the number, 0 the default text, below 0
    // nothing; the proposal is the whole-number value of the text.
    struct Case {
        Edit* edit;
        std::string OptionsModel::*text;
        const char* before;
        const char* answer;
        const char* after;
    } cases[] = {
        {&o.Edit3, &OptionsModel::Edit3, "Default", "4", "4"},
        {&o.Edit3, &OptionsModel::Edit3, "4", "0", "Default"},
        {&o.Edit3, &OptionsModel::Edit3, "4", "-2", "4"},
        {&o.Edit5, &OptionsModel::Edit5, "Default", "2.5", "2.50"},
        {&o.Edit5, &OptionsModel::Edit5, "2.50", "<ok>", "Default"},
        {&o.Edit9, &OptionsModel::Edit9, "7", "<ok>", "7.00"},
        {&o.Edit15, &OptionsModel::Edit15, "10", "25", "25"},
        {&o.Edit15, &OptionsModel::Edit15, "25", "0", "10"},
        {&o.Edit4, &OptionsModel::Edit4, "Default", "<cancel>", "Default"},
    };
    for (const Case& c : cases) {
        run->Options.*c.text = c.before;
        d.AddAnswer(c.answer);
        c.edit->OnClick();
        EXPECT_EQ(c.edit->Text, c.after) << c.edit->Name() << " " << c.before << " " << c.answer;
        EXPECT_EQ(run->Options.*c.text, c.after);
    }
    EXPECT_EQ(run->Options.LabelLength(), 10);
    EXPECT_EQ(d.Records().back().caption, "Input height");
    Stop();
}

// File > Ini File > Load and the macro line LOADINI reach the window too:
// it is closed, its options go back to their defaults and take the file's.
TEST_F(OptionsWindow, LoadingASettingsFileSetsTheWindowAndItsValues) {
    ProgramWindows& w = Start();
    w.Form9.CheckBox2.Checked = true;
    w.Form9.CheckBox2.OnClick();
    w.Form9.ShowOptionsPage();
    const std::string other = Root() + "/other.ini";
    Write(other, "Form9.Maskedit1.Text 77\r\nForm9.CheckBox9\r\nForm9.Edit15.Text 30\r\n");
    ASSERT_TRUE(LoadIniFile(*run, other));
    EXPECT_FALSE(w.Form9.Visible);
    EXPECT_EQ(w.Form9.MaskEdit1.Text, "        77");
    EXPECT_EQ(run->Options.MaxVerticesToDraw, 77);
    EXPECT_TRUE(w.Form9.CheckBox9.Checked && run->Options.OreSexRelations);
    EXPECT_FALSE(w.Form9.CheckBox2.Checked || run->Options.AutoReport);
    EXPECT_EQ(run->Options.LabelLength(), 30);
    Stop();
}

// "Menu without Icons" read at start-up shows at once.
TEST_F(OptionsWindow, MenuWithoutIconsFromTheFileAtStartUp) {
    Folder("work");
    Write(Root() + "/work/vanzo.ini", "Form1.MenuwithIcons1\r\n");
    ProgramWindows& w = Start();
    EXPECT_TRUE(w.Form1.Item("MenuwithIcons1").Checked);
    EXPECT_EQ(w.Form1.Item("Memory1").Bitmap, nullptr);
    EXPECT_EQ(w.Form1.Item("Read1").Bitmap, nullptr);
    Stop();
    fs::remove(work + "/vanzo.ini");
    ProgramWindows& again = Start();
    EXPECT_FALSE(again.Form1.Item("MenuwithIcons1").Checked);
    EXPECT_NE(again.Form1.Item("Memory1").Bitmap, nullptr);
    Stop();
}

} // namespace
} // namespace vanzo
