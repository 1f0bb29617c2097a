// The SVG document around the picture's elements: the prologue, the network
// layer with the groups the SVG kind asks for, and the closing lines; and
// the order in which the picture and its page are written.
#include "core/text/link_address.h"
#include "core/text/number_text.h"
#include "core/text/text_case.h"
#include "core/text/token_readers.h"
#include "core/text/xml_text.h"
#include "export/label_extent.h"
#include "export/svg_writer.h"
#include "foreign/graphml_writer.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// Builds an SVG picture and its HTML page as two line buffers, and saves them only once both are
// complete. Run writes the header, which leaves the network layer open, then the lines and
// vertices in the order and grouping the picture kind asks for, then the trailer that closes the
// layer. Lines pass through the shared fields line_, from_, to_ and the two hooks, and vertices
// through vertex_, so each must be parsed or prepared just before it is drawn. Opening a class
// group also adds a checkbox row to the page, so the page's form has to be started first.
constexpr std::int64_t MinusInfinity = -999999999;

// The arc and edge comments put two of these side by side with no separator, so the padding is
// what keeps the numbers apart.
std::string N5(std::int64_t n) {
    return IntToStringWidth(n, 5);
}

// Any mix of case counts, so "no" and "No" both match. An empty text does not match, so an option
// left empty counts as a colour that is set.
bool IsNo(const std::string& text) {
    std::string up = text;
    for (char& c : up)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return up == "NO";
}

// The last line gets its line end too, and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

} // namespace

std::string SvgNumber(double x) {
    return RealToString(x, 0, 2);
}

// The result has the form "rgb(r,g,b)". OpenSvgClassGroup compares it with the text for white and
// ShadeLineColorByClass reads its numbers, so both depend on that spelling.
std::string SvgColor(const std::string& name, Color fallback) {
    return ColorToCssRgb(ColorNameToColor(name, fallback));
}

double OptionNumber(const std::string& text) {
    return StringToDouble(text);
}

SvgWriter::SvgWriter(TWriterState& w, const EpsBodySources& s, const SvgOptions& o,
                     TextFileWriter* file)
    : w_(w), s_(s), o_(o), file_(file),
      page_(HtmlPageInfo{o.fileName, w.exp != nullptr ? w.exp->pageWidth : 0.0,
                         w.exp != nullptr ? w.exp->pageHeight : 0.0, o.kind, o.title,
                         o.nextObjectsExist}),
      ctx_(s.lineCtx), vertex_(s.vertex) {
    ctx_.svg = true;
    vertex_.svg = true;
}

// Vertices count from 1 and entry 0 of the attributes is a filler: five entries mean four
// vertices. The empty case is taken apart because size() - 1 would wrap around.
vint SvgWriter::N() const {
    const std::vector<TVertexDrawAttr>& attrs = *s_.lineCtx.vertexAttrs;
    return attrs.empty() ? 0 : static_cast<vint>(attrs.size() - 1);
}

// The partition must have exactly one entry per vertex, so one made for a network of another size
// is refused, and a network without vertices has none.
bool SvgWriter::HasPartition(const std::vector<std::int64_t>& p) const {
    return N() > 0 && p.size() == static_cast<std::size_t>(N());
}

// Either of the two low bits of the label mode is enough; higher bits alone do not show labels.
bool SvgWriter::LabelsShown() const {
    return (s_.labels.vertexLabelMode & 3) != 0 || s_.labels.vectorValues || s_.clustersOfSecond ||
           s_.symbolsOfSecond;
}

// At least one member must be set, otherwise an empty cluster would suppress the label of every
// vertex. The size test also protects LabelAllowed, which indexes the members without a check of
// its own.
bool SvgWriter::ClusterShown() const {
    return s_.markClusterOnly && s_.clusterMembers.size() == static_cast<std::size_t>(N()) &&
           std::find(s_.clusterMembers.begin(), s_.clusterMembers.end(), true) !=
               s_.clusterMembers.end();
}

// Members are stored from 0 while vertices count from 1, so vertex 1 is read at index 0; v must
// lie in 1..N().
bool SvgWriter::LabelAllowed(vint v) const {
    return !ClusterShown() || s_.clusterMembers[static_cast<std::size_t>(v - 1)];
}

