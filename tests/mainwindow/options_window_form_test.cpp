/*
 * Drives the Options window on its own, with just a session behind it. The tests set a control's
 * state and then call its OnClick by hand, because the handler is what updates dependent boxes and
 * the session's options. The last test links windows to the settings code through SettingsWindows
 * and passes their values through files into fresh sessions.
 */
#include "mainwindow/options_window.h"

#include "core/frame/session.h"
#include "mainwindow/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

TEST(TForm9, OnePageShownAndTheWindowSizedToIt) {
    Session s;
    TForm9 f(s);
    f.ShowPage(f.Panel40, "  Repeat Last Command");
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.Caption, "  Repeat Last Command");
    // The client area ends 5 units beyond the page's bottom and right edges, so it depends on
    // which page is shown.
    EXPECT_EQ(f.ClientHeight(), f.Panel40.Top + f.Panel40.Height + 5);
    EXPECT_EQ(f.ClientWidth(), f.Panel40.Left + f.Panel40.Width + 5);
    for (Control* p : f.Pages)
        EXPECT_EQ(p->Visible, p == &f.Panel40) << p->Name();
    // Opening a second page must hide the first and size the window again.
    f.ShowOptionsPage();
    EXPECT_EQ(f.Caption, "  Options");
    EXPECT_TRUE(f.GroupBox1.Visible);
    EXPECT_FALSE(f.Panel40.Visible);
    EXPECT_EQ(f.ClientHeight(), f.GroupBox1.Top + f.GroupBox1.Height + 5);
}

TEST(TForm9, DefaultsAndClicksThatShowOtherBoxes) {
    Session s;
    TForm9 f(s);
    // Numbers are padded on the left to a fixed width: 18 characters with two decimals here, 10 in
    // the two mask edits below.
    EXPECT_EQ(f.Edit1.Text, "      999999999.00");
    EXPECT_EQ(f.MaskEdit2.Text, "    0.0000");
    EXPECT_EQ(f.MaskEdit3.Text, "    100000");
    EXPECT_EQ(f.RadioGroup3.ItemIndex, 4);
    EXPECT_EQ(f.method.ItemIndex, 1);
    EXPECT_EQ(f.Strategy.ItemIndex, 2);
    EXPECT_EQ(f.Edit15.Text, "10");
    EXPECT_FALSE(f.ProdHier.Visible);
    f.CheckBox13.Checked = false;
    f.CheckBox13.OnClick();
    EXPECT_TRUE(f.ProdHier.Visible);
    // Cleared first, so that the check below proves that hiding the box also turns it back on.
    f.ProdHier.Checked = false;
    f.CheckBox13.Checked = true;
    f.CheckBox13.OnClick();
    EXPECT_FALSE(f.ProdHier.Visible);
    EXPECT_TRUE(f.ProdHier.Checked);
    f.SaveUnicode.Checked = true;
    f.SaveUnicode.OnClick();
    EXPECT_TRUE(f.withBom.Visible);
    EXPECT_TRUE(s.Options.SaveUnicode);
    f.CheckBox11.Checked = false;
    f.CheckBox11.OnClick();
    EXPECT_FALSE(f.CheckBox14.Visible);
}

// The callback packs both flags into one number: 11 means ReportSuppressed was 1 and the button's
// Tag was 1 during the run. A value of -1 would mean it was never called. Both must be 0 again
// afterwards.
TEST(TForm9, RepeatLastCommandSilencesTheReportWhileItRuns) {
    Session s;
    TForm9 f(s);
    int seen = -1;
    f.RepeatLastCommand = [&] { seen = s.ReportSuppressed + 10 * f.Button4.Tag; };
    f.ShowPage(f.Panel40, "  Repeat Last Command");
    f.Button4.OnClick();
    EXPECT_EQ(seen, 11);
    EXPECT_EQ(s.ReportSuppressed, 0);
    EXPECT_EQ(f.Button4.Tag, 0);
    EXPECT_EQ(f.Caption, "  Options");
}

// The window's keys written from its controls read back the same.
TEST(TForm9, KeysRoundTripThroughTheControls) {
    const fs::path dir = fs::temp_directory_path() / "vanzo_tform9_keys";
    fs::create_directories(dir);
    const std::string a = (dir / "a.ini").string(), b = (dir / "b.ini").string();
    Session s;
    TForm9 f(s);
    SettingsWindows w(s);
    w.Options = &f;
    // Clicks in the window change the options the file holds.
    for (CheckBox* box : {&f.CheckBox1, &f.CheckBox8, &f.withBom}) {
        // The state is flipped before the handler runs, as a real click would do. From the
        // defaults this leaves CheckBox1 off, CheckBox8 on and withBom off.
        box->Checked = !box->Checked;
        box->OnClick();
    }
    f.RadioGroup3.ItemIndex = 2;
    f.RadioGroup3.OnClick();
    // Set in the session alone, not in the control, so finding "12" in the second window shows
    // that the text travelled through the options and the file.
    s.Options.Edit3 = "12";
    f.Left = -20;
    ASSERT_TRUE(SaveIniFile(w, a, false));
    // A fresh session and window hold only defaults, so the changed values below can come only
    // from the file.
    Session s2;
    TForm9 g(s2);
    SettingsWindows w2(s2);
    w2.Options = &g;
    ASSERT_TRUE(LoadOptions(w2, a));
    EXPECT_FALSE(g.CheckBox1.Checked);
    EXPECT_TRUE(g.CheckBox8.Checked);
    EXPECT_FALSE(g.withBom.Checked);
    EXPECT_EQ(g.Edit3.Text, "12");
    EXPECT_EQ(g.RadioGroup3.ItemIndex, 2);
    EXPECT_EQ(g.Left, -20);
    ASSERT_TRUE(SaveIniFile(w2, b, false));
    // Binary mode keeps the "\r\n" line ends as written, so the comparisons are byte for byte.
    auto text = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    // The numbers are written in the edits' forms and read back as
    // numbers, so the file is stable from the first write.
    EXPECT_NE(text(a).find("Form9.Edit1.Text       999999999.00\r\n"), std::string::npos);
    EXPECT_EQ(text(a), text(b));
    // A third generation loads the second file and writes it again, to show that repeated loading
    // and saving doesn't drift.
    Session s3;
    TForm9 h(s3);
    SettingsWindows w3(s3);
    w3.Options = &h;
    ASSERT_TRUE(LoadOptions(w3, b));
    const std::string c = (dir / "c.ini").string();
    ASSERT_TRUE(SaveIniFile(w3, c, false));
    EXPECT_EQ(text(b), text(c));
    fs::remove_all(dir);
}

} // namespace
} // namespace vanzo
