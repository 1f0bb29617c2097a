/*
 * Checks regular expressions from pattern to result: a Regex is built, then asked for its
 * validity, its error or a match. Tables of rows cover which patterns compile and how case and
 * UTF-8 text affect matching, and single cases cover empty matches and bad input. An unusable
 * pattern does not throw; the object reports it and then matches nothing.
 */
#include "platform/regex.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(Regex, ValidAndInvalidPatterns) {
    struct Row {
        const char* pattern;
        bool valid;
    };
    const Row rows[] = {
        {"^ftp", true},    {"a$", true},  {"ed", true},          {"", true},
        {"(ab", false},    {"a)", false}, {"[z-a]", false},      {"*x", false},
        {"a{2,1}", false}, {"\\", false}, {"caf\xC3\xA9", true}, {"caf\xE9", false},
    };
    for (const Row& r : rows) {
        const Regex re(r.pattern, {.caseless = false, .notEmpty = true});
        EXPECT_EQ(re.IsValid(), r.valid) << r.pattern;
        EXPECT_EQ(re.ErrorText().empty(), r.valid) << r.pattern;
        EXPECT_EQ(IsValidRegexPattern(r.pattern), r.valid) << r.pattern;
    }
}

TEST(Regex, MatchesLabels) {
    struct Row {
        const char* pattern;
        const char* text;
        bool caseless;
        bool match;
    };
    const Row rows[] = {
        {"^ftp", "ftp.example.org", false, true},
        {"^ftp", "sftp", false, false},
        {"a$", "Ana", false, true},
        {"a$", "AnA", false, false},
        {"a$", "AnA", true, true},
        {"ed", "Edward", false, false},
        {"ed", "Edward", true, true},
        {"^.{4}$", "caf\xC3\xA9", false, true},  // characters, not bytes
        {"\xC3\xA9", "CAF\xC3\x89", true, true}, // caseless beyond ASCII
    };
    for (const Row& r : rows) {
        const Regex re(r.pattern, {.caseless = r.caseless, .notEmpty = false});
        EXPECT_EQ(re.Matches(r.text), r.match) << r.pattern << " / " << r.text;
    }
}

TEST(Regex, NotEmptyRefusesEmptyMatches) {
    const Regex plain("x*");
    const Regex notEmpty("x*", {.caseless = false, .notEmpty = true});
    EXPECT_TRUE(plain.Matches("abc"));
    // "x*" can match nothing at offset 0, so the plain form succeeds; with notEmpty that match is
    // refused and "abc" has no x to offer instead.
    EXPECT_FALSE(notEmpty.Matches("abc"));
    RegexMatch m;
    // The empty match at offset 0 is passed over and the search goes on to "xx", bytes 2 and 3.
    ASSERT_TRUE(notEmpty.Find("abxxc", m));
    EXPECT_EQ(m.position, 2u);
    EXPECT_EQ(m.length, 2u);
    EXPECT_FALSE(Regex("", {.caseless = false, .notEmpty = true}).Matches("abc"));
    EXPECT_TRUE(Regex("").Matches(""));
}

TEST(Regex, InvalidPatternOrTextNeverMatches) {
    const Regex bad("(");
    // The text equals the pattern, so a fallback to literal comparison would show up here.
    EXPECT_FALSE(bad.Matches("("));
    EXPECT_GT(bad.ErrorOffset(), 0u);
    EXPECT_FALSE(Regex("a").Matches("a\xFF")); // not UTF-8
}

} // namespace vanzo
