// The vertices of an SVG picture: outline, tooltip, label and cluster mark.
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "core/text/xml_text.h"
#include "export/label_extent.h"
#include "export/shapes_file.h"
#include "export/svg_label_lines.h"
#include "export/svg_writer.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

constexpr double Pi = std::numbers::pi;

// A path template: "{K x}" is K times xsize, "{-K x}" its negation, "{K y}"
// likewise for ysize, "{q x}" q times xsize; K may be left out (1).
std::string Outline(std::string_view t, double xsize, double ysize, double q) {
    // Text outside braces is copied as it stands, so a minus before a brace stays a plain
    // character, while one inside negates the number. With xsize 10, "{-0.7x}" becomes -7.00, and
    // with q 0.5 "{qx}" becomes 5.00.
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '{') {
            out += t[i];
            continue;
        }
        // Each opening brace needs its closing one and at least the axis letter between them;
        // neither is checked here.
        const std::size_t end = t.find('}', i);
        std::string_view item = t.substr(i + 1, end - i - 1);
        i = end;
        double sign = 1;
        if (!item.empty() && item.front() == '-') {
            sign = -1;
            item.remove_prefix(1);
        }
        const char axis = item.back();
        item.remove_suffix(1);
        double factor = 1;
        if (item == "q")
            factor = q;
        else if (!item.empty())
            factor = StringToDouble(item);
        out += SvgNumber(sign * factor * (axis == 'x' ? xsize : ysize));
    }
    return out;
}

// The outlines are drawn around the origin, with 1 standing for the half width or half height, and
// the writer moves them to the vertex by a translation. A minus written before a brace relies on
// sizes that are not negative, else two minus signs would meet.
constexpr std::string_view BoxPath = "M -{x} -{y} L {x} -{y} L {x} {y} L -{x} {y} z";
constexpr std::string_view DiamondPath =
    "M {-x} 0 L {-qx} {y} L {qx} {y} L {x} 0 L {qx} {-y} L {-qx} {-y} z";
constexpr std::string_view TriaPath = "M {0.5x} {0.5y} L 0 -{0.5y} L -{0.5x} {0.5y} z";
constexpr std::string_view HousePath =
    "M -{0.7x} {y} L {0.7x} {y} L {0.7x} -{0.3y} L {x} -{0.3y} L {x} -{0.4y} L 0.00 -{y} "
    "L {-x} -{0.4y} L {-x} -{0.3y} L {-0.7x} -{0.3y} z";
// The two figures reach about nine times the size downwards, not once like the box, and the
// proportions are fixed in the numbers. The writer shrinks both sizes before filling them in.
constexpr std::string_view ManPath =
    "M -{0.15x} {9.04y} A {0.5x} {0.5y} 0 0 1 -{2.15x} {9.04y} L -{2.15x} -{3.74y} "
    "A {0.185x} {0.185y} 0 0 0 -{2.52x} -{3.74y} L -{2.52x} {1.04y} "
    "A {0.695x} {0.695y} 0 0 1 -{3.91x} {1.04y} L -{3.91x} -{4.57y} "
    "A {2.08x} {1.73y} 0 0 1 -{2.18x} -{6.3y} L -{0.43x} -{6.52y} L -{0.43x} -{6.87y} "
    "A {1.71x} {1.71y} 0 1 1 {0.43x} -{6.87y} L {0.43x} -{6.52y} L {2.18x} -{6.3y} "
    "A {2.08x} {1.73y} 0 0 1 {3.91x} -{4.57y} L {3.91x} {1.04y} "
    "A {0.695x} {0.695y} 0 0 1 {2.52x} {1.04y} L {2.52x} -{3.74y} "
    "A {0.185x} {0.185y} 0 0 0 {2.15x} -{3.74y} L {2.15x} {9.04y} "
    "A {0.5x} {0.5y} 0 0 1 {0.17x} {9.04y} L {0.15x} {1.74y} L -{0.15x} {1.74y} z";
constexpr std::string_view WomanPath =
    "M -{0.26x} {9.05y} A {0.73x} {0.73y} 0 0 1 -{1.72x} {9.05y} L -{1.72x} {3.53y} "
    "L -{3.79x} {3.53y} L -{1.64x} -{4.01y} A {0.18x} {0.18y} 0 0 0 -{2x} -{4.01y} "
    "L -{3.41x} {0.56y} A {0.632x} {0.632y} 0 0 1 -{4.57x} {0.06y} L -{3.08x} -{5y} "
    "A {3.07x} {3.07y} 0 0 1 -{0.43x} -{6.55y} L -{0.6x} -{6.81y} "
    "A {1.7x} {1.725y} 0 1 1 {0.6x} -{6.81y} L {0.43x} -{6.55y} "
    "A {3.07x} {3.07y} 0 0 1 {3.08x} -{5y} L {4.57x} {0.06y} "
    "A {0.632x} {0.632y} 0 0 1 {3.41x} {0.56y} L {2x} -{4.01y} "
    "A {0.18x} {0.18y} 0 0 0 {1.64x} -{4.01y} L {3.79x} {3.53y} L {1.72x} {3.53y} "
    "L {1.72x} {9.05y} A {0.73x} {0.73y} 0 0 1 {0.26x} {9.05y} L {0.26x} {3.53y} "
    "L -{0.26x} {3.53y} z";

