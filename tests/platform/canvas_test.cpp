#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(Color, WindowsIntegerForm) {
    const Color c = Color::FromWinColor(0x00332211);
    EXPECT_EQ(c, Color(0x11, 0x22, 0x33));
    EXPECT_EQ(c.ToWinColor(), 0x00332211);
    EXPECT_EQ(Color::FromWinColor(12502953).ToWinColor(), 12502953);
    EXPECT_EQ(Color::FromWinColor(0x1FFFFFFF), White); // flag byte ignored
    EXPECT_EQ(Red.ToWinColor(), 0xFF);
    EXPECT_EQ(Blue.ToHex(), "#0000ff");
}

TEST(RecordingCanvas, RecordsCallsWithTheirState) {
    RecordingCanvas c(200, 100);
    EXPECT_EQ(c.Width(), 200);
    c.Clear(White);
    c.pen = {Red, 2, PenStyle::Dot};
    c.Line(0, 0, 10, 5);
    c.LineTo(20, 5);
    EXPECT_EQ(c.PenPosition(), (Point{20, 5}));
    c.brush = {Green, BrushStyle::Solid};
    c.Ellipse({1, 1, 9, 9});
    c.RoundRect({0, 0, 4, 4}, 2, 3);
    c.Polygon({{0, 0}, {5, 0}, {0, 5}});
    c.FillRect({2, 2, 3, 3});
    c.SetPixel(7, 8, Blue);
    c.font.bold = true;
    c.TextOut(5, 6, "v1");
    c.transparentText = false;
    c.TextOut(5, 20, "v2");
    const std::vector<std::string> expected = {
        "Clear #ffffff",
        "MoveTo 0,0",
        "LineTo 0,0 10,5 pen=#ff0000/2/Dot",
        "LineTo 10,5 20,5 pen=#ff0000/2/Dot",
        "Ellipse 1,1 9,9 pen=#ff0000/2/Dot brush=#008000/Solid",
        "RoundRect 0,0 4,4 2 3 pen=#ff0000/2/Dot brush=#008000/Solid",
        "Polygon 0,0 5,0 0,5 pen=#ff0000/2/Dot brush=#008000/Solid",
        "FillRect 2,2 3,3 brush=#008000/Solid",
        "SetPixel 7,8 #0000ff",
        "TextOut 5,6 \"v1\" font=Arial/10/B/#000000 transparent",
        "TextOut 5,20 \"v2\" font=Arial/10/B/#000000 background=#008000",
    };
    EXPECT_EQ(c.Log(), expected);
    ASSERT_EQ(c.Calls().size(), expected.size());
    EXPECT_EQ(c.Calls()[4].pen.width, 2);
    c.ClearCalls();
    EXPECT_TRUE(c.Calls().empty());
}

TEST(RecordingCanvas, FixedTextMetrics) {
    RecordingCanvas c;
    c.font.size = 12; // 16 pixels
    EXPECT_EQ(c.TextWidth("abcd"), 35);
    EXPECT_EQ(c.TextWidth("caf\xC3\xA9"), 35); // characters, not bytes
    EXPECT_EQ(c.TextHeight("x"), 18);
    EXPECT_EQ(c.TextWidth(""), 0);
}

} // namespace vanzo
