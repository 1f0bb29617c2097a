/*
 * Makes one vertex's attributes the current values of the writer state and, for EPS, appends a
 * PostScript definition for values that differ from those the state remembers. Vertices therefore
 * have to pass through the same state in drawing order, or a needed definition is left out. SVG
 * pictures follow the same path but get no lines. The label function is separate: it builds its
 * text from its arguments alone.
 */
#include "export/vertex_drawing.h"

#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "core/text/xml_text.h"
#include "platform/utf8.h"

#include <algorithm>

namespace vanzo {

namespace {

// Guards the subscript v - 1 used by the callers: a partition of another size is ignored as a
// whole, and v = 0 is refused.
bool HasCluster(const std::vector<std::int64_t>& clusters, std::int64_t v, std::size_t n) {
    return clusters.size() == n && v >= 1 && static_cast<std::size_t>(v) <= n;
}

// selectfont takes the value fos has when it runs, so a new size has no effect until the font is
// selected again.
void WriteFontSize(TWriterState& w) {
    w.body.push_back("/fos  " + RealToString(w.fos, 8, 2) + "  def ");
    w.body.push_back("/" + PostScriptNameText(w.fontName) + " fos  selectfont");
}

void GrowBox(TExportState& e, double x, double y, double reach) {
    e.minX = std::min(e.minX, x - reach);
    e.minY = std::min(e.minY, y - reach);
    e.maxX = std::max(e.maxX, x + reach);
    e.maxY = std::max(e.maxY, y + reach);
}

} // namespace

void PrepareVertexDrawing(TWriterState& w, const std::vector<TVertexDrawAttr>& attrs,
                          std::int64_t v, double layoutX, double layoutY,
                          const VertexDrawingSources& sources) {
    const TVertexDrawAttr& a = attrs[static_cast<std::size_t>(v)];
    const std::size_t n = attrs.empty() ? 0 : attrs.size() - 1;
    const bool eps = !sources.svg;
    // Vertex 1 counts ic, bc, bw and r as changed whatever the state holds; q, the font size and
    // the font are compared with the state alone.
    const bool first = v == 1;
    auto operand = [&](const std::string& name) {
        return ColorNameToEpsColor(name, sources.rgbColors);
    };

    if (first || a.ic != w.ic) {
        w.ic = a.ic;
        if (eps) {
            w.body.push_back("/ic { " + operand(a.ic) + " } def ");
            if (a.bw == 0)
                w.body.push_back("/bc { " + operand(a.ic) + " } def ");
        }
    }
    if (first || a.bc != w.bc) {
        w.bc = a.bc;
        if (eps && a.bw > 0)
            w.body.push_back("/bc { " + operand(a.bc) + " } def ");
    }
    if (first || a.bw != w.bw) {
        w.bw = a.bw;
        if (eps)
            w.body.push_back("/bw { " + RealToString(a.bw, 8, 2) + " } def ");
    }

    w.lc = a.lc;
    if (HasCluster(sources.fontColorClusters, v, n))
        w.lc = std::string(ClusterColor(sources.fontColorClusters[v - 1], sources.symbolsOrder).s);

    w.la = a.la;
    w.lphi = a.lphi;
    w.lr = a.lr;
    w.cx = a.x;
    w.cy = sources.pageHeight - a.y;
    // From 360 up, la is an offset from the direction of the layout point: la 370 with a direction
    // of 45 degrees gives 45 + 370 - 360 = 55, for lphi too.
    if (w.la >= 360) {
        w.la = LayoutDirectionDegrees(layoutX, layoutY) + w.la - 360;
        w.lphi = w.la;
    }
    w.xsize = a.xsize;
    w.ysize = a.ysize;

    if (first || a.r != w.r) {
        w.r = a.r;
        if (eps)
            w.body.push_back("/r { " + RealToString(a.r, 8, 2) + " } def ");
    }
    if (a.q != w.q) {
        w.q = a.q;
        // Zero and negative values are written as 0.001, while w.q keeps the raw value for the
        // next comparison.
        if (eps)
            w.body.push_back(a.q > 0 ? "/q { " + RealToString(a.q, 8, 3) + " } def "
                                     : std::string("/q { 0.001 } def "));
    }

    // A font size cluster is added to the option's size, so 15 with cluster 3 gives 18, and the
    // vertex's own fos is then ignored.
    const double size =
        HasCluster(sources.fontSizeClusters, v, n)
            ? sources.fosOption + static_cast<double>(sources.fontSizeClusters[v - 1])
            : a.fos;
    if (size != w.fos) {
        w.fos = size;
        if (eps)
            WriteFontSize(w);
    }
    const std::string font = Cut30(a.font);
    // Must follow the size block, because the line written here uses fos.
    if (font != w.fontName) {
        w.fontName = font;
        if (eps)
            w.body.push_back("/" + PostScriptNameText(w.fontName) + " fos  selectfont");
    }
    w.phi = a.phi;

    if (w.exp != nullptr)
        GrowBox(*w.exp, a.x, sources.pageHeight - a.y, std::max(a.xsize, a.ysize) + a.bw / 2);
}

std::string VertexLabelText(const std::string& label, std::int64_t v, bool withVectorValues,
                            const VertexLabelSources& sources) {
    std::string text;
    if (sources.vertexLabelMode == 1) {
        // Start and stop are inclusive: 3 to 5 becomes offset 2, length 3. The cut comes before
        // the encoding so that it cannot split a reference.
        if (sources.subLabelStart >= 1 && sources.subLabelStop >= sources.subLabelStart)
            text = EncodeXmlText(Utf8Mid(
                label, static_cast<std::size_t>(sources.subLabelStart - 1),
                static_cast<std::size_t>(sources.subLabelStop - sources.subLabelStart + 1)));
    } else if (sources.vertexLabelMode == 2) {
        text = IntToString(v);
    }
    if (!withVectorValues || !sources.vectorValues || v < 1 ||
        static_cast<std::size_t>(v) > sources.vector1.size())
        return text;
    const std::size_t i = static_cast<std::size_t>(v - 1);
    std::string values = "[" + RealToString(sources.vector1[i], 0, sources.decimals);
    if (sources.vector2.size() == sources.vector1.size())
        values += "," + RealToString(sources.vector2[i], 0, sources.decimals);
    return values + "] " + text;
}

} // namespace vanzo
