/*
 * Checks how bracketed number lists such as "[1-3,6]" become closed ranges and how those ranges
 * are used. Parse starts from an empty list because ParseSelection appends to whatever the caller
 * passes in. Later tests query ranges for membership, fill a 0/1 vector from them and turn blanks
 * into commas.
 */
#include "core/model/selection.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

Selection Parse(const char* text) {
    Selection list;
    ParseSelection(text, list);
    return list;
}

TEST(ParseSelection, Items) {
    struct Case {
        const char* text;
        Selection want;
    };
    // A missing lower bound reads as 0, so "[-3]" gives {0, 3}, while "from" before the dash
    // leaves the upper bound open.
    const Case cases[] = {
        {"[1-3,6,10-15]", {{1, 3}, {6, 6}, {10, 15}}},
        {"[ 2 - 4 / 7 ]", {{2, 4}, {7, 7}}},
        {"[5-*]", {{5, Infinity}}},
        {"[from-5]", {{5, Infinity}}},
        {"[3-1*]", {{3, Infinity}}},
        {"[*]", {{0, 0}}},
        {"[]", {{0, 0}}},
        {"1-3", {}},
        {"", {}},
        {"[", {}},
        {"[x,4]", {{0, 0}, {4, 4}}},
        {"[1,2", {{1, 1}, {2, 2}}},
        {"ab[9]", {{9, 9}}},
        {"[-3]", {{0, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text), c.want) << c.text;
}

TEST(ParseSelection, AppendsToTheList) {
    Selection list{{100, 200}};
    ParseSelection("[1]", list);
    EXPECT_EQ(list, (Selection{{100, 200}, {1, 1}}));
    FreeSelection(list);
    EXPECT_TRUE(list.empty());
}

TEST(InSelection, Membership) {
    const Selection list = Parse("[1-3,6,10-15]");
    EXPECT_TRUE(InSelection(11, list));
    EXPECT_TRUE(InSelection(1, list));
    EXPECT_TRUE(InSelection(15, list));
    EXPECT_FALSE(InSelection(7, list));
    EXPECT_FALSE(InSelection(0, list));
    EXPECT_TRUE(InSelection(Infinity, Parse("[5-*]")));
}

TEST(SelectionIndicator, MarksTheMembers) {
    const std::vector<vint> source{0, 1, 4, 6, 2, 9};
    std::vector<vint> target(source.size(), 7);
    // Count 5 covers entries 1 to 5, so entry 0 keeps its 7; entry 2 holds 4, outside both ranges,
    // and becomes 0.
    SelectionIndicator(source, target, 5, "[1-2,6]");
    EXPECT_EQ(target, (std::vector<vint>{7, 1, 0, 1, 1, 0}));
}

TEST(SpacesToCommas, EveryBlank) {
    std::string text = "1 3  5";
    SpacesToCommas(text);
    EXPECT_EQ(text, "1,3,,5");
}

} // namespace
} // namespace vanzo
