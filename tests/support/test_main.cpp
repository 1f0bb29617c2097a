// The main of every unit test program. In the large editions only the cases
// of *_editions_test.cpp files run (what differs there); a --gtest_filter
// given narrows them further.
#include "core/base/edition.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

bool FromEditionsFile(const testing::TestInfo& test) {
    const std::string_view file = test.file() != nullptr ? test.file() : "";
    return file.ends_with("_editions_test.cpp");
}

// Leaves out the cases of the other test files.
void KeepEditionsCases() {
    std::string others;
    testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (FromEditionsFile(test))
                continue;
            others += others.empty() ? "" : ":";
            others += std::string(test.test_suite_name()) + "." + test.name();
        }
    }
    if (others.empty())
        return;
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + others);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (vanzo::LargeEdition)
        KeepEditionsCases();
    return RUN_ALL_TESTS();
}
