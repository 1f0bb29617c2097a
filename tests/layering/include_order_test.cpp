/*
 * Writes small source trees to the temporary folder, runs CheckIncludeOrder over them and compares
 * its errors and its count of back-includes with those expected. Tree lays the files down in its
 * constructor and deletes them in its destructor, so a check has to run while its Tree is alive.
 * The last test puts the program's own sources through the same check and turns its errors into
 * test failures.
 */
#include "layering/include_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

namespace vanzo::layering {
namespace {

const fs::path SourceRoot = fs::path(VANZO_TEST_DATA) / ".." / "..";

// A small tree: docs/source-layout.md with the given levels, the files
// (path under src/ -> the files it includes) and the allowed list.
class Tree {
public:
    Tree(const std::vector<std::string>& levels,
         const std::vector<std::pair<std::string, std::vector<std::string>>>& files,
         const std::string& allowed) {
        // The object's address in the folder name keeps trees that live at the same time apart. An
        // address can come back in a later run, so remove_all first clears what a broken-off run
        // may have left there.
        root_ = fs::path(::testing::TempDir()) /
                ("include_order_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(root_);
        fs::create_directories(root_ / "docs");
        std::ofstream doc(root_ / "docs" / "source-layout.md");
        doc << "# Layout\n\n" << OrderMarker << "\n```text\n";
        for (const std::string& level : levels)
            doc << level << "\n";
        doc << "```\n\nNot an order:\n```text\nstray\n```\n";
        for (const auto& [path, includes] : files) {
            fs::create_directories((root_ / "src" / path).parent_path());
            std::ofstream out(root_ / "src" / path);
            out << "// A file.\n#pragma once\n\n#include <vector>\n";
            for (const std::string& included : includes)
                out << "#  include \"" << included << "\" // why\n";
        }
        std::ofstream(root_ / "allowed.txt") << allowed;
    }
    ~Tree() { fs::remove_all(root_); }
    CheckResult Check() const { return CheckIncludeOrder(root_, root_ / "allowed.txt"); }

private:
    fs::path root_;
};

// From top to bottom. Folders on one line, such as left and right, stand beside each other and may
// not include one another. The sub-folders of core have levels of their own, so core/model may not
// include core/frame.
const std::vector<std::string> Levels = {"top", "left, right", "core/frame", "core/model", "base"};

TEST(IncludeOrder, FixtureTrees) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        std::string allowed;
        std::vector<std::string> errors;
        // Counts listed back-includes too: the third case expects 1 although that include gives no
        // error.
        int backIncludes;
    };
    const std::vector<Case> cases = {
        {"downwards and within a folder",
         {{"top/a.cpp", {"top/a.h", "left/b.h", "core/model/m.h", "base/ui/c.h"}},
          {"core/frame/f.h", {"core/model/m.h", "base/c.h"}}},
         "",
         {},
         0},
        {"up, beside, and up between core's sub-folders",
         {{"left/b.cpp", {"top/a.h", "right/r.h"}}, {"core/model/m.h", {"core/frame/f.h"}}},
         "",
         {"src/core/model/m.h:5: includes core/frame/f.h, but core/frame stands above core/model",
          "src/left/b.cpp:5: includes top/a.h, but top stands above left",
          "src/left/b.cpp:6: includes right/r.h, but right stands beside left"},
         3},
        {"listed back-includes pass; one no longer found is reported",
         {{"left/b.cpp", {"top/a.h"}}},
         "# known\nleft/b.cpp top/a.h\n\nleft/b.cpp right/gone.h  # fixed\n",
         {"allowed back-include no longer found, remove it from the list: left/b.cpp right/gone.h"},
         1},
        {"a folder without a level, and a list line that is no pair",
         {{"new/n.cpp", {"base/c.h"}}, {"top/a.cpp", {"new/n.h"}}},
         "top/a.cpp\n",
         {"allowed.txt:1: not a pair \"file included\"",
          "src/new/ has no level in the include order of docs/source-layout.md"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary Tree lives to the end of this statement, so its files are still there
        // while Check reads them.
        const CheckResult r = Tree(Levels, c.files, c.allowed).Check();
        std::vector<std::string> errors;
        // An error about the list can start with the path of the temporary folder, which differs
        // between trees. Cutting it at allowed.txt leaves text that can be compared; errors
        // without that name stay whole.
        for (const std::string& e : r.errors)
            errors.push_back(
                e.substr(e.find("allowed.txt") != std::string::npos ? e.find("allowed.txt") : 0));
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(static_cast<int>(r.backIncludes.size()), c.backIncludes);
    }
}

TEST(IncludeOrder, DocWithoutAnOrderIsAnError) {
    const Tree tree({}, {{"top/a.h", {}}}, "");
    const CheckResult r = tree.Check();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("has no include order block"), std::string::npos);
}

// The program's own sources against docs/source-layout.md.
TEST(IncludeOrder, SourcesFollowTheDocumentedOrder) {
    const CheckResult r =
        CheckIncludeOrder(SourceRoot, SourceRoot / "tests" / "layering" / "back_includes.txt");
    for (const std::string& e : r.errors)
        ADD_FAILURE() << e;
    std::cout << r.backIncludes.size() << " back-includes (listed in back_includes.txt), "
              << r.backArrows.size() << " back-arrows between folders:\n";
    for (const auto& [arrow, count] : r.backArrows)
        std::cout << "  " << arrow.first << " -> " << arrow.second << ": " << count << "\n";
}

} // namespace
} // namespace vanzo::layering
