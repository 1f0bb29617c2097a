/*
 * Draws on a canvas that records its calls and compares the log with the expected text. Each entry
 * carries the pen, brush or font in force at the time of the call, so the order of state changes
 * and drawing matters. Text is measured by fixed metrics.
 */
#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(RecordingCanvas, RecordsCallsWithTheirState) {
    RecordingCanvas c(200, 100);
    EXPECT_EQ(c.Width(), 200);
    c.Clear(ColorWhite);
    c.pen = {RgbColor(255, 0, 0), 2, PenStyle::Dot};
    c.Line(0, 0, 10, 5);
    // Starts where Line ended, at 10,5, since Line is recorded as a MoveTo and a LineTo.
    c.LineTo(20, 5);
    EXPECT_EQ(c.PenPosition(), (Point{20, 5}));
    c.brush = {RgbColor(0, 128, 0), BrushStyle::Solid};
    c.Ellipse({1, 1, 9, 9});
    c.RoundRect({0, 0, 4, 4}, 2, 3);
    c.Polygon({{0, 0}, {5, 0}, {0, 5}});
    c.FillRect({2, 2, 3, 3});
    c.SetPixel(7, 8, RgbColor(0, 0, 255));
    c.font.style.bold = true;
    c.TextOut(5, 6, "v1");
    // Text that is not transparent is logged with the current brush colour as its background.
    c.transparentText = false;
    c.TextOut(5, 20, "v2");
    const std::vector<std::string> expected = {
        "Clear #FFFFFF",
        "MoveTo 0,0",
        "LineTo 0,0 10,5 pen=#FF0000/2/Dot",
        "LineTo 10,5 20,5 pen=#FF0000/2/Dot",
        "Ellipse 1,1 9,9 pen=#FF0000/2/Dot brush=#008000/Solid",
        "RoundRect 0,0 4,4 2 3 pen=#FF0000/2/Dot brush=#008000/Solid",
        "Polygon 0,0 5,0 0,5 pen=#FF0000/2/Dot brush=#008000/Solid",
        "FillRect 2,2 3,3 brush=#008000/Solid",
        "SetPixel 7,8 #0000FF",
        "TextOut 5,6 \"v1\" font=Arial/10/B/#000000 transparent",
        "TextOut 5,20 \"v2\" font=Arial/10/B/#000000 background=#008000",
    };
    EXPECT_EQ(c.Log(), expected);
    ASSERT_EQ(c.Calls().size(), expected.size());
    // Call 4 is the ellipse; its pen is kept as data besides the log text.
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
