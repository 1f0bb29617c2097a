#include "blockmodel/block_errors.h"

#include "platform/random.h"

#include "support/session_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

using Cells = std::vector<std::vector<int>>; // a block, rows x columns

constexpr BlockTypeSet AllTypes = 0x1FFF;

BlockModel ModelAllowing(BlockTypeSet set) {
    BlockModel m;
    m.Fill(set, 1);
    return m;
}

BlockClustering ClusteringOf(const std::vector<vint>& values, int k) {
    BlockClustering c(static_cast<vint>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        c.of[i + 1] = values[i];
    c.k = k;
    c.CountSizes();
    return c;
}

// A one-mode matrix holding the block as block (1, 2) (off-diagonal: rows
// are units 1..R of cluster 1, columns units R+1..R+C of cluster 2) or as
// block (1, 1) (diagonal).
struct BlockCase {
    BlockMatrix m;
    BlockClustering c;
};

BlockCase OffDiagonal(const Cells& b, const Cells& back = {}) {
    const vint R = static_cast<vint>(b.size()), C = static_cast<vint>(b[0].size());
    BlockCase k{BlockMatrix(R + C, R + C), {}};
    for (vint i = 0; i < R; ++i)
        for (vint j = 0; j < C; ++j) {
            if (b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])
                k.m.Set(i + 1, R + j + 1);
            if (!back.empty() && back[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)])
                k.m.Set(R + j + 1, i + 1);
        }
    std::vector<vint> values(static_cast<std::size_t>(R), 1);
    values.resize(static_cast<std::size_t>(R + C), 2);
    k.c = ClusteringOf(values, 2);
    return k;
}

BlockCase Diagonal(const Cells& b) {
    const vint R = static_cast<vint>(b.size());
    BlockCase k{BlockMatrix(R, R), {}};
    for (vint i = 0; i < R; ++i)
        for (vint j = 0; j < R; ++j)
            if (b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])
                k.m.Set(i + 1, j + 1);
    k.c = ClusteringOf(std::vector<vint>(static_cast<std::size_t>(R), 1), 1);
    return k;
}

BlockTypeErrors Errors(const BlockCase& k, int r, int s, const BlockModel& model,
                       const BlockParameters& p) {
    BlockErrors1M e(k.m, model, p);
    e.Prepare(k.c);
    return e.TypeErrors(r, s);
}

// Every rows x cols 0/1 block.
std::vector<Cells> AllBlocks(int rows, int cols) {
    std::vector<Cells> out;
    const int cells = rows * cols;
    for (int bits = 0; bits < 1 << cells; ++bits) {
        Cells b(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(cols)));
        for (int x = 0; x < cells; ++x)
            b[static_cast<std::size_t>(x / cols)][static_cast<std::size_t>(x % cols)] =
                bits >> x & 1;
        out.push_back(b);
    }
    return out;
}

int Ones(const Cells& b) {
    int n = 0;
    for (const auto& row : b)
        for (int x : row)
            n += x;
    return n;
}

int RowSum(const Cells& b, std::size_t i) {
    int n = 0;
    for (int x : b[i])
        n += x;
    return n;
}
int ColSum(const Cells& b, std::size_t j) {
    int n = 0;
    for (const auto& row : b)
        n += row[j];
    return n;
}

