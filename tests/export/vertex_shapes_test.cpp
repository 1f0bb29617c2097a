// The built-in vertex shapes, the default shapes file and its reader.
#include "export/builtin_shapes.h"
#include "export/export_state.h"
#include "export/shapes_file.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"
#include "support/session_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace vanzo {
namespace {

constexpr double VertexShapesPi = std::numbers::pi;

// Hooks are polar with the angle in radians, so radius 14.142 at 45 degrees compares as (10, 10).
// Rounding is why the results go through EXPECT_NEAR.
double HookX(const TShapeHook& h) {
    return h.radius * std::cos(h.angle);
}
double HookY(const TShapeHook& h) {
    return h.radius * std::sin(h.angle);
}

// Each test gets its own folder and a list whose shapesFileName points into it; no shapes file
// exists until a test writes one. Tests that use Load call BuildDefaultShape first, since Load
// falls back on list.shapes.front().
class VertexShapesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-shapes-");
        ASSERT_FALSE(folder.empty());
        list.options.shapesFileName = JoinPath(folder, "shapes.cfg");
    }
    void TearDown() override { DeleteFolderTree(folder); }

    void WriteShapes(const std::string& text) {
        // Binary mode keeps the line ends as given, which the byte comparison needs. The stream is
        // a temporary, so the file is closed before the next statement reads it.
        std::ofstream(list.options.shapesFileName, std::ios::binary) << text;
    }
    // Loads the name as a vertex asks for it and gives the shape found.
    const TShapeDef& Load(std::string name) {
        // The file is read only for a name the list lacks. LoadShapeFromShapesFile may replace the
        // name with that of another shape, and the lookup after it uses the changed name, so a
        // missing shape shows up as a wrong kind or hook count rather than a null pointer.
        if (FindShapeByName(list, name) == nullptr)
            LoadShapeFromShapesFile(list, name);
        const TShapeDef* shape = FindShapeByName(list, name);
        EXPECT_NE(shape, nullptr);
        return shape != nullptr ? *shape : list.shapes.front();
    }

    std::string folder;
    ShapeList list;
};

TEST_F(VertexShapesTest, DefaultShapesFile) {
    const std::vector<std::string> lines = DefaultShapesFileLines();
    EXPECT_EQ(lines.size(), 1608u);
    EXPECT_EQ(lines[0], "SHAPE BOX");
    EXPECT_EQ(lines[1], "box");
    EXPECT_EQ(lines[2], "s_size    10");
    EXPECT_EQ(lines[17], "10 0.2");
    EXPECT_EQ(lines[lines.size() - 3], "ENDSHAPE");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 1], "");
    // Each entry must equal a whole line, so "10 0" is not met by "10 0.2".
    for (const char* quoted :
         {"9.890 1", "7.071 45", "10 0", "10.0 -10.0", "9.9 -9.8", "-9.9 -9.8", "-10.0 -10",
          "9.8 -10", "2 64.817", "25.5 -6", "13.5 -58", "1 -58.75", "-1.69 64.415", "-29.705 -1.95",
          "-11.18 -58.825", "-1.82 -61.36", "5 7", "-10 4", "-9.8 10"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), quoted), lines.end()) << quoted;

    // The figures: 171 and 149 points, the second half mirroring the first.
    for (const auto* points : {&ManPoints(), &WomanPoints()}) {
        const std::size_t n = points->size();
        EXPECT_EQ((*points)[0], std::make_pair(0.0, 65.0));
        // Counting from 1, point i mirrors point n + 2 - i: of 171 points, 2 pairs with 171 and 3
        // with 170. Point 1 at (0, 65) lies on the axis and has no partner. Both sizes are odd, so
        // no point pairs with itself.
        for (std::size_t i = 2; i <= n; ++i) {
            EXPECT_EQ((*points)[i - 1].first, -(*points)[n + 2 - i - 1].first) << i;
            EXPECT_EQ((*points)[i - 1].second, (*points)[n + 2 - i - 1].second) << i;
        }
    }
    EXPECT_EQ(ManPoints().size(), 171u);
    EXPECT_EQ(WomanPoints().size(), 149u);
}

