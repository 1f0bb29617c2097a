/*
 * Maps the vertices of a network to matrix positions and writes labels, marks and cluster
 * boundaries after a head that is already in the file. MakeVertexMatrix fixes the rows, columns,
 * order and value range; it leaves clusters null, so a caller that wants coloured labels and
 * boundaries sets it afterwards. WriteVertexMatrixBody then writes row labels, marks, column
 * labels and boundaries in that order, with a layout that must suit the same row and column
 * counts. Vertices and positions count from 1, and in a two-mode network the first dimen2
 * positions are rows and the rest columns.
 */
#include "export/matrix_vertex_body.h"

#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "export/palette.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <algorithm>

namespace vanzo {

namespace {

std::string I(std::int64_t v) {
    return Int64ToString(v);
}

std::string Braces(std::string text) {
    std::replace(text.begin(), text.end(), '(', '{');
    std::replace(text.begin(), text.end(), ')', '}');
    return text;
}

struct BodyWriter {
    TextFileWriter& file;
    bool ok = true;
    // The write comes first in the condition, so it is still tried after a failure, but ok never
    // turns true again.
    void Line(const std::string& text) { ok = file.WriteLine(text) && ok; }
};

// The label colours of one side: with partition colours the cluster's
// colour at the first label and at every change; otherwise grey and black
// alternate at every change.
struct LabelColours {
    const Session& s;
    const VertexMatrix& m;
    bool partitionColours;
    bool started = false;
    vint previous = 0;
    bool grey = false;
    void Before(BodyWriter& out, vint v) {
        if (m.clusters == nullptr)
            return;
        const vint cluster = m.clusters->p[v];
        // started keeps the initial 0 in previous from being taken for a real cluster, so the
        // first label never counts as a change.
        const bool change = started && cluster != previous;
        if (partitionColours) {
            if (!started || change)
                out.Line(LabelClusterColorLine(s, *m.clusters, v));
        } else if (change) {
            // Labels in clusters 1 1 2 2 3 come out black, black, grey, grey, black. Nothing is
            // written for the first one, which relies on black being set beforehand.
            grey = !grey;
            out.Line(grey ? "Gray setcmykcolor" : "Black setcmykcolor");
        }
        started = true;
        previous = cluster;
    }
};

void WriteBoundaries(BodyWriter& out, const VertexMatrix& m, const MatrixLayout& l,
                     const MatrixPictureOptions& o) {
    const std::string dash = o.greyScale ? "Dots " : "Solid ";
    out.Line(Int64ToStringWidth(o.thickBoundary ? 2 : 1, 5) + " setlinewidth");
    out.Line(o.greyScale ? "Black setcmykcolor" : "Blue setcmykcolor");
    const vint n = m.net->dimen;
    const vint n1 = m.net->dimen2;
    const std::int64_t q = l.q, s = l.s, R = l.R, T = l.T;
    // Looks back at p - 1, so p must be at least 2, and clusters must not be null.
    auto changes = [&](vint p) { return m.clusters->p[m.at[p]] != m.clusters->p[m.at[p - 1]]; };
    // Boundaries run past the grid by a whole cell on the side of the labels and by half a cell on
    // the other.
    auto vertical = [&](std::int64_t x, std::int64_t rows) {
        if (o.labelsTopRight)
            out.Line(MatrixSegment(dash, x, T - rows * q - q / 2, x, T + q));
        else
            out.Line(MatrixSegment(dash, x, T - (rows + 1) * q, x, T + q / 2));
    };
    for (vint p = 2; p <= m.rows; ++p) {
        if (!changes(p))
            continue;
        // The top edge of row p, since that row reaches from T - p * q up to T - (p - 1) * q.
        const std::int64_t y = T - (p - 1) * q;
        if (o.labelsTopRight)
            out.Line(MatrixSegment(dash, s + q / 2, y, R + q, y));
        else
            out.Line(MatrixSegment(dash, s, y, R + q / 2, y));
        // In a one-mode network rows and columns share their order, so the same change also gives
        // the left edge of column p. With s = 55, q = 10 and p = 3 that is 85, two cells right of
        // the grid's edge at 65.
        if (n1 == 0)
            vertical(s + p * q, n);
    }
    // Column positions begin at n1 + 1, so the first pair to compare ends at n1 + 2. The step from
    // the last row to the first column is no boundary.
    if (n1 > 0)
        for (vint p = n1 + 2; p <= n; ++p)
            if (changes(p))
                vertical(s + (p - n1) * q, n1);
    out.Line(MatrixThinLine());
    out.Line("Black setcmykcolor");
}

} // namespace

VertexMatrix MakeVertexMatrix(const net1& net, const clu1* permutation, MatrixLabels labels) {
    VertexMatrix m;
    m.net = &net;
    const vint n = net.dimen;
    m.rows = n;
    if (net.dimen2 > 0) {
        m.rows = net.dimen2;
        m.firstColumn = net.dimen2 + 1;
    }
    // With 5 vertices and dimen2 = 2 there are 2 rows and, from position 3 on, 3 columns. A
    // one-mode network has all its vertices on both sides.
    m.columns = n - m.firstColumn + 1;
    m.at.assign(static_cast<std::size_t>(n) + 1, 0);
    m.pos.assign(static_cast<std::size_t>(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        m.at[v] = m.pos[v] = v;
    // A permutation of another size is ignored and the network's order stays. In a two-mode
    // network it has to keep the row vertices within the first dimen2 positions, because the body
    // tells rows from columns by position.
    if (permutation != nullptr && permutation->dimen == n) {
        for (vint p = 1; p <= n; ++p)
            m.at[p] = permutation->p[p];
        // pos must stay the inverse of at: if at[1] is 3, pos[3] is 1. The body finds rows through
        // at and the column of a line's other end through pos.
        InversePermutation(m.at, m.pos, n);
    }
    m.labels = labels == MatrixLabels::Labels && FullVertexData;
    MatrixValueRange(net, m.low, m.high);
    return m;
}

std::string MatrixVertexName(const net1& net, vint v) {
    if (static_cast<std::size_t>(v) < net.vd.size() && net.vd[v] != nullptr)
        return net.vd[v]->id;
    return I(v);
}

void MatrixValueRange(const net1& net, double& low, double& high) {
    low = 999999999999999.9;
    high = -999999999999999.9;
    ForEachLine(net, [&](const lines& line) {
        if (line.val < low)
            low = line.val;
        if (line.val > high)
            high = line.val;
    });
    // Values 2 and 5 give the range 0 to 5. Without lines low also becomes 0, while high keeps its
    // negative start value.
    if (low > 0)
        low = 0;
}

std::string VertexMatrixLabel(const VertexMatrix& m, vint v, bool column, int labelCut,
                              bool topRight) {
    if (!m.labels)
        return topRight ? I(v) : Int64ToStringWidth(v, column ? 11 : 10);
    std::string text = Braces(MatrixVertexName(*m.net, v));
    // Labels at the left and bottom must fit the fixed margin s, so they are cut; at the top and
    // right the bounding box can grow with them.
    if (!topRight)
        text = std::string(Utf8Left(text, static_cast<std::size_t>(labelCut)));
    return text;
}

void MatrixLabelLengths(const net1& net, bool labels, std::int64_t& rowLength,
                        std::int64_t& columnLength) {
    rowLength = columnLength = 4;
    if (!labels || !FullVertexData)
        return;
    const vint n = net.dimen;
    const vint n1 = net.dimen2;
    auto longest = [&](vint from, vint to) {
        std::int64_t best = 1;
        for (vint v = from; v <= to; ++v)
            best = std::max<std::int64_t>(best, Utf8Length(MatrixVertexName(net, v)));
        return best;
    };
    // In a one-mode network both ranges cover all vertices, so the two lengths are equal.
    rowLength = longest(1, n1 > 0 ? n1 : n);
    columnLength = longest(n1 > 0 ? n1 + 1 : 1, n);
}

bool WriteVertexMatrixBody(const Session& s, TextFileWriter& file, const VertexMatrix& m,
                           const MatrixLayout& l, const MatrixPictureOptions& o,
                           const std::function<void()>& progress) {
    BodyWriter out{file};
    const std::int64_t q = l.q, r = l.r, T = l.T;
    const vint n1 = m.net->dimen2;
    LabelColours rowColours{s, m, o.partitionColours};
    const std::int64_t labelX = o.labelsTopRight ? l.R + 5 : 5;
    for (vint p = 1; p <= m.rows && out.ok; ++p) {
        const vint v = m.at[p];
        rowColours.Before(out, v);
        // T - p * q is the bottom of the row's cell, and (q - r) / 2 centres the text in it: 6
        // points up for q = 30 and r = 18.
        out.Line(
            Int64ToStringWidth(labelX, 1) + " " + Int64ToStringWidth(T - p * q + (q - r) / 2, 3) +
            " moveto (" +
            PostScriptStringText(VertexMatrixLabel(m, v, false, l.labelCut, o.labelsTopRight)) +
            ") show");
    }
    out.Line("Black setcmykcolor");
    // The last label's show leaves a current point, from which the arc of a circle mark would draw
    // a line.
    out.Line("newpath");
    for (vint p = 1; p <= m.rows && out.ok; ++p) {
        const vint v = m.at[p];
        const linesp entry = m.net->vl[v];
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(*m.net, 1)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(*m.net, 1))) {
            // For a loop both ends are v, so u is v and the mark falls on the diagonal in a
            // one-mode network.
            const vint u = line->i == v ? line->j : line->i;
            // The column number, counted from 1; n1 is 0 in a one-mode network. Column 1 starts at
            // s + q, the grid's left edge. Lines that share a cell are painted one over the other.
            const std::int64_t c = m.pos[u] - n1;
            out.Line(MatrixMark(line->val, l.s + c * q, T - p * q, l, m.low, m.high, o));
        }
        if (progress && p % 1000 == 0)
            progress();
    }
    out.Line("Black setcmykcolor");
    // A fresh state, so that the columns begin again at their first cluster and in black instead
    // of going on from the last row.
    LabelColours columnColours{s, m, o.partitionColours};
    // Rotated text has its baseline on the right, hence the added r. x grows by q before each use:
    // with s = 165, q = 30 and r = 18 the first is 219, 6 points inside the cell from 195 to 225.
    std::int64_t x = l.s + r + (q - r) / 2;
    for (vint k = 1; k <= m.columns && out.ok; ++k) {
        const vint v = m.at[m.firstColumn - 1 + k];
        x += q;
        columnColours.Before(out, v);
        const std::string at =
            o.labelsTopRight ? I(x) + " " + I(T + 5) : I(x) + Int64ToStringWidth(5, 3);
        // gsave and grestore limit the rotation to this label, while the colour set before it
        // stays in force.
        out.Line(at + " moveto gsave 90 rotate (" +
                 PostScriptStringText(VertexMatrixLabel(m, v, true, l.labelCut, o.labelsTopRight)) +
                 ") show grestore");
    }
    out.Line("Black setcmykcolor");
    // Comes after the marks, which would otherwise be painted over the boundaries.
    if (m.clusters != nullptr)
        WriteBoundaries(out, m, l, o);
    out.Line(" showpage");
    return out.ok;
}

std::string LabelClusterColorLine(const Session& s, const clu1& partition, vint v) {
    const tipbarva& row = ClusterColor(partition.p[v], s.PartitionColors);
    // The palette colour is first put into the form of a colour name, "RGB(...)", which is what
    // the conversion to EPS colours reads.
    return ColorNameToEpsColor("RGB(" + ColorToRgbTriple(row.i) + ")", false) + " setcmykcolor";
}

} // namespace vanzo