// The ideal blocks of each type. diagonal: a diagonal block, whose
// diagonal may be all 0 or all 1 for null and com, and whose diagonal cells
// rdo and cdo do not need. den: the least number of 1s.
bool Ideal(int type, const Cells& b, bool diagonal, int den) {
    const std::size_t R = b.size(), C = b[0].size();
    const auto anyRow = [&](const std::function<bool(std::size_t)>& f) {
        for (std::size_t i = 0; i < R; ++i)
            if (f(i))
                return true;
        return false;
    };
    const auto allRows = [&](const std::function<bool(std::size_t)>& f) {
        return !anyRow([&](std::size_t i) { return !f(i); });
    };
    const auto anyCol = [&](const std::function<bool(std::size_t)>& f) {
        for (std::size_t j = 0; j < C; ++j)
            if (f(j))
                return true;
        return false;
    };
    const auto allCols = [&](const std::function<bool(std::size_t)>& f) {
        return !anyCol([&](std::size_t j) { return !f(j); });
    };
    int diag = 0;
    if (diagonal)
        for (std::size_t i = 0; i < R; ++i)
            diag += b[i][i];
    const bool uniformDiagonal = !diagonal || diag == 0 || diag == static_cast<int>(R);
    const auto offDiagonalAll = [&](int value) {
        for (std::size_t i = 0; i < R; ++i)
            for (std::size_t j = 0; j < C; ++j)
                if (!(diagonal && i == j) && b[i][j] != value)
                    return false;
        return true;
    };
    // A row (column) all 1, its diagonal cell excused in a block with an empty diagonal.
    const auto fullRow = [&](std::size_t i) {
        for (std::size_t j = 0; j < C; ++j)
            if (b[i][j] == 0 && !(diagonal && diag == 0 && i == j))
                return false;
        return true;
    };
    const auto fullCol = [&](std::size_t j) {
        for (std::size_t i = 0; i < R; ++i)
            if (b[i][j] == 0 && !(diagonal && diag == 0 && i == j))
                return false;
        return true;
    };
    switch (type) {
    case BlockNull:
        return uniformDiagonal && offDiagonalAll(0);
    case BlockCom:
        return uniformDiagonal && offDiagonalAll(1);
    case BlockRdo:
        return anyRow(fullRow);
    case BlockCdo:
        return anyCol(fullCol);
    case BlockReg:
        return allRows([&](std::size_t i) { return RowSum(b, i) > 0; }) &&
               allCols([&](std::size_t j) { return ColSum(b, j) > 0; });
    case BlockRre:
        return allRows([&](std::size_t i) { return RowSum(b, i) > 0; });
    case BlockCre:
        return allCols([&](std::size_t j) { return ColSum(b, j) > 0; });
    case BlockRfn:
        return allRows([&](std::size_t i) { return RowSum(b, i) == 1; });
    case BlockCfn:
        return allCols([&](std::size_t j) { return ColSum(b, j) == 1; });
    case BlockDen:
        return Ones(b) >= den;
    case BlockDnc:
        return true;
    case BlockOne:
        return Ones(b) > 0;
    case BlockSym:
        for (std::size_t i = 0; i < R; ++i)
            for (std::size_t j = 0; j < C; ++j)
                if (b[i][j] != b[j][i])
                    return false;
        return true;
    default:
        return false;
    }
}

// A block's cells as the bits AllBlocks numbers it by.
int BitsOf(const Cells& b) {
    const std::size_t cols = b[0].size();
    int bits = 0;
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t j = 0; j < cols; ++j)
            bits |= b[i][j] << (i * cols + j);
    return bits;
}

// The ideal blocks of a type among all blocks of a size, as their bits:
// found once for each type, size, diagonal and least number of 1s.
const std::vector<int>& IdealBlocks(int type, int rows, int cols, bool diagonal, int den) {
    static std::map<std::tuple<int, int, int, bool, int>, std::vector<int>> found;
    const auto [at, added] = found.try_emplace({type, rows, cols, diagonal, den});
    if (added) {
        const std::vector<Cells> all = AllBlocks(rows, cols);
        for (std::size_t bits = 0; bits < all.size(); ++bits)
            if (Ideal(type, all[bits], diagonal, den))
                at->second.push_back(static_cast<int>(bits));
    }
    return at->second;
}

// The least number of changes that make the block ideal: the count of the
// types whose count is such a distance.
int BruteForceDistance(int type, const Cells& b, bool diagonal, int den) {
    int best = std::numeric_limits<int>::max();
    const int bits = BitsOf(b);
    for (const int ideal : IdealBlocks(type, static_cast<int>(b.size()),
                                       static_cast<int>(b[0].size()), diagonal, den))
        best = std::min(best, std::popcount(static_cast<unsigned>(bits ^ ideal)));
    return best;
}

