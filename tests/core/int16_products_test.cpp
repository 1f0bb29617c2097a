#include "core/numeric/int16_products.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace vanzo {
namespace {

// The Gram sums of the kernel the processor runs, against plain sums, for
// widths that are and are not multiples of the widest vectors, entries of
// both signs; the triangle above the diagonal is left alone.
TEST(Int16ProductsTest, GramSumsEqualPlainSums) {
    std::mt19937 r(7);
    for (const std::size_t rows : {std::size_t{4}, std::size_t{12}})
        for (const std::size_t width :
             {std::size_t{16}, std::size_t{48}, std::size_t{64}, std::size_t{1008}}) {
            std::uniform_int_distribution<int> entry(-1400, 1400); // width * 1400^2 < 2^31
            std::vector<std::int16_t> a(rows * width);
            for (std::int16_t& x : a)
                x = static_cast<std::int16_t>(entry(r));
            std::vector<std::int64_t> gram(rows * rows, 5);
            AddGramInt16(a.data(), rows, width, gram.data());
            for (std::size_t i = 0; i < rows; ++i)
                for (std::size_t j = 0; j < rows; ++j) {
                    std::int64_t want = 5;
                    if (j <= i)
                        for (std::size_t t = 0; t < width; ++t)
                            want += std::int64_t{a[i * width + t]} * a[j * width + t];
                    EXPECT_EQ(gram[i * rows + j], want)
                        << rows << " " << width << " " << i << " " << j;
                }
        }
}

// The products with doubles of the kernels the processor runs (one form
// for two and three columns, another for the rest), against plain sums.
TEST(Int16ProductsTest, ProductsWithDoublesEqualPlainSums) {
    std::mt19937 r(11);
    std::uniform_int_distribution<int> entry(-30000, 30000);
    std::uniform_real_distribution<double> real(-2, 2);
    for (const std::size_t cols : {1, 2, 3, 4})
        for (const std::size_t width : {std::size_t{16}, std::size_t{48}, std::size_t{1008}}) {
            const std::size_t rows = 5;
            std::vector<std::int16_t> a(rows * width);
            for (std::int16_t& x : a)
                x = static_cast<std::int16_t>(entry(r));
            std::vector<double> y(cols * width), u(rows * cols);
            for (double& v : y)
                v = real(r);
            for (double& v : u)
                v = real(r);
            std::vector<double> out(rows * cols, 0.5), x(cols * width, 9);
            AddRowDotsInt16(a.data(), rows, width, y.data(), cols, out.data());
            MixRowsInt16(a.data(), rows, width, u.data(), cols, x.data());
            for (std::size_t i = 0; i < rows; ++i)
                for (std::size_t c = 0; c < cols; ++c) {
                    double want = 0.5;
                    for (std::size_t t = 0; t < width; ++t)
                        want += a[i * width + t] * y[c * width + t];
                    EXPECT_NEAR(out[i * cols + c], want, 1e-9 * (1 + std::abs(want)))
                        << cols << " " << width << " " << i << " " << c;
                }
            for (std::size_t c = 0; c < cols; ++c)
                for (std::size_t t = 0; t < width; ++t) {
                    double want = 0;
                    for (std::size_t i = 0; i < rows; ++i)
                        want += a[i * width + t] * u[i * cols + c];
                    EXPECT_NEAR(x[c * width + t], want, 1e-9 * (1 + std::abs(want)))
                        << cols << " " << width << " " << t << " " << c;
                }
        }
}

} // namespace
} // namespace vanzo
