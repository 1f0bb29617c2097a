/*
 * Checks the readers that take arguments off a macro line one after another, each moving a shared
 * position past what it read. Positions and columns count from 1, so 6 in "V 1 X -5" is the blank
 * after X.
 */
#include "macro/macro_arguments.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Reading stops at the first character that is not a digit, so "360.000" gives 360; no digits give
// 0, and a number too large is held at INT64_MAX.
TEST(MacroArguments, LeadingWholeNumber) {
    struct Case {
        const char* token;
        std::int64_t value;
    } cases[] = {{"360.000", 360}, {"", 0},   {"abc", 0}, {"12x", 12},
                 {"-5", -5},       {"+7", 7}, {"007", 7}, {"99999999999999999999", INT64_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(LeadingWholeNumber(c.token), c.value) << c.token;
}

// The reader decides whether a sign reaches the command.
TEST(MacroArguments, OnlyTheSignedReadersKeepASign) {
    const std::string line = "V 1 X -5 -2.5 \"my file.net\" [1-3,?] rest";
    std::size_t p = 6; // on the blank after the code
    // The copies q and r let the signed reader start at the same place as the unsigned one.
    std::size_t q = p;
    EXPECT_EQ(ReadIntArg(line, p), 5);
    EXPECT_EQ(ReadSIntArg(line, q), -5);
    std::size_t r = p;
    EXPECT_DOUBLE_EQ(ReadRealArg(line, p), 2.5);
    EXPECT_DOUBLE_EQ(ReadSRealArg(line, r), -2.5);
    EXPECT_EQ(ReadFileArg(line, p), "my file.net");
    EXPECT_EQ(ReadSelArg(line, p), "[1-3,?]");
    EXPECT_EQ(ReadRestArg(line, p, 300), "rest");
}

// A failed read leaves the position where it was.
TEST(MacroArguments, SelectionNeedsItsClosingBracket) {
    const std::string line = "C 1 BIN 2 [1-3";
    std::size_t p = 10;
    EXPECT_FALSE(ReadSelArg(line, p).has_value());
    EXPECT_EQ(p, 10u);
}

TEST(MacroArguments, RestIsCutAtItsCharacterCount) {
    std::string name;
    for (int i = 0; i < 310; ++i)
        name += "\xC3\xA9"; // é: two bytes, one character
    const std::string line = "N 1 NETNAME   " + name;
    std::size_t p = 12;
    // The limit counts characters, not bytes: 300 of the 310 are kept, 600 bytes, yet the position
    // passes the whole line.
    const std::string rest = ReadRestArg(line, p, 300);
    EXPECT_EQ(rest.size(), 600u);
    EXPECT_EQ(p, line.size() + 1);
}

TEST(MacroArguments, FileNameFromColumn) {
    EXPECT_EQ(FileNameFromColumn("SAVEREPORT \"out put.rep\"", 12), "out put.rep");
    EXPECT_EQ(FileNameFromColumn("SAVEREPORT out.rep", 12), "out.rep");
    EXPECT_EQ(FileNameFromColumn("SAVEREPORT", 12), "");
}

} // namespace
} // namespace vanzo