// Every block of up to 3 x 3 cells: a count is 0 exactly when the block is
// ideal, and the counts that are distances equal the brute-force distance.
TEST(BlockErrors, EveryCountAgainstBruteForceOnSmallBlocks) {
    BlockParameters p = InitBlockTypes1M();
    const BlockModel model = ModelAllowing(AllTypes);
    const std::vector<int> distanceTypes = {BlockNull, BlockCom, BlockDen, BlockDnc, BlockOne};
    for (const auto& [rows, cols] :
         std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 3}})
        for (const Cells& b : AllBlocks(rows, cols)) {
            const BlockTypeErrors e = Errors(OffDiagonal(b), 1, 2, model, p);
            const int den = static_cast<int>(std::nearbyint(p.OutDensity * rows * cols + 0.5));
            for (int t = 0; t <= BlockOne; ++t) {
                SCOPED_TRACE(::testing::Message() << rows << "x" << cols << " type " << t);
                EXPECT_EQ(e.counts[t] == 0, Ideal(t, b, false, den));
                if (std::count(distanceTypes.begin(), distanceTypes.end(), t)) {
                    EXPECT_EQ(e.counts[t], BruteForceDistance(t, b, false, den));
                }
            }
        }
    for (int size : {1, 2, 3})
        for (const Cells& b : AllBlocks(size, size)) {
            const BlockTypeErrors e = Errors(Diagonal(b), 1, 1, model, p);
            int diag = 0;
            for (int i = 0; i < size; ++i)
                diag += b[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)];
            const int cells = diag == 0 ? size * size - size : size * size;
            const int den = static_cast<int>(std::nearbyint(p.DiaDensity * cells + 0.5));
            for (int t = 0; t <= BlockSym; ++t) {
                SCOPED_TRACE(::testing::Message() << "diagonal " << size << " type " << t);
                if (t == BlockDen) {
                    EXPECT_EQ(e.counts[t], std::max(0, den - Ones(b)));
                } else {
                    EXPECT_EQ(e.counts[t] == 0, Ideal(t, b, true, den));
                }
                if (t == BlockNull || t == BlockCom || t == BlockOne || t == BlockSym) {
                    EXPECT_EQ(e.counts[t], BruteForceDistance(t, b, true, den));
                }
            }
        }
}

// The counts that are not distances, from their formulas over explicit
// row and column sums, on random blocks of random clusterings.
TEST(BlockErrors, FormulaCountsOnRandomClusterings) {
    Random random(7);
    BlockParameters p = InitBlockTypes1M();
    const BlockModel model = ModelAllowing(AllTypes);
    for (int round = 0; round < 200; ++round) {
        const vint n = 4 + random.Below(6);
        const int k = 1 + static_cast<int>(random.Below(3));
        BlockMatrix m(n, n);
        for (vint i = 1; i <= n; ++i)
            for (vint j = 1; j <= n; ++j)
                if (random.Below(2))
                    m.Set(i, j);
        std::vector<vint> values(static_cast<std::size_t>(n));
        for (auto& v : values)
            v = 1 + random.Below(k);
        const BlockClustering c = ClusteringOf(values, k);
        BlockErrors1M errors(m, model, p);
        errors.Prepare(c);
        for (int r = 1; r <= k; ++r)
            for (int s = 1; s <= k; ++s) {
                std::vector<vint> rows, cols;
                for (vint v = 1; v <= n; ++v) {
                    if (c.of[v] == r)
                        rows.push_back(v);
                    if (c.of[v] == s)
                        cols.push_back(v);
                }
                const std::int64_t R = std::ssize(rows), C = std::ssize(cols);
                std::int64_t ones = 0, nnr = 0, nnc = 0, maxr = 0, maxc = 0, diag = 0;
                for (vint i : rows) {
                    std::int64_t sum = 0;
                    for (vint j : cols)
                        sum += m.At(i, j);
                    ones += sum;
                    nnr += sum > 0;
                    maxr = std::max(maxr, sum);
                    if (r == s)
                        diag += m.At(i, i);
                }
                for (vint j : cols) {
                    std::int64_t sum = 0;
                    for (vint i : rows)
                        sum += m.At(i, j);
                    nnc += sum > 0;
                    maxc = std::max(maxc, sum);
                }
                const std::int64_t minus = r == s && diag == 0;
                const BlockTypeErrors e = errors.TypeErrors(r, s);
                SCOPED_TRACE(::testing::Message() << "round " << round << " block " << r << s);
                // Types that need enough rows or columns: NotAllowedError in an empty cluster.
                const auto expect = [&](int t, bool fits, std::int64_t count) {
                    if (fits) {
                        EXPECT_EQ(e.counts[t], count) << t;
                    } else {
                        EXPECT_EQ(e.errors[t], NotAllowedError) << t;
                    }
                };
                expect(BlockRdo, C >= 1, (C - maxr) * R - minus * R);
                expect(BlockCdo, R >= 1, (R - maxc) * C - minus * C);
                expect(BlockReg, true, (C - nnc) * R + (R - nnr) * nnc);
                expect(BlockRre, R >= 1, (R - nnr) * C);
                expect(BlockCre, C >= 1, (C - nnc) * R);
                expect(BlockRfn, R >= 1, ones - nnr + (R - nnr) * C);
                expect(BlockCfn, C >= 1, ones - nnc + (C - nnc) * R);
                std::int64_t asym = 0;
                for (vint i : rows)
                    for (vint j : cols)
                        asym += m.At(i, j) != m.At(j, i);
                EXPECT_EQ(e.counts[BlockSym], r == s ? asym / 2 : asym);
                for (int t = 0; t <= BlockSym; ++t) {
                    if (e.errors[t] != NotAllowedError) {
                        EXPECT_EQ(e.errors[t],
                                  t == BlockDnc ? 0.0 : static_cast<double>(e.counts[t]));
                    }
                }
            }
    }
}

