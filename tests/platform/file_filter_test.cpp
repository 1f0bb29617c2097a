/*
 * Checks how file dialog filter strings are split, how names match patterns, what counts as an
 * extension, and how colours turn into hex text and back.
 */
#include "platform/file_filter.h"

#include "platform/color.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(FileFilter, ParsesPairsAndPatternLists) {
    // Descriptions and patterns alternate between bars. Spaces and empty patterns are dropped, and
    // a last description without patterns gets "*".
    const auto f = ParseFileFilter("GraphML (min) (*.xml)|*.xml|Pictures|*.bmp; *.jpg;;|Last");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].description, "GraphML (min) (*.xml)");
    EXPECT_EQ(f[0].patterns, std::vector<std::string>{"*.xml"});
    EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.bmp", "*.jpg"}));
    EXPECT_EQ(f[2].description, "Last");
    EXPECT_EQ(f[2].patterns, std::vector<std::string>{"*"});
    EXPECT_TRUE(ParseFileFilter("").empty());
}

TEST(FileFilter, Patterns) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // Only the name after the last slash is compared, ignoring case. "*.*" also takes names
    // without a dot, and an empty pattern matches nothing.
    const Case cases[] = {
        {"a.net", "*.net", true},      {"/x/y.d/A.NET", "*.net", true},
        {"a.net.bak", "*.net", false}, {"a.xnet", "*.net", false},
        {"makefile", "*.*", true},     {"a.vec", "?.vec", true},
        {"ab.vec", "?.vec", false},    {"a.b.c", "*.*.c", true},
        {"x.net", "", false},          {"/dir.net/x", "*.net", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
    }
}

TEST(FileFilter, Extension) {
    EXPECT_TRUE(HasFileExtension("a.net"));
    // A closing dot counts as an extension, but a dot that begins the name does not.
    EXPECT_TRUE(HasFileExtension("a."));
    EXPECT_FALSE(HasFileExtension("a"));
    EXPECT_FALSE(HasFileExtension(".profile"));
    EXPECT_FALSE(HasFileExtension("dir.d/a"));
}

TEST(Color, HexRoundTripAndByteOrder) {
    const Color c = RgbColor(245, 222, 179);
    EXPECT_EQ(c, 0xB3DEF5u); // red in the lowest byte
    EXPECT_EQ(ColorToHex(c), "#F5DEB3");
    EXPECT_EQ(ColorFromHex("#f5deb3"), c);
    // Missing hash, five digits, seven digits, a non-hex digit and empty text are all refused.
    for (const char* bad : {"F5DEB3", "#F5DEB", "#F5DEB33", "#G5DEB3", ""}) {
        EXPECT_FALSE(ColorFromHex(bad)) << bad;
    }
}

} // namespace
} // namespace vanzo
