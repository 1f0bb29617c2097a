/*
 * Checks that settings survive the way from an ini file into the program's state and back into a
 * file. A test makes a Session, wraps it in SettingsWindows, attaches the windows it is about,
 * reads a small file and looks at the session, the controls and the remembered values; many then
 * save and compare the text. Attaching comes before reading, because the reader can set only the
 * controls it is given. Whole files are compared with stored ones byte for byte, line ends
 * included.
 */
#include "mainwindow/options_window.h"
#include "mainwindow/settings_file.h"

#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "export/export_defaults.h"
#include "mainwindow/ini_key_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vanzo {
namespace {

namespace SettingsFilefs = std::filesystem;

// A main window with some of the items and controls the settings name.
struct MainModel : Form {
    // Sets the state the items have before any file is read. Free1, BOM1 and the bold list font
    // start switched on, so these are the flags whose default is on, and the three user programs
    // start hidden. The members already exist when this body runs, so it can use them.
    MainModel() : Form("Form1") {
        Free1.Checked = true;
        Tools1.Hint = "3";
        for (MenuItem* m : {&EP1, &EP2, &EP3})
            m->Visible = false;
        ListBox1.Font.style.bold = true;
        BOM1.Checked = true;
    }
    // Tools and Delimiter1 must stay declared before the items that take their address as parent,
    // since members are built in declaration order.
    MenuItem Tools{*this, "ToolsMenu", nullptr, "&Tools"};
    MenuItem Tools1{*this, "Tools1", &Tools, "Tools"};
    MenuItem EP1{*this, "EP11", &Tools, "1. "};
    MenuItem EP2{*this, "EP21", &Tools, "2. "};
    MenuItem EP3{*this, "EP31", &Tools, "3. "};
    MenuItem Delimiter1{*this, "Delimiter1", &Tools, "Delimited File Properties"};
    MenuItem Ascii1{*this, "Ascii1", &Delimiter1, "ASCII: Tab"};
    MenuItem BOM1{*this, "BOM1", &Delimiter1, "Add BOM to UTF8 files"};
    MenuItem Free1{*this, "Free1", &Tools, "Free"};
    MenuItem IncludeLoops1{*this, "IncludeLoops1", &Tools, "Include Loops"};
    MenuItem amongconn1{*this, "amongconn1", &Tools, "Among all linked Vertices only"};
    MenuItem ReportMatrix1{*this, "ReportMatrix1", &Tools, "Report Matrix"};
    MenuItem Prog1{*this, "Prog1", &Tools, ""};
    MenuItem Prog2{*this, "Prog2", &Tools, ""};
    // The remembered values a main window holds (not items of its menus).
    RememberedValues Remembered;
    ComboBox Druginet{*this, "Druginet"};
    ListBox ListBox1{*this, "ListBox1"};
};

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the name of the running test, so tests run side by side do not
        // overwrite each other's files, and TearDown can remove the whole folder.
        dir = SettingsFilefs::temp_directory_path() /
              ("vanzo_ini_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        SettingsFilefs::create_directories(dir);
    }
    void TearDown() override { SettingsFilefs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void Put(const std::string& name, const std::string& text) const {
        // Binary mode keeps each "\r\n" as given on every platform. The stream is a temporary, so
        // the file is written and closed when this statement ends and can be read at once.
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Reads a file as the program does at start-up and after Load, and
    // writes it back.
    std::string RoundTrip(SettingsWindows& w, const std::string& text) {
        Put("in.ini", text);
        // The blockmodel windows are read by calls of their own because LoadIniFile leaves their
        // sizes as they are. Without these two calls such keys would not come from the file and
        // the text written back could differ.
        LoadBlockModelWindow1M(w, Path("in.ini"));
        LoadBlockModelWindow2M(w, Path("in.ini"));
        // These are EXPECT checks because the ASSERT macros return without a value, which a
        // function that gives back a string does not allow.
        EXPECT_TRUE(LoadIniFile(w, Path("in.ini")));
        EXPECT_TRUE(SaveIniFile(w, Path("out.ini"), false));
        return Get("out.ini");
    }
    SettingsFilefs::path dir;
};

// Ends every line, the last one too, with "\r\n": {"a", "b"} gives "a\r\nb\r\n", and an empty list
// gives an empty text.
std::string SettingsFileLines(std::initializer_list<std::string> lines) {
    std::string t;
    for (const auto& l : lines)
        t += l + "\r\n";
    return t;
}

// Reads a stored file from the test data folder, whose path the build supplies as a macro. A file
// that cannot be opened gives an empty text, not an error.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(VANZO_TEST_DATA) + "/settings/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A line for every key in write order, every value changed from its default.
std::string EveryRowChanged() {
    return Golden("every_setting_changed.ini");
}

// A key kept in the main window's remembered values names one of their
// fields.
TEST(SettingsKeyTable, RememberedTargetsNameFields) {
    RememberedValues r;
    for (const IniRow& row : IniRows()) {
        // The prefix "r:" marks a target among the remembered values. RememberedText gives no
        // value for a name it does not know, so a misspelt name in the key table fails here with
        // its key.
        if (row.target.starts_with("r:")) {
            EXPECT_TRUE(RememberedText(r, row.target).has_value()) << row.key;
        }
    }
}

// No window is attached, so values that belong to one have no control to go to. They must still
// come out unchanged and in their places, or a save made without those windows would lose them.
TEST_F(SettingsFileTest, FileWithEverySettingChangedRoundTripsWithoutWindows) {
    Session s;
    SettingsWindows w(s);
    const std::string text = EveryRowChanged();
    EXPECT_EQ(RoundTrip(w, text), text);
}

TEST_F(SettingsFileTest, FileWithEverySettingChangedRoundTripsThroughTheMainWindow) {
    Session s;
    MainModel main;
    ExportDefaults exportValues;
    SettingsWindows w(s);
    w.Main = &main;
    w.Remembered = &main.Remembered;
    w.ExportValues = &exportValues;
    const std::string text = EveryRowChanged();
    // The same text now passes through real controls, so reading and writing a value must be exact
    // inverses. The checks below confirm that the values did arrive there and were not merely
    // carried along as text.
    EXPECT_EQ(RoundTrip(w, text), text);
    EXPECT_EQ(exportValues.interiorColor, "247.5");
    EXPECT_EQ(exportValues.shape, 370);
    EXPECT_FALSE(exportValues.overwriteShapes);
    EXPECT_TRUE(exportValues.straightLinesOnly);
    EXPECT_FALSE(main.Free1.Checked);
    EXPECT_TRUE(main.IncludeLoops1.Checked);
    EXPECT_FALSE(main.Druginet.Visible);
    EXPECT_FALSE(main.ListBox1.Font.style.bold);
    EXPECT_TRUE(main.ListBox1.Font.style.italic);
    EXPECT_FALSE(main.ReportMatrix1.Visible); // hidden by amongconn1
    EXPECT_EQ(main.EP1.Caption, "1. My Tool");
    EXPECT_EQ(main.EP1.Hint, "/usr/bin/tool %1");
    // The hint is 150 characters long, so the file holds it as lines of 100 and 50; reading joins
    // them without a break.
    EXPECT_EQ(main.EP2.Hint, std::string(100, 'a') + std::string(50, 'b'));
    EXPECT_FALSE(main.EP3.Visible);
    EXPECT_EQ(main.Prog1.Caption, "1 C:\\data\\net 320.net");
    EXPECT_EQ(s.PartitionColors[0], 39);
    EXPECT_EQ(s.PartitionSymbols, "A\u25A0");
    EXPECT_EQ(s.Net_Dir, "C:\\Some Folder\\x 1");
    EXPECT_FLOAT_EQ(static_cast<float>(s.BlockOutDensity1M), 0.25f);
    EXPECT_EQ(main.Remembered.RepeatLastCommandCount, 122); // what Repeat Last Command proposes
}

TEST_F(SettingsFileTest, DefaultsAreWrittenInOrderAndRoundTrip) {
    Session s;
    // Two known characters make the written codes predictable: U+25A0 is 9632 and U+25CF is 9679,
    // the numbers looked for below.
    s.PartitionSymbols = "\u25A0\u25CF";
    MainModel main;
    SettingsWindows w(s);
    w.Main = &main;
    w.Remembered = &main.Remembered;
    ASSERT_TRUE(SaveIniFile(w, Path("defaults.ini"), false));
    const std::string first = Get("defaults.ini");
    EXPECT_EQ(first, Golden("defaults.ini"));
    // Flags in their default state are not written; the inverted ones are
    // written only when off.
    EXPECT_EQ(first.find("Form1.Free1"), std::string::npos);
    EXPECT_EQ(first.find("Form1.ListBox1.Font.Bold"), std::string::npos);
    EXPECT_NE(first.find("Form1.BOM 1\r\n"), std::string::npos);
    EXPECT_NE(first.find("BlockOutDensity1M 0.5000000000\r\n"), std::string::npos);
    EXPECT_NE(first.find("PartitionSymbols 9632 9679 \r\n"), std::string::npos);
    EXPECT_LT(first.find("Net_Dir"), first.find("Form1.Left"));
    EXPECT_LT(first.find("Form1.Left"), first.find("PartitionColors "));
    EXPECT_LT(first.find("PartitionColors "), first.find("BlockRepetitions2M 100"));

    // A fresh session and window take part in the second half, so nothing can be left over from
    // the first. The symbols are not set here and can come only from the file.
    Session s2;
    MainModel main2;
    SettingsWindows w2(s2);
    w2.Main = &main2;
    w2.Remembered = &main2.Remembered;
    EXPECT_EQ(RoundTrip(w2, first), first);
}

TEST_F(SettingsFileTest, FlagsAndTheirResetOnReading) {
    Session s;
    MainModel main;
    SettingsWindows w(s);
    w.Main = &main;
    w.Remembered = &main.Remembered;
    // A flag is a key without a value: its presence means "not the default". So the same kind of
    // line switches Free1 off and IncludeLoops1 on.
    Put("a.ini",
        SettingsFileLines({"Form1.Free1", "Form1.IncludeLoops1", "Form1.amongconn1.checked"}));
    ReadMainWindowSettings(w, Path("a.ini"));
    EXPECT_FALSE(main.Free1.Checked);
    EXPECT_TRUE(main.IncludeLoops1.Checked);
    EXPECT_TRUE(main.Remembered.TwoModeIncludeLoops); // the item shows the remembered option
    EXPECT_TRUE(main.Remembered.DissimilarityLinkedOnly);
    EXPECT_FALSE(main.ReportMatrix1.Visible);
    // A file without them brings back the defaults.
    Put("b.ini", SettingsFileLines({"Net_Dir x"}));
    // The same window is read into a second time. A flag missing from the file has to be put back
    // to its default, not left as the earlier file set it.
    ReadMainWindowSettings(w, Path("b.ini"));
    EXPECT_TRUE(main.Free1.Checked);
    EXPECT_FALSE(main.IncludeLoops1.Checked);
    EXPECT_FALSE(main.Remembered.TwoModeIncludeLoops);
    EXPECT_FALSE(main.Remembered.DissimilarityLinkedOnly);
    EXPECT_TRUE(main.ReportMatrix1.Visible);
}

TEST_F(SettingsFileTest, ValuesThatNeedCare) {
    Session s;
    MainModel main;
    SettingsWindows w(s);
    w.Main = &main;
    w.Remembered = &main.Remembered;
    // Each line holds a value at the edge of what the reader takes: blanks inside and at the end
    // of a folder, palettes that are too short (38 is missing from the first, the second has a
    // single number), and symbol codes that are no characters.
    Put("a.ini", SettingsFileLines(
                     {"Net_Dir C:\\My Networks\\big ones ", "BlockRepetitions1M 20",
                      "PartitionColors 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 "
                      "22 23 24 25 26 27 "
                      "28 29 30 31 32 33 34 35 36 37 39 ",
                      "RelationColors 5", "Form1.MultiLevelCoarseningSingleRefinement1 abc",
                      "Form1.LouvainCommunityDetectionAllPasses1 0.5", "Form1.AsciiDelimiter 3",
                      "PartitionSymbols 65 x 0 55296 66 "}));
    // Moves the palette away from the identity order first; otherwise the check below could not
    // tell a reset from a palette that was never touched.
    s.PartitionColors[0] = 9;
    ReadMainWindowSettings(w, Path("a.ini"));
    // The value is the whole rest of the line, so the inner blanks and the last one belong to it.
    EXPECT_EQ(s.Net_Dir, "C:\\My Networks\\big ones ");
    EXPECT_EQ(s.BlockRepetitions1M, 100);
    EXPECT_EQ(s.PartitionColors, Session::IdentityPaletteOrder()); // 39 numbers
    EXPECT_EQ(s.RelationColors, Session::IdentityPaletteOrder());
    EXPECT_EQ(main.Remembered.LouvainResolution, "0.5");
    EXPECT_EQ(s.AsciiDelimiter, 3);
    EXPECT_EQ(main.Ascii1.Caption, "ASCII: Comma     ");
    // 65 and 66 are A and B. Dropped are x, which is no number, 0, and 55296, which is 0xD800, the
    // first of the surrogates.
    EXPECT_EQ(s.PartitionSymbols, "AB"); // codes that are no characters are left out
    // A Louvain hint starting with "." gets a 0 in front.
    main.Remembered.LouvainResolution = ".5";
    ASSERT_TRUE(SaveIniFile(w, Path("b.ini"), false));
    EXPECT_NE(Get("b.ini").find("Form1.LouvainCommunityDetectionAllPasses1 0.5\r\n"),
              std::string::npos);
}

TEST_F(SettingsFileTest, UserProgramHintsSplitIntoTwoLines) {
    Session s;
    MainModel main;
    SettingsWindows w(s);
    w.Main = &main;
    w.Remembered = &main.Remembered;
    main.EP1.Visible = true;
    main.EP1.Caption = "1. Long";
    main.EP1.Hint = std::string(150, 'h');
    main.EP2.Visible = true;
    main.EP2.Caption = "2. Short";
    main.EP2.Hint = std::string(40, 'k');
    ASSERT_TRUE(SaveIniFile(w, Path("a.ini"), false));
    const std::string t = Get("a.ini");
    // A program takes three lines: its caption without the number, then the hint in two parts. 150
    // characters split into 100 and 50; 40 fit into the first part, and a line with one blank
    // holds the place of the second so that the count of lines stays the same.
    EXPECT_NE(t.find("Form1.EP Long\r\n" + std::string(100, 'h') + "\r\n" + std::string(50, 'h') +
                     "\r\nForm1.EP Short\r\n" + std::string(40, 'k') + "\r\n \r\n"),
              std::string::npos);
    MainModel back;
    Session s2;
    SettingsWindows w2(s2);
    w2.Main = &back;
    ReadMainWindowSettings(w2, Path("a.ini"));
    EXPECT_EQ(back.EP1.Hint, std::string(150, 'h'));
    EXPECT_EQ(back.EP2.Hint, std::string(40, 'k'));
    // The file has no number for the caption, so "2. " comes from the program's place among the
    // entries.
    EXPECT_EQ(back.EP2.Caption, "2. Short");
}

TEST_F(SettingsFileTest, LoadingKeepsBlockmodelSizesAndUnknownKeysOfOtherEditions) {
    Session s;
    MainModel main;
    SettingsWindows w(s);
    w.Main = &main;
    w.Remembered = &main.Remembered;
    Put("start.ini", SettingsFileLines({"Form1m.Width 500", "Form1.PanelColorsMox1 123",
                                        "Form1.HideDrawingButtons1"}));
    ReadMainWindowSettings(w, Path("start.ini"));
    LoadBlockModelWindow1M(w, Path("start.ini"));
    Put("other.ini", SettingsFileLines({"Form1m.Width 900", "Form1.PanelColorsMox1 456",
                                        "Form1.HideDrawingButtons1"}));
    // Loading treats the keys of the second file differently: the blockmodel window keeps its
    // width of 500 although the file says 900, while the colour of another edition changes from
    // 123 to 456.
    EXPECT_TRUE(LoadIniFile(w, Path("other.ini")));
    ASSERT_TRUE(SaveIniFile(w, Path("out.ini"), false));
    const std::string t = Get("out.ini");
    EXPECT_NE(t.find("Form1m.Width 500\r\n"), std::string::npos);
    EXPECT_NE(t.find("Form1.PanelColorsMox1 456\r\n"), std::string::npos);
    EXPECT_NE(t.find("Form1.HideDrawingButtons1\r\n"), std::string::npos);
    EXPECT_FALSE(LoadIniFile(w, Path("missing.ini")));
}

// The keys set the run's options, with what a click on their boxes does,
// and the Options window shows them.
TEST_F(SettingsFileTest, OptionsKeysSetTheOptionsWithTheirSideEffects) {
    Session s;
    TForm9 options(s);
    SettingsWindows w(s);
    w.Options = &options;
    Put("a.ini", SettingsFileLines({"Form9.CheckBox13", "Form9.ProdHier", "Form9.SaveUnicode",
                                    "Form9.CheckBox2", "Form9.Edit1.Text 999999998.00",
                                    "Form9.CheckBox8", "Form9.RelaxedBalance"}));
    ASSERT_TRUE(LoadOptions(w, Path("a.ini")));
    // The key of CheckBox13 switches it off, as its default is on. ProdHier is visible only in
    // that state: the second file below, which brings CheckBox13 back, hides it again.
    EXPECT_FALSE(s.Options.CheckBox13 || options.CheckBox13.Checked);
    EXPECT_TRUE(options.ProdHier.Visible);
    EXPECT_FALSE(s.Options.ProdHier || options.ProdHier.Checked);
    EXPECT_TRUE(options.withBom.Visible);
    // The file has no key for withBom; it is shown and checked as a consequence of SaveUnicode.
    EXPECT_TRUE(s.Options.withBom && options.withBom.Checked);
    EXPECT_TRUE(s.Options.AutoReport && options.CheckBox2.Checked);
    EXPECT_TRUE(s.Options.SaveUnicode && s.Options.PGraphLabels);
    EXPECT_EQ(s.Options.DivideByZeroResult, 999999998.0);
    // The number is set right-aligned in 18 places, 6 blanks before 12 characters. In the saved
    // line one more blank parts it from the key, which makes 7.
    EXPECT_EQ(options.Edit1.Text, "      999999998.00");
    ASSERT_TRUE(SaveIniFile(w, Path("b.ini"), false));
    const std::string t = Get("b.ini");
    // ProdHier is read but never written; a key of a page the window lacks
    // is kept.
    EXPECT_EQ(t.find("ProdHier"), std::string::npos);
    for (const char* line : {"Form9.CheckBox8\r\nForm9.CheckBox2\r\n", "Form9.CheckBox13\r\n",
                             "Form9.SaveUnicode\r\n"})
        EXPECT_NE(t.find(line), std::string::npos) << line;
    EXPECT_NE(t.find("Form9.Edit1.Text       999999998.00\r\n"), std::string::npos);
    EXPECT_NE(t.find("Form9.RelaxedBalance\r\n"), std::string::npos);
    // A second file without them resets the options; the numbers stay.
    Put("c.ini", SettingsFileLines({"Form9.Left 3"}));
    ASSERT_TRUE(LoadOptions(w, Path("c.ini")));
    EXPECT_TRUE(s.Options.CheckBox13 && options.CheckBox13.Checked);
    EXPECT_FALSE(options.ProdHier.Visible);
    EXPECT_FALSE(s.Options.AutoReport || options.CheckBox2.Checked);
    EXPECT_EQ(s.Options.DivideByZeroResult, 999999998.0);
    EXPECT_EQ(options.Left, 3);
    // Loading another file must not touch the one saved before.
    EXPECT_EQ(Get("b.ini").find("RelaxedBalance"), t.find("RelaxedBalance"));
    ASSERT_TRUE(SaveIniFile(w, Path("d.ini"), false));
    // The kept keys are those of the file read last. The second file has no RelaxedBalance, so the
    // key from the first is gone and is not written.
    EXPECT_EQ(Get("d.ini").find("Form9.RelaxedBalance"), std::string::npos);
}

} // namespace
} // namespace vanzo
