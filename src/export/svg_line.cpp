// The lines of an SVG picture: the line or curve, the arrowhead of an arc,
// the colours of the line-value classes and the label along the line.
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "core/text/xml_text.h"
#include "export/label_extent.h"
#include "export/line_geometry.h"
#include "export/svg_label_lines.h"
#include "export/svg_writer.h"
#include "platform/utf8.h"

#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

// Draws single lines of the picture from the geometry and style held in line_, which the caller
// has parsed and hooked beforehand. WriteSvgLine settles colour, opacity and width, then writes
// the line element and, for an arc, its head, in an order that depends on where the head sits.
// WriteSvgLineLabel sets the label's text lines beside the line and reports their extent, from
// which the view box is later widened. The geometry helpers change the ends in line_: the label
// code restores them, the line code does not, so a label has to be written before its line.
constexpr double Pi = std::numbers::pi;

std::string Id(vint from, vint to) {
    return "lg" + IntToString(from) + "-" + IntToString(to);
}

} // namespace

// The stroke may carry an opacity behind the colour, as in "rgb(0,0,0);opacity:0.50", and so must
// stay the last item of the common style; whatever follows has to begin with a semicolon.
void SvgWriter::WriteLineElement(bool curved, const std::string& dash, double width,
                                 const std::string& stroke) {
    const std::string style = dash + "stroke-width:" + SvgNumber(width) + ";stroke:" + stroke;
    if (curved) {
        double len = 0, dir = 0;
        LineLengthAndAngle(line_, len, dir);
        // The control points lie half the line's length from its ends, scaled by k1 and k2: with
        // length 100 and k1 = 1 the first is 50 away. The second is measured backwards from the
        // end, hence the added half turn.
        const PagePoint c1 =
            PolarPoint(line_.x1, line_.y1, line_.k1 * len / 2, dir - DegreesToRadians(line_.a1));
        const PagePoint c2 = PolarPoint(line_.x2, line_.y2, line_.k2 * len / 2,
                                        dir + Pi + DegreesToRadians(line_.a2));
        svg_.Write("<path d=\"M " + SvgNumber(line_.x1) + " " + SvgNumber(line_.y1) + " C " +
                   SvgNumber(c1.x) + " " + SvgNumber(c1.y) + " " + SvgNumber(c2.x) + " " +
                   SvgNumber(c2.y) + " " + SvgNumber(line_.x2) + " " + SvgNumber(line_.y2) +
                   "\" style=\"" + style + ";fill:none\"");
    } else {
        svg_.Write("<line x1=\"" + SvgNumber(line_.x1) + "\" y1=\"" + SvgNumber(line_.y1) +
                   "\" x2=\"" + SvgNumber(line_.x2) + "\" y2=\"" + SvgNumber(line_.y2) +
                   "\" style=\"" + style + "\"");
    }
    // The tags above are left unfinished so that the label can become a title child, which viewers
    // show as a tooltip; without one the element closes itself.
    if (o_.titlesLines && !line_.label.empty()) {
        svg_.Line(">");
        svg_.Line("<title>" + EncodeXmlText(line_.label) + "</title>");
        svg_.Line(curved ? "</path> " : "</line> ");
    } else {
        svg_.Line(curved ? "/> " : "/>");
    }
}

void SvgWriter::WriteHead(double rot, const std::string& fill) {
    const double s = line_.arrowSize;
    svg_.Line("<g transform=\"translate(" + SvgNumber(line_.x2) + " " + SvgNumber(line_.y2) +
              ")\">");
    svg_.Line("<g transform=\"rotate(" + SvgNumber(rot + 180) + ")\">");
    // The head is drawn along the x axis with its notched back at the origin: for size 2 the tip
    // is at 10 and the wings at -2, 5 and -2, -5. The extra half turn above makes the tip point
    // against the angle passed in.
    svg_.Line("<path d=\"M 0 0 L " + SvgNumber(-s) + " " + SvgNumber(2.5 * s) + " L " +
              SvgNumber(5 * s) + " 0 L " + SvgNumber(-s) + " " + SvgNumber(-2.5 * s) +
              " z\" style=\"fill:" + fill + "\"/>");
    svg_.Line("</g></g>");
}