// Fills vertex_ for one vertex and has to run before its shape or label is written. A vertex
// without a layout entry is put at 0.5, 0.5.
void SvgWriter::Prepare(vint v) {
    const std::size_t i = static_cast<std::size_t>(v);
    const auto [lx, ly] = i < s_.layout.size() ? s_.layout[i] : std::pair{0.5, 0.5};
    PrepareVertexDrawing(w_, *s_.lineCtx.vertexAttrs, v, lx, ly, vertex_);
}

// Returns the opening link tag, or an empty text when the vertex has no usable address. Callers
// write the closing tag only if the result is not empty, which keeps the two paired.
std::string SvgWriter::AnchorLine(vint v) const {
    const std::size_t i = static_cast<std::size_t>(v);
    if (i >= o_.vertexDescriptions.size())
        return {};
    const std::string& d = o_.vertexDescriptions[i];
    const std::size_t at = d.find("URL");
    if (at == std::string::npos)
        return {};
    std::size_t p = d.find_first_of(" \t", at);
    // With no blank after the keyword the position is set past the end, so there is no word left
    // to read and the vertex gets no link.
    p = p == std::string::npos ? d.size() + 1 : p + 1;
    std::string url = ReadWord(d, p);
    // The address is given in double quotes; it is written as an attribute
    // value of its own, so no text of the description can leave it.
    if (url.size() >= 2 && url.front() == '"' && url.back() == '"')
        url = url.substr(1, url.size() - 2);
    // An address that is missing or that IsSafeLinkAddress refuses drops the link altogether; the
    // vertex itself is still drawn.
    if (url.empty() || !IsSafeLinkAddress(url))
        return {};
    return "<a xlink:href=\"" + EncodeXmlText(url) + "\">";
}

// Expects Prepare to have run for the same vertex. The link is opened outside the group and closed
// after it, so shape, label and cluster mark all lie within both.
void SvgWriter::VertexItem(vint v) {
    svg_.Line("<!-- Vertex: " + N5(v) + " -->");
    const std::string anchor = AnchorLine(v);
    if (!anchor.empty())
        svg_.Line(anchor);
    if (o_.titlesVertices)
        svg_.Line("<g>");
    WriteSvgVertexShape(v);
    if (LabelsShown()) {
        if (LabelAllowed(v))
            WriteSvgVertexLabel(v);
        // The mark is written outside the test above, so a vertex whose label is held back by the
        // shown cluster still reaches this call.
        WriteSvgVertexClusterMark(v);
    }
    if (o_.titlesVertices)
        svg_.Line("</g>");
    if (!anchor.empty())
        svg_.Line("</a>");
}

// With no relation filter set, lines of every relation pass.
bool SvgWriter::PassesRelations(const lines& l) const {
    return !s_.relationShown || s_.relationShown(l.nnum);
}

// Loads one line into line_, from_, to_ and the hooks, replacing what the previous line left
// there. Hooks works on these fields, so it must follow for the same line.
void SvgWriter::ParseLine(const lines& l) {
    const std::string description = s_.lineDescription ? s_.lineDescription(l) : "";
    ParseLineDescription(ctx_, l, description, line_, from_, to_, hook1_, hook2_);
}

void SvgWriter::Hooks(const lines& l) {
    SetLineHooks(ctx_, l, from_, to_, hook1_, hook2_, line_);
}

// Classes are looked up by the address of the line record, so the records must stay where they are
// between classing and drawing. A line with no entry counts as class 1.
int SvgWriter::ClassOf(const lines& l) const {
    const auto at = lineClass_.find(&l);
    return at == lineClass_.end() ? 1 : at->second;
}

std::string SvgWriter::PaletteColor(std::int64_t value, const PaletteOrder& order) const {
    return SvgColor(std::string(ClusterColor(value, order).s), ColorWhite);
}

