#include "layout/pivot_products.h"

#include "core/base/edition.h"
#include "core/numeric/int16_products.h"
#include "core/numeric/thread_team.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// The first vertex (0-based) and the count of part `part` of `of`; parts
// start at a tile of levels.
std::pair<std::size_t, std::size_t> Slice(std::size_t n, std::size_t part, std::size_t of) {
    const auto start = [&](std::size_t p) {
        return p == of ? n : n * p / of / PivotTile * PivotTile;
    };
    return {start(part), start(part + 1) - start(part)};
}

// ---- Exact products: squared distances in 16 bits, summed in integers.

// Up to this distance the squares fit 16 bits and a block of 64 vertices
// keeps the 32-bit partial sums of AddGramInt16.
constexpr std::size_t ExactLongest = 75;
constexpr std::size_t ExactMostPivots = 1024;

// Vertices per block, a multiple of the tiles of levels: the block's
// squares stay in the cache, and width * longest^4 < 2^31. 0 when the exact
// products do not apply.
template <class L> std::size_t ExactWidth(const PivotLevels<L>& d) {
    if (!std::is_same_v<L, std::uint8_t> || d.anyUnreached || d.longest > ExactLongest ||
        d.k > ExactMostPivots)
        return 0;
    const std::size_t l = std::max<std::size_t>(d.longest, 1);
    const std::size_t fits = (std::size_t{1} << 31) / (l * l * l * l + 1);
    return std::min<std::size_t>(1024, fits) / PivotTile * PivotTile;
}

// Rows of the exact block: the pivots, then a row of ones (its products
// with the others are the row sums), then zeros to a multiple of four.
std::size_t ExactRows(std::size_t k) {
    return (k + 1 + Int16RowsMultiple - 1) / Int16RowsMultiple * Int16RowsMultiple;
}

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Shorts16 = std::int16_t __attribute__((vector_size(32)));

// The squares of the vertices first .. first + count - 1 (first at a tile),
// a row of width per pivot, zeros after count; with ones, the row of ones
// after them, and zero rows up to `rows`.
void SquaredBlock(const PivotLevels<std::uint8_t>& d, std::size_t first, std::size_t count,
                  std::size_t width, std::size_t rows, bool ones, std::vector<std::int16_t>& q) {
    q.resize(rows * width);
    for (std::size_t i = 0; i < d.k; ++i) {
        std::int16_t* to = q.data() + i * width;
        for (std::size_t t0 = 0; t0 < count; t0 += PivotTile) {
            const std::uint8_t* from = d.Tile(i, first + t0);
            const std::size_t m = std::min(PivotTile, count - t0);
            if (m == PivotTile) {
                for (std::size_t t = 0; t < PivotTile; t += 16) {
                    Bytes16 b;
                    std::memcpy(&b, from + t, sizeof b);
                    const Shorts16 l = __builtin_convertvector(b, Shorts16);
                    const Shorts16 l2 = l * l;
                    std::memcpy(to + t0 + t, &l2, sizeof l2);
                }
            } else {
                for (std::size_t t = 0; t < m; ++t)
                    to[t0 + t] = static_cast<std::int16_t>(from[t] * from[t]);
            }
        }
        std::fill(to + count, to + width, std::int16_t{0});
    }
    std::size_t i = d.k;
    if (ones && i < rows) {
        std::int16_t* to = q.data() + i * width;
        std::fill(to, to + count, std::int16_t{1});
        std::fill(to + count, to + width, std::int16_t{0});
        ++i;
    }
    std::fill(q.begin() + static_cast<std::ptrdiff_t>(i * width), q.end(), std::int16_t{0});
}

// Rows first .. first + count - 1 of Y, a row of width per column of Y,
// zeros after count.
void ColumnsBlock(const DenseMatrix& Y, std::size_t first, std::size_t count, std::size_t width,
                  std::vector<double>& y) {
    y.assign(Y.cols * width, 0);
    for (std::size_t a = 0; a < Y.cols; ++a)
        std::copy_n(Y.Col(a) + first, count, y.data() + a * width);
}

struct ExactSums {
    std::vector<std::int64_t> gram;
    std::vector<double> P; // k x dims, a row per pivot
};

