#include "core/numeric/lane_dots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace vanzo {
namespace {

// The sum as the header states it, term by term.
double ByLanes(const double* row, const double* x, std::size_t n) {
    double s[8] = {};
    for (std::size_t t = 0; t < n; ++t)
        s[t % 8] += row[t] * x[t];
    // The zero terms that fill the last eight.
    for (std::size_t t = n; t % 8 != 0; ++t)
        s[t % 8] += 0.0 * 0.0;
    return ((s[0] + s[4]) + (s[2] + s[6])) + ((s[1] + s[5]) + (s[3] + s[7]));
}

// Sizes below, at and past whole eights, one to five vectors (five: more
// than are done at once), values of many magnitudes and both signs: the
// same doubles as the stated order, to the last bit.
TEST(LaneRowDots, SumInTheStatedOrder) {
    std::mt19937_64 r(7);
    std::uniform_real_distribution<double> u(-1, 1), e(-20, 20);
    for (const std::size_t n : {1, 5, 8, 9, 16, 100, 103})
        for (std::size_t count = 1; count <= 5; ++count) {
            std::vector<double> a(n * n);
            for (double& v : a)
                v = u(r) * std::exp2(e(r));
            std::vector<std::vector<double>> x(count, std::vector<double>(n)),
                y(count, std::vector<double>(n, -1));
            std::vector<const double*> xs;
            std::vector<double*> ys;
            for (std::size_t c = 0; c < count; ++c) {
                for (double& v : x[c])
                    v = u(r) * std::exp2(e(r));
                xs.push_back(x[c].data());
                ys.push_back(y[c].data());
            }
            LaneRowDots(a.data(), n, xs.data(), count, ys.data());
            for (std::size_t c = 0; c < count; ++c)
                for (std::size_t i = 0; i < n; ++i)
                    ASSERT_EQ(y[c][i], ByLanes(a.data() + i * n, x[c].data(), n))
                        << n << " " << count << " " << c << " " << i;
        }
}

} // namespace
} // namespace vanzo