// Angles this close to zero, in radians, get no rotation group, which keeps the picture shorter.
bool Rotated(double phi) {
    return std::fabs(phi) > 0.0001;
}

} // namespace

// Parentheses are dropped because the id is used inside url(#...), where a closing one would end
// the reference early. The gradient's definition must take its id from here too, or the fill finds
// nothing.
std::string SvgGradientId(const std::string& colorName) {
    std::string id;
    for (char c : colorName)
        if (c != '(' && c != ')')
            id += c;
    return EncodeXmlText(id);
}

// Draws the outline from the current values in w_ and leaves state behind for the cluster mark:
// kindWord_ and the sizes, which it may have scaled. It therefore has to run before
// WriteSvgVertexClusterMark for the same vertex.
void SvgWriter::WriteSvgVertexShape(vint v) {
    std::string style;
    if (o_.effect3dLinear || o_.effect3dRadial)
        style = "url(#" + SvgGradientId(w_.ic) + ")";
    else
        style = SvgColor(w_.ic, ColorWhite);
    const float opacity = static_cast<float>(OptionNumber(o_.vertexOpacity));
    if (opacity < 1) {
        style += ";opacity:" + SvgNumber(opacity);
        if (w_.bw > 0)
            style += ";stroke-opacity:" + SvgNumber(opacity);
    }
    if (w_.bw > 0)
        style += ";stroke:" + SvgColor(w_.bc, ColorBlack) + ";stroke-width:" + SvgNumber(w_.bw);

    // vertexAttrs is indexed by the vertex number itself, unlike the partitions, which take v - 1.
    const TShapeDef* shape = FindShapeByName(
        *s_.lineCtx.shapes, (*s_.lineCtx.vertexAttrs)[static_cast<std::size_t>(v)].shape);
    // A shape that is not in the list, or a kind word without a branch below, leaves the path
    // empty and is drawn as an ellipse.
    kindWord_ = shape != nullptr ? shape->kindWord : "ellipse";
    // Cleared for each vertex, so that a vertex without a mark does not keep the mark colour of
    // the one before.
    w_.markColor.clear();
    std::string_view path;
    if (kindWord_ == "box")
        path = BoxPath;
    else if (kindWord_ == "diamond")
        path = DiamondPath;
    else if (kindWord_ == "tria")
        path = TriaPath;
    else if (kindWord_ == "house")
        path = HousePath;
    else if (kindWord_ == "man") {
        // The scaling changes w_ itself, so the cluster mark sees the smaller sizes: 10 becomes
        // 6.4 here. The mark's factor of 2 for figures is applied to that value.
        w_.xsize *= 0.64;
        w_.ysize *= 0.64;
        path = ManPath;
    } else if (kindWord_ == "woman") {
        w_.xsize *= 0.65;
        w_.ysize *= 0.65;
        path = WomanPath;
    } else if (kindWord_ == "empty") {
        // Nothing is drawn and no tooltip follows, but kindWord_ and the cleared mark colour are
        // already in place.
        return;
    }
    const bool rotated = Rotated(w_.phi);
    const std::string translate =
        "<g transform=\"translate(" + SvgNumber(w_.cx) + " " + SvgNumber(w_.cy) + ")\">";
    // phi is in radians and counterclockwise, while SVG turns clockwise in degrees, hence the
    // minus: an angle of pi/6 gives rotate(-30.00).
    const std::string rotate = "<g transform=\"rotate(" + SvgNumber(-w_.phi * 180 / Pi) + ")\">";
    if (!path.empty()) {
        svg_.Line(translate);
        if (rotated)
            svg_.Line(rotate);
        svg_.Line("<path d=\"" + Outline(path, w_.xsize, w_.ysize, w_.q) +
                  "\" style=\"fill:" + style + ";\"/>");
        if (rotated)
            svg_.Line("</g>");
        svg_.Line("</g>");
    } else {
        // An ellipse can carry its own centre, so it needs the translation only when it is turned.
        // The turn must happen around the vertex, so the centre then moves into the group and
        // becomes zero.
        std::string cx = SvgNumber(w_.cx), cy = SvgNumber(w_.cy);
        if (rotated) {
            svg_.Line(translate);
            svg_.Line(rotate);
            cx = cy = "0.00";
        }
        svg_.Line("<ellipse cx=\"" + cx + "\" cy=\"" + cy + "\" rx=\"" + SvgNumber(w_.xsize) +
                  "\" ry=\"" + SvgNumber(w_.ysize) + "\" style=\"fill:" + style + ";\"/>");
        if (rotated)
            svg_.Line("</g></g>");
    }
    // The title is written beside the shape, not inside it, so it belongs to whatever element
    // encloses both.
    if (o_.titlesVertices)
        WriteSvgVertexTitle(v);
}

