/*
 * Drives the options page that edits a partition colour table, here the one for symbols and fonts.
 * Clicking a square asks for another cluster and exchanges the two colours, while the buttons
 * restore the defaults, set a grey order or copy the vertex colours. The page writes straight to
 * the session, so each step starts from the table the last one left.
 */
#include "export/palette.h"
#include "mainwindow/options_window.h"
#include "support/session_fixture.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

class ClusterColorPageTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        BuildPaletteOrders(s);
    }
    // Built together with the fixture, hence before SetUp fills the palette orders; they must be
    // ready before a test shows the page.
    TForm9 page{s};
};

TEST_F(ClusterColorPageTest, ExchangesRestoresAndCopies) {
    page.ShowClusterColorPage(2);
    EXPECT_EQ(page.Caption, "  Symbols / Font Partition Colors");
    EXPECT_EQ(page.Button1.Caption, "Default Symbols / Font Colors");
    EXPECT_TRUE(page.GroupBox3.Visible);
    EXPECT_EQ(page.ColorPanels[1]->Hint, "Black");
    EXPECT_EQ(page.ColorPanels[1]->Font.color, ColorWhite);
    // Square 5 answered with 5: nothing changes.
    dialogs.AddAnswer("5");
    page.ColorPanels[5]->OnClick();
    EXPECT_EQ(s.PartitionColors2, DefaultPartitionColors2());
    // 40 is asked again; then 1 exchanges clusters 0 and 1.
    dialogs.AddAnswers({"40", "1"});
    page.ColorPanels[0]->OnClick();
    // The defaults 6 and 13 have changed places, and the Black hint has moved with 13 from square
    // 1 to square 0.
    EXPECT_EQ(s.PartitionColors2[0], 13);
    EXPECT_EQ(s.PartitionColors2[1], 6);
    EXPECT_EQ(page.ColorPanels[0]->Hint, "Black");
    // Cancel leaves the table as it is.
    dialogs.AddAnswer("<cancel>");
    page.ColorPanels[3]->OnClick();
    EXPECT_EQ(s.PartitionColors2[3], 5);
    page.Button1.OnClick();
    EXPECT_EQ(s.PartitionColors2, DefaultPartitionColors2());
    page.Button2.OnClick();
    EXPECT_EQ(s.PartitionColors2, GreyScaleOrder1());
    page.Button5.OnClick(); // font colours <- vertex colours
    EXPECT_EQ(s.PartitionColors2, s.PartitionColors);
}

} // namespace

} // namespace vanzo
