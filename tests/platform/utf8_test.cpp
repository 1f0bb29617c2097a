/*
 * Checks UTF-8 encoding, decoding, validation and slicing by character. DecodeUtf8 moves the index
 * it is given past what it read, and the slicing functions count characters from 0, not bytes.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(Utf8, EncodeDecodeRoundTrip) {
    for (const char32_t cp : {U'A', U'\u00e9', U'\u20ac', U'\U0001F600'}) {
        const std::string s = Utf8FromCodePoint(cp);
        std::size_t i = 0;
        EXPECT_EQ(DecodeUtf8(s, i), cp);
        EXPECT_EQ(i, s.size());
    }
    // A surrogate is not a character of its own, so the encoder gives the replacement character
    // U+FFFD.
    EXPECT_EQ(Utf8FromCodePoint(0xD800), "\xEF\xBF\xBD");
}

TEST(Utf8, InvalidSequences) {
    struct Row {
        std::string text;
        bool valid;
    };
    const Row rows[] = {
        {"plain", true},     {"caf\xC3\xA9", true},  {"caf\xE9", false},
        {"\xC3", false},     {"\xC0\xAF", false},    {"\xED\xA0\x80", false},
        {"\xE2\x82", false}, {"\xEF\xBF\xBD", true}, {"\xF4\x90\x80\x80", false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsValidUtf8(r.text), r.valid) << r.text;
    }
    std::size_t i = 0;
    EXPECT_EQ(DecodeUtf8("\xE9x", i), ReplacementChar);
    // A bad byte uses up just itself, so decoding can go on at the x behind it.
    EXPECT_EQ(i, 1u);
}

TEST(Utf8, CharacterPositionsNeverCutASequence) {
    const std::string s = "a\xC3\xA9\xE2\x82\xAC"
                          "b"; // a é € b
    EXPECT_EQ(Utf8Length(s), 4u);
    EXPECT_EQ(Utf8Left(s, 2), "a\xC3\xA9");
    // Character 2 starts at byte 3, because é takes two bytes.
    EXPECT_EQ(Utf8Mid(s, 2, 1), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8Mid(s, 3, 10), "b");
    EXPECT_EQ(Utf8Left(s, 99), s);
    EXPECT_TRUE(HasNonAscii(s));
    EXPECT_FALSE(HasNonAscii("abc"));
}

} // namespace vanzo
