/*
 * Turns drawing calls into a list of records and those records into text. The methods that draw or
 * move the pen go through Record, which appends an entry holding the current pen, brush and font;
 * the caller then fills in the points, colour or text. position_ is the one piece of drawing state
 * kept between calls, set by MoveTo and LineTo. Log runs Describe over the entries in call order,
 * while the two text metrics are computed from the current font and record nothing.
 */
#include "platform/recording_canvas.h"

#include "platform/utf8.h"

#include <cmath>

namespace vanzo {

namespace {

const char* OpName(RecordingCanvas::Op op) {
    using Op = RecordingCanvas::Op;
    switch (op) {
    case Op::Clear:
        return "Clear";
    case Op::MoveTo:
        return "MoveTo";
    case Op::LineTo:
        return "LineTo";
    case Op::Rectangle:
        return "Rectangle";
    case Op::RoundRect:
        return "RoundRect";
    case Op::FillRect:
        return "FillRect";
    case Op::Ellipse:
        return "Ellipse";
    case Op::Polygon:
        return "Polygon";
    case Op::Polyline:
        return "Polyline";
    case Op::Arc:
        return "Arc";
    case Op::Pie:
        return "Pie";
    case Op::SetPixel:
        return "SetPixel";
    case Op::TextOut:
        return "TextOut";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks switches can point out a new Op without a name here.
    return "?";
}

const char* PenStyleName(PenStyle s) {
    switch (s) {
    case PenStyle::Solid:
        return "Solid";
    case PenStyle::Dash:
        return "Dash";
    case PenStyle::Dot:
        return "Dot";
    case PenStyle::DashDot:
        return "DashDot";
    case PenStyle::DashDotDot:
        return "DashDotDot";
    case PenStyle::Clear:
        return "Clear";
    }
    return "?";
}

// Points to pixels at 96 per inch: size 10 gives 13.33, so 13. The metrics below build on this
// already rounded value, so rounding happens twice.
int FontPixels(const FontSpec& f) {
    return static_cast<int>(std::nearbyint(f.size * 4.0 / 3.0));
}

// Top left first, then bottom right. Arc and Pie rely on there being exactly two points before
// they append their own.
std::vector<Point> Corners(const Rect& r) {
    return {{r.left, r.top}, {r.right, r.bottom}};
}

} // namespace

// The returned reference points into calls_, so it holds only until the next Record or ClearCalls;
// callers fill it in at once.
RecordingCanvas::Call& RecordingCanvas::Record(Op op) {
    Call c;
    c.op = op;
    // Copies, not references: a pen or brush changed after the call must not alter what was
    // recorded.
    c.pen = pen;
    c.brush = brush;
    c.font = font;
    c.transparentText = transparentText;
    calls_.push_back(std::move(c));
    return calls_.back();
}

void RecordingCanvas::Clear(Color color) {
    Record(Op::Clear).color = color;
}

void RecordingCanvas::MoveTo(int x, int y) {
    Record(Op::MoveTo).points = {{x, y}};
    position_ = {x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
    Record(Op::LineTo).points = {position_, {x, y}};
    position_ = {x, y};
}

void RecordingCanvas::Rectangle(const Rect& r) {
    Record(Op::Rectangle).points = Corners(r);
}

void RecordingCanvas::RoundRect(const Rect& r, int cornerWidth, int cornerHeight) {
    Call& c = Record(Op::RoundRect);
    c.points = Corners(r);
    c.extra = {cornerWidth, cornerHeight};
}

void RecordingCanvas::FillRect(const Rect& r) {
    Record(Op::FillRect).points = Corners(r);
}
void RecordingCanvas::Ellipse(const Rect& r) {
    Record(Op::Ellipse).points = Corners(r);
}
void RecordingCanvas::Polygon(const std::vector<Point>& points) {
    Record(Op::Polygon).points = points;
}
void RecordingCanvas::Polyline(const std::vector<Point>& points) {
    Record(Op::Polyline).points = points;
}

// The record holds four points in a fixed order: the two corners of the bounding rectangle, then
// start, then end. Pie uses the same layout.
void RecordingCanvas::Arc(const Rect& r, Point start, Point end) {
    Call& c = Record(Op::Arc);
    c.points = Corners(r);
    c.points.push_back(start);
    c.points.push_back(end);
}

void RecordingCanvas::Pie(const Rect& r, Point start, Point end) {
    Call& c = Record(Op::Pie);
    c.points = Corners(r);
    c.points.push_back(start);
    c.points.push_back(end);
}

void RecordingCanvas::SetPixel(int x, int y, Color color) {
    Call& c = Record(Op::SetPixel);
    c.points = {{x, y}};
    c.color = color;
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    Call& c = Record(Op::TextOut);
    c.points = {{x, y}};
    // The view may not outlive the call, so the record keeps its own copy.
    c.text = std::string(text);
}

int RecordingCanvas::TextWidth(std::string_view text) const {
    const auto chars = static_cast<double>(Utf8Length(text));
    // Multiplied out for the whole text and rounded once, not per character: 4 characters at 13
    // pixels give 28.6, so 29, where rounding each 7.15 first would give 28.
    return static_cast<int>(std::nearbyint(chars * FontPixels(font) * 11.0 / 20.0));
}

int RecordingCanvas::TextHeight(std::string_view) const {
    return static_cast<int>(std::nearbyint(FontPixels(font) * 23.0 / 20.0));
}

// Writes the name, the points and the extra numbers for any call, then adds by kind the colours
// and tools that matter to it. Tests may compare these lines as text, so a change of format here
// can break them.
std::string RecordingCanvas::Describe(const Call& c) {
    std::string s = OpName(c.op);
    for (const Point& p : c.points) {
        s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    for (const int e : c.extra) {
        s += " " + std::to_string(e);
    }
    const auto penText = [&] {
        return " pen=" + ColorToHex(c.pen.color) + "/" + std::to_string(c.pen.width) + "/" +
               PenStyleName(c.pen.style);
    };
    const auto brushText = [&] {
        return " brush=" + ColorToHex(c.brush.color) + "/" +
               (c.brush.style == BrushStyle::Solid ? "Solid" : "Clear");
    };
    switch (c.op) {
    case Op::Clear:
    case Op::SetPixel:
        s += " " + ColorToHex(c.color);
        break;
    case Op::MoveTo:
        // The target is already among the points above, and a move draws nothing, so no pen is
        // named.
        break;
    case Op::LineTo:
    case Op::Polyline:
    case Op::Arc:
        s += penText();
        break;
    case Op::FillRect:
        s += brushText();
        break;
    case Op::Rectangle:
    case Op::RoundRect:
    case Op::Ellipse:
    case Op::Polygon:
    case Op::Pie:
        s += penText() + brushText();
        break;
    case Op::TextOut:
        s += " \"" + c.text + "\" font=" + c.font.name + "/" + std::to_string(c.font.size) + "/" +
             (c.font.style.bold ? "B" : "") + (c.font.style.italic ? "I" : "") + "/" +
             ColorToHex(c.font.color);
        // Either condition alone leaves the background unpainted; the brush colour is named only
        // when text is opaque and the brush is not clear.
        if (c.transparentText || c.brush.style == BrushStyle::Clear) {
            s += " transparent";
        } else {
            s += " background=" + ColorToHex(c.brush.color);
        }
        break;
    }
    return s;
}

std::vector<std::string> RecordingCanvas::Log() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const Call& c : calls_) {
        lines.push_back(Describe(c));
    }
    return lines;
}

} // namespace vanzo