// The view box is the page, "0 0 W H", unless labels stand out of it:
// then it grows to hold them.
void SvgWriter::WidenViewBoxToLabels() {
    // The label extents gather in the export state while labels are written, so this can run only
    // after the last one.
    const TExportState& e = *w_.exp;
    const PageWithLabels page = PageBoxWithLabels(e, e.pageWidth, e.pageHeight);
    if (page.x0 == 0 && page.y0 == 0 && page.x1 == e.pageWidth && page.y1 == e.pageHeight)
        return;
    std::string& line = svg_.LineAt(viewBoxLine_);
    // This text must be spelled exactly as WriteSvgHeader writes it; if the two differ, the search
    // fails and the box silently stays at the page size.
    const std::string old =
        "viewBox=\"0 0 " + IntToString(e.pageWidth) + " " + IntToString(e.pageHeight) + "\"";
    const std::size_t at = line.find(old);
    if (at == std::string::npos)
        return;
    // The last two numbers of a view box are a width and a height, not a corner: with x0 = -20 and
    // x1 = 620 the width written is 640.
    line.replace(at, old.size(),
                 "viewBox=\"" + IntToString(page.x0) + " " + IntToString(page.y0) + " " +
                     IntToString(page.x1 - page.x0) + " " + IntToString(page.y1 - page.y0) + "\"");
}

