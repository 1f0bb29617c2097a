#include "core/numeric/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vanzo {

namespace {
constexpr double Pi = std::numbers::pi;
}

TEST(Geometry, AngleOf) {
    struct Row {
        double y, x, angle;
    };
    const Row rows[] = {
        {1, 0, Pi / 2},       {0, -1, Pi},      {-1, 0, -Pi / 2},    {0, 0, Pi / 2},
        {1, 1, Pi / 4},       {-1, 1, -Pi / 4}, {1, -1, 3 * Pi / 4}, {-1, -1, 5 * Pi / 4},
        {-2, 1e-11, -Pi / 2}, {0, 1, 0},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(AngleOf(r.y, r.x), r.angle, 1e-12) << r.y << " " << r.x;
    }
}

TEST(Geometry, Shades) {
    // i = 1 of n is a full turn: cos 1, sin 0.
    EXPECT_NEAR(ShadeCos(1, 4), 0.1, 1e-12);
    EXPECT_NEAR(ShadeSin(1, 4), 0.5, 1e-12);
    EXPECT_NEAR(ShadeCos(3, 4), 0.9, 1e-12);
    EXPECT_NEAR(ShadeSin(4, 4), 0.9, 1e-12);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_GE(ShadeCos(i, 7), 0.1 - 1e-12);
        EXPECT_LE(ShadeCos(i, 7), 0.9 + 1e-12);
        EXPECT_GE(ShadeSin(i, 7), 0.1 - 1e-12);
        EXPECT_LE(ShadeSin(i, 7), 0.9 + 1e-12);
    }
}

TEST(Geometry, SegmentsIntersect) {
    struct Row {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool result;
    };
    const Row rows[] = {
        {0, 0, 2, 2, 0, 2, 2, 0, true},  // crossing
        {0, 0, 1, 0, 2, 0, 3, 0, false}, // collinear, apart
        {0, 0, 2, 0, 1, 0, 1, 5, true},  // an end on the other segment
        {1, 0, 1, 5, 0, 0, 2, 0, true},  // the same, the other way round
        {0, 0, 2, 0, 1, 1, 1, 5, false}, // above, not touching
        {0, 0, 1, 1, 1, 1, 2, 0, false}, // sharing an end only
        {0, 0, 2, 0, 1, 0, 3, 0, true},  // collinear, overlapping
        {0, 0, 1, 1, 5, 5, 5, 5, true},  // a point counts as intersecting
        {0, 0, 0, 0, 5, 5, 6, 6, true},
        {0, 0, 1, 0, 0, 1, 1, 1, false}, // parallel
        {0, 0, 4, 4, 1, 0, 3, 0, false},
        {0, 0, 2, 0, 1, 0.00001, 1, 5, false}, // just above: the end is outside the box
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SegmentsIntersect(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4), r.result)
            << r.x1 << "," << r.y1 << "-" << r.x2 << "," << r.y2 << " / " << r.x3 << "," << r.y3
            << "-" << r.x4 << "," << r.y4;
    }
}

TEST(Geometry, PointSegmentDistance) {
    struct Row {
        double px, py, x1, y1, x2, y2, distance;
    };
    const Row rows[] = {
        {0, 1, -1, 0, 1, 0, 1},
        {5, 1, -1, 0, 1, 0, NoSegmentDistance},
        {1, -2, -1, 0, 1, 0, 2}, // above an end: still on the segment
        {3, 1, 0, 2, 0, -2, 3},  // vertical, ends in either order
        {3, 3, 0, 2, 0, -2, NoSegmentDistance},
        {0, 2, 0, 0, 2, 2, std::sqrt(2.0)}, // slanted: foot at (1, 1)
        {2, 0, 2, 2, 0, 0, std::sqrt(2.0)}, // ends in the other order
        {1, 1, 0, 0, 2, 2, 0},              // on the segment
        {4, 0, 0, 0, 2, 2, std::sqrt(8.0)}, // foot at an end
        {5, 0, 0, 0, 2, 2, NoSegmentDistance},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(PointSegmentDistance(r.px, r.py, r.x1, r.y1, r.x2, r.y2), r.distance, 1e-9)
            << r.px << "," << r.py;
    }
}

} // namespace vanzo
