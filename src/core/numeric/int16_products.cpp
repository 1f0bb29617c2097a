/*
 * Multiplies a matrix of 16-bit integers, stored row after row, by itself or by columns of
 * doubles. The three functions at the end hand their arguments to kernels that are picked once, on
 * first use, by what the processor supports. The products of rows with rows are made in small
 * tiles with 32-bit sums and added to a 64-bit lower triangle. The kernels step through a row in
 * chunks of up to 32 entries without a scalar tail, so a width that is a multiple of 16 suits them
 * all, and the tiles need rows in whole fours.
 */
#include "core/numeric/int16_products.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vanzo {

namespace {

// A tile of the products: rows i0 .. i0 + 3 against rows j0 .. j0 + c - 1
// (c the kernel's tile columns), kept where j <= i.
using Tile = void (*)(const std::int16_t* a, std::size_t rows, std::size_t width, std::size_t i0,
                      std::size_t j0, std::int64_t* gram);

// Tiles on the diagonal also compute pairs with j > i, which are dropped here, so the upper
// triangle of gram is left untouched. The sum is widened to 64 bits as it is added, which lets the
// totals of many calls outgrow 32 bits.
void Keep(std::int64_t* gram, std::size_t rows, std::size_t i, std::size_t j, std::int32_t sum) {
    if (j <= i)
        gram[i * rows + j] += sum;
}

// Vectors of two doubles and the integers they are made from, on every
// processor.
using Doubles2 = double __attribute__((vector_size(16)));
using Ints2 = std::int32_t __attribute__((vector_size(8)));
using Shorts2 = std::int16_t __attribute__((vector_size(4)));

template <class D, class I, class S>
[[gnu::always_inline]] inline void ToDoubles(const std::int16_t* p, D& v) {
    S s;
    std::memcpy(&s, p, sizeof s);
    v = __builtin_convertvector(__builtin_convertvector(s, I), D);
}

template <class D> [[gnu::always_inline]] inline void LoadDoubles(const double* p, D& v) {
    std::memcpy(&v, p, sizeof v);
}

// Both kernels keep four chunks of lanes apart per column, so that the
// additions do not wait on each other.
template <class D, class I, class S>
[[gnu::always_inline]] inline void RowDots(const std::int16_t* a, std::size_t rows,
                                           std::size_t width, const double* y, std::size_t cols,
                                           double* out) {
    // Two lanes for Doubles2, so the inner loop below takes 8 entries a step and reads whole
    // chunks: the width has to be a multiple of 8 here.
    constexpr std::size_t lanes = sizeof(D) / sizeof(double);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int16_t* row = a + i * width;
        for (std::size_t c = 0; c < cols; ++c) {
            // The columns of y lie one after another, width entries each, while out is stored by
            // rows with cols entries each.
            const double* col = y + c * width;
            D s0{}, s1{}, s2{}, s3{};
            for (std::size_t t = 0; t < width; t += 4 * lanes) {
                D v0, v1, v2, v3, y0, y1, y2, y3;
                ToDoubles<D, I, S>(row + t, v0);
                ToDoubles<D, I, S>(row + t + lanes, v1);
                ToDoubles<D, I, S>(row + t + 2 * lanes, v2);
                ToDoubles<D, I, S>(row + t + 3 * lanes, v3);
                LoadDoubles(col + t, y0);
                LoadDoubles(col + t + lanes, y1);
                LoadDoubles(col + t + 2 * lanes, y2);
                LoadDoubles(col + t + 3 * lanes, y3);
                s0 += v0 * y0;
                s1 += v1 * y1;
                s2 += v2 * y2;
                s3 += v3 * y3;
            }
            // The chunks are joined only after the loop. The order of these additions decides the
            // rounding, so another order or lane count may change the last bits of the result.
            const D total = (s0 + s1) + (s2 + s3);
            double sum = 0;
            for (std::size_t l = 0; l < lanes; ++l)
                sum += total[l];
            // Adds to what out already holds, so a caller can sum over several blocks of columns;
            // it has to clear out before the first one.
            out[i * cols + c] += sum;
        }
    }
}

