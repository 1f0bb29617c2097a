// The program's drawing surface: the platform canvas painted by Qt into an
// image, which can be saved as a bitmap or JPEG file or put on the clipboard.
#pragma once

#include "draw/draw_surface.h"
#include "platform/pixel_raster.h"

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace vanzo {

class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QImage& image);
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void Clear(Color color) override;
    void MoveTo(int x, int y) override { pos_ = {x, y}; }
    void LineTo(int x, int y) override;
    Point PenPosition() const override { return pos_; }
    void Rectangle(const Rect& r) override;
    void RoundRect(const Rect& r, int cornerWidth, int cornerHeight) override;
    void FillRect(const Rect& r) override;
    void Ellipse(const Rect& r) override;
    void Polygon(const std::vector<Point>& points) override;
    void Polyline(const std::vector<Point>& points) override;
    void Arc(const Rect& r, Point start, Point end) override;
    void Pie(const Rect& r, Point start, Point end) override;
    void SetPixel(int x, int y, Color color) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;
    // Ends painting (before the image is read).
    void Finish();

private:
    // Solid lines of one pixel, and arrows drawn with them, are set straight
    // into the image; the painter draws the rest.
    bool ThinSolidPen() const;
    void Use(bool withBrush);
    void SetPainterPen(const Pen& p);
    void Flush();
    QFont Font() const;
    QImage& image_;
    std::unique_ptr<QPainter> painter_;
    Point pos_;
    using SpriteKey = std::tuple<int, int, int, Color, Color, int>;
    struct Sprite {
        QImage image;
        std::vector<PictureRow> rows;
    };
    std::map<SpriteKey, Sprite> sprites_;
    struct PenLess {
        bool operator()(const Pen& a, const Pen& b) const {
            return std::tuple(a.color, a.width, a.style) < std::tuple(b.color, b.width, b.style);
        }
    };
    std::map<Pen, QPen, PenLess> pens_;
    TriangleRaster triangles_;
    std::vector<QLine> batch_;
    Pen batchPen_;
    Pen lastPen_;
    bool penSet_ = false;
    Color lastBrush_ = 0;
    bool lastSolid_ = false;
    bool brushSet_ = false;
};

class QtSurface final : public DrawSurface {
public:
    QtSurface(int width, int height);
    Canvas& Paint() override { return canvas_; }
    const Canvas& Paint() const override { return canvas_; }
    bool SaveBitmap(const std::string& path) const override;
    bool SaveJpeg(const std::string& path, int quality, bool greyScale) const override;
    bool CopyToClipboard() const override;
    // The finished picture.
    const QImage& Image() const;

private:
    QImage image_;
    mutable QtCanvas canvas_;
};

// Makes Qt surfaces (the Draw window's MakeSurface).
std::unique_ptr<DrawSurface> MakeQtSurface(int width, int height);

} // namespace vanzo
