/*
 * Pins down small string helpers: repeating, removing and replacing characters, formatting a
 * range, cutting a title down to its description and recognising lines that are blank or open a
 * section. The character helpers take a code point and work on UTF-8 text, so expectations are
 * written as raw bytes where a character needs more than one. The last two tests run tables of
 * input and expected result.
 */
#include "core/text/text_helpers.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(TextHelpers, Repeats) {
    EXPECT_EQ(Spaces(3), "   ");
    EXPECT_EQ(Spaces(0), "");
    EXPECT_EQ(Spaces(-2), "");
    EXPECT_EQ(Dashes(4), "----");
    EXPECT_EQ(Dashes(-1), "");
    EXPECT_EQ(RepeatChar(3, U'*'), "***");
    // The count is in characters, not bytes: two repeats of a two-byte character give four bytes.
    EXPECT_EQ(RepeatChar(2, U'\u00E9'), "\xC3\xA9\xC3\xA9");
}

TEST(TextHelpers, CharacterReplacement) {
    EXPECT_EQ(RemoveChar("a\"b\"c", U'"'), "abc");
    EXPECT_EQ(RemoveChar("\xC3\xA9t\xC3\xA9", U'\u00E9'), "t");
    // Removing an ASCII character never splits a multi-byte one.
    EXPECT_EQ(RemoveChar("\xC3\xA9", U'\xA9'), "\xC3\xA9");
    EXPECT_EQ(ReplaceChar("a b c", U' ', U'_'), "a_b_c");
    EXPECT_EQ(ReplaceChar("x\xC3\xA9x", U'\u00E9', U'e'), "xex");
    EXPECT_EQ(ReplaceChar("abc", U'z', U'y'), "abc");
    // Each non-ASCII character, of two, three or four bytes, becomes one character.
    EXPECT_EQ(ReplaceNonAscii("a\xC3\xA9"
                              "b\xE2\x82\xAC"
                              "c\xF0\x9F\x98\x80",
                              U'?'),
              "a?b?c?");
    EXPECT_EQ(ReplaceNonAscii("plain", U'?'), "plain");
}

TEST(TextHelpers, RangeAndCaption) {
    EXPECT_EQ(RangeText(1, 5), "[1-5]");
    // The upper bound does not fit in 32 bits, so the range must be formatted from 64-bit values.
    EXPECT_EQ(RangeText(-2, 9999999999LL), "[-2-9999999999]");
    struct Row {
        const char* title;
        const char* description;
    };
    // A leading number with its dot and a trailing dimension in parentheses are cut off; a title
    // with neither, such as "Untitled", comes back whole.
    const Row rows[] = {
        {"3. Components of N1 (10)", "Components of N1"},
        // The last "(" counts: a description may hold parentheses of its own.
        {"12. Cut (a) of N2 (300)", "Cut (a) of N2"},
        {"            ", "           "}, // a new object's title of 12 blanks
        {"7. No dimension", "No dimension"},
        {"Untitled", "Untitled"},
        {"", ""},
        {"2. (4)", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CaptionDescription(r.title), r.description) << r.title;
    }
}

TEST(TextHelpers, BlankOrSectionLine) {
    struct Row {
        const char* line;
        bool result;
    };
    // Up to two blanks count as a blank line, but three blanks or a single TAB do not. The "*"
    // must be the first character, and lines of arcs, edges or a matrix are not accepted.
    const Row rows[] = {
        {"", true},
        {" ", true},
        {"  ", true},
        {"   ", false},
        {"\t", false},
        {"*Vertices 5", true},
        {"*partition x", true},
        {"*Network N", true},
        {"*Cluster", true},
        {"*hierarchy", true},
        {"*Vector", true},
        {"*VertexID", true},
        {"*Permutation", true},
        {"*Arcs", false},
        {"*Edges", false},
        {"*Matrix", false},
        {"*", false},
        {"Vertices", false},
        {" *Vertices", false},
        {"5 1 2", false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsBlankOrSectionLine(r.line), r.result) << '"' << r.line << '"';
    }
}

} // namespace vanzo
