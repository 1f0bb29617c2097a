/*
 * Checks the texts, colours and visible items that depend on the edition, first on an about box
 * filled directly and then on the main window built with a session and scripted dialogs. The
 * expected values are chosen by Edition or LargeEdition, so the same tests hold for whichever
 * edition is built. The second test ends by opening the about box from the main window, which ties
 * the two together through the caption.
 */
#include "about/about_window.h"
#include "core/base/edition.h"
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(AboutEdition, CaptionLinesAndLabelsOfTheEdition) {
    TForm11 about;
    FillAboutBox(about, "Vanzo64 1.0", RgbColor(128, 0, 0));
    // Two leading blanks and the name alone; the 1.0 of the title appears only in the memo's first
    // line.
    EXPECT_EQ(about.Caption, "  Vanzo64");
    ASSERT_EQ(about.Memo1.Lines.size(), 8u);
    EXPECT_EQ(about.Memo1.Lines[0], "Vanzo64 1.0");
    const char* limit = Edition == 1   ? "Max. vertices: One billion (1*10^9)"
                        : Edition == 2 ? "Max. vertices: Two billion (2*10^9)"
                                       : "Max. vertices: Ten billion (10*10^9)";
    EXPECT_EQ(about.Memo1.Lines[7], limit);
    EXPECT_EQ(about.Label2.Visible, Edition != 1);
    EXPECT_EQ(about.Label2.Caption, Edition == 2 ? "Mox" : Edition == 3 ? "Tox" : "");
    EXPECT_EQ(about.Memo1.Font.color, RgbColor(128, 0, 0));
    EXPECT_EQ(about.Color, 12502953u);
}

TEST(AboutEdition, PermutationPanelServesVertexIDsInTheLargeEditions) {
    Session s;
    ScriptedDialogs d;
    ProgramWindows w(s, d);
    w.Create();
    TForm1& f = w.Form1;
    EXPECT_EQ(f.PermButton.Caption, LargeEdition ? "VertexIDs" : "Permutations");
    EXPECT_EQ(f.PermInfo.Hint, LargeEdition ? "Info VertexID" : "Info Permutation");
    EXPECT_EQ(f.NetButton1.Visible, !LargeEdition);
    EXPECT_EQ(f.Item("HideDrawingButtons1").Checked, LargeEdition);
    EXPECT_EQ(f.Item("VertexID2").Visible, LargeEdition);
    EXPECT_EQ(f.Item("Permutation1").Visible, !LargeEdition);
    EXPECT_EQ(f.Item("Vanzo1").Visible, LargeEdition);
    EXPECT_EQ(f.PanelColorKeeper().Name(), Edition == 1   ? "Panel6"
                                           : Edition == 2 ? "Panel5"
                                                          : "Panel2");
    // The expected colour is the number held as decimal text in the hint of the panel named just
    // above: Panel6 and 8420702 for edition 1, for example. A changed default has to be changed in
    // both places.
    EXPECT_EQ(f.Panel1.Color, Edition == 1 ? 8420702u : Edition == 2 ? 10122324u : 6842469u);
    // Every panel hint keeps the default of its use.
    EXPECT_EQ(f.Panel5.Hint, "10122324");
    EXPECT_EQ(f.Panel6.Hint, "8420702");
    EXPECT_EQ(f.Panel2.Hint, "6842469");
    f.About1Click();
    EXPECT_EQ(w.Form11.Memo1.Lines[0], f.Caption);
    // The memory item is numbered from the start-up call.
    EXPECT_EQ(f.Item("Memory1").Tag, 1);
    EXPECT_EQ(f.Item("Memory1").ShortCut, "F11");
}

} // namespace
} // namespace vanzo
