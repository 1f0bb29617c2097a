/*
 * Checks how colour texts, grey values, cluster numbers and vertex descriptions become colours.
 * Texts are parsed to a screen colour or rewritten for EPS and CSS, with a caller's fallback for
 * what cannot be read. Cluster numbers go through an order of 40 slots, each holding a palette
 * index, and BuildPaletteOrders has to fill the session's orders before ClusterColor can use them.
 */
#include "core/frame/session.h"
#include "export/palette.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(Palette, ColourTexts) {
    // Differs from each colour expected below, so a failed parse cannot pass for a parsed one.
    const Color fallback = RgbColor(1, 2, 3);
    struct Case {
        const char* text;
        Color expected;
    } cases[] = {
        {"Red", RgbColor(255, 0, 0)},
        {"red", fallback}, // names are case-sensitive
        {"rgb(1,0,0)", RgbColor(255, 0, 0)},
        {"RGBFF0000", RgbColor(255, 0, 0)},
        {"RGB(1,0,0)", RgbColor(255, 0, 0)},
        {"RGBFF8000", RgbColor(255, 128, 0)},
        {"RGB(0.5,0.5,0.5)", RgbColor(128, 128, 128)}, // 127.5 rounds to even
        {"RGBXX0000", fallback},                       // not hexadecimal
        {"CMYK(0,0,0,1)", RgbColor(0, 0, 0)},
        {"CMYK00000000", RgbColor(255, 255, 255)},
        {"No", ColorWhite},
        {"Gray95", RgbColor(12, 12, 12)},
        {"Nothing", fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorNameToColor(c.text, fallback), c.expected) << c.text;
}

TEST(Palette, EpsAndCssForms) {
    EXPECT_EQ(ColorNameToEpsColor("RGB(0,0,0)", false), "0 0 0 1");
    // Each ink is the complement of its channel less the shared black: red gives 0, 1, 1 and black
    // 0.
    EXPECT_EQ(ColorNameToEpsColor("RGB(1,0,0)", false), "0.0000 1.0000 1.0000 0.0000");
    EXPECT_EQ(ColorNameToEpsColor("Red", false), "Red");
    EXPECT_EQ(ColorNameToEpsColor("Red", true), "Red");
    EXPECT_EQ(ColorNameToEpsColor("RGB(0.5,0.2,0.1)", true), "0.5 0.2 0.1");
    EXPECT_EQ(ColorToRgbTriple(RgbColor(255, 99, 33)), "1.0000 0.3882 0.1294");
    EXPECT_EQ(ColorToCssRgb(RgbColor(255, 99, 33)), "rgb(255,99,33)");
}

// The sign is ignored. 0.4 of 10 is 4 percent and takes Gray05, while 94 percent takes Gray90, not
// the nearer Gray95.
TEST(Palette, GreyNamesRelativeToLargestValue) {
    struct Case {
        double value;
        const char* name;
    } cases[] = {{10, "Black"}, {-10, "Black"}, {5, "Gray50"}, {0.4, "Gray05"}, {9.4, "Gray90"}};
    for (const Case& c : cases)
        EXPECT_EQ(GrayName(c.value, 10), c.name) << c.value;
}

TEST(Palette, OrdersAndClusterColours) {
    Session s;
    BuildPaletteOrders(s);
    // 41 wraps to slot 1, as 41 - 40 = 1.
    EXPECT_EQ(ClusterColor(41, s.PartitionColors).s, "Yellow");
    EXPECT_EQ(ClusterColor(1, s.PartitionColors2).s, "Black");
    EXPECT_EQ(ClusterColor(0, s.PartitionColors2).s, "White");
    EXPECT_EQ(ClusterColor(2, s.PartitionColors2).s, "Maroon");
    EXPECT_EQ(ClusterColor(0, s.RelationColors).s, "Cyan");
    // Slots 6 and 18 are exchanged: relation 6 is MidnightBlue, 18 White.
    EXPECT_EQ(ClusterColor(6, s.RelationColors).s, "MidnightBlue");
    EXPECT_EQ(ClusterColor(18, s.RelationColors).s, "White");
    EXPECT_EQ(ClusterColor(13, s.RelationColors).s, "Yellow");
    // Slot 0 holds index 6, White, and slot 1 holds 13, Black, as checked above. Each index from 0
    // to 39 occurs once.
    const PaletteOrder expected2{6,  13, 14, 5,  7,  3,  18, 4,  10, 25, 8,  31, 15, 1,
                                 2,  12, 17, 16, 0,  20, 19, 23, 24, 21, 22, 26, 11, 28,
                                 27, 9,  29, 30, 39, 38, 37, 36, 35, 34, 33, 32};
    EXPECT_EQ(s.PartitionColors2, expected2);
    // A negative number takes the non-negative remainder: -1 is slot 39.
    EXPECT_EQ(ClusterColor(-1, s.PartitionColors).s, "Gray65");
    EXPECT_EQ(ClusterColor(-40, s.PartitionColors).s, "Cyan");
    // Screen colours that differ from the name table.
    EXPECT_EQ(ClusterColor(12, s.PartitionColors).i, RgbColor(128, 128, 128));
    const PaletteOrder g1 = GreyScaleOrder1(), g2 = GreyScaleOrder2();
    EXPECT_EQ(g1[0], 32);
    EXPECT_EQ(g1[16], 14);
    EXPECT_EQ(g1[39], 38);
    EXPECT_EQ(g2[10], 13);
    EXPECT_EQ(g2[39], 31);
}

TEST(Palette, DescriptionKeywords) {
    // The keywords are passed with blanks around them, yet must also be found between tabs.
    const std::string blanks = "x 0.1 0.2 ic Red bc Blue";
    const std::string tabs = "x\t0.1\t0.2\tic\tRed\tbc\tBlue";
    for (const std::string& d : {blanks, tabs}) {
        EXPECT_EQ(FindColorInDescription(" ic ", d, ColorBlack), RgbColor(255, 0, 0));
        EXPECT_EQ(FindColorInDescription(" bc ", d, ColorBlack), RgbColor(0, 0, 255));
    }
    EXPECT_EQ(FindColorInDescription(" ic ", "box", RgbColor(9, 9, 9)), RgbColor(9, 9, 9));
    // The value is the last word, with no separator after it.
    EXPECT_EQ(ReadDescriptionValue(" c ", "p Solid c Green", "xx"), "Green");
}

} // namespace vanzo
