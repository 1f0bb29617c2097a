// The Options window of the large editions: the read and save page ends
// after the labels box, yet the keys of the options it hides are still read
// and written.
#include "core/base/edition.h"
#include "options_window_fixture.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST_F(OptionsWindow, HiddenOptionsKeepTheirKeys) {
    Folder("work");
    Write(Root() + "/work/vanzo.ini",
          "Form9.Maskedit1.Text 50\r\nForm9.CheckBox3\r\nForm9.CheckBox12\r\n");
    ProgramWindows& w = Start();
    TForm9& o = w.Form9;
    EXPECT_EQ(o.MaskEdit1.Visible, !LargeEdition);
    EXPECT_EQ(o.CheckBox3.Visible, !LargeEdition);
    EXPECT_EQ(o.CheckBox1.Caption,
              LargeEdition ? "Save VertexIDs as Vertex Labels?" : "Read - Save vertices labels");
    if (LargeEdition) {
        EXPECT_EQ(o.GroupBox1.Height, o.CheckBox1.Top + o.CheckBox1.Height + 5);
    }
    EXPECT_EQ(run->Options.MaxVerticesToDraw, 50);
    EXPECT_FALSE(o.CheckBox3.Checked || run->Options.GedcomPGraph);
    EXPECT_FALSE(o.CheckBox12.Checked);
    w.Form1.Item("ReadOptions1").OnClick();
    EXPECT_EQ(o.ClientHeight(), o.GroupBox1.Top + o.GroupBox1.Height + 5);
    Stop();
    const std::string text = Ini();
    for (const char* line :
         {"Form9.Maskedit1.Text         50\r\n", "Form9.CheckBox3\r\n", "Form9.CheckBox12\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

} // namespace
} // namespace vanzo
