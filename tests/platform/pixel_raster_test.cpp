// Lines, arrows and sprites set straight into a picture: the pixels of a
// line, the same pixels whether or not the picture cuts the line off, filled
// triangles, and laying premultiplied pictures over others.
#include "platform/pixel_raster.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Picture(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    PixelBuffer Buffer() { return {pixels.data(), width, height, width}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::set<std::pair<int, int>> Set(std::uint32_t pixel) const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) == pixel)
                    s.insert({x, y});
        return s;
    }
};

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a shape drawn on a picture big enough to hold it (moved by
// dx, dy), moved back and cut to w x h.
template <class Draw> Pixels DrawnWhole(int w, int h, int dx, int dy, int size, Draw draw) {
    Picture big(size, size);
    draw(big.Buffer(), dx, dy);
    Pixels out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (big.At(x + dx, y + dy) == 1)
                out.insert({x, y});
    return out;
}

TEST(PixelRasterTest, LinePixels) {
    struct Case {
        Point from, to;
        Pixels expected;
    };
    const Case cases[] = {
        {{1, 1}, {1, 1}, {{1, 1}}},
        {{0, 2}, {3, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {{2, 3}, {2, 0}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        // Halfway pixels go to the side away from the start.
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {{0, 4}, {2, 0}, {{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
    };
    for (const Case& c : cases) {
        Picture p(6, 6);
        RasterLine(p.Buffer(), c.from, c.to, 1);
        EXPECT_EQ(p.Set(1), c.expected)
            << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y;
    }
}

TEST(PixelRasterTest, ACutLineKeepsThePixelsOfTheWholeLine) {
    Random random(3);
    auto coordinate = [&] { return static_cast<int>(random.Below(1200)) - 400; };
    for (int k = 0; k < 300; ++k) {
        const Point a{coordinate(), coordinate()}, b{coordinate(), coordinate()};
        Picture p(300, 200);
        RasterLine(p.Buffer(), a, b, 1);
        const Pixels whole =
            DrawnWhole(300, 200, 400, 400, 1200, [&](PixelBuffer big, int dx, int dy) {
                RasterLine(big, {a.x + dx, a.y + dy}, {b.x + dx, b.y + dy}, 1);
            });
        ASSERT_EQ(p.Set(1), whole) << a.x << "," << a.y << " " << b.x << "," << b.y;
    }
    // Ends far outside are not walked: the row in the picture is all set.
    Picture p(50, 10);
    RasterLine(p.Buffer(), {-2000000000, 4}, {2000000000, 4}, 1);
    EXPECT_EQ(p.Set(1).size(), 50u);
    Picture q(50, 50);
    RasterLine(q.Buffer(), {-1000000000, -1000000000}, {1000000000, 1000000000}, 1);
    EXPECT_EQ(q.Set(1).size(), 50u);
    EXPECT_EQ(q.At(17, 17), 1u);
    Picture none(20, 20);
    RasterLine(none.Buffer(), {-5, 30}, {40, 30}, 1);
    RasterLine(none.Buffer(), {-100, 50}, {50, -100}, 1);
    EXPECT_TRUE(none.Set(1).empty());
}

TEST(PixelRasterTest, TrianglesAreTheirOutlineAndInside) {
    Random random(5);
    for (int k = 0; k < 500; ++k) {
        Point c[3];
        for (Point& q : c)
            q = {static_cast<int>(random.Below(40)) - 10, static_cast<int>(random.Below(40)) - 10};
        Picture p(24, 20);
        ASSERT_TRUE(RasterTriangle(p.Buffer(), c, 1));
        const Pixels whole = DrawnWhole(24, 20, 20, 20, 80, [&](PixelBuffer big, int dx, int dy) {
            const Point moved[3] = {
                {c[0].x + dx, c[0].y + dy}, {c[1].x + dx, c[1].y + dy}, {c[2].x + dx, c[2].y + dy}};
            RasterTriangle(big, moved, 1);
        });
        ASSERT_EQ(p.Set(1), whole);
        // Every side is in it, and each row is one run.
        Picture sides(24, 20);
        for (int s = 0; s < 3; ++s)
            RasterLine(sides.Buffer(), c[s], c[(s + 1) % 3], 1);
        for (const auto& q : sides.Set(1))
            ASSERT_EQ(p.At(q.first, q.second), 1u);
        for (int y = 0; y < 20; ++y) {
            int runs = 0;
            for (int x = 0; x < 24; ++x)
                runs += p.At(x, y) == 1 && (x == 0 || p.At(x - 1, y) != 1);
            ASSERT_LE(runs, 1);
        }
    }
    Picture p(10, 10);
    const Point big[3] = {{0, 0}, {MaxRasterTriangle + 1, 0}, {0, 5}};
    EXPECT_FALSE(RasterTriangle(p.Buffer(), big, 1));
    EXPECT_TRUE(p.Set(1).empty());
}

// The kept shapes give the pixels RasterTriangle gives, wherever a shape is
// met again (also cut by the picture's edges), and after the shapes kept
// are dropped for new ones.
TEST(PixelRasterTest, KeptTriangleShapesGiveTheSamePixels) {
    Random random(6);
    TriangleRaster kept;
    std::vector<std::array<Point, 3>> shapes;
    for (int k = 0; k < 5000; ++k) {
        std::array<Point, 3> c;
        if (k % 2 == 0 || shapes.empty()) {
            for (Point& q : c)
                q = {static_cast<int>(random.Below(60)), static_cast<int>(random.Below(60))};
            shapes.push_back(c);
        } else {
            c = shapes[random.Below(shapes.size())];
        }
        const int dx = static_cast<int>(random.Below(70)) - 45;
        const int dy = static_cast<int>(random.Below(70)) - 45;
        for (Point& q : c)
            q = {q.x + dx, q.y + dy};
        Picture want(30, 25), got(30, 25);
        ASSERT_TRUE(RasterTriangle(want.Buffer(), c.data(), 1));
        ASSERT_TRUE(kept.Draw(got.Buffer(), c.data(), 1));
        ASSERT_EQ(got.pixels, want.pixels) << k;
    }
    Picture p(10, 10);
    const Point big[3] = {{0, 0}, {0, MaxRasterTriangle + 1}, {5, 0}};
    EXPECT_FALSE(kept.Draw(p.Buffer(), big, 1));
    EXPECT_TRUE(p.Set(1).empty());
}

// With the rows of the picture known, each pixel comes out as when it alone
// is laid over: rows all opaque, with transparent ends or holes, or none,
// cut by every edge.
TEST(PixelRasterTest, PicturesLaidOverByTheirRowsAsPixelByPixel) {
    Random random(8);
    const std::uint32_t looks[] = {0x00000000u, 0xFF123456u, 0x80402010u, 0xFFFFFFFFu};
    for (int k = 0; k < 200; ++k) {
        Picture sprite(1 + static_cast<int>(random.Below(9)),
                       1 + static_cast<int>(random.Below(9)));
        for (int y = 0; y < sprite.height; ++y) {
            const int kind = static_cast<int>(random.Below(3));
            for (int x = 0; x < sprite.width; ++x) {
                const bool end = x == 0 || x == sprite.width - 1;
                sprite.pixels[static_cast<std::size_t>(y * sprite.width + x)] =
                    kind == 0   ? (end && random.Below(2) == 0 ? looks[0] : looks[1])
                    : kind == 1 ? looks[random.Below(4)]
                                : looks[0];
            }
        }
        const int x = static_cast<int>(random.Below(20)) - 8;
        const int y = static_cast<int>(random.Below(16)) - 8;
        Picture got(12, 8, 0xFF0000FFu), want(12, 8, 0xFF0000FFu);
        BlendPicture(got.Buffer(), x, y, sprite.Buffer(), PictureRows(sprite.Buffer()));
        for (int row = 0; row < sprite.height; ++row)
            for (int col = 0; col < sprite.width; ++col) {
                Picture one(1, 1, sprite.At(col, row));
                BlendPicture(want.Buffer(), x + col, y + row, one.Buffer());
            }
        ASSERT_EQ(got.pixels, want.pixels) << k;
    }
}

TEST(PixelRasterTest, PicturesAreLaidOverWithTheirTransparency) {
    Picture back(4, 3, 0xFF0000FFu);
    Picture sprite(2, 2);
    sprite.pixels = {0xFFFF0000u, 0x00000000u, 0x80800000u, 0xFF00FF00u};
    BlendPicture(back.Buffer(), 3, 1, sprite.Buffer());   // cut on the right and bottom
    BlendPicture(back.Buffer(), -1, -1, sprite.Buffer()); // cut on the left and top
    EXPECT_EQ(back.At(3, 1), 0xFFFF0000u);
    EXPECT_EQ(back.At(3, 2), 0xFF80007Fu); // half red over blue
    EXPECT_EQ(back.At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(back.At(1, 1), 0xFF0000FFu);
    EXPECT_EQ(back.At(2, 2), 0xFF0000FFu);
}

} // namespace
} // namespace vanzo