TEST_F(VertexShapesTest, BuiltinShapes) {
    list.currentShapeName = "t";
    TShapeDef s;
    // The same s goes through all the builds, so the counts also show that a build replaces the
    // hooks of the one before instead of adding to them.
    BuildBuiltinShape(list, s, BuiltinShape::Triangle);
    EXPECT_EQ(s.s_size, 20);
    ASSERT_EQ(s.hooks.size(), 301u);
    // Hook 0 is not part of the outline, hence i + 1. The three corners come first; the fourth
    // point is one hundredth of the way from (10, -10) to (0, 10), a step of (-0.1, 0.2).
    const double tri[4][2] = {{10, -10}, {0, 10}, {-10, -10}, {9.9, -9.8}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(HookX(s.hooks[i + 1]), tri[i][0], 1e-9) << i;
        EXPECT_NEAR(HookY(s.hooks[i + 1]), tri[i][1], 1e-9) << i;
    }
    BuildBuiltinShape(list, s, BuiltinShape::House);
    ASSERT_EQ(s.hooks.size(), 58u);
    EXPECT_NEAR(HookY(s.hooks[36]), 10, 1e-9);
    EXPECT_NEAR(HookY(s.hooks[37]), 10, 1e-9);
    EXPECT_NEAR(HookX(s.hooks[38]), 1, 1e-9);
    EXPECT_NEAR(HookY(s.hooks[38]), 9.4, 1e-9);
    BuildBuiltinShape(list, s, BuiltinShape::Box);
    EXPECT_EQ(s.s_size, 10);
    // The hook's index is its angle in degrees: 45 falls on the corner at radius 14.142, and 360
    // is back on the x axis at radius 10.
    EXPECT_NEAR(HookX(s.hooks[45]), 10, 1e-9);
    EXPECT_NEAR(HookY(s.hooks[45]), 10, 1e-9);
    EXPECT_NEAR(HookX(s.hooks[360]), 10, 1e-9);
    EXPECT_NEAR(HookY(s.hooks[360]), 0, 1e-9);
    // The option is in degrees and phi in radians. It is set before the build because the build
    // reads it.
    list.options.shapeAngle = 90;
    BuildBuiltinShape(list, s, BuiltinShape::Empty);
    EXPECT_EQ(s.hooks.size(), 1u);
    EXPECT_EQ(s.lc, "White");
    EXPECT_EQ(s.fos, 1);
    EXPECT_NEAR(s.phi, VertexShapesPi / 2, 1e-12);
    EXPECT_EQ(s.kindWord, "empty");
    EXPECT_EQ(s.font, "Helvetica");
}

// The export writes no shapes file: a missing or too short one reads as the
// default file, a user's file is read and left as it is.
TEST_F(VertexShapesTest, MissingOrShortShapesFileReadsAsTheDefault) {
    TExportState e;
    // Any start other than 1000 will do: it shows that EnsureShapesFile sets the value.
    e.minX = 3;
    EnsureShapesFile(e);
    EXPECT_EQ(e.minX, 1000);
    // With overwriting off the blocks of the file are read; with it on, the name alone decides the
    // shape.
    list.options.overwriteShapes = false;
    // The rounds are an empty file, no file at all ("none" is a marker, not content) and a user's
    // file. Only the last is longer than 8 characters, which is how the loop tells it apart below.
    for (const char* file : {"", "none", "SHAPE q\r\nbox\r\nENDSHAPE\r\n"}) {
        SCOPED_TRACE(file);
        std::filesystem::remove(list.options.shapesFileName);
        if (std::string(file) != "none")
            WriteShapes(file);
        // Shapes loaded in the round before would otherwise be found in the list, and Load would
        // not touch the file.
        list.shapes.clear();
        BuildDefaultShape(list);
        if (std::string(file).size() > 8) {
            EXPECT_EQ(Load("q").kindWord, "box");
            std::string box = "box"; // not in the user's file
            LoadShapeFromShapesFile(list, box);
            EXPECT_EQ(box, "q");
        } else {
            EXPECT_EQ(Load("box").hooks.size(), 401u);
            EXPECT_EQ(Load("triangle").kindWord, "tria");
        }
        // The file is as it was: none stays none.
        EXPECT_EQ(std::filesystem::exists(list.options.shapesFileName),
                  std::string(file) != "none");
        if (std::string(file) != "none") {
            EXPECT_EQ(ReadBytes(list.options.shapesFileName), file);
        }
    }
}

TEST_F(VertexShapesTest, ReadingTheDefaultFileBack) {
    ASSERT_TRUE(WriteDefaultShapesFile(list.options.shapesFileName));
    list.options.overwriteShapes = false;
    BuildDefaultShape(list);
    struct Case {
        const char* name;
        const char* kind;
        std::size_t hooks;
    };
    // Every count includes hook 0, so the 171 points of the man give 172 and the 149 of the woman
    // 150.
    for (const Case c :
         {Case{"BOX", "box", 401}, Case{"ELLIPSE", "ellipse", 361}, Case{"diamond", "diamond", 361},
          Case{"CROSS", "cross", 5}, Case{"triangle", "tria", 301}, Case{"man", "man", 172},
          Case{"WOMAN", "woman", 150}, Case{"house", "house", 57}, Case{"empty", "empty", 1}}) {
        SCOPED_TRACE(c.name);
        const TShapeDef& s = Load(c.name);
        EXPECT_EQ(s.kindWord, c.kind);
        EXPECT_EQ(s.hooks.size(), c.hooks);
        EXPECT_EQ(s.font, "Helvetica");
    }
    const TShapeDef& tri = Load("triangle");
    EXPECT_NEAR(HookX(tri.hooks[2]), 9.9, 1e-9);
    EXPECT_NEAR(HookY(tri.hooks[2]), -9.8, 1e-9);
    // Read from the file, the triangle follows its outline in order: 100 steps of (-0.1, 0.2)
    // after (10, -10) at hook 1 comes (0, 10) at hook 101. The built-in triangle has its corners
    // first instead.
    EXPECT_NEAR(HookX(tri.hooks[101]), 0, 1e-9);
    EXPECT_NEAR(HookY(tri.hooks[101]), 10, 1e-9);
    const TShapeDef& diamond = Load("diamond");
    EXPECT_NEAR(diamond.q, 0.001, 1e-12);
    EXPECT_EQ(Load("house").q, 0.5);
}

