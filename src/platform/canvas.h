// A 2D painting surface in pixel coordinates (x to the right, y down), used
// by the Draw window and the matrix pictures. The current pen draws lines and
// outlines, the current brush fills shapes and the background of opaque
// text, the current font writes text. A rectangle (left, top, right, bottom)
// excludes its right and bottom edges, as on Windows.
#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
    Color color = ColorBlack;
    int width = 1; // 0 draws as 1 pixel
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Color color = ColorWhite;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    Pen pen;
    Brush brush;
    FontSpec font{"Arial", 10, {}, ColorBlack}; // size in points
    // Text is written over a background of the brush colour unless this is
    // set (or the brush is Clear).
    bool transparentText = true;

    // Fills the whole surface with the colour.
    virtual void Clear(Color color) = 0;

    virtual void MoveTo(int x, int y) = 0;
    // A line from the pen position to (x, y), which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;
    void Line(int x1, int y1, int x2, int y2) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    virtual Point PenPosition() const = 0;

    // Outline with the pen, inside with the brush.
    virtual void Rectangle(const Rect& r) = 0;
    // Corners rounded by ellipses of the given width and height.
    virtual void RoundRect(const Rect& r, int cornerWidth, int cornerHeight) = 0;
    // The rectangle filled with the brush, no outline.
    virtual void FillRect(const Rect& r) = 0;
    // The ellipse inscribed in the rectangle.
    virtual void Ellipse(const Rect& r) = 0;
    virtual void Polygon(const std::vector<Point>& points) = 0;
    virtual void Polyline(const std::vector<Point>& points) = 0;
    // The part of the ellipse in r from the ray towards start to the ray
    // towards end, counter-clockwise; Pie closes it to the centre and fills.
    virtual void Arc(const Rect& r, Point start, Point end) = 0;
    virtual void Pie(const Rect& r, Point start, Point end) = 0;
    virtual void SetPixel(int x, int y, Color color) = 0;

    // Text with its top-left corner at (x, y), in the current font.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    virtual int TextHeight(std::string_view text) const = 0;
};

} // namespace vanzo