// Entry t of column c of x becomes the sum over all rows i of a[i][t] * u[i][c]. This is the
// transposed product to RowDots, and unlike RowDots it overwrites its result.
template <class D, class I, class S>
[[gnu::always_inline]] inline void MixRows(const std::int16_t* a, std::size_t rows,
                                           std::size_t width, const double* u, std::size_t cols,
                                           double* x) {
    constexpr std::size_t lanes = sizeof(D) / sizeof(double);
    for (std::size_t c = 0; c < cols; ++c)
        for (std::size_t t = 0; t < width; t += 4 * lanes) {
            // The sums of one chunk stay in these four vectors while all rows pass by, so x is
            // written once per chunk and not once per row. With no rows, x is filled with zeros.
            D x0{}, x1{}, x2{}, x3{};
            for (std::size_t i = 0; i < rows; ++i) {
                const std::int16_t* row = a + i * width + t;
                // The weights are stored by rows, cols to a row, so the weight of row i for column
                // c is at i * cols + c.
                const double w = u[i * cols + c];
                D v0, v1, v2, v3;
                ToDoubles<D, I, S>(row, v0);
                ToDoubles<D, I, S>(row + lanes, v1);
                ToDoubles<D, I, S>(row + 2 * lanes, v2);
                ToDoubles<D, I, S>(row + 3 * lanes, v3);
                x0 += v0 * w;
                x1 += v1 * w;
                x2 += v2 * w;
                x3 += v3 * w;
            }
            double* to = x + c * width + t;
            std::memcpy(to, &x0, sizeof x0);
            std::memcpy(to + lanes, &x1, sizeof x1);
            std::memcpy(to + 2 * lanes, &x2, sizeof x2);
            std::memcpy(to + 3 * lanes, &x3, sizeof x3);
        }
}

using RowDotsKernel = void (*)(const std::int16_t*, std::size_t, std::size_t, const double*,
                               std::size_t, double*);
using MixRowsKernel = void (*)(const std::int16_t*, std::size_t, std::size_t, const double*,
                               std::size_t, double*);

void RowDotsBase(const std::int16_t* a, std::size_t rows, std::size_t width, const double* y,
                 std::size_t cols, double* out) {
    RowDots<Doubles2, Ints2, Shorts2>(a, rows, width, y, cols, out);
}

void MixRowsBase(const std::int16_t* a, std::size_t rows, std::size_t width, const double* u,
                 std::size_t cols, double* x) {
    MixRows<Doubles2, Ints2, Shorts2>(a, rows, width, u, cols, x);
}

// One matching set of kernels for a processor. tileColumns has to be the number of columns that
// tile computes, since AddGramInt16 steps by it: a larger step would skip columns, a smaller one
// would add some products twice.
struct Kernels {
    Tile tile;
    std::size_t tileColumns;
    RowDotsKernel rowDots;
    MixRowsKernel mixRows;
};

#if defined(__x86_64__)

__m128i Load128(const std::int16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Adds the four lanes by folding twice: 0x4e swaps the 64-bit halves, 0xb1 swaps the neighbours
// within each half. Lanes 1, 2, 3, 4 become 4, 6, 4, 6 and then 10 in each lane, of which the
// lowest is returned.
std::int32_t Sum(__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4e));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xb1));
    return _mm_cvtsi128_si32(v);
}

