// Solid one-pixel lines, small filled triangles and small pictures written
// straight into a 32-bit picture. The Draw window's pictures hold up to
// millions of short lines and arrows; handing each to the toolkit's painter
// costs far more than setting its few pixels.
#pragma once

#include "platform/canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vanzo {

// Rows of 32-bit pixels (stride in pixels); nothing outside width x height
// is written.
struct PixelBuffer {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// Both ends and one pixel per step along the longer axis; along the shorter
// axis the pixel nearest the true line (halves away from the start). Any
// part outside the picture is left out without walking it.
void RasterLine(const PixelBuffer& b, Point from, Point to, std::uint32_t pixel);

// A triangle's outline (as RasterLine draws its sides) and everything
// between, row by row. False, with nothing drawn, when it spans more than
// MaxRasterTriangle pixels either way: the caller then draws it otherwise.
constexpr int MaxRasterTriangle = 256;
bool RasterTriangle(const PixelBuffer& b, const Point corners[3], std::uint32_t pixel);

// RasterTriangle with the rows of each shape kept: a triangle's pixels move
// with its corners, so triangles whose corners lie alike relative to the
// first (the arrows of a picture: a few directions and sizes) are walked
// once and their rows then only filled.
class TriangleRaster {
public:
    // As RasterTriangle.
    bool Draw(const PixelBuffer& b, const Point corners[3], std::uint32_t pixel);

private:
    struct Shape {
        std::uint64_t key = 0; // 0: a free slot
        std::size_t at = 0;    // its rows' first and last pixels in spans_
    };
    static constexpr std::size_t Slots = 4096;
    std::vector<Shape> shapes_; // open addressing by key
    std::size_t used_ = 0;
    std::vector<int> spans_; // per row: first, last, relative to the first corner
};

// A picture of premultiplied pixels laid over b with its top left corner
// at (x, y).
void BlendPicture(const PixelBuffer& b, int x, int y, const PixelBuffer& picture);

// Where a row of a picture is not transparent, first .. last (first above
// last when all of it is), and whether every pixel between is opaque.
struct PictureRow {
    int first = 1, last = 0;
    bool opaque = false;
};
std::vector<PictureRow> PictureRows(const PixelBuffer& picture);
// BlendPicture with the picture's rows known (a picture laid over many
// times): the transparent ends of each row are skipped, opaque rows copied.
void BlendPicture(const PixelBuffer& b, int x, int y, const PixelBuffer& picture,
                  const std::vector<PictureRow>& rows);

} // namespace vanzo
