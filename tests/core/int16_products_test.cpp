#include "core/numeric/int16_products.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace vanzo