// Draws one line or arc; k is its class and matters only for the line-value and multiple-relation
// kinds.
void SvgWriter::WriteSvgLine(char kind, int k, vint from, vint to) {
    const bool arc = kind == 'a';
    const std::string dash = line_.pattern == "Dots" ? "stroke-dasharray:5;" : "";
    std::string stroke, fill;
    if (!o_.colorGradientLines) {
        stroke = SvgColor(arc ? line_.arcColor : line_.color, ColorBlack);
        fill = stroke;
    } else {
        const std::vector<TVertexDrawAttr>& attrs = *s_.lineCtx.vertexAttrs;
        const std::string c1 = SvgColor(attrs[static_cast<std::size_t>(from)].ic, ColorWhite);
        const std::string c2 = SvgColor(attrs[static_cast<std::size_t>(to)].ic, ColorWhite);
        auto stops = [&] {
            svg_.Line(" <stop offset=\"0%\" style=\"stop-color:" + c1 + "\"/>");
            svg_.Line(" <stop offset=\"100%\" style=\"stop-color:" + c2 + "\"/>");
            svg_.Line("</linearGradient>");
        };
        // The gradient runs from the start vertex's colour to that of the end vertex. Page units
        // are needed because a horizontal or vertical line has a bounding box without area, for
        // which box units do not work.
        svg_.Line("<linearGradient id=\"" + Id(from, to) + "\" x1=\"" + SvgNumber(line_.x1) +
                  "\" x2=\"" + SvgNumber(line_.x2) + "\" y1=\"" + SvgNumber(line_.y1) + "\" y2=\"" +
                  SvgNumber(line_.y2) + "\" gradientUnits=\"userSpaceOnUse\">");
        stops();
        stroke = "url(#" + Id(from, to) + ")";
        fill = stroke;
        if (arc) {
            const double s = line_.arrowSize;
            // The head is drawn in its own moved and turned coordinates, so it needs a second
            // gradient, reaching from the wings at -s to the tip at 5s.
            svg_.Line("<linearGradient id=\"" + Id(from, to) + "a\" x1=\"" + SvgNumber(-s) +
                      "\" x2=\"" + SvgNumber(5 * s) +
                      "\" y1=\"0\" y2=\"0\" gradientUnits=\"userSpaceOnUse\">");
            stops();
            fill = "url(#" + Id(from, to) + "a)";
        }
    }
    const float opacity = static_cast<float>(OptionNumber(o_.lineOpacity));
    if (opacity < 1) {
        stroke += ";opacity:" + SvgNumber(opacity);
        fill += ";opacity: " + SvgNumber(opacity);
    }

    double width = arc ? line_.arcWidth : line_.width;
    const double arrowSize = line_.arrowSize;
    if (LineValueClassesSvg(o_.kind) || o_.kind == PictureKind::SvgMultipleRelations) {
        const int style = o_.lineValueStyle;
        // Styles 4 to 6 show the class by thickness: a width of 2 becomes 6 for class 2, and class
        // 0 keeps its width. Style 5 also shades the colour and style 6 also takes it from the
        // palette.
        if (style >= 4 && style <= 6) {
            width *= k + 1;
            if (arc)
                line_.arrowSize *= k + 1;
        }
        if (style == 2 || style == 6) {
            stroke = SvgColor(std::string(ClusterColor(k, s_.lineCtx.relationOrder).s), ColorBlack);
            // The palette colour has replaced the whole stroke text, so the opacity has to be
            // appended again.
            if (opacity < 1)
                stroke += ";opacity:" + SvgNumber(opacity);
            if (arc)
                fill = stroke;
        } else if (style == 3 || style == 5) {
            stroke = ShadeLineColorByClass(stroke, k);
            if (arc)
                fill = stroke;
        }
    }

    const bool curved = line_.a1 != 0 || line_.a2 != 0;
    // A head placed along the line is painted over the finished line, so the line is written first
    // and at full length.
    if (line_.arrowPos > 0)
        WriteLineElement(curved, dash, width, stroke);
    // A curved loop whose head would sit at its end gets no head at all.
    if (arc && !(curved && from == to && line_.arrowPos <= 0)) {
        double deg = 0, len = 0, dir = 0, margin = 0;
        if (line_.arrowPos > 0) {
            if (curved)
                ArrowPointOnBezier(line_, line_.arrowPos, len, dir, deg);
            else
                ArrowPointOnStraightLine(line_, line_.arrowPos, len, dir, deg);
        } else {
            // For a head at the end, the line's end is moved first; head and line then both use
            // the new end, which is why the line is written only afterwards.
            PullBackLineEnd(line_, true, deg, len, dir, margin);
        }
        WriteHead(deg, fill);
    }
    if (line_.arrowPos <= 0)
        WriteLineElement(curved, dash, width, stroke);
    // Undoes the scaling by class, so that the larger head does not carry over to lines drawn
    // later with the same line_.
    line_.arrowSize = arrowSize;
}