// The loops are written out: the eight sums must stay in registers.
void TileSse2(const std::int16_t* a, std::size_t rows, std::size_t width, std::size_t i0,
              std::size_t j0, std::int64_t* gram) {
    const std::int16_t *x0 = a + i0 * width, *x1 = x0 + width, *x2 = x1 + width, *x3 = x2 + width,
                       *y0 = a + j0 * width, *y1 = y0 + width;
    // The sum named s, p, q belongs to row i0 + p against row j0 + q. Its lanes are partial sums
    // that are added up only at the end.
    __m128i s00 = _mm_setzero_si128(), s01 = s00, s10 = s00, s11 = s00, s20 = s00, s21 = s00,
            s30 = s00, s31 = s00;
    for (std::size_t t = 0; t < width; t += 8) {
        const __m128i a0 = Load128(x0 + t), a1 = Load128(x1 + t), a2 = Load128(x2 + t),
                      a3 = Load128(x3 + t);
        const __m128i b0 = Load128(y0 + t), b1 = Load128(y1 + t);
        // madd multiplies eight pairs of 16-bit entries and adds neighbouring products, which
        // leaves four 32-bit lanes. Lane additions wrap, so an intermediate overflow does no harm
        // as long as the full product of the two rows fits in 32 bits: with entries up to 1000 in
        // size, that holds for widths up to 2147.
        s00 = _mm_add_epi32(s00, _mm_madd_epi16(a0, b0));
        s01 = _mm_add_epi32(s01, _mm_madd_epi16(a0, b1));
        s10 = _mm_add_epi32(s10, _mm_madd_epi16(a1, b0));
        s11 = _mm_add_epi32(s11, _mm_madd_epi16(a1, b1));
        s20 = _mm_add_epi32(s20, _mm_madd_epi16(a2, b0));
        s21 = _mm_add_epi32(s21, _mm_madd_epi16(a2, b1));
        s30 = _mm_add_epi32(s30, _mm_madd_epi16(a3, b0));
        s31 = _mm_add_epi32(s31, _mm_madd_epi16(a3, b1));
    }
    // Gathered into an array only after the loop, so that the sums can be kept by index without
    // being forced into memory during the multiplications.
    const __m128i sums[4][2] = {{s00, s01}, {s10, s11}, {s20, s21}, {s30, s31}};
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t q = 0; q < 2; ++q)
            Keep(gram, rows, i0 + p, j0 + q, Sum(sums[p][q]));
}

__attribute__((target("avx2"))) __m256i Load256(const std::int16_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The same tile of four rows against two as TileSse2, with 16 entries a step. The wrapping 32-bit
// sums come out equal, so both kernels add the same integers to gram.
__attribute__((target("avx2"))) void TileAvx2(const std::int16_t* a, std::size_t rows,
                                              std::size_t width, std::size_t i0, std::size_t j0,
                                              std::int64_t* gram) {
    const std::int16_t *x0 = a + i0 * width, *x1 = x0 + width, *x2 = x1 + width, *x3 = x2 + width,
                       *y0 = a + j0 * width, *y1 = y0 + width;
    __m256i s00 = _mm256_setzero_si256(), s01 = s00, s10 = s00, s11 = s00, s20 = s00, s21 = s00,
            s30 = s00, s31 = s00;
    for (std::size_t t = 0; t < width; t += 16) {
        const __m256i a0 = Load256(x0 + t), a1 = Load256(x1 + t), a2 = Load256(x2 + t),
                      a3 = Load256(x3 + t);
        const __m256i b0 = Load256(y0 + t), b1 = Load256(y1 + t);
        s00 = _mm256_add_epi32(s00, _mm256_madd_epi16(a0, b0));
        s01 = _mm256_add_epi32(s01, _mm256_madd_epi16(a0, b1));
        s10 = _mm256_add_epi32(s10, _mm256_madd_epi16(a1, b0));
        s11 = _mm256_add_epi32(s11, _mm256_madd_epi16(a1, b1));
        s20 = _mm256_add_epi32(s20, _mm256_madd_epi16(a2, b0));
        s21 = _mm256_add_epi32(s21, _mm256_madd_epi16(a2, b1));
        s30 = _mm256_add_epi32(s30, _mm256_madd_epi16(a3, b0));
        s31 = _mm256_add_epi32(s31, _mm256_madd_epi16(a3, b1));
    }
    const __m256i sums[4][2] = {{s00, s01}, {s10, s11}, {s20, s21}, {s30, s31}};
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t q = 0; q < 2; ++q) {
            // Folds the upper 128 bits onto the lower ones, after which the four-lane Sum finishes
            // the job.
            const __m128i half = _mm_add_epi32(_mm256_castsi256_si128(sums[p][q]),
                                               _mm256_extracti128_si256(sums[p][q], 1));
            Keep(gram, rows, i0 + p, j0 + q, Sum(half));
        }
}