void AddExactSums(const PivotLevels<std::uint8_t>& d, const DenseMatrix& Y, std::size_t width,
                  std::size_t first, std::size_t count, ExactSums& sums) {
    const std::size_t rows = ExactRows(d.k), dims = Y.cols;
    sums.gram.assign(rows * rows, 0);
    sums.P.assign(d.k * dims, 0);
    std::vector<std::int16_t> q;
    std::vector<double> y;
    for (std::size_t b = first; b < first + count; b += width) {
        const std::size_t c = std::min(width, first + count - b);
        SquaredBlock(d, b, c, width, rows, true, q);
        AddGramInt16(q.data(), rows, width, sums.gram.data());
        ColumnsBlock(Y, b, c, width, y);
        AddRowDotsInt16(q.data(), d.k, width, y.data(), dims, sums.P.data());
    }
}

// Side by side only for work of more than a few milliseconds: handing out
// the parts costs more than they save on less.
std::size_t ExactParts(double multiplyAdds, std::size_t parts) {
    return multiplyAdds < 1e7 ? 1 : parts;
}

PivotSums ExactPivotProducts(const PivotLevels<std::uint8_t>& d, const DenseMatrix& Y,
                             std::size_t width, ThreadTeam& team) {
    const double pivots = static_cast<double>(d.k);
    const std::size_t parts =
        ExactParts(pivots * pivots * static_cast<double>(d.n) / 2, team.Size());
    std::vector<ExactSums> each(parts);
    team.Run(parts, [&](std::size_t part) {
        const auto [first, count] = Slice(d.n, part, parts);
        AddExactSums(d, Y, width, first, count, each[part]);
    });
    const std::size_t rows = ExactRows(d.k), dims = Y.cols;
    PivotSums out = ZeroPivotSums(d.k, dims);
    const auto sum = [&](std::size_t i, std::size_t j) {
        std::int64_t g = 0;
        for (const ExactSums& e : each)
            g += e.gram[i * rows + j];
        return static_cast<double>(g);
    };
    for (std::size_t i = 0; i < d.k; ++i) {
        out.S[i] = sum(d.k, i);
        for (std::size_t j = 0; j <= i; ++j)
            out.G(i, j) = out.G(j, i) = sum(i, j);
        for (const ExactSums& e : each)
            for (std::size_t a = 0; a < dims; ++a)
                out.P(i, a) += e.P[i * dims + a];
    }
    return out;
}

void ExactProjection(const PivotLevels<std::uint8_t>& d, const DenseMatrix& U, DenseMatrix& X,
                     std::size_t width, ThreadTeam& team) {
    const std::size_t k = d.k, dims = U.cols;
    const std::size_t parts =
        ExactParts(static_cast<double>(k * dims) * static_cast<double>(d.n), team.Size());
    // U a row per pivot.
    std::vector<double> u(k * dims);
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t a = 0; a < dims; ++a)
            u[i * dims + a] = U(i, a);
    team.Run(parts, [&](std::size_t part) {
        const auto [first, count] = Slice(d.n, part, parts);
        std::vector<std::int16_t> q;
        std::vector<double> x(dims * width);
        for (std::size_t b = first; b < first + count; b += width) {
            const std::size_t c = std::min(width, first + count - b);
            SquaredBlock(d, b, c, width, k, false, q);
            MixRowsInt16(q.data(), k, width, u.data(), dims, x.data());
            for (std::size_t a = 0; a < dims; ++a)
                std::copy_n(x.data() + a * width, c, X.Col(a) + b);
        }
    });
}

// ---- Products in doubles: long distances, unreached vertices, many pivots.

// The squared distances of the vertices first .. first + count - 1 as the
// columns of a k x count block.
template <class L>
void SquaredColumns(const PivotLevels<L>& d, std::size_t first, std::size_t count,
                    DenseMatrix& block) {
    const double unreached = static_cast<double>(MissingValue) * static_cast<double>(MissingValue);
    block.Resize(d.k, count);
    // Pivot by pivot: a pivot's levels of a tile lie together, and its
    // squares of the block's vertices fall on the same few cache lines.
    for (std::size_t i = 0; i < d.k; ++i)
        for (std::size_t t = 0; t < count; ++t) {
            const L level = d.At(i, first + t);
            const double l = static_cast<double>(level);
            block(i, t) = level == Unreached<L> ? unreached : l * l;
        }
}

