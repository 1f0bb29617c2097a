/*
 * Draws small symbols pixel by pixel from rectangles, discs and thick lines given in grid units.
 * RolePicture fills the ground, adds the border if a face is wanted, lays the symbol on top and
 * hands the pixels out. PaintButtonPicture stores such a picture in an image control. Each shape
 * overwrites what lies under it, so the order of the calls decides what is seen.
 */
#include "mainwindow/button_pictures.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// The symbols are designed on a grid of PictureSide units; a picture of
// another side samples that grid at its pixels' centres.
constexpr double Grid = PictureSide;

// Holds the picture while it is being drawn. A pixel is either inside a shape and takes its colour
// whole, or is left as it was; edges are not blended.
class Painter {
public:
    // scale_ is the number of grid units per pixel: 1 for a side of 22, and 22 / 16 = 1.375 for a
    // side of 16.
    Painter(int side, Color ground) : picture_(side, side, ground), scale_(Grid / side) {}

    void Rect(double x0, double y0, double x1, double y1, Color c) {
        Fill(c, [&](double u, double v) {
            // The half unit on either side makes both ends inclusive. At side 22, x0 = 10 and x1 =
            // 11 cover columns 10 and 11, and x0 = x1 gives a bar one pixel wide.
            return u >= x0 - 0.5 && u <= x1 + 0.5 && v >= y0 - 0.5 && v <= y1 + 0.5;
        });
    }
    void Circle(double cx, double cy, double r, Color c) {
        Fill(c, [&](double u, double v) { return std::hypot(u - cx, v - cy) <= r; });
    }
    // A line of the given width between two points.
    void Line(double x0, double y0, double x1, double y1, double width, Color c) {
        const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        Fill(c, [&](double u, double v) {
            // t is the place along the line of the point nearest to the pixel, 0 at the start and
            // 1 at the end. Clamping it gives the line round ends, and the test of len2 avoids
            // dividing by zero when both points are the same, which draws a disc.
            double t = len2 > 0 ? ((u - x0) * dx + (v - y0) * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            return std::hypot(u - (x0 + t * dx), v - (y0 + t * dy)) <= width / 2;
        });
    }
    // The raised border of a button face.
    void Bevel() {
        // The border is counted in pixels, not grid units, so it stays one pixel wide at any side.
        // The last pass writes the top right and bottom left corners light again, after the first
        // pass had made them dark.
        const int n = picture_.Width;
        const Color light = ColorWhite, dark = RgbColor(128, 128, 128);
        for (int i = 0; i < n; ++i) {
            Set(i, 0, light);
            Set(0, i, light);
            Set(i, n - 1, dark);
            Set(n - 1, i, dark);
        }
    }
    // Moves the picture out, so the painter must not draw afterwards.
    Picture Take() { return std::move(picture_); }

private:
    template <class Inside> void Fill(Color c, Inside inside) {
        for (int y = 0; y < picture_.Height; ++y) {
            for (int x = 0; x < picture_.Width; ++x) {
                // Converts a pixel's centre to grid units. At side 22 pixel x gives u = x; at side
                // 16 pixel 0 gives 0.1875 and pixel 15 gives 20.8125. There the samples lie 1.375
                // units apart, so a bar one unit thick can be missed: rows 6 and 7 sample 8.4375
                // and 9.8125, and neither lies within 8.5 to 9.5.
                if (inside((x + 0.5) * scale_ - 0.5, (y + 0.5) * scale_ - 0.5)) {
                    Set(x, y, c);
                }
            }
        }
    }
    void Set(int x, int y, Color c) {
        // Pixels are stored row by row. There is no range check, so x and y must lie inside the
        // picture.
        picture_.Pixels[static_cast<std::size_t>(y * picture_.Width + x)] = c;
    }

    Picture picture_;
    double scale_;
};

// Coordinates are in the 22 unit grid whatever the side of the picture. Within a role the ground
// shapes come first and the details after them; in the other order the details would be covered.
void DrawSymbol(Painter& p, PictureRole role, Color tint) {
    const Color ink = RgbColor(40, 40, 40);
    switch (role) {
    case PictureRole::Info:
        p.Circle(10.5, 10.5, 7.5, RgbColor(30, 90, 200));
        p.Rect(10, 5, 11, 6, ColorWhite);
        p.Rect(10, 9, 11, 15, ColorWhite);
        p.Rect(9, 15, 12, 15, ColorWhite);
        break;
    case PictureRole::Load:
        p.Rect(3, 6, 9, 7, RgbColor(200, 150, 30));
        p.Rect(3, 8, 18, 16, RgbColor(240, 192, 48));
        p.Rect(3, 16, 18, 16, RgbColor(170, 120, 20));
        p.Line(11, 4, 16, 4, 1.5, RgbColor(0, 120, 0));
        p.Line(16, 4, 16, 7, 1.5, RgbColor(0, 120, 0));
        break;
    case PictureRole::Save:
        p.Rect(4, 4, 17, 17, tint);
        p.Rect(7, 5, 14, 9, ColorWhite);
        p.Rect(8, 13, 13, 17, RgbColor(60, 60, 60));
        p.Rect(11, 14, 12, 16, RgbColor(200, 200, 200));
        break;
    case PictureRole::Edit:
        p.Line(6, 15, 15, 6, 3.5, RgbColor(230, 140, 20));
        p.Line(15, 6, 17, 4, 3.5, RgbColor(200, 60, 60));
        p.Line(4.5, 17, 6.5, 15, 2, ink);
        p.Rect(4, 18, 17, 18, ink);
        break;
    case PictureRole::Draw:
        p.Line(6, 15, 15, 6, 1.5, tint);
        p.Line(15, 6, 16, 16, 1.5, tint);
        p.Line(6, 15, 16, 16, 1.5, tint);
        p.Circle(6, 15, 2.6, RgbColor(220, 40, 40));
        p.Circle(15, 6, 2.6, RgbColor(40, 160, 40));
        p.Circle(16, 16, 2.6, RgbColor(40, 80, 220));
        break;
    case PictureRole::Label:
        // A tag with its hole and string.
        p.Line(4, 10.5, 8, 5, 2, RgbColor(200, 160, 40));
        p.Line(4, 10.5, 8, 16, 2, RgbColor(200, 160, 40));
        p.Rect(8, 5, 18, 16, RgbColor(240, 200, 80));
        // The disc has the colour of the tag and rounds its left end, so it must come before the
        // white hole.
        p.Circle(8, 10.5, 3, RgbColor(240, 200, 80));
        p.Circle(7, 10.5, 1.2, ColorWhite);
        p.Rect(11, 8, 16, 8, ink);
        p.Rect(11, 11, 16, 11, ink);
        p.Rect(11, 14, 14, 14, ink);
        break;
    case PictureRole::Dispose:
        // A red cross.
        p.Line(5, 5, 16, 16, 3.5, RgbColor(210, 30, 30));
        p.Line(16, 5, 5, 16, 3.5, RgbColor(210, 30, 30));
        break;
    case PictureRole::Matrix:
        // A grid of filled and empty cells.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // The dark cells form an X: columns 0 and 3 in the first and last rows, columns 1
                // and 2 in the two middle rows.
                const bool on = (r + c) % 3 == 0 || r == c;
                p.Rect(3 + c * 4, 3 + r * 4, 5 + c * 4, 5 + r * 4,
                       on ? RgbColor(30, 30, 120) : RgbColor(200, 200, 230));
            }
        }
        break;
    case PictureRole::Hierarchy:
        // A tree: a root over two nodes, one of them over two leaves.
        p.Line(10.5, 4, 5, 11, 1.2, ink);
        p.Line(10.5, 4, 16, 11, 1.2, ink);
        p.Line(16, 11, 13, 17, 1.2, ink);
        p.Line(16, 11, 19, 17, 1.2, ink);
        // The nodes are drawn after the lines so that they cover the line ends.
        p.Circle(10.5, 4, 2.4, RgbColor(200, 60, 60));
        p.Circle(5, 11, 2.2, RgbColor(40, 140, 40));
        p.Circle(16, 11, 2.2, RgbColor(40, 140, 40));
        p.Circle(13, 17, 2, RgbColor(40, 80, 220));
        p.Circle(19, 17, 2, RgbColor(40, 80, 220));
        break;
    case PictureRole::About:
        // A question mark on a green disc.
        p.Circle(10.5, 10.5, 8.5, RgbColor(30, 130, 70));
        p.Line(7.5, 7.5, 9, 5.5, 1.8, ColorWhite);
        p.Line(9, 5.5, 12, 5.5, 1.8, ColorWhite);
        p.Line(12, 5.5, 13.5, 7.5, 1.8, ColorWhite);
        p.Line(13.5, 7.5, 10.5, 10.5, 1.8, ColorWhite);
        p.Line(10.5, 10.5, 10.5, 12.5, 1.8, ColorWhite);
        p.Rect(10, 15, 11, 16, ColorWhite);
        break;
    }
}

} // namespace

Picture RolePicture(PictureRole role, Color tint, bool face, int side) {
    Painter p(side, face ? RgbColor(224, 224, 224) : ColorClear);
    if (face) {
        // The border goes on before the symbol, so a symbol that reaches the edge is drawn over
        // it.
        p.Bevel();
    }
    DrawSymbol(p, role, tint);
    return p.Take();
}

void PaintButtonPicture(Image& image, PictureRole role, Color tint) {
    Picture p = RolePicture(role, tint, true);
    image.PictureWidth = p.Width;
    image.PictureHeight = p.Height;
    image.Pixels = std::move(p.Pixels);
    // The count rises on every call, even when the same picture is drawn again.
    ++image.PictureRevision;
}

} // namespace vanzo
