/*
 * Pins the exact text, spaces and line ends included, of the printed block matrices, image
 * matrices, partitions and cluster lists. Output gathers in a string the caller owns, so a test
 * either chains calls and compares the joined text or clears the string between cases. Partitions,
 * orders and cluster sizes are 1-based with an unused entry 0, while the vectors of a block image
 * are filled from index 0, row by row. The cluster lists also fill an order array, in the same
 * form the matrix printers take for their rows and columns.
 */
#include "blockmodel/block_printers.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Builds the expected unit list with each number right-aligned in four characters. Numbers must
// stay at four digits or fewer: the padding length is unsigned and would wrap around for a longer
// one.
std::string Units(vint from, vint to) {
    std::string out;
    for (vint v = from; v <= to; ++v) {
        const std::string text = std::to_string(v);
        out += std::string(4 - text.size(), ' ') + text;
    }
    return out;
}

TEST(BlockPrinters, MatrixInAUnitOrder) {
    BlockMatrix m(3, 3);
    m.Set(1, 2);
    m.Set(2, 3);
    m.Set(3, 1);
    // Position to unit: row 2 comes first and its cells are read at columns 2, 1, 3, giving 0 0 1.
    const IntArray order = {0, 2, 1, 3};
    std::string out;
    PrintBlockMatrix1M(out, m, order, "Matrix:");
    EXPECT_EQ(out, "\nMatrix:\n\n"
                   "      2  1  3\n"
                   "  2   0  0  1\n"
                   "  1   1  0  0\n"
                   "  3   0  1  0\n"
                   "\n");
    // Two-mode: rows in their order, columns numbered 1..nc in theirs.
    BlockMatrix t(2, 3);
    t.Set(1, 3);
    t.Set(2, 1);
    out.clear();
    PrintBlockMatrix2M(out, t, {0, 2, 1}, {0, 3, 1, 2}, "Reordered Matrix:");
    EXPECT_EQ(out, "\nReordered Matrix:\n\n"
                   "      3  1  2\n"
                   "  2   0  1  0\n"
                   "  1   1  0  0\n"
                   "\n");
}

// A unit number wider than its field is written whole and shifts its row.
TEST(BlockPrinters, WideUnitNumbersShiftTheirRow) {
    BlockMatrix t(1000, 1);
    t.Set(1000, 1);
    IntArray rows(1001);
    for (vint v = 1; v <= 1000; ++v)
        rows[static_cast<std::size_t>(v)] = 1001 - v;
    std::string out;
    PrintBlockMatrix2M(out, t, rows, {0, 1}, "M");
    // The 29 characters are 12 of heading and column numbers, 9 for row 1000 and 8 for row 999.
    EXPECT_EQ(out.substr(0, 29), "\nM\n\n      1\n1000   1\n999   0\n");
}

TEST(BlockPrinters, ImageErrorAndValueMatrices) {
    BlockImage image;
    image.Resize(2, 2);
    // Row by row, so NoBlockType is block (2, 1): its image cell prints blank, yet its count and
    // value still print as zeros.
    image.type = {BlockNull, BlockCom, NoBlockType, BlockSym};
    image.count = {0, 3, 0, 12};
    image.value = {0.25, 1, 0, 12.3456};
    std::string out;
    PrintImageMatrix1M(out, image, "Final Image Matrix: ");
    PrintErrorMatrix1M(out, image, "Final Error Matrix: ");
    PrintRealValueMatrix1M(out, image);
    EXPECT_EQ(out, "\nFinal Image Matrix: \n\n"
                   "         1   2\n"
                   "     1   -  com\n"
                   "     2      sym\n"
                   "\n"
                   "\nFinal Error Matrix: \n\n"
                   "           1    2\n"
                   "     1     0    3\n"
                   "     2     0   12\n"
                   "\n"
                   "\nValue Matrix: \n\n"
                   "               1        2\n"
                   "     1     0.250    1.000\n"
                   "     2     0.000   12.346\n"
                   "\n");
    // Two-mode: kr rows and kc columns.
    BlockImage wide;
    wide.Resize(1, 3);
    wide.type = {BlockReg, BlockDnc, BlockOne};
    // Six digits overfill the five-character field, so this count runs into the 0 before it.
    wide.count = {1, 0, 100000};
    wide.value = {0, 0, 0};
    out.clear();
    PrintImageMatrix2M(out, wide, "Initial Image Matrix: ");
    PrintErrorMatrix2M(out, wide, "Initial Error Matrix: ");
    EXPECT_EQ(out,
              "\nInitial Image Matrix: \n\n         1   2   3\n     1  reg dnc one\n\n"
              "\nInitial Error Matrix: \n\n           1    2    3\n     1     1    0100000\n\n");
}

// A partition as cluster lists, with no line end: the next text continues
// the line.
TEST(BlockPrinters, PartitionsOnOneLine) {
    std::string out = "     3:";
    PrintBlockPartition1M(out, {0, 1, 2, 1, 3}, 3, 4);
    out += "Error =      0.000";
    EXPECT_EQ(out, "     3: { 1 3 } { 2 } { 4 }  Error =      0.000");
    out.clear();
    PrintBlockPartition2M(out, {0, 2, 2}, 2, 2);
    EXPECT_EQ(out, " { } { 1 2 }  ");
}

// Twenty units a line; a cluster of exactly 20 ends with one line end, an
// empty one with none after its heading.
TEST(BlockPrinters, ClusterListsTwentyALine) {
    IntArray partition(42, 0);
    for (vint v = 1; v <= 41; ++v)
        partition[static_cast<std::size_t>(v)] = v <= 20 ? 1 : 2;
    IntArray order(42, 0);
    std::string out;
    PrintClusterLists2M(out, partition, {0, 20, 21, 0}, order, 41, 3, false);
    EXPECT_EQ(out, "ROW-Cluster 1 / 20\n" + Units(1, 20) + "\nROW-Cluster 2 / 21\n" +
                       Units(21, 40) + "\n" + Units(41, 41) + "\nROW-Cluster 3 / 0\n");
    for (vint v = 1; v <= 41; ++v)
        EXPECT_EQ(order[static_cast<std::size_t>(v)], v);
    out.clear();
    // Unit 2 is in cluster 1 and unit 1 in cluster 2, so the order becomes 2, 1.
    PrintClusterLists2M(out, {0, 2, 1}, {0, 1, 1}, order, 2, 2, true);
    EXPECT_EQ(out, "COL-Cluster 1 / 1\n   2\nCOL-Cluster 2 / 1\n   1\n");
    EXPECT_EQ(order[1], 2);
    EXPECT_EQ(order[2], 1);
}

} // namespace
} // namespace vanzo