// Writes everything up to the opening tag of the network layer and leaves that layer open for the
// lines and vertices; WriteSvgTrailer closes it.
void SvgWriter::WriteSvgHeader() {
    const TExportState& e = *w_.exp;
    const std::string w = IntToString(e.pageWidth), h = IntToString(e.pageHeight);
    const std::string title = EncodeXmlText(o_.title);
    svg_.Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Inside an XML comment a double hyphen is not allowed, so the title needs another encoding
    // here than in the title element.
    svg_.Line("<!-- Title: " + EncodeXmlComment(o_.title) + " -->");
    svg_.Line(std::string("<!-- Creator: Vanzo ") + VANZO_VERSION + ": " + ProgramWebAddress +
              " -->");
    svg_.Line("<!-- CreationDate: " + EncodeXmlComment(o_.creationDate) + " -->");
    // Taken before the svg tag is added, so it is the index of that very line. Another line put
    // between the two would make WidenViewBoxToLabels look in the wrong place.
    viewBoxLine_ = svg_.Lines().size();
    svg_.Line(
        "<svg xml:space=\"preserve\" viewBox=\"0 0 " + w + " " + h +
        "\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\">");
    svg_.Line("<title>" + title + "</title>");

    // The background layer.
    const std::string o = SvgNumber(o_.backOpacity);
    const std::string f = SvgColor(o_.frameColor, RgbColor(127, 127, 127));
    const std::string fr = EncodeXmlText(o_.frameRadius), fw = EncodeXmlText(o_.frameWidth);
    const std::string c1 = SvgColor(o_.backColor, ColorWhite);
    const std::string c2 = SvgColor(o_.backColor2, ColorWhite);
    const std::string c3 = SvgColor(o_.backColor3, ColorWhite);
    const std::string layer =
        "<g inkscape:groupmode=\"layer\" id=\"VanzoBack\" inkscape:label=\"VanzoBackground\">";
    // Value 1 gives a gradient from top to bottom and 2 a radial one. Without a second colour
    // there is nothing to blend, and the plain rectangle below is tried instead.
    if ((o_.gradients == 1 || o_.gradients == 2) && !IsNo(o_.backColor2)) {
        const bool radial = o_.gradients == 2;
        svg_.Line("<defs>");
        svg_.Line(radial ? " <radialGradient id=\"MyGradient\" gradientUnits=\"objectBoundingBox\">"
                         : "  <linearGradient id=\"MyGradient\" x1=\"0%\" x2=\"0%\" y1=\"0%\" "
                           "y2=\"100%\" gradientUnits=\"objectBoundingBox\">");
        svg_.Line("   <stop offset=\"0%\" style=\"stop-color:" + c1 + "\"/>");
        // With a third colour the second one moves to the middle at 50%; without it the second
        // colour ends the gradient at 100%.
        if (!IsNo(o_.backColor3)) {
            svg_.Line("   <stop offset=\"50%\" style=\"stop-color:" + c2 + "\"/>");
            svg_.Line("   <stop offset=\"100%\" style=\"stop-color:" + c3 + "\"/>");
        } else {
            svg_.Line("   <stop offset=\"100%\" style=\"stop-color:" + c2 + "\"/>");
        }
        svg_.Line(radial ? " </radialGradient>" : " </linearGradient>");
        svg_.Line("</defs>");
        svg_.Line(layer);
        svg_.Line("<rect style=\"fill:url(#MyGradient);fill-opacity:" + o +
                  ";stroke-opacity:1;stroke:" + f + ";stroke-width:" + fw + ";\" width=\"" + w +
                  "\" height=\"" + h + "\" rx=\"" + fr + "\"/>");
        svg_.Line("</g>      <!-- Layer Background -->");
    } else if (!IsNo(o_.backColor2) || !IsNo(o_.backColor) || !IsNo(o_.frameColor)) {
        svg_.Line(layer);
        svg_.Line("<rect width=\"" + w + "\" height=\"" + h + "\" rx=\"" + fr +
                  "\" style=\"fill:" + c1 + ";fill-opacity:" + o + ";stroke-opacity:1;stroke:" + f +
                  ";stroke-width:" + fw + ";\" />");
        svg_.Line("</g>    <!-- Layer Background -->");
    }

    // One 3D gradient per fill colour of the vertices.
    if (o_.effect3dRadial || o_.effect3dLinear) {
        const bool radial = o_.effect3dRadial;
        const std::vector<TVertexDrawAttr>& attrs = *s_.lineCtx.vertexAttrs;
        svg_.Line("<defs>");
        for (vint v = 1; v <= N(); ++v) {
            // The gradient id is made from the colour name and an id may occur only once in a
            // document, so a colour already met at a lower vertex number is skipped. Two red
            // vertices share one gradient.
            const std::string& ic = attrs[static_cast<std::size_t>(v)].ic;
            bool seen = false;
            for (vint u = 1; u < v && !seen; ++u)
                seen = attrs[static_cast<std::size_t>(u)].ic == ic;
            if (seen)
                continue;
            const Color color = ColorNameToColor(ic, ColorWhite);
            // A colour this dark could hardly be shaded darker, so it runs from a light grey into
            // itself instead. All three components must be at most 76: (0,0,76) counts as dark,
            // (0,0,77) does not.
            const bool dark = RedOf(color) <= 76 && GreenOf(color) <= 76 && BlueOf(color) <= 76;
            const std::string c = SvgColor(ic, ColorWhite);
            const std::string first = dark ? "rgb(160,160,160)" : c;
            const std::string second = dark ? c : DarkenVertexColor(v);
            const std::string id = SvgGradientId(ic);
            if (radial)
                svg_.Line(" <radialGradient id=\"" + id +
                          "\" cx=\"30%\" cy=\"30%\" fx=\"30%\" fy=\"30%\" r=\"100%\" "
                          "gradientUnits=\"objectBoundingBox\">");
            else
                svg_.Line(" <linearGradient id=\"" + id +
                          "\" x1=\"0%\" x2=\"0%\" y1=\"0%\" y2=\"100%\" "
                          "gradientUnits=\"objectBoundingBox\">");
            svg_.Line(std::string("  <stop offset=\"") + (radial ? "0" : "0%") +
                      "\" style=\"stop-color:" + first + "\"/>");
            svg_.Line(std::string("  <stop offset=\"") + (radial ? "1" : "100%") +
                      "\" style=\"stop-color:" + second + "\"/>");
            svg_.Line(radial ? " </radialGradient>" : " </linearGradient>");
        }
        svg_.Line("</defs>");
    }

    // The signature: the program's mark and name at the lower left corner,
    // moving to the right two minutes after the picture is shown.
    const std::string moveTo = IntToString(static_cast<std::int64_t>(e.pageWidth) - 18);
    const std::string down = IntToString(static_cast<std::int64_t>(e.pageHeight) - 18);
    svg_.Line("<g inkscape:groupmode=\"layer\" id=\"VanzoSig\" inkscape:label=\"VanzoSignature\">");
    svg_.Line("<g transform=\"translate(3 " + down + ")\">");
    svg_.Line("<g transform=\"scale(0.1)\">");
    // Turns the y axis over within a height of 96, so the mark's paths are given with y pointing
    // up: y = 4 lands at 92, near the bottom.
    svg_.Line("<g transform=\"matrix(1 0 0 -1 0 96)\">");
    svg_.Line("<path d=\"M 4 4 L 136 4 L 136 92 L 4 92 z\" "
              "style=\"fill:none;stroke:rgb(0,128,64);stroke-width:6\"/>");
    svg_.Line("<path d=\"M 30 24 L 70 72 L 110 24 z\" "
              "style=\"fill:none;stroke:rgb(128,0,0);stroke-width:5\"/>");
    svg_.Line("<path d=\"M 20 24 A 10 10 0 1 1 40 24 A 10 10 0 1 1 20 24 z M 60 72 A 10 10 0 1 1 "
              "80 72 A 10 10 0 1 1 60 72 z M 100 24 A 10 10 0 1 1 120 24 A 10 10 0 1 1 100 24 z\" "
              "style=\"fill:rgb(0,128,64)\"/>");
    svg_.Line("</g>");
    svg_.Line("</g>");
    svg_.Line("<animateMotion dur=\"20s\" path=\"M3 0 L" + moveTo +
              " 0\" begin=\"120s\" fill=\"freeze\"/>");
    svg_.Line("</g>");
    svg_.Line("<g transform=\"translate(3 " + down + ")\">");
    svg_.Line("<g transform=\"scale(0.1)\">");
    svg_.Line("<text x=\"5\" y=\"140\" style=\"font-family:Brush Script "
              "MT;font-size:75px;fill:green;\">Vanzo</text>");
    svg_.Line("</g>");
    // The name starts at the same moment as the mark but crosses in a tenth of a second, while the
    // mark takes 20 seconds to follow. Freezing keeps both at the right end.
    svg_.Line("<animateMotion dur=\"0.1s\" path=\"M3 0 L" + moveTo +
              " 0\" begin=\"120s\" fill=\"freeze\"/>");
    svg_.Line("</g>");
    svg_.Line("</g>      <!-- Layer Signature -->");
    svg_.Line();
    svg_.Line("<g inkscape:groupmode=\"layer\" id=\"VanzoNet\" inkscape:label=\"VanzoNetwork\">");
}