std::string SvgWriter::ShadeLineColorByClass(const std::string& stroke, int k) const {
    // A gradient reference has no components to shade: it stays as it is.
    if (stroke.rfind("rgb(", 0) != 0)
        return stroke;
    std::size_t pos = 4;
    std::string out = "rgb(";
    for (int i = 0; i < 3; ++i) {
        const double c = StringToInt(ReadToken(stroke, pos));
        // Mixes the colour with white by class, so the highest class keeps its full colour. With a
        // highest class of 3, a component of 0 becomes 255 - 64 = 191 for class 0 and 0 for class
        // 3.
        const double shade =
            255 - std::nearbyint(static_cast<double>(k + 1) / (maxLineClass_ + 1) * (255 - c));
        out += IntToString(static_cast<std::int64_t>(shade));
        out += i < 2 ? "," : ")";
    }
    return out;
}

// Places the label at position lp along the line, shifted by the distance lr in the direction
// lphi, and writes one text element per label line.
void SvgWriter::WriteSvgLineLabel() {
    const std::string text = EncodeXmlText(line_.label);
    const double x1 = line_.x1, y1 = line_.y1, x2 = line_.x2, y2 = line_.y2;
    double len = 0, dir = 0, deg = 0;
    if (line_.a1 == 0 && line_.a2 == 0)
        ArrowPointOnStraightLine(line_, line_.lp, len, dir, deg);
    else
        ArrowPointOnBezier(line_, line_.lp, len, dir, deg);
    double x = line_.x1 + line_.lr * std::cos(dir - line_.lphi * Pi / 180);
    double y = line_.y1 + line_.lr * std::sin(dir - line_.lphi * Pi / 180);
    // Below 360 the angle la is taken relative to the line's direction. From 360 on it is
    // absolute: 360 gives upright text whatever the line's slope, and 405 gives a turn of -45.
    const double rot = line_.la < 360 ? dir * 180 / Pi - line_.la : 360 - line_.la;
    const std::vector<std::string> parts = SvgLabelLines(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        svg_.Line("<g transform=\"translate(" + SvgNumber(x) + " " + SvgNumber(y) + ")\">");
        svg_.Line("<g transform=\"rotate(" + SvgNumber(rot) + ")\">");
        svg_.Line("<text x=\"0\" y=\"0\" style=\"font-family:" + EncodeXmlText(line_.font) +
                  ";font-size:" + SvgNumber(line_.fos) +
                  "px;fill:" + SvgColor(line_.lc, ColorBlack) + ";text-anchor:middle;\">" +
                  parts[i] + "</text>");
        svg_.Line("</g></g>");
        // SVG turns clockwise as seen: the angle counter-clockwise is -rot.
        if (w_.exp != nullptr)
            TakeLabelLine(*w_.exp, x, y, Utf8Length(DecodeXmlRefs(parts[i])), line_.fos,
                          -rot * Pi / 180, true, true);
        if (i + 1 < parts.size()) {
            // Moves one font size at right angles to the text: straight down at rotation 0, and to
            // the left at rotation 90.
            y += line_.fos * std::cos(rot * Pi / 180);
            x -= line_.fos * std::sin(rot * Pi / 180);
        }
    }
    // The helpers above moved the ends to find the label's place; WriteSvgLine needs the original
    // ones next.
    line_.x1 = x1;
    line_.y1 = y1;
    line_.x2 = x2;
    line_.y2 = y2;
}

} // namespace vanzo
