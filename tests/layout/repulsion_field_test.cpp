#include "layout/repulsion_field.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vanzo {

namespace {

// The grouped push against the sum over every point, for points spread
// over the unit square and for a dense clump beside a sparse rest.
TEST(RepulsionFieldTest, GroupedPushFollowsTheExactSum) {
    for (int layout = 0; layout < 2; ++layout) {
        Random r(3 + static_cast<std::uint64_t>(layout));
        const std::size_t n = 3000;
        std::vector<double> x(n + 1), y(n + 1), z(n + 1, 0.5);
        for (std::size_t v = 1; v <= n; ++v) {
            const bool clump = layout == 1 && v % 3 != 0;
            x[v] = clump ? 0.3 + 0.05 * r.NextDouble() : r.NextDouble();
            y[v] = clump ? 0.6 + 0.05 * r.NextDouble() : r.NextDouble();
        }
        RepulsionField field;
        field.Build(x, y, z, n, false, 2.0);
        double error = 0, size = 0;
        for (std::size_t v = 1; v <= n; v += 7) {
            double ex = 0, ey = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                const double dx = x[v] - x[j], dy = y[v] - y[j];
                const double f = 1 / (dx * dx + dy * dy + 0.01);
                ex += f * dx;
                ey += f * dy;
            }
            double fx, fy, fz;
            field.Push(x[v], y[v], z[v], fx, fy, fz);
            EXPECT_EQ(fz, 0);
            error += std::hypot(fx - ex, fy - ey);
            size += std::hypot(ex, ey);
        }
        EXPECT_LT(error / size, 0.05) << "layout " << layout;
    }
}

} // namespace

} // namespace vanzo