TEST_F(VertexShapesTest, NamesKindsAndOverwrite) {
    ASSERT_TRUE(WriteDefaultShapesFile(list.options.shapesFileName));
    BuildDefaultShape(list); // OverwriteShapes checked: only the name is read
    // The kind word is matched by case, so "Box" falls back to an ellipse. The list is searched by
    // case as well: "box" is added beside "Box", which makes three shapes with the default one.
    EXPECT_EQ(Load("Box").kindWord, "ellipse");
    EXPECT_EQ(Load("box").kindWord, "box");
    EXPECT_EQ(list.shapes.size(), 3u);
    // A missing name gives the shape made last; the list is not changed.
    std::string missing = "nothing";
    LoadShapeFromShapesFile(list, missing);
    EXPECT_EQ(missing, "box");
    EXPECT_EQ(list.shapes.size(), 3u);
    // A name the file lacks, before any shape was loaded: the default shape.
    ShapeList fresh;
    fresh.options.shapesFileName = list.options.shapesFileName;
    BuildDefaultShape(fresh);
    // Names longer than 30 characters are held to 30 and never match.
    WriteShapes("SHAPE abcdefghijklmnopqrstuvwxyz12345\r\nbox\r\nENDSHAPE\r\n");
    // The name has 31 characters, one more than is kept, so it differs from the 30 held. Only the
    // default shape is in the list, and its name comes back.
    std::string name = "abcdefghijklmnopqrstuvwxyz12345";
    LoadShapeFromShapesFile(fresh, name);
    EXPECT_EQ(name, "circdef");
}

TEST_F(VertexShapesTest, BlockLinesAsTheReaderTakesThem) {
    WriteShapes("comment line\n"
                "SHAPE odd\n"
                " box\n"
                "IC 3\n"
                "bc Red\n"
                "font Times New Roman\n"
                "LC\n"
                "s_size 2x\n"
                "ENDSHAPE\n"
                "SHAPE cart\n"
                "box\n"
                "HOOKS CART\n"
                "\n"
                "3 4\n"
                "HOOKS POLAR\n"
                "\n"
                "HOOKS CIRC\n"
                "10 7\n"
                "ENDSHAPE\n"
                "SHAPE bare\n"
                "ellipse\n"
                "font  Lead\n"
                "HOOKS CART\n"
                "ENDSHAPE\n"
                "SHAPE loop\n"
                "box\n"
                "HOOKS SPIRAL\n"
                "HOOKS CIRC\n"
                "5 0\n"
                "extra\n"
                "ENDSHAPE\n"
                "SHAPE odd\n"
                "diamond\n"
                "ENDSHAPE\n");
    list.options.overwriteShapes = false;
    BuildDefaultShape(list);
    const TShapeDef& odd = Load("odd");
    EXPECT_EQ(odd.kindWord, " box"); // the kind line whole; the first block wins
    // Keys are taken in either case. The value 3 does not end up in ic, a key without a value
    // empties its field, and a number is read up to the first character that does not fit, so "2x"
    // gives 2.
    EXPECT_EQ(odd.ic, "White");
    EXPECT_EQ(odd.bc, "Red");
    EXPECT_EQ(odd.font, "Times New Roman");
    EXPECT_EQ(odd.lc, "");
    EXPECT_EQ(odd.s_size, 2);
    EXPECT_EQ(odd.hooks.size(), 361u); // no hook section: the ellipse's hooks
    const TShapeDef& cart = Load("cart");
    // Hook 0, two CART lines, one POLAR line and the circle. A step of 7 degrees passes 360 only
    // at 52 * 7 = 364, so the circle has 52 hooks and the last one overshoots.
    ASSERT_EQ(cart.hooks.size(), 1u + 2 + 1 + 52);
    EXPECT_EQ(cart.hooks[1].radius, 0); // the blank CART line: centre, angle pi/2
    EXPECT_NEAR(cart.hooks[1].angle, VertexShapesPi / 2, 1e-12);
    EXPECT_EQ(cart.hooks[2].radius, 5);
    EXPECT_EQ(cart.hooks[3].angle, 0); // the blank POLAR line
    EXPECT_NEAR(cart.hooks.back().angle, 364 * VertexShapesPi / 180, 1e-12);
    const TShapeDef& bare = Load("bare");
    // A hook section without points leaves hook 0 alone, unlike a block without any section, which
    // gets the 361 hooks of the ellipse. One blank after the font key is dropped and the second
    // stays in the name.
    EXPECT_EQ(bare.hooks.size(), 1u);
    EXPECT_EQ(bare.font, " Lead");
    // An unknown section and a CIRC step of 0 end without hooks or hanging.
    EXPECT_EQ(Load("loop").hooks.size(), 1u);
}

} // namespace
} // namespace vanzo
