/*
 * Tests the scan for Compute... functions that take the Session or a window, in widening steps.
 * Header strings go through the scanner alone, then a small made-up source tree goes through the
 * whole check with its own exception list. Last, the program's real headers are held against the
 * real list.
 */
#include "layering/compute_shape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

namespace vanzo::layering {
namespace {

const fs::path ComputeRoot = fs::path(VANZO_TEST_DATA) / ".." / "..";

TEST(ComputeShape, FunctionsTakingTheSessionOrAWindow) {
    struct Case {
        const char* name;
        std::string header;
        std::vector<std::string> found;
    };
    // ComputeD needs the parenthesis count: stopping at the first ')' would end inside
    // std::function<void(int)> and miss the Session after it. NotComputeG and SessionLike do not
    // match because the patterns ask for word boundaries.
    const std::vector<Case> cases = {
        {"objects and options pass",
         "Info ComputeInfo(const net1& net, const InfoOptions& options);\n",
         {}},
        {"the Session, a form and the layout window are found",
         "void ComputeA(Session& s);\nbool ComputeB(TForm8& w, int k);\n"
         "bool ComputeC(LayoutWindow& w);\n",
         {"ComputeA", "ComputeB", "ComputeC"}},
        {"a declaration over several lines, a nested parameter list",
         "Result ComputeD(const net1& net,\n    std::function<void(int)> f,\n    Session& s);\n",
         {"ComputeD"}},
        {"comments and other names do not count",
         "// ComputeE(Session& s) is gone\n/* ComputeF(TForm8&) */\n"
         "void Report(Session& s, const Info& i);\nvoid NotComputeG(Session& s);\n"
         "void ComputeH(const SessionLike& s);\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeFunctionsTakingWindows(c.header), c.found);
    }
}

TEST(ComputeShape, ListedExceptionsOnlyShrink) {
    const fs::path root =
        fs::path(::testing::TempDir()) /
        ("compute_shape_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::remove_all(root);
    fs::create_directories(root / "src" / "analysis");
    fs::create_directories(root / "src" / "draw");
    // Each ofstream is a temporary closed at the end of its statement, so the text is written out
    // before the check reads it.
    std::ofstream(root / "src" / "analysis" / "a.h")
        << "void ComputeA(Session& s);\nvoid ComputeB(Session& s);\n";
    std::ofstream(root / "src" / "draw" / "d.h") << "void ComputeD(TForm8& w);\n";
    std::ofstream(root / "list.txt")
        << "# known\nanalysis/a.h ComputeA\nanalysis/a.h ComputeGone\n";
    const CheckResult r = CheckComputeShape(root, root / "list.txt");
    // Removed before the assertions, since a failing ASSERT_EQ leaves the test at once.
    fs::remove_all(root);
    // Unlisted functions are reported during the header scan and stale list entries after it, so
    // ComputeB comes before ComputeGone; ComputeA is listed and gives no error.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].rfind("src/analysis/a.h: ComputeB takes the Session or a window", 0), 0u)
        << r.errors[0];
    EXPECT_NE(r.errors[1].find("remove it from the list: analysis/a.h ComputeGone"),
              std::string::npos)
        << r.errors[1];
    EXPECT_EQ(r.backIncludes.size(), 2u); // draw/ is not a compute folder
}

// The program's own headers.
TEST(ComputeShape, ComputationsTakeObjectsAndOptions) {
    const CheckResult r = CheckComputeShape(ComputeRoot, ComputeRoot / "tests" / "layering" /
                                                             "compute_exceptions.txt");
    // ADD_FAILURE does not end the test, so one run shows every error.
    for (const std::string& e : r.errors)
        ADD_FAILURE() << e;
    std::cout << r.backIncludes.size()
              << " Compute... functions still take the Session or a window "
                 "(listed in compute_exceptions.txt)\n";
}

} // namespace
} // namespace vanzo::layering
