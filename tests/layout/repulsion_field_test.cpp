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

// In 3D the pushes cancel more (a thin slab), so the same cells leave a
// larger share of the net push: within 10 %.
TEST(RepulsionFieldTest, GroupedPushIn3D) {
    Random r(9);
    const std::size_t n = 3000;
    std::vector<double> x(n + 1), y(n + 1), z(n + 1);
    for (std::size_t v = 1; v <= n; ++v) {
        x[v] = r.NextDouble();
        y[v] = r.NextDouble();
        z[v] = 0.5 * r.NextDouble();
    }
    RepulsionField field;
    field.Build(x, y, z, n, true, 2.0);
    double error = 0, size = 0;
    for (std::size_t v = 1; v <= n; v += 7) {
        double e[3] = {0, 0, 0};
        for (std::size_t j = 1; j <= n; ++j) {
            const double d[3] = {x[v] - x[j], y[v] - y[j], z[v] - z[j]};
            const double f = 1 / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + 0.01);
            for (int a = 0; a < 3; ++a)
                e[a] += f * d[a];
        }
        double f[3];
        field.Push(x[v], y[v], z[v], f[0], f[1], f[2]);
        error += std::sqrt((f[0] - e[0]) * (f[0] - e[0]) + (f[1] - e[1]) * (f[1] - e[1]) +
                           (f[2] - e[2]) * (f[2] - e[2]));
        size += std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    }
    EXPECT_LT(error / size, 0.1);
}

} // namespace

} // namespace vanzo
