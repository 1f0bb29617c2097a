/*
 * Draws into one image by two routes: thin solid lines, small ellipses and one-coloured triangles
 * go straight into the pixels, the rest through a QPainter. Wide or dashed line segments wait in a
 * batch, so whatever draws next by either route flushes the batch first, which keeps the order in
 * which shapes cover one another. Pens, the brush state and small ellipse pictures are remembered
 * between calls. Reading the surface's image ends the painter, so painting must be complete before
 * saving or copying.
 */
#include "qt/qt_canvas.h"

#include "platform/pixel_raster.h"
#include "qt/qt_text.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPolygon>

#include <cmath>
#include <utility>

namespace vanzo {

namespace {

Qt::PenStyle ToQt(PenStyle s) {
    switch (s) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Clear:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// A QRect built from two corner points includes both of them: left 10 and right 20 become columns
// 10 to 19, ten wide.
QRect ToQRect(const Rect& r) {
    // Windows rectangles exclude their right and bottom edges.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

QPolygon ToQPolygon(const std::vector<Point>& points) {
    QPolygon p;
    for (const Point& q : points)
        p << QPoint(q.x, q.y);
    return p;
}

// The image's pixel for an opaque colour (0xAARRGGBB, premultiplied).
std::uint32_t OpaquePixel(Color c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
           (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

// The stride is counted in pixels, hence the division by 4: the image must have 32 bits a pixel,
// as QtSurface's has.
PixelBuffer Pixels(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / 4};
}

PixelBuffer Pixels(const QImage& image) {
    // Read only: BlendPicture never writes its picture.
    return {reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image.constBits())), image.width(),
            image.height(), image.bytesPerLine() / 4};
}

// The angle of p around the centre of r in Qt's unit, counter-clockwise from three o'clock. Image
// rows grow downwards, so the y difference is reversed. For r from 0,0 to 100,100 and p at 50,0
// the result is atan2(50, 0) = 90 degrees, or 1440.
int AngleSixteenths(const Rect& r, Point p) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    return static_cast<int>(std::lround(std::atan2(cy - p.y, p.x - cx) * 180 / M_PI * 16));
}

} // namespace

QtCanvas::QtCanvas(QImage& image) : image_(image), painter_(std::make_unique<QPainter>(&image)) {}

QFont QtCanvas::Font() const {
    QFont f(vanzo::ToQt(font.name.empty() ? std::string("Arial") : font.name));
    // Qt refuses point sizes of zero or less, so the smallest size is 1.
    f.setPointSize(std::max(1, font.size));
    f.setBold(font.style.bold);
    f.setItalic(font.style.italic);
    f.setUnderline(font.style.underline);
    f.setStrikeOut(font.style.strikeout);
    return f;
}

void QtCanvas::SetPainterPen(const Pen& p) {
    // penSet_ is false while the painter's pen is unknown: before the first use, and after TextOut
    // has set its own.
    if (penSet_ && p == lastPen_)
        return;
    // Pictures switch between a few pens (edges, arcs, borders): each is made
    // once and handed to the painter again, which is cheaper than a new one.
    auto it = pens_.find(p);
    if (it == pens_.end()) {
        // Bounds the cache: the pen missing here is added to the emptied map just below.
        if (pens_.size() > 64)
            pens_.clear();
        QPen q(ToQColor(p.color));
        q.setWidth(std::max(1, p.width));
        q.setStyle(ToQt(p.style));
        it = pens_.emplace(p, q).first;
    }
    painter_->setPen(it->second);
    lastPen_ = p;
    penSet_ = true;
}

// Consecutive lines of one pen are drawn together.
void QtCanvas::Flush() {
    if (batch_.empty())
        return;
    // The batch keeps its own pen, because the canvas pen may have changed since these lines were
    // queued.
    SetPainterPen(batchPen_);
    painter_->drawLines(batch_.data(), static_cast<int>(batch_.size()));
    batch_.clear();
}

void QtCanvas::Use(bool withBrush) {
    // Must come before the pen is set: flushing may hand the batch's pen to the painter.
    Flush();
    // The painter's state changes only when the canvas's does: most calls of
    // a picture repeat the pen and brush of the call before.
    SetPainterPen(pen);
    const bool solid = withBrush && brush.style == BrushStyle::Solid;
    // The colour matters only for a solid brush; two calls without a fill count as equal whatever
    // the colour.
    if (brushSet_ && solid == lastSolid_ && (!solid || brush.color == lastBrush_))
        return;
    if (solid)
        painter_->setBrush(ToQColor(brush.color));
    else
        painter_->setBrush(Qt::NoBrush);
    lastSolid_ = solid;
    lastBrush_ = brush.color;
    brushSet_ = true;
}

void QtCanvas::Clear(Color color) {
    Flush();
    image_.fill(ToQColor(color));
}

bool QtCanvas::ThinSolidPen() const {
    return pen.width <= 1 && pen.style == PenStyle::Solid;
}

void QtCanvas::LineTo(int x, int y) {
    if (ThinSolidPen()) {
        Flush();
        RasterLine(Pixels(image_), pos_, {x, y}, OpaquePixel(pen.color));
        pos_ = {x, y};
        return;
    }
    // A batch holds lines of one pen only. MoveTo changes just the position, so separate segments
    // can share a batch.
    if (!batch_.empty() && !(pen == batchPen_))
        Flush();
    batchPen_ = pen;
    batch_.emplace_back(pos_.x, pos_.y, x, y);
    pos_ = {x, y};
}

void QtCanvas::Rectangle(const Rect& r) {
    Use(true);
    painter_->drawRect(ToQRect(r));
}

void QtCanvas::RoundRect(const Rect& r, int cw, int ch) {
    Use(true);
    // Corner sizes are whole widths and heights, while Qt takes radii: a corner of 10 by 6 gets
    // radii 5 and 3.
    painter_->drawRoundedRect(ToQRect(r), cw / 2.0, ch / 2.0);
}

void QtCanvas::FillRect(const Rect& r) {
    Flush();
    // Passes the colour directly, whatever the brush style, and leaves the painter's pen and brush
    // alone, so the remembered state stays true.
    painter_->fillRect(ToQRect(r), ToQColor(brush.color));
}

void QtCanvas::Ellipse(const Rect& r) {
    // Vertices of one look are drawn once into a small picture that is then
    // copied: pictures repeat a few looks many times.
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Room around the ellipse for its outline. With w 10 and a pen of 3 the sprite is 16 wide and
    // the ellipse spans columns 3 to 12; blending at r.left - 3 puts it back in place.
    const int margin = std::max(1, pen.width);
    if (w <= 0 || h <= 0 || w > 64 || h > 64 || brush.style != BrushStyle::Solid) {
        Use(true);
        painter_->drawEllipse(ToQRect(r));
        return;
    }
    Flush();
    // All that shapes the look must be in the key. The brush style is left out because only solid
    // brushes get this far.
    const SpriteKey key{w, h, pen.width, pen.color, brush.color, static_cast<int>(pen.style)};
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
        if (sprites_.size() > 512)
            sprites_.clear();
        QImage sprite(w + 2 * margin, h + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        QPen q(ToQColor(pen.color));
        q.setWidth(std::max(1, pen.width));
        q.setStyle(ToQt(pen.style));
        p.setPen(q);
        p.setBrush(ToQColor(brush.color));
        p.drawEllipse(QRect(QPoint(margin, margin), QPoint(margin + w - 1, margin + h - 1)));
        p.end();
        // Taken before the sprite is moved into the map on the next line.
        std::vector<PictureRow> rows = PictureRows(Pixels(std::as_const(sprite)));
        it = sprites_.emplace(key, Sprite{std::move(sprite), std::move(rows)}).first;
    }
    BlendPicture(Pixels(image_), r.left - margin, r.top - margin,
                 Pixels(std::as_const(it->second.image)), it->second.rows);
}

void QtCanvas::Polygon(const std::vector<Point>& points) {
    // Arrows: outline and inside of one colour.
    if (points.size() == 3 && ThinSolidPen() && brush.style == BrushStyle::Solid &&
        brush.color == pen.color) {
        Flush();
        // When the raster reports false, the triangle is drawn by the painter below.
        if (triangles_.Draw(Pixels(image_), points.data(), OpaquePixel(pen.color)))
            return;
    }
    Use(true);
    // Triangles (arrows) are convex, which the painter fills faster.
    if (points.size() == 3) {
        const QPoint t[3] = {
            {points[0].x, points[0].y}, {points[1].x, points[1].y}, {points[2].x, points[2].y}};
        painter_->drawConvexPolygon(t, 3);
        return;
    }
    painter_->drawPolygon(ToQPolygon(points));
}

void QtCanvas::Polyline(const std::vector<Point>& points) {
    Use(false);
    painter_->drawPolyline(ToQPolygon(points));
}

void QtCanvas::Arc(const Rect& r, Point start, Point end) {
    Use(false);
    const int a = AngleSixteenths(r, start), b = AngleSixteenths(r, end);
    // Runs counter-clockwise from start to end. From 1440 (top) to 0 (right) the difference is
    // -1440, which becomes 4320, or 270 degrees. Equal angles give the whole ellipse.
    int span = b - a;
    if (span <= 0)
        span += 360 * 16;
    painter_->drawArc(ToQRect(r), a, span);
}

void QtCanvas::Pie(const Rect& r, Point start, Point end) {
    Use(true);
    const int a = AngleSixteenths(r, start), b = AngleSixteenths(r, end);
    int span = b - a;
    if (span <= 0)
        span += 360 * 16;
    painter_->drawPie(ToQRect(r), a, span);
}

void QtCanvas::SetPixel(int x, int y, Color color) {
    Flush();
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        image_.setPixelColor(x, y, ToQColor(color));
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
    Flush();
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFont f = Font();
    painter_->setFont(f);
    const QFontMetrics m(f);
    if (!transparentText && brush.style == BrushStyle::Solid)
        painter_->fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), ToQColor(brush.color));
    painter_->setPen(ToQColor(font.color));
    // The text colour went to the painter behind SetPainterPen's back, so the next shape must set
    // its pen again.
    penSet_ = false;
    // y is the top of the text, but Qt places text by its baseline, hence the ascent.
    painter_->drawText(x, y + m.ascent(), t);
}

