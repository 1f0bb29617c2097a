#include "platform/pixel_raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace vanzo {

namespace {

// A line walked along its longer axis: at step t (0 .. major) the longer
// coordinate is a0 + sa * t and the shorter b0 + sb * round(t * minor / major).
struct LineSteps {
    std::int64_t a0 = 0, b0 = 0, major = 0, minor = 0;
    int sa = 1, sb = 1;
    bool xMajor = true;

    LineSteps(Point from, Point to) {
        const std::int64_t dx = std::int64_t{to.x} - from.x;
        const std::int64_t dy = std::int64_t{to.y} - from.y;
        xMajor = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t da = xMajor ? dx : dy, db = xMajor ? dy : dx;
        a0 = xMajor ? from.x : from.y;
        b0 = xMajor ? from.y : from.x;
        major = std::llabs(da);
        minor = std::llabs(db);
        sa = da < 0 ? -1 : 1;
        sb = db < 0 ? -1 : 1;
    }
    // 2 t minor + major and its quotient and remainder by 2 major; in 128
    // bits only when t * minor could pass 64.
    void Split(std::int64_t t, std::int64_t& q, std::int64_t& r) const {
        if (major < (std::int64_t{1} << 30)) {
            const std::int64_t n = 2 * t * minor + major;
            q = n / (2 * major);
            r = n % (2 * major);
            return;
        }
        const __int128 n = static_cast<__int128>(2) * t * minor + major;
        q = static_cast<std::int64_t>(n / (2 * static_cast<__int128>(major)));
        r = static_cast<std::int64_t>(n % (2 * static_cast<__int128>(major)));
    }
    // The shorter coordinate at step t.
    std::int64_t B(std::int64_t t) const {
        if (major == 0)
            return b0;
        std::int64_t q = 0, r = 0;
        Split(t, q, r);
        return b0 + sb * q;
    }
    // Calls f(x, y) for the steps first .. last.
    template <class F> void Walk(std::int64_t first, std::int64_t last, F f) const {
        if (first > last)
            return;
        const std::int64_t twoMajor = 2 * major;
        // From the first step (every side of a triangle) without dividing.
        std::int64_t q = 0, r = major;
        if (major > 0 && first > 0)
            Split(first, q, r);
        std::int64_t a = a0 + sa * first;
        std::int64_t b = b0 + sb * q;
        for (std::int64_t t = first;; ++t) {
            if (xMajor)
                f(a, b);
            else
                f(b, a);
            if (t == last)
                return;
            a += sa;
            r += 2 * minor;
            if (r >= twoMajor) {
                r -= twoMajor;
                b += sb;
            }
        }
    }
};

// The first t in [lo, hi] where pred turns false (pred true then false), or
// hi + 1.
template <class P> std::int64_t FirstFalse(std::int64_t lo, std::int64_t hi, P pred) {
    while (lo <= hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (pred(mid))
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return lo;
}

} // namespace

void RasterLine(const PixelBuffer& b, Point from, Point to, std::uint32_t pixel) {
    if (b.width <= 0 || b.height <= 0)
        return;
    const LineSteps line(from, to);
    auto inside = [&b](Point p) { return p.x >= 0 && p.y >= 0 && p.x < b.width && p.y < b.height; };
    auto set = [&](std::int64_t x, std::int64_t y) { b.bits[y * b.stride + x] = pixel; };
    if (inside(from) && inside(to)) {
        // Every step lies between the ends: nothing to cut off (the usual
        // line of a picture, walked without the divisions below).
        line.Walk(0, line.major, set);
        return;
    }
    const std::int64_t aLimit = line.xMajor ? b.width : b.height;
    const std::int64_t bLimit = line.xMajor ? b.height : b.width;
    // The steps whose longer coordinate lies inside the picture.
    std::int64_t lo = 0, hi = line.major;
    if (line.sa > 0) {
        lo = std::max(lo, -line.a0);
        hi = std::min(hi, aLimit - 1 - line.a0);
    } else {
        lo = std::max(lo, line.a0 - (aLimit - 1));
        hi = std::min(hi, line.a0);
    }
    if (lo > hi)
        return;
    // The shorter coordinate moves one way only, so the steps where it is
    // inside the picture are one run: cut off the run before and after.
    auto before = [&](std::int64_t t) {
        const std::int64_t v = line.B(t);
        return line.sb > 0 ? v < 0 : v >= bLimit;
    };
    auto notAfter = [&](std::int64_t t) {
        const std::int64_t v = line.B(t);
        return line.sb > 0 ? v < bLimit : v >= 0;
    };
    if (before(lo))
        lo = FirstFalse(lo, hi, before);
    if (lo <= hi && !notAfter(hi))
        hi = FirstFalse(lo, hi, notAfter) - 1;
    line.Walk(lo, hi, set);
}

namespace {

// The rows a triangle spans, top to bottom; false when it spans more than
// MaxRasterTriangle pixels either way.
bool TriangleBounds(const Point corners[3], int& top, int& bottom) {
    int left = corners[0].x, right = left;
    top = corners[0].y, bottom = top;
    for (int k = 1; k < 3; ++k) {
        left = std::min(left, corners[k].x);
        right = std::max(right, corners[k].x);
        top = std::min(top, corners[k].y);
        bottom = std::max(bottom, corners[k].y);
    }
    return std::int64_t{right} - left <= MaxRasterTriangle &&
           std::int64_t{bottom} - top <= MaxRasterTriangle;
}

// The leftmost and rightmost outline pixel of every row from top: a
// triangle is convex, so its pixels in a row lie between them (first above
// last in a row without any).
using TriangleRows = std::array<int, MaxRasterTriangle + 1>;
void OutlineRows(const Point corners[3], int top, int bottom, TriangleRows& first,
                 TriangleRows& last) {
    const auto rows = static_cast<std::size_t>(bottom - top) + 1;
    std::fill_n(first.begin(), rows, INT_MAX);
    std::fill_n(last.begin(), rows, INT_MIN);
    for (int k = 0; k < 3; ++k) {
        const LineSteps side(corners[k], corners[(k + 1) % 3]);
        side.Walk(0, side.major, [&](std::int64_t x, std::int64_t y) {
            const auto row = static_cast<std::size_t>(y - top);
            first[row] = std::min(first[row], static_cast<int>(x));
            last[row] = std::max(last[row], static_cast<int>(x));
        });
    }
}

void FillRow(const PixelBuffer& b, int y, int first, int last, std::uint32_t pixel) {
    const int from = std::max(first, 0), to = std::min(last, b.width - 1);
    std::uint32_t* p = b.bits + y * b.stride;
    for (int x = from; x <= to; ++x)
        p[x] = pixel;
}

} // namespace

bool RasterTriangle(const PixelBuffer& b, const Point corners[3], std::uint32_t pixel) {
    int top = 0, bottom = 0;
    if (!TriangleBounds(corners, top, bottom))
        return false;
    TriangleRows first, last;
    OutlineRows(corners, top, bottom, first, last);
    for (int y = std::max(top, 0); y <= std::min(bottom, b.height - 1); ++y) {
        const auto row = static_cast<std::size_t>(y - top);
        FillRow(b, y, first[row], last[row], pixel);
    }
    return true;
}

bool TriangleRaster::Draw(const PixelBuffer& b, const Point corners[3], std::uint32_t pixel) {
    int top = 0, bottom = 0;
    if (!TriangleBounds(corners, top, bottom))
        return false;
    // The other corners relative to the first, each within +-MaxRasterTriangle:
    // 10 bits apiece; bit 40 keeps every key from 0.
    const Point o = corners[0];
    std::uint64_t key = std::uint64_t{1} << 40;
    for (int k = 1; k < 3; ++k) {
        key |= static_cast<std::uint64_t>(corners[k].x - o.x + 512) << (20 * (k - 1));
        key |= static_cast<std::uint64_t>(corners[k].y - o.y + 512) << (20 * (k - 1) + 10);
    }
    if (used_ == Slots / 2 || shapes_.empty()) {
        // A picture repeats few shapes: past that many, start afresh.
        shapes_.assign(Slots, Shape{});
        spans_.clear();
        used_ = 0;
    }
    const std::size_t mask = shapes_.size() - 1;
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
    while (shapes_[slot].key != 0 && shapes_[slot].key != key)
        slot = (slot + 1) & mask;
    Shape& shape = shapes_[slot];
    if (shape.key == 0) {
        TriangleRows first, last;
        OutlineRows(corners, top, bottom, first, last);
        shape = {key, spans_.size()};
        for (int row = 0; row <= bottom - top; ++row) {
            const auto r = static_cast<std::size_t>(row);
            const bool empty = first[r] > last[r];
            spans_.push_back(empty ? 1 : first[r] - o.x);
            spans_.push_back(empty ? 0 : last[r] - o.x);
        }
        ++used_;
    }
    const int from = std::max(top, 0), to = std::min(bottom, b.height - 1);
    if (from > to)
        return true;
    const int* span = spans_.data() + shape.at + 2 * static_cast<std::size_t>(from - top);
    for (int y = from; y <= to; ++y, span += 2)
        FillRow(b, y, o.x + span[0], o.x + span[1], pixel);
    return true;
}

namespace {

// Premultiplied "over": each byte of the picture plus the background's byte
// scaled by the picture's transparency.
std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 255)
        return s;
    if (a == 0)
        return d;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t dc = (d >> shift) & 0xFF, sc = (s >> shift) & 0xFF;
        out |= std::min<std::uint32_t>(255, sc + (dc * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

} // namespace

void BlendPicture(const PixelBuffer& b, int x, int y, const PixelBuffer& picture) {
    BlendPicture(b, x, y, picture, PictureRows(picture));
}

std::vector<PictureRow> PictureRows(const PixelBuffer& picture) {
    std::vector<PictureRow> rows(static_cast<std::size_t>(std::max(picture.height, 0)));
    for (int row = 0; row < picture.height; ++row) {
        const std::uint32_t* s = picture.bits + row * picture.stride;
        PictureRow& r = rows[static_cast<std::size_t>(row)];
        int first = 0, last = picture.width - 1;
        while (first <= last && (s[first] >> 24) == 0)
            ++first;
        while (last >= first && (s[last] >> 24) == 0)
            --last;
        r.first = first;
        r.last = last;
        r.opaque =
            std::all_of(s + first, s + last + 1, [](std::uint32_t p) { return (p >> 24) == 255; });
    }
    return rows;
}

void BlendPicture(const PixelBuffer& b, int x, int y, const PixelBuffer& picture,
                  const std::vector<PictureRow>& rows) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const auto x1 =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + picture.width, b.width));
    const auto y1 =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + picture.height, b.height));
    for (int row = y0; row < y1; ++row) {
        const PictureRow& r = rows[static_cast<std::size_t>(row - y)];
        // The columns of the picture's row that are laid over.
        const int from = std::max(r.first, x0 - x), to = std::min(r.last, x1 - 1 - x);
        if (from > to)
            continue;
        const std::uint32_t* s = picture.bits + (row - y) * picture.stride;
        std::uint32_t* d = b.bits + row * b.stride + x;
        if (r.opaque) {
            std::copy(s + from, s + to + 1, d + from);
            continue;
        }
        for (int col = from; col <= to; ++col)
            d[col] = Over(s[col], d[col]);
    }
}

} // namespace vanzo