// Expects every class group to be closed already, since the first tag here has to match the
// network layer opened by the header.
void SvgWriter::WriteSvgTrailer() {
    svg_.Line("</g>         <!-- Layer Network -->");
    svg_.Line("</svg>");
}

// Opens the group that holds one class and adds its checkbox row to the page; the caller writes
// the closing tag. With picture controls it first draws a round button and a label in the picture
// itself. If a member position is given, the button's tooltip lists the class members, and the
// position is moved on to the first vertex of the next class.
void SvgWriter::OpenSvgClassGroup(const std::string& label, std::int64_t colorValue,
                                  bool vertexPalette, std::size_t* memberPos,
                                  const std::vector<vint>* memberOrder, std::int64_t memberClass) {
    const int n = ++groupCounter_;
    const std::string num = IntToString(n);
    std::string c;
    // This value marks a group that has no class, such as the arcs or the labels, and gives it a
    // fixed dark red instead of a palette colour.
    if (colorValue == MinusInfinity) {
        c = "rgb(102,0,0)";
    } else if (vertexPalette) {
        const std::string name(ClusterColor(colorValue, s_.vertexOrder).s);
        // With a 3D effect the button refers to the gradient by an id built from the colour name,
        // the same way as the header builds it.
        c = o_.effect3dLinear || o_.effect3dRadial ? "url(#" + SvgGradientId(name) + ")"
                                                   : SvgColor(name, ColorWhite);
    } else {
        c = PaletteColor(colorValue, s_.lineCtx.relationOrder);
    }
    // Without controls in the picture the group gets the bare number as its id, and the page's row
    // is the only switch made for it here.
    if (!o_.pictureControls || HtmlOnlySvg(o_.kind)) {
        svg_.Line();
        svg_.Line("<g id=\"" + num + "\">");
        page_.WriteHtmlCheckboxRow(num, label);
        return;
    }
    // Each group takes a row 13 units high: group 0 has its button at y = 10 and group 2 at y =
    // 36. The label's baseline lies 4 units lower.
    const std::string y = IntToString(13 * n + 10);
    // A white button would vanish on a white page, so it gets a thin black outline in both states.
    const bool white = c == "rgb(255,255,255)";
    svg_.Line();
    svg_.Line("<g id=\"c" + num + "on\" visibility=\"visible\">");
    if (white)
        svg_.Write("  <ellipse style=\"fill:" + c +
                   ";stroke:rgb(0,0,0);stroke-width:0.50\" rx=\"5\" ry=\"5\" cx=\"6\" cy=\"" + y +
                   "\"");
    else
        svg_.Write("  <ellipse style=\"fill:" + c + ";stroke:" + c +
                   ";stroke-width:0.00\" rx=\"5\" ry=\"5\" cx=\"6\" cy=\"" + y + "\"");
    if (memberPos == nullptr || *memberPos < 1 || memberOrder == nullptr) {
        svg_.Line("/> ");
    } else {
        svg_.Line(">");
        svg_.Write("    <title>");
        std::size_t& p = *memberPos;
        bool first = true;
        // The order must keep vertices of one class together, as the list stops at the first
        // vertex of another class. If positions 1 to 3 hold class 1 and position 4 class 2, a call
        // for class 1 starting at 1 lists three vertices and leaves the position at 4.
        while (p <= static_cast<std::size_t>(N()) && p < memberOrder->size() &&
               classes_[static_cast<std::size_t>((*memberOrder)[p] - 1)] == memberClass) {
            if (!first)
                svg_.Write(", ");
            first = false;
            svg_.Write(VertexText((*memberOrder)[p], false));
            ++p;
        }
        svg_.Line("</title>");
        svg_.Line("</ellipse> ");
    }
    svg_.Line("</g>");
    // The "off" button lies over the "on" button, which is never hidden itself. Its ring has
    // radius 4.25 and stroke 2.50, so it reaches 5.50 and covers the 5 of the button beneath.
    // Hiding it makes the "on" button clickable again.
    svg_.Line("<g id=\"c" + num + "off\" visibility=\"hidden\">");
    if (white)
        svg_.Line("  <ellipse style=\"fill:rgb(255,255,255);stroke:rgb(0,0,0);stroke-width:0.50\" "
                  "rx=\"5.50\" ry=\"5.50\" cx=\"6\" cy=\"" +
                  y + "\"/>");
    svg_.Line("  <ellipse style=\"fill:rgb(255,255,255);stroke:" + c +
              ";stroke-width:2.50\" rx=\"4.25\" ry=\"4.25\" cx=\"6\" cy=\"" + y + "\"/>");
    // The two thin circles trace the outer and inner rim of the white ring: 4.25 plus and minus
    // half the stroke of 2.50 gives 5.50 and 3.00.
    if (white)
        svg_.Line("  <ellipse style=\"fill:rgb(255,255,255);stroke:rgb(0,0,0);stroke-width:0.50\" "
                  "rx=\"3.00\" ry=\"3.00\" cx=\"6\" cy=\"" +
                  y + "\"/>");
    svg_.Line("  <set attributeName=\"visibility\" attributeType=\"CSS\" to=\"hidden\" begin=\"c" +
              num + "off.click\"/>");
    svg_.Line("  <set attributeName=\"visibility\" attributeType=\"CSS\" to=\"visible\" begin=\"c" +
              num + "on.click\"/>");
    svg_.Line("</g>");
    svg_.Line("<text style=\"font-size:10px;font-style:normal;\" xml:space=\"preserve\" x=\"16\" "
              "y=\"" +
              IntToString(13 * n + 14) + "\"><tspan>" + EncodeXmlText(label) + "</tspan></text>");
    svg_.Line();
    // The group with the content of the class, left open here. A click on the "on" button hides it
    // and one on the "off" button shows it again, without any script.
    svg_.Line("<g id=\"c" + num + "\">");
    svg_.Line("  <set attributeName=\"visibility\" attributeType=\"CSS\" to=\"hidden\" begin=\"c" +
              num + "on.click\"/>");
    svg_.Line("  <set attributeName=\"visibility\" attributeType=\"CSS\" to=\"visible\" begin=\"c" +
              num + "off.click\"/>");
    page_.WriteHtmlCheckboxRow("'c" + num + "'", label);
}

