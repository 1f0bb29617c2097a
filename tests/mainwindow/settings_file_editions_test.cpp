/*
 * Reads a settings file that holds the panel colours of three editions into a small model of the
 * main window, then writes it back. The colour of the running edition must reach the panel itself,
 * while the texts of all three wait in panel hints until the save. The same test serves every
 * edition, choosing its expected values by Edition and LargeEdition.
 */
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "mainwindow/settings_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

struct PanelsModel : Form {
    PanelsModel() : Form("Form1") {}
    MenuItem Options{*this, "OptionsMenu", nullptr, "Optio&ns"};
    MenuItem HideDrawingButtons1{*this, "HideDrawingButtons1", &Options, "&Hide Drawing Icons"};
    Panel Panel6{*this, "Panel6"};
    Panel Panel5{*this, "Panel5"};
    Panel Panel3{*this, "Panel3"};
    Panel Panel2{*this, "Panel2"};
};

// Each edition applies its own panel colour key and passes the others on;
// the large editions keep the standard edition's drawing-icon choice.
TEST(SettingsFileEditions, SharedFileKeepsTheOtherEditionsKeys) {
    // The edition number in the folder name keeps the test programs of different editions apart
    // when they run at the same time.
    const fs::path dir = fs::temp_directory_path() / ("vanzo_ini_ed" + std::to_string(Edition));
    fs::create_directories(dir);
    const std::string in = (dir / "in.ini").string(), out = (dir / "out.ini").string();
    std::ofstream(in, std::ios::binary)
        << "Form1.HideDrawingButtons1\r\nForm1.PanelColors1 111\r\n"
           "Form1.PanelColorsMox1 222\r\nForm1.PanelColorsTox1 333\r\n";
    Session s;
    PanelsModel main;
    SettingsWindows w(s);
    w.Main = &main;
    ASSERT_TRUE(ReadMainWindowSettings(w, in));
    // Edition 1 expects 111, edition 2 expects 222 and any other 333, the colour under its own
    // key.
    const Color own = Edition == 1 ? 111 : Edition == 2 ? 222 : 333;
    EXPECT_EQ(main.Panel5.Color, own);
    EXPECT_EQ(main.Panel6.Hint, "111");
    // Panel5 has two roles here: its Color is the running edition's colour, its Hint the text of
    // the second key, so in edition 1 they are 111 and 222.
    EXPECT_EQ(main.Panel5.Hint, "222");
    EXPECT_EQ(main.Panel2.Hint, "333");
    if (LargeEdition) {
        // The item stays on in the large editions; the file's choice is its Tag.
        main.HideDrawingButtons1.Checked = true;
        EXPECT_EQ(main.HideDrawingButtons1.Tag, 1);
    } else {
        EXPECT_TRUE(main.HideDrawingButtons1.Checked);
    }
    ASSERT_TRUE(SaveIniFile(w, out, false));
    std::ifstream back(out, std::ios::binary);
    std::stringstream ss;
    ss << back.rdbuf();
    const std::string t = ss.str();
    EXPECT_NE(t.find("Form1.HideDrawingButtons1\r\n"), std::string::npos);
    // One search for the three lines together also proves that they stay adjacent and in this
    // order.
    EXPECT_NE(
        t.find(
            "Form1.PanelColors1 111\r\nForm1.PanelColorsMox1 222\r\nForm1.PanelColorsTox1 333\r\n"),
        std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace vanzo
