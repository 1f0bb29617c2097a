// The E lines of the matrix pictures in every edition: they write the
// pictures and log themselves again; objects that do not map or do not fit
// fail the line and write nothing.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

class MatrixCodesTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        AddNetwork(4);
        AddLine(s, *s.CurrentNetwork, 1, 2, 1, 1, 1, false);
        AddLine(s, *s.CurrentNetwork, 3, 4, 1, 1, -2, true);
        Partition({1, 1, 2, 2});
        Permutation({4, 3, 2, 1});
    }
    bool Run(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }
};

TEST_F(MatrixCodesTest, PicturesAreWrittenAndLogged) {
    const std::string m = Path("m.eps");
    const std::string b = Path("b.eps");
    for (const std::string& line :
         {"E 1 MATRIXEPS 1 1 1 \"" + m + "\"", "E 1 MATRIXCLUEPS 1 2 0 2 2 \"" + b + "\""}) {
        EXPECT_TRUE(Run(line)) << line;
        EXPECT_EQ(LogBody().back(), line);
    }
    EXPECT_TRUE(FileExists(m));
    EXPECT_TRUE(FileExists(b));
    // Vertex order: the partition is ignored and logged as 0.
    EXPECT_TRUE(Run("E 1 MATRIXEPS 0 1 2 \"" + Path("o") + "\""));
    EXPECT_EQ(LogBody().back(), "E 1 MATRIXEPS 0 0 2 \"" + Path("o") + ".eps\"");
    EXPECT_TRUE(FileExists(Path("o.eps")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MatrixCodesTest, ObjectsThatDoNotMapOrFitFailTheLine) {
    for (const std::string line : {"E 1 MATRIXEPS 7 0 1 \"x.eps\"", "E 1 MATRIXEPS 1 7 1 \"x.eps\"",
                                   "E 1 MATRIXCLUEPS 7 0 0 1 1 \"x.eps\""})
        EXPECT_FALSE(Run(line)) << line;
    Permutation({1, 1, 2, 3});
    EXPECT_FALSE(Run("E 1 MATRIXEPS 2 0 1 \"" + Path("x.eps") + "\""));
    Partition({1, 2});
    EXPECT_FALSE(Run("E 1 MATRIXCLUSVG 2 0 0 1 1 \"" + Path("x.svg") + "\""));
    EXPECT_FALSE(FileExists(Path("x.eps")));
    EXPECT_FALSE(FileExists(Path("xtmp.eps")));
    const std::vector<std::string> messages = Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "This is not a valid Permutation."),
              messages.end());
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), "Network and Partition of equal size needed."),
        messages.end());
}

TEST_F(MatrixCodesTest, SvgLinesAskForTheLocatedInkscape) {
    ctx.services.LocatedProgram = [this](OutsideProgram p) {
        return p == OutsideProgram::Inkscape ? Path("no-inkscape") : std::string();
    };
    const std::string line = "E 1 MATRIXSVG 0 0 1 \"" + Path("m.svg") + "\"";
    EXPECT_TRUE(Run(line));
    EXPECT_EQ(LogBody().back(), line);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{Path("no-inkscape") +
                                       "\ndoes not exist. Check: \"Tools / Inkscape\""});
    EXPECT_TRUE(FileExists(Path("mtmp.eps")));
}

} // namespace
} // namespace vanzo
