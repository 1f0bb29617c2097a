#include "core/text/xml_refs.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {

TEST(XmlRefs, Encode) {
    struct Row {
        const char* text;
        const char* refs;     // EncodeXmlRefs
        const char* apostAmp; // EncodeXmlApostropheAmp
    };
    const Row rows[] = {
        {"it's", "it&#39;s", "it&#39;s"},
        {"a & b", "a &#38; b", "a &#38; b"},
        {"&#233;", "&#233;", "&#233;"}, // an "&" that begins a reference is kept
        {"a&", "a&#38;", "a&#38;"},
        {"\xC3\xA9", "&#233;", "\xC3\xA9"},
        {"\xE2\x82\xAC", "&#8364;", "\xE2\x82\xAC"},
        // A character outside the 16-bit range is one reference.
        {"\xF0\x9F\x98\x80", "&#128512;", "\xF0\x9F\x98\x80"},
        {"<tag> \"q\"", "<tag> \"q\"", "<tag> \"q\""},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(EncodeXmlRefs(r.text), r.refs) << r.text;
        EXPECT_EQ(EncodeXmlApostropheAmp(r.text), r.apostAmp) << r.text;
    }
}

TEST(XmlRefs, Decode) {
    struct Row {
        const char* text;
        const char* decoded;
    };
    const Row rows[] = {
        {"a&#39;b&c", "a'b&c"},
        {"&#233;t&#233;", "\xC3\xA9t\xC3\xA9"},
        {"x&#128512;", "x\xF0\x9F\x98\x80"},
        // A surrogate pair written as two references is one character.
        {"&#55357;&#56832;!", "\xF0\x9F\x98\x80!"},
        // A lone surrogate gives the replacement character.
        {"&#55357;x", "\xEF\xBF\xBDx"},
        // A reference at the end without ";".
        {"caf&#233", "caf\xC3\xA9"},
        {"end&", "end&"},
        {"end&#", "end&#"},
        {"&amp; &lt;", "&amp; &lt;"},
        {"&&#38;", "&&"},
        // Not a number: kept as it stands, nothing after it is lost.
        {"R&#D lab", "R&#D lab"},
        {"&#x41;", "&#x41;"},
        {"&#39 and more; tail", "&#39 and more; tail"},
        {"&#0;", "&#0;"},
        {"&#-5;", "&#-5;"},
        {"&#1114112;", "&#1114112;"},
        {"", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DecodeXmlRefs(r.text), r.decoded) << r.text;
    }
}

TEST(XmlRefs, RoundTrip) {
    const std::string text = "O'Brien & Sons \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 &&x";
    EXPECT_EQ(DecodeXmlRefs(EncodeXmlRefs(text)), text);
}

} // namespace vanzo