void SvgWriter::WriteSvgLineWithComment(vint from, vint to, char kind, int cls) {
    svg_.Line(std::string(kind == 'e' ? "<!-- Edge: " : "<!-- Arc: ") + N5(from) + N5(to) + " -->");
    WriteSvgLine(kind, cls, from, to);
}

void SvgWriter::WriteSvgAllLines() {
    SetLineStyleDefaults(ctx_, line_);
    if (Net().l == nullptr)
        return;
    svg_.Line();
    ForEachLine(Net(), [&](const lines& l) {
        ParseLine(l);
        if ((l.edge ? !s_.drawEdges : !s_.drawArcs) || !PassesRelations(l))
            return;
        Hooks(l);
        // The label comes first because WriteSvgLine may move the ends held in line_, while
        // WriteSvgLineLabel puts them back. With line titles on, the label goes into the line
        // element as its title instead.
        if (!o_.titlesLines && !line_.label.empty())
            WriteSvgLineLabel();
        WriteSvgLineWithComment(from_, to_, l.edge ? 'e' : 'a', ClassOf(l));
    });
}

// Runs after the lines, since SVG paints later elements over earlier ones and the vertices should
// cover the line ends.
void SvgWriter::WriteSvgAllVertices() {
    svg_.Line();
    for (vint v = 1; v <= N(); ++v) {
        Prepare(v);
        VertexItem(v);
    }
}