// Vertices per block of squared distances: a block of k doubles each stays
// within a few hundred kilobytes, in the cache while it is used.
std::size_t BlockWidth(std::size_t k) {
    return std::max<std::size_t>(64, 262144 / (8 * std::max<std::size_t>(k, 1)));
}

} // namespace

template <class L>
PivotSums SumPivotProducts(const PivotLevels<L>& d, const DenseMatrix& Y, ThreadTeam& team) {
    if constexpr (std::is_same_v<L, std::uint8_t>)
        if (const std::size_t width = ExactWidth(d); width > 0)
            return ExactPivotProducts(d, Y, width, team);
    const double k = static_cast<double>(d.k);
    // With many pivots fewer parts, so that their k x k sums stay within
    // 256 MB.
    const std::size_t sums =
        std::clamp<std::size_t>(static_cast<std::size_t>(256e6 / (8.0 * k * k)), 1, team.Size());
    const std::size_t width = BlockWidth(d.k);
    std::vector<PivotSums> each(sums, ZeroPivotSums(d.k, Y.cols));
    team.Run(sums, [&](std::size_t part) {
        const auto [first, count] = Slice(d.n, part, sums);
        DenseMatrix block;
        for (std::size_t b = first; b < first + count; b += width) {
            const std::size_t c = std::min(width, first + count - b);
            SquaredColumns(d, b, c, block);
            AddPivotBlock(block, Y, b, each[part]);
        }
    });
    PivotSums out = std::move(each[0]);
    for (std::size_t part = 1; part < sums; ++part) {
        for (std::size_t e = 0; e < out.G.data.size(); ++e)
            out.G.data[e] += each[part].G.data[e];
        for (std::size_t e = 0; e < out.P.data.size(); ++e)
            out.P.data[e] += each[part].P.data[e];
        for (std::size_t e = 0; e < out.S.size(); ++e)
            out.S[e] += each[part].S[e];
    }
    // The upper triangle from the lower.
    for (std::size_t j = 0; j < d.k; ++j)
        for (std::size_t i = 0; i < j; ++i)
            out.G(i, j) = out.G(j, i);
    return out;
}

template <class L>
void ProjectOnPivots(const PivotLevels<L>& d, const DenseMatrix& U, DenseMatrix& X,
                     ThreadTeam& team) {
    X.Resize(d.n, U.cols);
    if constexpr (std::is_same_v<L, std::uint8_t>)
        if (const std::size_t width = ExactWidth(d); width > 0)
            return ExactProjection(d, U, X, width, team);
    const std::size_t width = BlockWidth(d.k);
    const std::size_t parts = team.Size();
    team.Run(parts, [&](std::size_t part) {
        const auto [first, count] = Slice(d.n, part, parts);
        DenseMatrix block;
        for (std::size_t b = first; b < first + count; b += width) {
            const std::size_t c = std::min(width, first + count - b);
            SquaredColumns(d, b, c, block);
            ProjectPivotBlock(block, U, b, X);
        }
    });
}

template PivotSums SumPivotProducts(const PivotLevels<std::uint8_t>&, const DenseMatrix&,
                                    ThreadTeam&);
template PivotSums SumPivotProducts(const PivotLevels<std::uint16_t>&, const DenseMatrix&,
                                    ThreadTeam&);
template PivotSums SumPivotProducts(const PivotLevels<std::uint32_t>&, const DenseMatrix&,
                                    ThreadTeam&);
template void ProjectOnPivots(const PivotLevels<std::uint8_t>&, const DenseMatrix&, DenseMatrix&,
                              ThreadTeam&);
template void ProjectOnPivots(const PivotLevels<std::uint16_t>&, const DenseMatrix&, DenseMatrix&,
                              ThreadTeam&);
template void ProjectOnPivots(const PivotLevels<std::uint32_t>&, const DenseMatrix&, DenseMatrix&,
                              ThreadTeam&);

} // namespace vanzo