std::string SvgWriter::VertexText(vint v, bool withVectorValues) const {
    const std::size_t i = static_cast<std::size_t>(v);
    // Labels are indexed by the vertex number; a vertex past the end of the list counts as having
    // an empty label.
    const std::string& label = i < s_.vertexLabels.size() ? s_.vertexLabels[i] : std::string();
    return VertexLabelText(label, v, withVectorValues, s_.labels);
}

void SvgWriter::WriteSvgVertexTitle(vint v) {
    const VertexLabelSources& ls = s_.labels;
    if (ls.vertexLabelMode != 1 && ls.vertexLabelMode != 2 && !ls.vectorValues)
        return;
    const std::vector<std::string> parts = SvgLabelLines(VertexText(v, true));
    if (parts.size() == 1) {
        svg_.Line("<title>" + parts[0] + "</title>");
        return;
    }
    // Write leaves its text open, so the first part lands on the same line as the tag. Parts "a"
    // and "b" give the lines "<title>a", "b" and "</title>".
    svg_.Write("<title>");
    for (const std::string& part : parts)
        svg_.Line(part);
    svg_.Line("</title>");
}

void SvgWriter::WriteSvgVertexLabel(vint v) {
    const std::string bold = o_.listFontBold ? ";font-weight: bold" : "";
    // Class 0 in the font size partition hides the label altogether.
    if (HasPartition(s_.vertex.fontSizeClusters) &&
        s_.vertex.fontSizeClusters[static_cast<std::size_t>(v - 1)] == 0)
        return;
    // With tooltips on, the label is left out of the drawing, except for members of the cluster
    // being shown.
    if (o_.titlesVertices &&
        !(ClusterShown() && s_.clusterMembers[static_cast<std::size_t>(v - 1)]))
        return;
    const std::string text = VertexText(v, true);
    if (text.empty())
        return;
    // The label starts at distance lr from the centre in direction lphi, in degrees
    // counterclockwise. The angle is negated because y grows downwards: lr 10 and lphi 90 give a
    // point 10 above the centre.
    double x = w_.cx + w_.lr * std::cos(-w_.lphi * Pi / 180);
    double y = w_.cy + w_.lr * std::sin(-w_.lphi * Pi / 180);
    const std::vector<std::string> parts = SvgLabelLines(text);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        WriteSvgVertexLabelLine(parts[k], x, y, bold);
        if (k + 1 < parts.size()) {
            // The next line lies one font size further, at right angles to the text. With la 0
            // only y grows; with la 90 the text runs upwards and the next line moves right by fos.
            y += w_.fos * std::cos(-w_.la * Pi / 180);
            x -= w_.fos * std::sin(-w_.la * Pi / 180);
        }
    }
}

// Writes one line of a label. The part goes into the element unchanged, so it must already be
// encoded as XML text.
void SvgWriter::WriteSvgVertexLabelLine(const std::string& part, double x, double y,
                                        const std::string& bold) {
    double tx = x, ty = y;
    const bool rotated = std::fabs(w_.la) > 0.0001;
    if (rotated) {
        svg_.Line("<g transform=\"translate(" + SvgNumber(x) + " " + SvgNumber(y) + ")\">");
        svg_.Line("<g transform=\"rotate(" + SvgNumber(-w_.la) + ")\">");
        tx = ty = 0;
    }
    // The label's extent is recorded at its place on the page, not at the zero used inside the
    // rotated group. References are decoded first, so that "&amp;" counts as one character.
    if (w_.exp != nullptr)
        TakeLabelLine(*w_.exp, x, y, Utf8Length(DecodeXmlRefs(part)), w_.fos, w_.la * Pi / 180,
                      w_.lr == 0, true);
    // A label at distance 0 sits on the vertex itself: it is centred across, and its baseline
    // drops by a third of the font size, 5 for size 15. Being applied to ty, the shift turns with
    // the text.
    if (w_.lr == 0)
        ty += w_.fos / 3;
    svg_.Write("<text x=\"" + SvgNumber(tx) + "\" y=\"" + SvgNumber(ty) +
               "\" style=\"font-family:" + EncodeXmlText(w_.fontName) + bold +
               ";font-size:" + IntToString(static_cast<std::int64_t>(std::nearbyint(w_.fos))) +
               "px;fill:" + SvgColor(w_.lc, ColorBlack));
    if (w_.lr == 0)
        svg_.Write(";text-anchor:middle;");
    svg_.Line("\">" + part + "</text>");
    if (rotated)
        svg_.Line("</g></g>");
}