TEST(BlockErrors, DiagonalBlocks) {
    BlockParameters p = InitBlockTypes1M();
    const BlockModel model = ModelAllowing(AllTypes);
    // 5 x 5 with 3 diagonal 1s and 4 other 1s: null counts 4 + 2, com 16 + 2.
    Cells b(5, std::vector<int>(5, 0));
    b[0][0] = b[1][1] = b[2][2] = 1;
    b[0][1] = b[1][2] = b[3][4] = b[4][0] = 1;
    BlockTypeErrors e = Errors(Diagonal(b), 1, 1, model, p);
    EXPECT_EQ(e.counts[BlockNull], 6);
    EXPECT_EQ(e.counts[BlockCom], 18);
    // den over N - R cells with an empty diagonal, over N with one diagonal 1:
    // Round(0.75 x 6 + 0.5) = 5 and Round(0.75 x 9 + 0.5) = 7.
    Cells three(3, std::vector<int>(3, 0));
    EXPECT_EQ(Errors(Diagonal(three), 1, 1, model, p).counts[BlockDen], 5);
    three[1][1] = 1;
    EXPECT_EQ(Errors(Diagonal(three), 1, 1, model, p).counts[BlockDen], 6);
    // rdo with an empty diagonal: a row full but for its diagonal cell is complete.
    Cells rdo = {{0, 1, 1}, {0, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(Errors(Diagonal(rdo), 1, 1, model, p).counts[BlockRdo], 0);
}

TEST(BlockErrors, DensityRoundsHalvesToEven) {
    BlockParameters p = InitBlockTypes1M();
    const BlockModel model = ModelAllowing(AllTypes);
    const Cells empty4 = {{0, 0}, {0, 0}};
    p.OutDensity = 0.5; // d x N = 2: 2.5 rounds to 2
    EXPECT_EQ(Errors(OffDiagonal(empty4), 1, 2, model, p).counts[BlockDen], 2);
    p.OutDensity = 0.75; // d x N = 3: 3.5 rounds to 4
    EXPECT_EQ(Errors(OffDiagonal(empty4), 1, 2, model, p).counts[BlockDen], 4);
    p.OutDensity = 0.575; // 2.3 + 0.5 gives 3
    EXPECT_EQ(Errors(OffDiagonal(empty4), 1, 2, model, p).counts[BlockDen], 3);
}

TEST(BlockErrors, MinimumSizeOfDominantFunctionAndRegularTypes) {
    BlockParameters p = InitBlockTypes1M();
    p.MinDomFunRegSize = 3;
    const BlockModel model = ModelAllowing(AllTypes);
    // 3 rows, 2 columns: no rdo, cre, cfn; 2 rows, 3 columns: no cdo, rre, rfn.
    const BlockTypeErrors narrow = Errors(OffDiagonal({{1, 1}, {1, 0}, {0, 1}}), 1, 2, model, p);
    for (int t : {BlockRdo, BlockCre, BlockCfn})
        EXPECT_EQ(narrow.errors[t], NotAllowedError);
    for (int t : {BlockCdo, BlockRre, BlockRfn})
        EXPECT_LT(narrow.errors[t], NotAllowedError);
    const BlockTypeErrors flat = Errors(OffDiagonal({{1, 1, 0}, {1, 0, 1}}), 1, 2, model, p);
    for (int t : {BlockCdo, BlockRre, BlockRfn})
        EXPECT_EQ(flat.errors[t], NotAllowedError);
}

TEST(BlockErrors, ErrorsOfTheErrorTypes) {
    BlockParameters p = InitBlockTypes1M();
    BlockModel model = ModelAllowing(AllTypes);
    model.Penalty(1, 2) = 100;
    p.BlockTypeWeight[BlockDnc] = 5;
    p.BlockTypeWeight[BlockNull] = 2;
    const BlockCase k = OffDiagonal({{1, 0, 0}, {0, 0, 0}});
    BlockTypeErrors e = Errors(k, 1, 2, model, p);
    EXPECT_EQ(e.errors[BlockDnc], 0.0);
    EXPECT_EQ(e.errors[BlockNull], 1 * 2.0 * 100);
    p.ErrorType = BlockErrorType::Size; // "Size": (count + 1) x weight x penalty / N
    e = Errors(k, 1, 2, model, p);
    EXPECT_DOUBLE_EQ(e.errors[BlockNull], 2 * 2.0 * 100 / 6);
    EXPECT_DOUBLE_EQ(e.errors[BlockOne], 1 * 1.0 * 100 / 6); // a perfect block still errs
    EXPECT_EQ(e.errors[BlockDnc], 0.0);
}

// Equal errors go to the type with the smaller priority number.
TEST(BlockErrors, TiesGoByPriority) {
    BlockParameters p = InitBlockTypes1M();
    const BlockModel model = ModelAllowing(BlockTypeBit(BlockNull) | BlockTypeBit(BlockCom));
    const BlockCase k = OffDiagonal({{1, 0}, {0, 1}}); // null and com both err 2
    BlockImage image;
    image.Resize(2, 2);
    BlockErrors1M e(k.m, model, p);
    e.Prepare(k.c);
    e.BestBlockError(1, 1, image, false);
    e.BestBlockError(1, 2, image, false);
    EXPECT_EQ(image.Type(1, 2), BlockNull);
    std::swap(p.BlockTypeSequence[1], p.BlockTypeSequence[2]);
    e.BestBlockError(1, 2, image, false);
    EXPECT_EQ(image.Type(1, 2), BlockCom);
}

// The pair rule: blocks (r, s) and (s, r) take `sym` together only when
// both allow it and their two `sym` errors sum below their own best errors;
// a block that does not allow `sym` never takes it, whichever of the pair
// the evaluation starts from.
TEST(BlockErrors, SymmetricPairRuleLooksAtBothBlocks) {
    BlockParameters p = InitBlockTypes1M();
    // Block (1,2) has 5 ones of 9 (com errs 4), block (2,1) 5 ones (null
    // errs 5); 4 cells differ from their mirror, so `sym` errs 4 in each.
    const Cells forth = {{1, 1, 1}, {1, 1, 0}, {0, 0, 0}};
    const Cells back = {{1, 1, 0}, {1, 0, 1}, {0, 0, 1}};
    const BlockCase k = OffDiagonal(forth, back);
    const auto pair = [&](const BlockModel& model, int r, int s) {
        BlockImage image;
        image.Resize(2, 2);
        BlockErrors1M e(k.m, model, p);
        e.Prepare(k.c);
        const double error = e.BestBlockError(r, s, image, false);
        return std::tuple{error, image.Type(1, 2), image.Type(2, 1)};
    };
    BlockModel model;
    model.Fill(BlockTypeBit(BlockNull) | BlockTypeBit(BlockCom) | BlockTypeBit(BlockSym), 1);
    model.Types(1, 2) = BlockTypeBit(BlockCom) | BlockTypeBit(BlockSym);
    model.Types(2, 1) = BlockTypeBit(BlockNull) | BlockTypeBit(BlockSym);
    const BlockTypeErrors e12 = Errors(k, 1, 2, model, p), e21 = Errors(k, 2, 1, model, p);
    ASSERT_EQ(e12.counts[BlockCom], 4);
    ASSERT_EQ(e21.counts[BlockNull], 5);
    ASSERT_EQ(e12.counts[BlockSym], 4);
    ASSERT_EQ(e21.counts[BlockSym], 4);
    const auto without = [&](int r, int s) {
        BlockModel m = model;
        m.Types(r, s) &= static_cast<BlockTypeSet>(~BlockTypeBit(BlockSym));
        return m;
    };
    for (auto [r, s] : {std::pair{1, 2}, std::pair{2, 1}}) {
        SCOPED_TRACE(::testing::Message() << "pair from " << r << "," << s);
        // Both allow it: (1,2) keeps com (equal error, earlier priority).
        EXPECT_EQ(pair(model, r, s), std::tuple(8.0, BlockCom, BlockSym));
        // (2,1) does not allow it: 2 x 4 < 4 + 5, but (2,1) stays null.
        EXPECT_EQ(pair(without(2, 1), r, s), std::tuple(9.0, BlockCom, BlockNull));
        EXPECT_EQ(pair(without(1, 2), r, s), std::tuple(8.0, BlockCom, BlockSym));
    }
}

TEST(BlockErrors, EmptyClustersNeverDivideByZero) {
    BlockParameters p = InitBlockTypes1M();
    p.ErrorType = BlockErrorType::Size;
    p.ValuesMode = BlockValues::Averages;
    const BlockModel model = ModelAllowing(AllTypes);
    BlockMatrix m(4, 4);
    m.Set(1, 2);
    m.Set(2, 1);
    const BlockClustering c = ClusteringOf({1, 1, 3, 3}, 3); // cluster 2 empty
    BlockErrors1M e(m, model, p);
    BlockImage image;
    const double error = e.ModelError(c, image, true);
    EXPECT_TRUE(std::isfinite(error));
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= 3; ++s) {
            EXPECT_TRUE(std::isfinite(image.Value(r, s)));
            EXPECT_NE(image.Type(r, s), NoBlockType);
        }
}

// Averages: null, com and dnc divide by U = cells x rows (kept as the rule
// has always been), rdo by the cells, rre by the rows.
TEST(BlockErrors, ImageValuesKeepTheirRules) {
    BlockParameters p = InitBlockTypes1M();
    p.ValuesMode = BlockValues::Averages;
    const BlockCase k = OffDiagonal({{1, 1, 0}, {1, 0, 0}}); // S 3, R 2, T 6, U 12
    BlockErrors1M e(k.m, ModelAllowing(AllTypes), p);
    e.Prepare(k.c);
    EXPECT_DOUBLE_EQ(e.ImageValue(1, 2, BlockNull), 3.0 / 12);
    EXPECT_DOUBLE_EQ(e.ImageValue(1, 2, BlockRdo), 3.0 / 6);
    EXPECT_DOUBLE_EQ(e.ImageValue(1, 2, BlockRre), 3.0 / 2);
    EXPECT_DOUBLE_EQ(e.ImageValue(1, 2, BlockReg), 3.0 / 6);
    EXPECT_DOUBLE_EQ(e.ImageValue(1, 2, BlockDen), 3.0 / 12 / 0.5);
    EXPECT_DOUBLE_EQ(e.ImageValue(1, 2, BlockOne), 3.0);
    EXPECT_DOUBLE_EQ(e.ImageValue(1, 2, BlockSym), 1.0);
}

TEST(BlockErrors, ConstraintPenalties) {
    BlockParameters p = InitBlockTypes1M();
    BlockModel model = ModelAllowing(BlockTypeBit(BlockDnc));
    BlockMatrix m(5, 5);
    const BlockClustering c = ClusteringOf({1, 1, 2, 2, 2}, 2);
    struct Case {
        BlockConstraint k;
        double adds;
    };
    const std::vector<Case> cases = {
        {{1, 7, 1, 2}, 7}, {{1, 7, 1, 1}, 0}, {{2, 7, 1, 1}, 7}, {{2, 7, 1, 2}, 0},
        {{3, 7, 1, 3}, 7}, {{3, 7, 3, 4}, 0}, {{4, 7, 3, 4}, 7}, {{4, 7, 1, 3}, 0},
        {{5, 3, 4, 1}, 6}, {{5, 3, 2, 1}, 0}, {{6, 3, 1, 2}, 6}, {{6, 3, 3, 2}, 0},
        {{1, 7, 9, 1}, 0}, // no vertex 9: nothing
    };
    for (const Case& k : cases) {
        model.constraints = {k.k};
        BlockErrors1M e(m, model, p);
        BlockImage image;
        EXPECT_EQ(e.ModelError(c, image, false), k.adds) << int(k.k.kind) << " " << int(k.k.first);
    }
}

TEST(BlockErrors, TwoModeBlocks) {
    BlockParameters p = InitBlockTypes2M();
    const BlockModel model = ModelAllowing(AllTypes);
    // 3 rows x 3 columns, one row and one column cluster; 1s only on (i, i).
    BlockMatrix m(3, 3);
    for (vint i = 1; i <= 3; ++i)
        m.Set(i, i);
    const BlockClustering rows = ClusteringOf({1, 1, 1}, 1), cols = ClusteringOf({1, 1, 1}, 1);
    BlockErrors2M e(m, model, p);
    e.Prepare(rows, cols);
    EXPECT_EQ(e.TypeErrors(1, 1).counts[BlockNull], 3);
    EXPECT_EQ(e.TypeErrors(1, 1).counts[BlockRfn], 0);
    p.IgnoreDiagonal = true;
    e.Prepare(rows, cols);
    EXPECT_EQ(e.TypeErrors(1, 1).counts[BlockNull], 0);
    BlockImage image;
    EXPECT_EQ(e.ModelError(rows, cols, image, false), 0.0);
    EXPECT_EQ(image.Type(1, 1), BlockNull);
    // The two-mode constraints: vertex 5 is column 2; cluster 2 is column cluster 1.
    BlockModel constrained = model;
    constrained.constraints = {{1, 4, 5, 2}, {5, 1, 5, 2}, {3, 2, 1, 4}};
    BlockErrors2M c(m, constrained, p);
    EXPECT_EQ(c.ModelError(rows, cols, image, false), 4 + 2);
}

TEST(BlockMatrices, FromTheLinesOfANetwork) {
    Session s;
    net1* net = nullptr;
    NewNetwork(s, net, 4, 0);
    AddLine(*net, 1, 2, 1, 1, 1.0, true);  // edge: both cells
    AddLine(*net, 3, 1, 1, 1, 2.0, false); // arc 3 -> 1
    AddLine(*net, 4, 4, 1, 1, 1.0, false); // loop
    AddLine(*net, 2, 4, 1, 1, 0.0, false); // value 0: nothing
    AddLine(*net, 4, 3, 1, 1, std::nan(""), false);
    AddLine(*net, 4, 3, 1, 1, 1.0, false); // a second line on the pair
    const BlockMatrix m = BuildBlockMatrix1M(*net);
    const std::vector<std::uint8_t> expected = {0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1};
    EXPECT_EQ(m.cells, expected);

    net1* two = nullptr;
    NewNetwork(s, two, 5, 2);
    AddLine(*two, 1, 3, 1, 1, 1.0, false);
    AddLine(*two, 5, 2, 1, 1, 1.0, false); // direction does not matter
    AddLine(*two, 1, 2, 1, 1, 1.0, false); // within the first mode: nothing
    const BlockMatrix t = BuildBlockMatrix2M(*two);
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.cols, 3);
    EXPECT_EQ(t.cells, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 1}));
}

} // namespace
} // namespace vanzo
