#include "core/numeric/int16_products.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vanzo {

namespace {

// A tile of the products: rows i0 .. i0 + 3 against rows j0, j0 + 1, kept
// where j <= i.
using Tile = void (*)(const std::int16_t* a, std::size_t rows, std::size_t width, std::size_t i0,
                      std::size_t j0, std::int64_t* gram);

void Keep(std::int64_t* gram, std::size_t rows, std::size_t i, std::size_t j, std::int32_t sum) {
    if (j <= i)
        gram[i * rows + j] += sum;
}

// Vectors of doubles and the integers they are made from: two lanes on
// every processor, four with AVX2.
using Doubles2 = double __attribute__((vector_size(16)));
using Ints2 = std::int32_t __attribute__((vector_size(8)));
using Shorts2 = std::int16_t __attribute__((vector_size(4)));
using Doubles4 = double __attribute__((vector_size(32)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));
using Shorts4 = std::int16_t __attribute__((vector_size(8)));

// Loaded through memcpy, handed back through a reference: 32-byte vectors
// are never passed by value outside the AVX2 functions.
template <class D, class I, class S>
[[gnu::always_inline]] inline void ToDoubles(const std::int16_t* p, D& v) {
    S s;
    std::memcpy(&s, p, sizeof s);
    v = __builtin_convertvector(__builtin_convertvector(s, I), D);
}

template <class D> [[gnu::always_inline]] inline void LoadDoubles(const double* p, D& v) {
    std::memcpy(&v, p, sizeof v);
}

template <class D, class I, class S>
[[gnu::always_inline]] inline void RowDots(const std::int16_t* a, std::size_t rows,
                                           std::size_t width, const double* y, std::size_t cols,
                                           double* out) {
    constexpr std::size_t lanes = sizeof(D) / sizeof(double);
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t c = 0; c < cols; ++c) {
            const std::int16_t* row = a + i * width;
            const double* col = y + c * width;
            D s0{}, s1{};
            for (std::size_t t = 0; t < width; t += 2 * lanes) {
                D a0, a1, y0, y1;
                ToDoubles<D, I, S>(row + t, a0);
                ToDoubles<D, I, S>(row + t + lanes, a1);
                LoadDoubles(col + t, y0);
                LoadDoubles(col + t + lanes, y1);
                s0 += a0 * y0;
                s1 += a1 * y1;
            }
            s0 += s1;
            double sum = 0;
            for (std::size_t l = 0; l < lanes; ++l)
                sum += s0[l];
            out[i * cols + c] += sum;
        }
}

template <class D, class I, class S>
[[gnu::always_inline]] inline void MixRows(const std::int16_t* a, std::size_t rows,
                                           std::size_t width, const double* u, std::size_t cols,
                                           double* x) {
    constexpr std::size_t lanes = sizeof(D) / sizeof(double);
    for (std::size_t t = 0; t < width; t += lanes) {
        D x0{}, x1{}, x2{};
        for (std::size_t i = 0; i < rows; ++i) {
            D v;
            ToDoubles<D, I, S>(a + i * width + t, v);
            const double* ui = u + i * cols;
            x0 += v * ui[0];
            if (cols > 1)
                x1 += v * ui[1];
            if (cols > 2)
                x2 += v * ui[2];
        }
        std::memcpy(x + t, &x0, sizeof x0);
        if (cols > 1)
            std::memcpy(x + width + t, &x1, sizeof x1);
        if (cols > 2)
            std::memcpy(x + 2 * width + t, &x2, sizeof x2);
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

struct Kernels {
    Tile tile;
    RowDotsKernel rowDots;
    MixRowsKernel mixRows;
};

#if defined(__x86_64__)

__m128i Load128(const std::int16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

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
    __m128i s00 = _mm_setzero_si128(), s01 = s00, s10 = s00, s11 = s00, s20 = s00, s21 = s00,
            s30 = s00, s31 = s00;
    for (std::size_t t = 0; t < width; t += 8) {
        const __m128i a0 = Load128(x0 + t), a1 = Load128(x1 + t), a2 = Load128(x2 + t),
                      a3 = Load128(x3 + t);
        const __m128i b0 = Load128(y0 + t), b1 = Load128(y1 + t);
        s00 = _mm_add_epi32(s00, _mm_madd_epi16(a0, b0));
        s01 = _mm_add_epi32(s01, _mm_madd_epi16(a0, b1));
        s10 = _mm_add_epi32(s10, _mm_madd_epi16(a1, b0));
        s11 = _mm_add_epi32(s11, _mm_madd_epi16(a1, b1));
        s20 = _mm_add_epi32(s20, _mm_madd_epi16(a2, b0));
        s21 = _mm_add_epi32(s21, _mm_madd_epi16(a2, b1));
        s30 = _mm_add_epi32(s30, _mm_madd_epi16(a3, b0));
        s31 = _mm_add_epi32(s31, _mm_madd_epi16(a3, b1));
    }
    const __m128i sums[4][2] = {{s00, s01}, {s10, s11}, {s20, s21}, {s30, s31}};
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t q = 0; q < 2; ++q)
            Keep(gram, rows, i0 + p, j0 + q, Sum(sums[p][q]));
}

__attribute__((target("avx2"))) __m256i Load256(const std::int16_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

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
            const __m128i half = _mm_add_epi32(_mm256_castsi256_si128(sums[p][q]),
                                               _mm256_extracti128_si256(sums[p][q], 1));
            Keep(gram, rows, i0 + p, j0 + q, Sum(half));
        }
}

__attribute__((target("avx2"))) void RowDotsAvx2(const std::int16_t* a, std::size_t rows,
                                                 std::size_t width, const double* y,
                                                 std::size_t cols, double* out) {
    RowDots<Doubles4, Ints4, Shorts4>(a, rows, width, y, cols, out);
}

__attribute__((target("avx2"))) void MixRowsAvx2(const std::int16_t* a, std::size_t rows,
                                                 std::size_t width, const double* u,
                                                 std::size_t cols, double* x) {
    MixRows<Doubles4, Ints4, Shorts4>(a, rows, width, u, cols, x);
}

Kernels Choose() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return {TileAvx2, RowDotsAvx2, MixRowsAvx2};
    return {TileSse2, RowDotsBase, MixRowsBase};
}

#else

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
    return {TilePlain, RowDotsBase, MixRowsBase};
}

#endif

const Kernels& Chosen() {
    static const Kernels kernels = Choose();
    return kernels;
}

} // namespace

void AddGramInt16(const std::int16_t* a, std::size_t rows, std::size_t width, std::int64_t* gram) {
    const Tile tile = Chosen().tile;
    for (std::size_t i0 = 0; i0 < rows; i0 += 4)
        for (std::size_t j0 = 0; j0 < i0 + 4; j0 += 2)
            tile(a, rows, width, i0, j0, gram);
}

void AddRowDotsInt16(const std::int16_t* a, std::size_t rows, std::size_t width, const double* y,
                     std::size_t cols, double* out) {
    Chosen().rowDots(a, rows, width, y, cols, out);
}

void MixRowsInt16(const std::int16_t* a, std::size_t rows, std::size_t width, const double* u,
                  std::size_t cols, double* x) {
    Chosen().mixRows(a, rows, width, u, cols, x);
}

} // namespace vanzo