// Goes through all lines once per layer, so that labels and lines, arcs and edges can each be
// switched as a group. The label layers come first and therefore lie under the lines.
void SvgWriter::WriteSvgLineLayers() {
    if (Net().l == nullptr)
        return;
    struct Pass {
        const char* name;
        bool edges;
        bool labels;
    };
    static const Pass passes[] = {{"ArcsLabels", false, true},
                                  {"EdgesLabels", true, true},
                                  {"Arcs", false, false},
                                  {"Edges", true, false}};
    for (const Pass& pass : passes) {
        // Set again for every pass, so that no style left by the last line of one layer reaches
        // the first line of the next.
        SetLineStyleDefaults(ctx_, line_);
        int count = 0;
        ForEachLine(Net(), [&](const lines& l) {
            if (l.edge != pass.edges || !PassesRelations(l))
                return;
            ParseLine(l);
            Hooks(l);
            if (pass.labels && line_.label.empty())
                return;
            // The group is opened at the first line that belongs to it, so a network without edges
            // gets no empty group and no checkbox for one.
            if (++count == 1)
                OpenSvgClassGroup(pass.name, MinusInfinity, true);
            if (!pass.labels)
                WriteSvgLineWithComment(from_, to_, l.edge ? 'e' : 'a', ClassOf(l));
            else if (!o_.titlesLines)
                WriteSvgLineLabel();
        });
        if (count > 0)
            svg_.Line("</g>");
    }
}

// Writes all shapes first and all labels after them in a group of their own, so the labels can be
// hidden together and no shape covers them.
void SvgWriter::WriteSvgVerticesAndLabelLayer() {
    svg_.Line();
    for (vint v = 1; v <= N(); ++v) {
        Prepare(v);
        svg_.Line("<!-- Vertex: " + N5(v) + " -->");
        const std::string anchor = AnchorLine(v);
        if (!anchor.empty())
            svg_.Line(anchor);
        if (o_.titlesVertices)
            svg_.Line("<g>");
        WriteSvgVertexShape(v);
        if (o_.titlesVertices)
            svg_.Line("</g>");
        if (!anchor.empty())
            svg_.Line("</a>");
    }
    bool opened = false;
    for (vint v = 1; v <= N(); ++v) {
        // vertex_ holds one vertex at a time and was left at the last one by the first loop, so
        // each vertex is prepared a second time.
        Prepare(v);
        if (!LabelsShown())
            continue;
        if (!opened) {
            OpenSvgClassGroup("VerticesLabels", MinusInfinity, true);
            opened = true;
        }
        if (LabelAllowed(v)) {
            svg_.Line("<!-- Vertex: " + N5(v) + " -->");
            // The shape's link was closed in the first loop, so the label needs its own to be
            // clickable as well.
            const std::string anchor = AnchorLine(v);
            if (!anchor.empty())
                svg_.Line(anchor);
            WriteSvgVertexLabel(v);
            if (!anchor.empty())
                svg_.Line("</a>");
        }
        WriteSvgVertexClusterMark(v);
    }
    if (opened)
        svg_.Line("</g>");
}

