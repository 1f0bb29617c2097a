// A canvas that records its calls instead of painting, for tests of drawing
// code. Each call is kept with the pen, brush and font it used, and can be
// read back as structured records or as one text line per call.
//
// Text metrics are fixed so tests do not depend on installed fonts: at 96
// pixels per inch a font of s points is p = Round(s * 4 / 3) pixels; each
// character is p * 11 / 20 pixels wide (rounded) and a text is p * 23 / 20
// pixels high (rounded).
#pragma once

#include "platform/canvas.h"

#include <string>
#include <vector>

namespace vanzo {

class RecordingCanvas final : public Canvas {
public:
    enum class Op {
        Clear,
        MoveTo,
        LineTo,
        Rectangle,
        RoundRect,
        FillRect,
        Ellipse,
        Polygon,
        Polyline,
        Arc,
        Pie,
        SetPixel,
        TextOut,
    };

    struct Call {
        Op op;
        std::vector<Point> points; // the call's points (a rectangle as two corners)
        std::vector<int> extra;    // RoundRect corner sizes
        std::string text;
        Color color; // Clear and SetPixel
        Pen pen;
        Brush brush;
        FontSpec font;
        bool transparentText = true;
    };

    RecordingCanvas(int width = 640, int height = 480) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void Clear(Color color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    Point PenPosition() const override { return position_; }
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

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // One line per call, e.g.
    //   "LineTo 0,0 10,5 pen=#FF0000/1/Solid"
    //   "Ellipse 1,1 9,9 pen=#000000/1/Solid brush=#FFFFFF/Solid"
    //   "TextOut 5,5 \"label\" font=Arial/10/B/#000000 transparent"
    // A line names only what the call uses.
    std::vector<std::string> Log() const;
    static std::string Describe(const Call& call);

private:
    Call& Record(Op op);

    int width_;
    int height_;
    Point position_;
    std::vector<Call> calls_;
};

} // namespace vanzo
