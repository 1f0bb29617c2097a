#include "mainwindow/button_pictures.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

class Picture {
public:
    explicit Picture(Image& image) : image_(image) {
        image_.PictureWidth = PictureSide;
        image_.PictureHeight = PictureSide;
        image_.Pixels.assign(PictureSide * PictureSide, RgbColor(224, 224, 224));
    }
    void Set(int x, int y, Color c) {
        if (x >= 0 && y >= 0 && x < PictureSide && y < PictureSide) {
            image_.Pixels[static_cast<std::size_t>(y * PictureSide + x)] = c;
        }
    }
    void Rect(int x0, int y0, int x1, int y1, Color c) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                Set(x, y, c);
            }
        }
    }
    void Circle(double cx, double cy, double r, Color c) {
        for (int y = 0; y < PictureSide; ++y) {
            for (int x = 0; x < PictureSide; ++x) {
                if (std::hypot(x - cx, y - cy) <= r) {
                    Set(x, y, c);
                }
            }
        }
    }
    // A line of the given width between two points.
    void Line(double x0, double y0, double x1, double y1, double width, Color c) {
        double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        for (int y = 0; y < PictureSide; ++y) {
            for (int x = 0; x < PictureSide; ++x) {
                double t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                if (std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2) {
                    Set(x, y, c);
                }
            }
        }
    }
    // The raised border of a button face.
    void Bevel() {
        const Color light = ColorWhite, dark = RgbColor(128, 128, 128);
        for (int i = 0; i < PictureSide; ++i) {
            Set(i, 0, light);
            Set(0, i, light);
            Set(i, PictureSide - 1, dark);
            Set(PictureSide - 1, i, dark);
        }
    }

private:
    Image& image_;
};

} // namespace

void PaintButtonPicture(Image& image, PictureRole role, Color tint) {
    Picture p(image);
    p.Bevel();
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
        p.Line(4.5, 17, 6.5, 15, 2, RgbColor(40, 40, 40));
        p.Rect(4, 18, 17, 18, RgbColor(40, 40, 40));
        break;
    case PictureRole::Draw:
        p.Line(6, 15, 15, 6, 1.5, tint);
        p.Line(15, 6, 16, 16, 1.5, tint);
        p.Line(6, 15, 16, 16, 1.5, tint);
        p.Circle(6, 15, 2.6, RgbColor(220, 40, 40));
        p.Circle(15, 6, 2.6, RgbColor(40, 160, 40));
        p.Circle(16, 16, 2.6, RgbColor(40, 80, 220));
        break;
    }
    ++image.PictureRevision;
}

} // namespace vanzo