// Writes the class number or symbol on top of the shape, using the sizes and kindWord_ that
// WriteSvgVertexShape left.
void SvgWriter::WriteSvgVertexClusterMark(vint v) {
    if (!(s_.clustersOfSecond || s_.symbolsOfSecond) || !HasPartition(s_.second))
        return;
    const std::size_t i = static_cast<std::size_t>(v - 1);
    static const int darkSlots[] = {4, 8, 9, 12, 13, 14, 18, 33, 35, 37, 39};
    std::string markColor = w_.lc;
    // The third partition's colour comes first; failing that, a fill from one of the listed
    // palette slots gets a white mark, and otherwise the label colour stays.
    if (s_.thirdForSymbolColor && HasPartition(s_.third)) {
        markColor = std::string(ClusterColor(s_.third[i], s_.vertex.symbolsOrder).s);
    } else if (s_.usePartition && HasPartition(s_.first)) {
        // The double remainder keeps negative classes within the 40 slots: -1 gives 39.
        const int slot = s_.vertexOrder[static_cast<std::size_t>(((s_.first[i] % 40) + 40) % 40)];
        if (std::find(std::begin(darkSlots), std::end(darkSlots), slot) != std::end(darkSlots))
            markColor = "White";
    }
    // Stored before the exits below, so the colour is known even when the mark turns out empty.
    w_.markColor = markColor;
    const std::int64_t cluster = s_.second[i];
    std::string mark;
    if (s_.clustersOfSecond) {
        mark = IntToString(cluster);
    } else {
        // Symbols are counted in characters, not bytes, and classes wrap around: with 10 symbols,
        // class 12 selects 2 and class -3 selects 7. Without symbols the mark stays empty.
        const std::int64_t m = static_cast<std::int64_t>(Utf8Length(s_.symbolChars));
        if (m > 0)
            mark = std::string(
                Utf8Mid(s_.symbolChars, static_cast<std::size_t>(((cluster % m) + m) % m), 1));
    }
    const double e = kindWord_ == "tria"                              ? 0.3
                     : kindWord_ == "man" || kindWord_ == "woman"     ? 2
                     : kindWord_ == "house" || kindWord_ == "diamond" ? 0.6
                                                                      : 1;
    // A negative symbolSize is a fixed font size, so -12 means 12. Otherwise it is a share of the
    // smaller full side: a 10 by 6 box with 0.5 gives 6 * 2 * 0.5 = 6.
    const double size = s_.symbolSize < 0 ? std::fabs(s_.symbolSize)
                                          : e * std::min(w_.xsize, w_.ysize) * 2 * s_.symbolSize;
    // Written as a negation so that a size that is not a number is refused along with zero.
    if (mark.empty() || !(size > 0))
        return;
    double x = w_.cx, y = w_.cy;
    const bool rotated = Rotated(w_.phi);
    if (rotated) {
        svg_.Line("<g transform=\"translate(" + SvgNumber(w_.cx) + " " + SvgNumber(w_.cy) + ")\">");
        svg_.Line("<g transform=\"rotate(" + SvgNumber(-w_.phi * 180 / Pi) + ")\">");
        x = y = 0;
    }
    // The mark turns with the shape by phi, not with the label by la. A symbol may be a character
    // with a meaning in XML, so it is encoded here.
    svg_.Line("<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y + size / 3) +
              "\" style=\"font-family:" + EncodeXmlText(w_.fontName) +
              ";font-size:" + IntToString(static_cast<std::int64_t>(std::nearbyint(size))) +
              "px;fill:" + SvgColor(markColor, ColorBlack) + ";text-anchor:middle;\">" +
              EncodeXmlText(mark) + "</text>");
    if (rotated)
        svg_.Line("</g></g>");
}

// Halves each colour component of the vertex's own fill: rgb(255,100,0) becomes rgb(128,50,0). It
// relies on SvgColor giving the "rgb(" form, whose start it skips.
std::string SvgWriter::DarkenVertexColor(vint v) const {
    const std::string rgb =
        SvgColor((*s_.lineCtx.vertexAttrs)[static_cast<std::size_t>(v)].ic, ColorWhite);
    std::size_t pos = 4;
    std::string out = "rgb(";
    for (int k = 0; k < 3; ++k) {
        const double c = StringToInt(ReadToken(rgb, pos));
        out += IntToString(static_cast<std::int64_t>(std::nearbyint(c / 2)));
        out += k < 2 ? "," : ")";
    }
    return out;
}

} // namespace vanzo