using Lanes16 = std::uint32_t __attribute__((vector_size(64)));
using Lanes8 = std::uint32_t __attribute__((vector_size(32)));
using Lanes4 = std::uint32_t __attribute__((vector_size(16)));

// Lanes of x and y interleaved and added: each 128-bit block holds four
// partial sums, of x, y, x, y.
__attribute__((target("avx512f"))) Lanes16 PairSums(Lanes16 x, Lanes16 y) {
    // In the first block the lanes become x0 + x2, y0 + y2, x1 + x3, y1 + y3. The indices from 16
    // on pick lanes of y.
    return __builtin_shufflevector(x, y, 0, 16, 1, 17, 4, 20, 5, 21, 8, 24, 9, 25, 12, 28, 13, 29) +
           __builtin_shufflevector(x, y, 2, 18, 3, 19, 6, 22, 7, 23, 10, 26, 11, 27, 14, 30, 15,
                                   31);
}

// The lane sums of a, b, c and d, in that order (wrapping in 32 bits): pairs
// interleaved and added, so that each 128-bit block holds a part of all
// four sums, then the blocks added. Written with the compiler's vectors:
// GCC 12 warns on the intrinsics' own code.
__attribute__((target("avx512f"))) Lanes4 Sums4(__m512i a, __m512i b, __m512i c, __m512i d) {
    // Copied bit for bit into unsigned lanes, where an overflowing addition is defined to wrap.
    Lanes16 x[4];
    std::memcpy(&x[0], &a, sizeof a);
    std::memcpy(&x[1], &b, sizeof b);
    std::memcpy(&x[2], &c, sizeof c);
    std::memcpy(&x[3], &d, sizeof d);
    const Lanes16 ab = PairSums(x[0], x[1]), cd = PairSums(x[2], x[3]);
    // Takes the first two lanes of each block from ab and cd and adds the last two, so each block
    // now holds its share of the sums of a, b, c and d, in that order.
    const Lanes16 all =
        __builtin_shufflevector(ab, cd, 0, 1, 16, 17, 4, 5, 20, 21, 8, 9, 24, 25, 12, 13, 28, 29) +
        __builtin_shufflevector(ab, cd, 2, 3, 18, 19, 6, 7, 22, 23, 10, 11, 26, 27, 14, 15, 30, 31);
    // The four blocks are folded to two and then to one, lane by lane, which keeps the order a, b,
    // c, d.
    const Lanes8 half = __builtin_shufflevector(all, all, 0, 1, 2, 3, 4, 5, 6, 7) +
                        __builtin_shufflevector(all, all, 8, 9, 10, 11, 12, 13, 14, 15);
    return __builtin_shufflevector(half, half, 0, 1, 2, 3) +
           __builtin_shufflevector(half, half, 4, 5, 6, 7);
}

__attribute__((target("avx512f"))) void KeepRow(std::int64_t* gram, std::size_t rows, std::size_t i,
                                                std::size_t j0, Lanes4 sums) {
    // The cast brings back the sign before the sum is widened: the lane 4294967291 stands for -5
    // and has to be added to gram as -5.
    for (std::size_t q = 0; q < 4; ++q)
        Keep(gram, rows, i, j0 + q, static_cast<std::int32_t>(sums[q]));
}

