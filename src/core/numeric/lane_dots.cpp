/*
 * Multiplies a square matrix by several vectors, handing them in batches of at most four to one of
 * two kernels. The portable kernel uses plain loops, the other AVX2 registers, and the choice is
 * made once, on the first call. Both put term t in lane t mod 8, round after each multiply and
 * each add, and finish with the same lane total, so a change to the order of sums in one must be
 * made in the other.
 */
#include "core/numeric/lane_dots.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vanzo {

namespace {

constexpr std::size_t Lanes = 8;
// Sizes the kernels' local arrays, so a kernel must not be given a larger count.
constexpr std::size_t MostVectors = 4;

// Floating-point addition is not associative: regrouping these sums could change the last bits of
// a result.
double Total(const std::array<double, Lanes>& s) {
    return ((s[0] + s[4]) + (s[2] + s[6])) + ((s[1] + s[5]) + (s[3] + s[7]));
}

// The terms past the last whole eight count as zeros in their lanes, as
// the vector forms' zero-filled loads make them.
void RowDotsPlain(const double* a, std::size_t n, const double* const* x, std::size_t count,
                  double* const* y) {
    for (std::size_t i = 0; i < n; ++i) {
        const double* row = a + i * n;
        std::array<std::array<double, Lanes>, MostVectors> s{};
        // With n = 10 the second round covers t = 8 to 15: lanes 0 and 1 get real terms, the other
        // six add zeros.
        for (std::size_t t0 = 0; t0 < n; t0 += Lanes)
            for (std::size_t l = 0; l < Lanes; ++l) {
                const std::size_t t = t0 + l;
                const double at = t < n ? row[t] : 0.0;
                for (std::size_t c = 0; c < count; ++c)
                    s[c][l] += at * (t < n ? x[c][t] : 0.0);
            }
        for (std::size_t c = 0; c < count; ++c)
            y[c][i] = Total(s[c]);
    }
}

#if defined(__x86_64__)
// Lanes 0-3 in one register, 4-7 in another; multiplies and adds apart
// (no fused multiply-add), as the plain form does.
__attribute__((target("avx2"))) void RowDotsAvx2(const double* a, std::size_t n,
                                                 const double* const* x, std::size_t count,
                                                 double* const* y) {
    const std::size_t whole = n / Lanes * Lanes;
    // The last part of a row and of each vector, zero-filled to eight.
    alignas(32) double tailX[MostVectors][Lanes] = {};
    // The vectors' tails are the same for every row, so they are copied once, before the row loop.
    for (std::size_t c = 0; c < count; ++c)
        std::copy(x[c] + whole, x[c] + n, tailX[c]);
    for (std::size_t i = 0; i < n; ++i) {
        const double* row = a + i * n;
        alignas(32) double tailA[Lanes] = {};
        std::copy(row + whole, row + n, tailA);
        __m256d lo[MostVectors], hi[MostVectors];
        for (std::size_t c = 0; c < count; ++c)
            lo[c] = hi[c] = _mm256_setzero_pd();
        for (std::size_t t = 0; t < whole; t += Lanes) {
            const __m256d a0 = _mm256_loadu_pd(row + t), a1 = _mm256_loadu_pd(row + t + 4);
            for (std::size_t c = 0; c < count; ++c) {
                lo[c] = _mm256_add_pd(lo[c], _mm256_mul_pd(a0, _mm256_loadu_pd(x[c] + t)));
                hi[c] = _mm256_add_pd(hi[c], _mm256_mul_pd(a1, _mm256_loadu_pd(x[c] + t + 4)));
            }
        }
        if (whole < n) {
            // Aligned loads need the alignas(32) of the tail arrays; the caller's rows and vectors
            // may lie anywhere, hence the unaligned loads above.
            const __m256d a0 = _mm256_load_pd(tailA), a1 = _mm256_load_pd(tailA + 4);
            for (std::size_t c = 0; c < count; ++c) {
                lo[c] = _mm256_add_pd(lo[c], _mm256_mul_pd(a0, _mm256_load_pd(tailX[c])));
                hi[c] = _mm256_add_pd(hi[c], _mm256_mul_pd(a1, _mm256_load_pd(tailX[c] + 4)));
            }
        }
        for (std::size_t c = 0; c < count; ++c) {
            std::array<double, Lanes> s;
            _mm256_storeu_pd(s.data(), lo[c]);
            _mm256_storeu_pd(s.data() + 4, hi[c]);
            y[c][i] = Total(s);
        }
    }
}
#endif

using Kernel = void (*)(const double*, std::size_t, const double* const*, std::size_t,
                        double* const*);

Kernel Chosen() {
#if defined(__x86_64__)
    static const Kernel kernel = __builtin_cpu_supports("avx2") ? RowDotsAvx2 : RowDotsPlain;
    return kernel;
#else
    return RowDotsPlain;
#endif
}

} // namespace

void LaneRowDots(const double* a, std::size_t n, const double* const* x, std::size_t count,
                 double* const* y) {
    // A count of 6 makes batches of 4 and 2; x and y advance together, so each vector keeps its
    // own output.
    for (std::size_t first = 0; first < count; first += MostVectors)
        Chosen()(a, n, x + first, std::min(count - first, MostVectors), y + first);
}

} // namespace vanzo
