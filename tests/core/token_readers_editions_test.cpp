#include "core/text/token_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {

namespace {

using Reader = std::string (*)(std::string_view, std::size_t&);

struct Step {
    std::string token;
    std::size_t p; // position after the call
};

// Reads the line from position 1 until the reader gives an empty token.
std::vector<Step> ReadAll(Reader read, std::string_view line) {
    std::vector<Step> steps;
    std::size_t p = 1;
    for (int guard = 0; guard < 50; ++guard) {
        std::string t = read(line, p);
        steps.push_back({t, p});
        if (t.empty()) {
            break;
        }
    }
    return steps;
}

std::vector<std::string> Tokens(Reader read, std::string_view line) {
    std::vector<std::string> out;
    for (const Step& s : ReadAll(read, line)) {
        out.push_back(s.token);
    }
    return out;
}

using V = std::vector<std::string>;

} // namespace

TEST(TokenReaders, SeparatorsAndPositions) {
    // Two blanks, then 12-34 (5): the minus sign is a separator.
    const auto steps = ReadAll(ReadToken, "  12-34 (5)");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].token, "12");
    EXPECT_EQ(steps[0].p, 5u); // at the minus sign
    EXPECT_EQ(steps[1].token, "34");
    EXPECT_EQ(steps[1].p, 8u);
    EXPECT_EQ(steps[2].token, "5");
    EXPECT_EQ(steps[2].p, 11u); // at ")"
    EXPECT_EQ(steps[3].token, "");
    EXPECT_EQ(steps[3].p, 12u); // length + 1
}

TEST(TokenReaders, SeparatorSets) {
    struct Row {
        Reader read;
        const char* line;
        V tokens;
    };
    const Row rows[] = {
        {ReadToken, "-5 7", {"5", "7", ""}},
        {ReadTokenKeepDash, "-5 7", {"-5", "7", ""}},
        {ReadToken, "1-3", {"1", "3", ""}},
        {ReadToken, "a,b/c[d]e|f(g)\th", {"a", "b", "c", "d", "e", "f", "g", "h", ""}},
        {ReadTokenKeepDash, "[1-3],(x-y)|z", {"1-3", "x-y", "z", ""}},
        {ReadWord, " a,b\t(c) -d ", {"a,b", "(c)", "-d", ""}},
        {ReadToken, "", {""}},
        {ReadWord, " \t ", {""}},
        // A token that ends the line without a separator after it.
        {ReadToken, "x", {"x", ""}},
        // Non-ASCII characters are never separators.
        {ReadToken, "\xC3\xA9t\xC3\xA9 \xE2\x80\x94x", {"\xC3\xA9t\xC3\xA9", "\xE2\x80\x94x", ""}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Tokens(r.read, r.line), r.tokens) << '"' << r.line << '"';
    }
}

TEST(TokenReaders, StartsAtTheGivenPosition) {
    std::size_t p = 3;
    EXPECT_EQ(ReadWord("ab cd", p), "cd");
    EXPECT_EQ(p, 6u);
    p = 10; // past the end
    EXPECT_EQ(ReadToken("ab", p), "");
    EXPECT_EQ(p, 3u);
}

TEST(TokenReaders, QuotedItems) {
    struct Row {
        Reader read;
        const char* line;
        V tokens;
    };
    const Row rows[] = {
        {ReadQuotedToken, "Alpha Beta", {"Alpha", "Beta", ""}},
        {ReadQuotedToken, "\"abc d\" e", {"abc d", "e", ""}},
        {ReadQuotedToken, "_x_ y", {"x", "y", ""}},
        // No second minus sign: the item runs to the end of the line.
        {ReadQuotedToken, "-3 4", {"3 4", ""}},
        {ReadQuotedTokenSigned, "-3 4", {"-3", "4", ""}},
        {ReadQuotedTokenSigned, "?a? b", {"a", "b", ""}},
        {ReadQuotedTokenWild, "?a? -b", {"?a?", "-b", ""}},
        {ReadQuotedToken, "1.5\t'it is' x", {"1.5", "it is", "x", ""}},
        // A word keeps its quotes and commas; only blanks and TABs end it.
        {ReadQuotedToken, "a\"b,c \"d\"", {"a\"b,c", "d", ""}},
        // A quote that is not closed runs to the end of the line.
        {ReadQuotedToken, "\"open end", {"open end", ""}},
        // A non-ASCII quote: its whole UTF-8 sequence opens and closes the item.
        {ReadQuotedToken, "\xC2\xABone two\xC2\xAB three", {"one two", "three", ""}},
        {ReadQuotedToken, "\xE2\x80\x9Cq\xE2\x80\x9C", {"q", ""}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Tokens(r.read, r.line), r.tokens) << '"' << r.line << '"';
    }
}

TEST(TokenReaders, QuotedItemPositions) {
    std::size_t p = 1;
    EXPECT_EQ(ReadQuotedToken("\"abc d\" e", p), "abc d");
    EXPECT_EQ(p, 8u); // after the closing quote
    p = 1;
    EXPECT_EQ(ReadQuotedToken("Alpha Beta", p), "Alpha");
    EXPECT_EQ(p, 6u); // at the blank
    p = 1;
    EXPECT_EQ(ReadQuotedToken("\"open", p), "open");
    EXPECT_EQ(p, 6u);
    // An empty quoted item still moves past its quotes.
    p = 1;
    EXPECT_EQ(ReadQuotedToken("\"\" x", p), "");
    EXPECT_EQ(p, 3u);
    EXPECT_EQ(ReadQuotedToken("\"\" x", p), "x");
}

TEST(TokenReaders, WordsOfALine) {
    std::size_t p = 99;
    EXPECT_EQ(SecondWord("  first\tsecond third", p), "second");
    EXPECT_EQ(p, 15u);
    EXPECT_EQ(SecondWord("only", p), "");
    // Started just after the first word it gives the third word.
    EXPECT_EQ(SecondWordFrom("0 @I1@ INDI", 2), "INDI");
    EXPECT_EQ(SecondWordFrom("a b", 1), "b");
    EXPECT_EQ(SecondWordFrom("a b", 10), "");

    struct Row {
        const char* line;
        bool plain;
        std::size_t p;
    };
    const Row rows[] = {
        {"0 @I1@ INDI", true, 2},
        {"1 NAME John /Smith/", false, 2},
        {"  0\t@F2@ FAM", true, 4},
        {"0 HEAD", false, 2},
        {"0", false, 2},
        {"", false, 1},
    };
    for (const Row& r : rows) {
        std::size_t q = 0;
        EXPECT_EQ(IsPlainGedcomLine(r.line, q), r.plain) << r.line;
        EXPECT_EQ(q, r.p) << r.line;
    }
}

} // namespace vanzo