// With AVX-512 VNNI: 32 products a lane vector, added in the same
// instruction (the sums wrap in 32 bits as those above do). Four rows
// against four: eight loads for sixteen products of vectors. The sums are
// named one by one: in an array GCC moves them between registers at every
// step.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vnni"))) void
TileVnni(const std::int16_t* a, std::size_t rows, std::size_t width, std::size_t i0, std::size_t j0,
         std::int64_t* gram) {
    // Four columns are read at once, so the rows up to j0 + 3 have to exist as well as those up to
    // i0 + 3.
    const std::int16_t *x0 = a + i0 * width, *x1 = x0 + width, *x2 = x1 + width, *x3 = x2 + width,
                       *y0 = a + j0 * width, *y1 = y0 + width, *y2 = y1 + width, *y3 = y2 + width;
    __m512i s00 = _mm512_setzero_si512(), s01 = s00, s02 = s00, s03 = s00, s10 = s00, s11 = s00,
            s12 = s00, s13 = s00, s20 = s00, s21 = s00, s22 = s00, s23 = s00, s30 = s00, s31 = s00,
            s32 = s00, s33 = s00;
    // Declared outside the loop because the half step after it goes on where the whole steps
    // stopped.
    std::size_t t = 0;
    // The sixteen products of rows of x and y loaded by load at t.
#define VANZO_TILE_STEP(load)                                                                      \
    {                                                                                              \
        const __m512i a0 = load(x0), a1 = load(x1), a2 = load(x2), a3 = load(x3);                  \
        const __m512i b0 = load(y0), b1 = load(y1), b2 = load(y2), b3 = load(y3);                  \
        s00 = _mm512_dpwssd_epi32(s00, a0, b0);                                                    \
        s01 = _mm512_dpwssd_epi32(s01, a0, b1);                                                    \
        s02 = _mm512_dpwssd_epi32(s02, a0, b2);                                                    \
        s03 = _mm512_dpwssd_epi32(s03, a0, b3);                                                    \
        s10 = _mm512_dpwssd_epi32(s10, a1, b0);                                                    \
        s11 = _mm512_dpwssd_epi32(s11, a1, b1);                                                    \
        s12 = _mm512_dpwssd_epi32(s12, a1, b2);                                                    \
        s13 = _mm512_dpwssd_epi32(s13, a1, b3);                                                    \
        s20 = _mm512_dpwssd_epi32(s20, a2, b0);                                                    \
        s21 = _mm512_dpwssd_epi32(s21, a2, b1);                                                    \
        s22 = _mm512_dpwssd_epi32(s22, a2, b2);                                                    \
        s23 = _mm512_dpwssd_epi32(s23, a2, b3);                                                    \
        s30 = _mm512_dpwssd_epi32(s30, a3, b0);                                                    \
        s31 = _mm512_dpwssd_epi32(s31, a3, b1);                                                    \
        s32 = _mm512_dpwssd_epi32(s32, a3, b2);                                                    \
        s33 = _mm512_dpwssd_epi32(s33, a3, b3);                                                    \
    }
// Both load forms use the t of the moment, and the step above takes one of them as its argument,
// so the sixteen products are written only once.
#define VANZO_WHOLE(p) _mm512_loadu_si512((p) + t)
// The mask loads the low 16 entries and sets the other 16 to zero, so they add nothing to the
// sums, and the memory behind the end of the row is not read.
#define VANZO_HALF(p) _mm512_maskz_loadu_epi16(0xffff, (p) + t)
    // A width of 48 takes one whole step at t = 0 and one half step at t = 32.
    for (; t + 32 <= width; t += 32)
        VANZO_TILE_STEP(VANZO_WHOLE)
    if (t < width) // the last 16 of a width that is not a multiple of 32
        VANZO_TILE_STEP(VANZO_HALF)
#undef VANZO_HALF
#undef VANZO_WHOLE
#undef VANZO_TILE_STEP
    KeepRow(gram, rows, i0, j0, Sums4(s00, s01, s02, s03));
    KeepRow(gram, rows, i0 + 1, j0, Sums4(s10, s11, s12, s13));
    KeepRow(gram, rows, i0 + 2, j0, Sums4(s20, s21, s22, s23));
    KeepRow(gram, rows, i0 + 3, j0, Sums4(s30, s31, s32, s33));
}

