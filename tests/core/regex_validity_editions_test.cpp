#include "core/text/regex_validity.h"

#include "core/base/edition.h"

#include <gtest/gtest.h>

namespace vanzo {

TEST(RegexValidity, CompilesInTheStandardEditionOnly) {
    struct Row {
        const char* pattern;
        bool compiles;
    };
    const Row rows[] = {
        {"^N[0-9]+$", true}, {"a|b*", true},  {"\xC3\xA9t\xC3\xA9.", true}, // UTF-8 pattern
        {"", true}, // compiles; with no empty matches it finds nothing
        {"(", false},        {"[a-", false},  {"a{2,1}", false},
        {"*x", false},       {"\xC3", false}, // not UTF-8
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsValidRegularExpression(r.pattern), r.compiles && !LargeEdition)
            << '"' << r.pattern << '"';
    }
}

} // namespace vanzo