int QtCanvas::TextWidth(std::string_view text) const {
    return QFontMetrics(Font()).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int QtCanvas::TextHeight(std::string_view) const {
    return QFontMetrics(Font()).height();
}

void QtCanvas::Finish() {
    Flush();
    if (painter_ && painter_->isActive())
        painter_->end();
}

// A side of zero would make a null image, which no painter can open, so each is at least 1. The
// canvas refers to image_, which must be declared, and so constructed, before it.
QtSurface::QtSurface(int width, int height)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied),
      canvas_(image_) {}

const QImage& QtSurface::Image() const {
    canvas_.Finish();
    return image_;
}

bool QtSurface::SaveBitmap(const std::string& path) const {
    return Image().save(ToQt(path), "BMP");
}

bool QtSurface::SaveJpeg(const std::string& path, int quality, bool greyScale) const {
    QImageWriter writer(ToQt(path), "JPEG");
    writer.setQuality(std::clamp(quality, 1, 100));
    return writer.write(greyScale ? Image().convertToFormat(QImage::Format_Grayscale8) : Image());
}

bool QtSurface::CopyToClipboard() const {
    if (QGuiApplication::clipboard() == nullptr)
        return false;
    QGuiApplication::clipboard()->setImage(Image());
    return true;
}

std::unique_ptr<DrawSurface> MakeQtSurface(int width, int height) {
    return std::make_unique<QtSurface>(width, height);
}

} // namespace vanzo