// The AVX2 forms of RowDots and MixRows, written with the instructions
// themselves: the compiler's own conversions of the vectors above go
// through halves.
__attribute__((target("avx2"))) __m256d Doubles4At(const std::int16_t* p) {
    // Loads exactly 8 bytes, four entries, so the last chunk of a row does not read beyond it. The
    // entries are widened with their sign to 32 bits and then converted exactly.
    return _mm256_cvtepi32_pd(
        _mm_cvtepi16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
}

__attribute__((target("avx2"))) double Total4(__m256d v) {
    // Adds lanes 0 and 2 and lanes 1 and 3 first, then the two results.
    const __m128d half = _mm_add_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
    return _mm_cvtsd_f64(_mm_add_sd(half, _mm_unpackhi_pd(half, half)));
}

__attribute__((target("avx2"))) void RowDotsAvx2(const std::int16_t* a, std::size_t rows,
                                                 std::size_t width, const double* y,
                                                 std::size_t cols, double* out) {
    // Sixteen entries a step in four separate sums of four lanes. The multiplication and the
    // addition are two instructions, each with its own rounding.
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int16_t* row = a + i * width;
        for (std::size_t c = 0; c < cols; ++c) {
            const double* col = y + c * width;
            __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0;
            for (std::size_t t = 0; t < width; t += 16) {
                s0 =
                    _mm256_add_pd(s0, _mm256_mul_pd(Doubles4At(row + t), _mm256_loadu_pd(col + t)));
                s1 = _mm256_add_pd(
                    s1, _mm256_mul_pd(Doubles4At(row + t + 4), _mm256_loadu_pd(col + t + 4)));
                s2 = _mm256_add_pd(
                    s2, _mm256_mul_pd(Doubles4At(row + t + 8), _mm256_loadu_pd(col + t + 8)));
                s3 = _mm256_add_pd(
                    s3, _mm256_mul_pd(Doubles4At(row + t + 12), _mm256_loadu_pd(col + t + 12)));
            }
            // The sums are joined in pairs, then reduced to one number, and added to the value
            // already in out.
            out[i * cols + c] +=
                Total4(_mm256_add_pd(_mm256_add_pd(s0, s1), _mm256_add_pd(s2, s3)));
        }
    }
}

__attribute__((target("avx2"))) void MixRowsAvx2(const std::int16_t* a, std::size_t rows,
                                                 std::size_t width, const double* u,
                                                 std::size_t cols, double* x) {
    for (std::size_t c = 0; c < cols; ++c)
        for (std::size_t t = 0; t < width; t += 16) {
            // As in MixRows, one chunk of 16 entries of column c is summed over all rows before it
            // is stored.
            __m256d x0 = _mm256_setzero_pd(), x1 = x0, x2 = x0, x3 = x0;
            for (std::size_t i = 0; i < rows; ++i) {
                const std::int16_t* row = a + i * width + t;
                // One weight copied to all four lanes, as it scales the whole row for this column.
                const __m256d w = _mm256_set1_pd(u[i * cols + c]);
                x0 = _mm256_add_pd(x0, _mm256_mul_pd(Doubles4At(row), w));
                x1 = _mm256_add_pd(x1, _mm256_mul_pd(Doubles4At(row + 4), w));
                x2 = _mm256_add_pd(x2, _mm256_mul_pd(Doubles4At(row + 8), w));
                x3 = _mm256_add_pd(x3, _mm256_mul_pd(Doubles4At(row + 12), w));
            }
            double* to = x + c * width + t;
            _mm256_storeu_pd(to, x0);
            _mm256_storeu_pd(to + 4, x1);
            _mm256_storeu_pd(to + 8, x2);
            _mm256_storeu_pd(to + 12, x3);
        }
}