SvgPictureResult SvgWriter::Run() {
    SvgPictureResult result;
    // The counter is raised before use, so the first group gets number 0 and the top row of
    // buttons.
    groupCounter_ = -1;
    WriteSvgHeader();
    // The page's head, script and form start must be written before the first group is opened,
    // because OpenSvgClassGroup adds its checkbox row straight to the page.
    auto openers = [&] {
        page_.WriteHtmlHead();
        page_.WriteHtmlScript();
        page_.WriteHtmlBodyStart();
        page_.WriteHtmlFormStart();
    };
    switch (o_.kind) {
    case PictureKind::SvgLabelsArcsEdges:
        openers();
        WriteSvgLineLayers();
        WriteSvgVerticesAndLabelLayer();
        page_.WriteHtmlFormEnd();
        WriteSvgTrailer();
        page_.WriteHtmlTail();
        break;
    case PictureKind::SvgClasses:
    case PictureKind::SvgNestedClasses:
    case PictureKind::SvgClassesSemiLines:
        openers();
        WriteSvgPartitionClasses();
        page_.WriteHtmlFormEnd();
        WriteSvgTrailer();
        page_.WriteHtmlTail();
        break;
    case PictureKind::SvgLineValuesNested:
    case PictureKind::SvgLineValuesClasses:
        // Only the page's tail is added here for these kinds. A cancelled export returns before
        // either buffer is saved below, and with both result texts empty.
        if (!ExportSvgLineValueClasses()) {
            result.cancelled = true;
            return result;
        }
        page_.WriteHtmlTail();
        break;
    case PictureKind::SvgMultipleRelations:
        openers();
        WriteSvgGroupsByRelation();
        WriteSvgAllVertices();
        page_.WriteHtmlFormEnd();
        WriteSvgTrailer();
        page_.WriteHtmlTail();
        break;
    // The general picture has no groups to switch, so its page goes without script and form and
    // can be written after the picture.
    default: // General
        WriteSvgAllLines();
        WriteSvgAllVertices();
        WriteSvgTrailer();
        page_.WriteHtmlHead();
        page_.WriteHtmlBodyStart();
        page_.WriteHtmlTail();
        break;
    }
    WidenViewBoxToLabels();
    // Both texts are filled in before saving, so a caller has them even when a file cannot be
    // written.
    result.svgText = Joined(svg_.Lines());
    result.htmlText = Joined(page_.Text().Lines());
    bool saved = true;
    // With a file handed in, the lines go to it instead of to a file named by the options. After
    // the first failed line no further one is written.
    if (file_ != nullptr)
        for (const std::string& line : svg_.Lines())
            saved = saved && file_->WriteLine(line);
    else
        saved = svg_.WriteTo(o_.fileName, TextEncoding::Utf8);
    if (!saved) {
        result.failedFile = o_.fileName;
        return result;
    }
    // The page is saved only after the picture succeeded. If the page fails, its own name is
    // reported and the picture stays on disk.
    if (!page_.Save()) {
        result.failedFile = HtmlPageFileName(o_.fileName);
        return result;
    }
    result.written = true;
    return result;
}

SvgPictureResult WriteSvgPicture(TWriterState& w, const EpsBodySources& drawing,
                                 const SvgOptions& options, TextFileWriter* file) {
    return SvgWriter(w, drawing, options, file).Run();
}

} // namespace vanzo
