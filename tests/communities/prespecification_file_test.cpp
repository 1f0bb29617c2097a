/*
 * Exercises the text form of a prespecified signed model: a file is written byte by byte, loaded
 * into a grid, and the cells are checked; saving is checked by the bytes it leaves. Cells are
 * addressed column first, then row, both from 1. A refused load has to leave the grid's earlier
 * content alone and name the file and the reason in a message.
 */
#include "communities/prespecification_file.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

class PrespecificationFileTest : public SessionTest {
protected:
    // Binary mode keeps the given line ends as they are. The temporary stream closes at the end of
    // the statement, so the file is complete before a load reads it.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    PrespecificationGrid grid;
};

TEST_F(PrespecificationFileTest, NamesWithoutAThreeLetterExtensionGetSml) {
    EXPECT_EQ(PrespecificationFileName("model"), "model.sml");
    EXPECT_EQ(PrespecificationFileName("model.txt"), "model.txt");
    EXPECT_EQ(PrespecificationFileName("a.b"), "a.b.sml");
}

TEST_F(PrespecificationFileTest, LoadSaveAndLoadAgain) {
    // Mixed input on purpose: the small n is stored as N, and the dot becomes an empty cell.
    Write("two.sml", "PN\r\nn.\r\n");
    grid.SetCell(3, 3, "0"); // emptied by the load
    ASSERT_TRUE(LoadSignedModel(s, grid, Path("two")));
    EXPECT_EQ(grid.Cell(1, 1), "P");
    EXPECT_EQ(grid.Cell(2, 1), "N");
    EXPECT_EQ(grid.Cell(1, 2), "N");
    EXPECT_EQ(grid.Cell(2, 2), "");
    EXPECT_EQ(grid.Cell(3, 3), "");
    EXPECT_EQ(grid.Kind(1, 2), 'N');
    // A grid laid out for three clusters writes three lines of three cells.
    grid.Resize(4, 4);
    ASSERT_TRUE(SaveSignedModel(s, grid, Path("out")));
    EXPECT_EQ(ReadBytes(Path("out.sml")), "PN.\r\nN..\r\n...\r\n");
    // Lines beyond the grid's rows and cells beyond its columns are passed over.
    Write("wide.sml", "PPPPP\nNNNNN\n00000\nPPPPP\n");
    ASSERT_TRUE(LoadSignedModel(s, grid, Path("wide.sml")));
    EXPECT_EQ(grid.Cell(3, 3), "0");
    EXPECT_EQ(grid.Cell(4, 4), "");
}

TEST_F(PrespecificationFileTest, FilesOutsideTheGridOrWithBadCellsAreRefused) {
    std::string tooMany;
    for (int i = 0; i < 100; ++i)
        tooMany += "P\n";
    std::string wide(100, 'P');
    wide += '\n';
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "The file holds no rows."},
        {tooMany, "The file holds 100 rows; at most 99 are allowed."},
        {wide, "Row 1 must hold 1 to 99 cells."},
        {"PN\n\nNP\n", "Row 2 must hold 1 to 99 cells."},
        {"PN\nNx\n", "Row 2 holds a cell that is not P, N, 0 or \".\"."},
        {"P N\n", "Row 1 holds a cell that is not P, N, 0 or \".\"."},
    };
    // A marker that every refused file below must leave in place, even one whose first row is
    // valid.
    grid.SetCell(1, 1, "0");
    const std::string head = Path("bad.sml");
    for (const auto& [bytes, reason] : cases) {
        Write("bad.sml", bytes);
        EXPECT_FALSE(LoadSignedModel(s, grid, Path("bad.sml"))) << reason;
        const std::string message = Messages().back();
        EXPECT_NE(message.find(head), std::string::npos);
        // The reason is what follows the first line break. With no break, npos + 1 wraps to 0 and
        // the whole message would be compared.
        EXPECT_EQ(message.substr(message.find('\n') + 1), reason);
        EXPECT_EQ(grid.Cell(1, 1), "0");
    }
    // The extension is added before the file is opened, so the message shows the completed name.
    EXPECT_FALSE(LoadSignedModel(s, grid, Path("missing")));
    EXPECT_EQ(Messages().back(), "Cannot open file " + Path("missing.sml"));
    // Blanks at a line's end are passed over.
    Write("blanks.sml", "P0  \n");
    EXPECT_TRUE(LoadSignedModel(s, grid, Path("blanks.sml")));
    EXPECT_EQ(grid.Cell(2, 1), "0");
}

} // namespace
} // namespace vanzo