// The AVX-512 forms for two or three columns (2D and 3D layouts): each
// chunk of 16 entries converted once for all columns, two vectors of sums
// a column. Other column counts go to the AVX2 forms.
__attribute__((target("avx512f"))) __m512d Doubles8At(const std::int16_t* p) {
    // The zero-masked form: GCC 12 warns on the plain one's own code.
    return _mm512_maskz_cvtepi32_pd(
        0xff, _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

__attribute__((target("avx512f"))) double Total8(__m512d v) {
    double lanes[8];
    _mm512_storeu_pd(lanes, v);
    // The lanes are added in this fixed tree, whose grouping is part of how the result rounds.
    return ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) +
           ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
}

// The column count is a template parameter so that the sums can be arrays of fixed size and the
// short loops over the columns can be unrolled in full.
template <std::size_t Cols>
__attribute__((target("avx512f"))) void RowDotsAvx512Of(const std::int16_t* a, std::size_t rows,
                                                        std::size_t width, const double* y,
                                                        double* out) {
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int16_t* row = a + i * width;
        __m512d s0[Cols], s1[Cols];
#pragma GCC unroll 4
        for (std::size_t c = 0; c < Cols; ++c)
            s0[c] = s1[c] = _mm512_setzero_pd();
        for (std::size_t t = 0; t < width; t += 16) {
            // Converted here once and used for every column below, which is what this form saves
            // against going through the rows once per column.
            const __m512d v0 = Doubles8At(row + t), v1 = Doubles8At(row + t + 8);
#pragma GCC unroll 4
            for (std::size_t c = 0; c < Cols; ++c) {
                // The fused form rounds once for the multiplication and addition together, so the
                // last bits may differ from those of the AVX2 form.
                s0[c] = _mm512_fmadd_pd(v0, _mm512_loadu_pd(y + c * width + t), s0[c]);
                s1[c] = _mm512_fmadd_pd(v1, _mm512_loadu_pd(y + c * width + t + 8), s1[c]);
            }
        }
#pragma GCC unroll 4
        for (std::size_t c = 0; c < Cols; ++c)
            out[i * Cols + c] += Total8(_mm512_add_pd(s0[c], s1[c]));
    }
}

__attribute__((target("avx512f"))) void RowDotsAvx512(const std::int16_t* a, std::size_t rows,
                                                      std::size_t width, const double* y,
                                                      std::size_t cols, double* out) {
    // Both templates index out by their own Cols, so the count passed on has to equal cols. The
    // fallback needs AVX2, which processors with AVX-512 also have.
    if (cols == 2)
        RowDotsAvx512Of<2>(a, rows, width, y, out);
    else if (cols == 3)
        RowDotsAvx512Of<3>(a, rows, width, y, out);
    else
        RowDotsAvx2(a, rows, width, y, cols, out);
}

template <std::size_t Cols>
__attribute__((target("avx512f"))) void MixRowsAvx512Of(const std::int16_t* a, std::size_t rows,
                                                        std::size_t width, const double* u,
                                                        double* x) {
    // The chunks are the outer loop here and the columns the innermost, the reverse of
    // MixRowsAvx2, so that one conversion of a row's chunk serves all columns.
    for (std::size_t t = 0; t < width; t += 16) {
        __m512d x0[Cols], x1[Cols];
#pragma GCC unroll 4
        for (std::size_t c = 0; c < Cols; ++c)
            x0[c] = x1[c] = _mm512_setzero_pd();
        for (std::size_t i = 0; i < rows; ++i) {
            const std::int16_t* row = a + i * width + t;
            const __m512d v0 = Doubles8At(row), v1 = Doubles8At(row + 8);
#pragma GCC unroll 4
            for (std::size_t c = 0; c < Cols; ++c) {
                const __m512d w = _mm512_set1_pd(u[i * Cols + c]);
                x0[c] = _mm512_fmadd_pd(v0, w, x0[c]);
                x1[c] = _mm512_fmadd_pd(v1, w, x1[c]);
            }
        }
#pragma GCC unroll 4
        for (std::size_t c = 0; c < Cols; ++c) {
            // Column c of x starts at c * width; both halves of the chunk replace what was there.
            _mm512_storeu_pd(x + c * width + t, x0[c]);
            _mm512_storeu_pd(x + c * width + t + 8, x1[c]);
        }
    }
}

