// The one rule for the addresses written pictures and scenes link to.
#include "core/text/link_address.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(LinkAddress, ScriptAndDataSchemesAreRefusedInEveryDisguise) {
    // The refused rows vary a scheme name by letter case, leading space, inner tab and numeric
    // character reference, which a plain prefix comparison would miss. Relative names, mailto and
    // the empty address must still be accepted.
    const struct {
        const char* address;
        bool safe;
    } cases[] = {
        {"http://a.example/", true},
        {"https://a.example/?q=1&r=2", true},
        {"page.html", true},
        {"mailto:a@b.example", true},
        {"", true},
        {"javascript:alert(1)", false},
        {"JavaScript:x", false},
        {" java\tscript:x", false},
        {"java&#115;cript:x", false},
        {"vbscript:x", false},
        {"data:text/html,<b>", false},
        {"DATA:x", false},
        {"&#100;ata:x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeLinkAddress(c.address), c.safe) << c.address;
}

} // namespace
} // namespace vanzo