__attribute__((target("avx512f"))) void MixRowsAvx512(const std::int16_t* a, std::size_t rows,
                                                      std::size_t width, const double* u,
                                                      std::size_t cols, double* x) {
    if (cols == 2)
        MixRowsAvx512Of<2>(a, rows, width, u, x);
    else if (cols == 3)
        MixRowsAvx512Of<3>(a, rows, width, u, x);
    else
        MixRowsAvx2(a, rows, width, u, cols, x);
}

Kernels Choose() {
    // Fills in the processor data that the checks below read, which matters if this runs before
    // the program's constructors have done so.
    __builtin_cpu_init();
    // All four features are asked for because TileVnni is compiled for all of them; a processor
    // with only some of them goes on to the next check.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vnni"))
        return {TileVnni, 4, RowDotsAvx512, MixRowsAvx512};
    if (__builtin_cpu_supports("avx2"))
        return {TileAvx2, 2, RowDotsAvx2, MixRowsAvx2};
    // SSE2 belongs to every x86-64 processor, so this last choice needs no check.
    return {TileSse2, 2, RowDotsBase, MixRowsBase};
}

#else

// The same tile of four rows against two in plain C++, for other processors. Here the running sum
// is an ordinary signed integer, so it has to stay within 32 bits at each step, not just at the
// end.
void TilePlain(const std::int16_t* a, std::size_t rows, std::size_t width, std::size_t i0,
               std::size_t j0, std::int64_t* gram) {
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t q = 0; q < 2; ++q) {
            const std::int16_t* x = a + (i0 + p) * width;
            const std::int16_t* y = a + (j0 + q) * width;
            std::int32_t sum = 0;
            for (std::size_t t = 0; t < width; ++t)
                sum += std::int32_t{x[t]} * y[t];
            Keep(gram, rows, i0 + p, j0 + q, sum);
        }
}

Kernels Choose() {
    return {TilePlain, 2, RowDotsBase, MixRowsBase};
}

#endif

const Kernels& Chosen() {
    // Initialised on the first call, once even if several threads arrive together, so the
    // processor is asked only one time and later calls use the same kernels.
    static const Kernels kernels = Choose();
    return kernels;
}

} // namespace

// Adds the product of each row i with each row j <= i to gram[i * rows + j], an array of rows *
// rows entries. Since it adds, gram has to be set before the first call, and a wide matrix can be
// handled in several blocks of columns.
void AddGramInt16(const std::int16_t* a, std::size_t rows, std::size_t width, std::int64_t* gram) {
    const Kernels& kernels = Chosen();
    // The inner loop runs up to the tile on the diagonal. For 8 rows, tiles of two columns start
    // at j0 = 0, 2 and then at 0, 2, 4, 6; tiles of four columns start at 0 and then at 0, 4.
    for (std::size_t i0 = 0; i0 < rows; i0 += 4)
        for (std::size_t j0 = 0; j0 < i0 + 4; j0 += kernels.tileColumns)
            kernels.tile(a, rows, width, i0, j0, gram);
}

// Adds the product of row i with column c of y to out[i * cols + c]. The integer products are the
// same on every processor, but these sums of doubles may differ in their last bits with the kernel
// chosen.
void AddRowDotsInt16(const std::int16_t* a, std::size_t rows, std::size_t width, const double* y,
                     std::size_t cols, double* out) {
    Chosen().rowDots(a, rows, width, y, cols, out);
}

// Sets x, stored as cols columns of width entries, to the rows of a weighted by the columns of u.
// Earlier contents of x are lost, so results of several blocks of rows have to be added by the
// caller.
void MixRowsInt16(const std::int16_t* a, std::size_t rows, std::size_t width, const double* u,
                  std::size_t cols, double* x) {
    Chosen().mixRows(a, rows, width, u, cols, x);
}

} // namespace vanzo
