/*
 * Condenses a network by a partition into a matrix of blocks, turns the summed line values into
 * densities and writes them as a text table or as the PostScript body of a picture.
 * BuildBlockMatrix comes first; ComputeBlockDensities then overwrites the sums in place, so a
 * table of sums has to be reported before it. Tables and picture read the same cells and the same
 * shown range, and get their headings from ClusterBlockLabel. The matrix keeps pointers to the
 * network and the partition, which must outlive it and stay unchanged.
 */
#include "export/cluster_blocks.h"

#include "core/frame/command_frame.h"
#include "core/model/network_walks.h"
#include "core/model/objects.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "export/matrix_vertex_body.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

std::string I(std::int64_t v) {
    return Int64ToString(v);
}

// Key changes among the sorted keys 2..n1.
vint KeyRises(const std::vector<double>& keys, vint n1) {
    // One less than the number of different keys at positions 1..n1. Sorted keys 1, 1, 2, 3, 3
    // with n1 = 3 give one rise, so two blocks lie in that part.
    vint rises = 0;
    for (vint k = 2; k <= n1; ++k)
        if (keys[k] > keys[k - 1])
            ++rises;
    return rises;
}

// Parentheses as braces and every character above 127 as "?".
std::string PlainLabel(std::string_view text) {
    // Writes exactly one byte for each character, so a label cut to a number of characters keeps
    // that width. DecodeUtf8 moves i forward, which is why the loop header has no step.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp == '(')
            out += '{';
        else if (cp == ')')
            out += '}';
        else if (cp > 127)
            out += '?';
        else
            out += static_cast<char>(cp);
    }
    return out;
}

// Counts, per block of the other end, the lines at each vertex from..to
// that pass the filter; the largest count of each block over the vertices.
std::vector<vint> LargestCounts(const net1& net, vint from, vint to, int filter,
                                const ClusterBlocks& other) {
    // Both lists are indexed by block number, which starts at 1; element 0 is unused.
    std::vector<vint> best(static_cast<std::size_t>(other.count) + 1, 0);
    std::vector<vint> count(static_cast<std::size_t>(other.count) + 1, 0);
    std::vector<vint> touched;
    for (vint v = from; v <= to; ++v) {
        const linesp entry = net.vl[v];
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, filter)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(net, filter))) {
            // For a loop both ends are v, so it counts towards v's own block. Lines are counted
            // one by one, whatever their values.
            const vint u = line->i == v ? line->j : line->i;
            const vint b = other.blockOf[u];
            if (count[b]++ == 0)
                touched.push_back(b);
        }
        // Resets only the counters this vertex used, so every vertex starts from zeros without a
        // sweep over all blocks.
        for (const vint b : touched) {
            best[b] = std::max(best[b], count[b]);
            count[b] = 0;
        }
        touched.clear();
    }
    return best;
}

bool InSelected(const ClusterBlockMatrix& m, vint k, bool rowSide) {
    const ClusterBlocks& side = rowSide ? m.rows : m.columns;
    // The first vertex speaks for the whole block, because a block never mixes clusters.
    return m.partition->p[side.first[k]] == (rowSide ? m.rowCluster : m.columnCluster);
}

} // namespace

// Gives every vertex a sort key and makes one block of each run of equal keys. For clusters 2, 1,
// 2, 1 of four vertices with cluster 2 selected, the keys are 2.2, 1, 2.6, 1; sorted they form the
// blocks {2, 4}, {1} and {3}, with sizes 2, 1, 1.
ClusterBlocks BuildClusterBlocks(const clu1& partition, vint n, vint selected) {
    ClusterBlocks b;
    b.keys.assign(static_cast<std::size_t>(n) + 1, 0);
    std::vector<vint> index(static_cast<std::size_t>(n) + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        const vint cluster = partition.p[v];
        b.keys[v] = static_cast<double>(cluster);
        // The added fraction lies strictly between 0 and 1: it separates the members, keeps them
        // in vertex order and leaves them before the next cluster. A selected number that does not
        // occur in the partition splits nothing.
        if (cluster == selected)
            b.keys[v] += static_cast<double>(v) / static_cast<double>(n + 1);
    }
    // Afterwards keys[k] belongs to the sorted position k and no longer to vertex k; index[k]
    // gives the vertex.
    HeapSortAscending(b.keys, index, n);
    b.blockOf.assign(static_cast<std::size_t>(n) + 1, 0);
    b.size.assign(1, 0);
    b.first.assign(1, 0);
    for (vint k = 1; k <= n; ++k) {
        const vint v = index[k];
        if (k == 1 || b.keys[k] != b.keys[k - 1]) {
            ++b.count;
            b.size.push_back(0);
            b.first.push_back(v);
        }
        b.blockOf[v] = b.count;
        ++b.size[b.count];
        // Vertices with equal keys need not come out of the sort in ascending order, so the
        // smallest one is searched for.
        b.first[b.count] = std::min(b.first[b.count], v);
    }
    return b;
}

// Reaches the same counts as BuildClusterBlocks without keys or cells. Splitting a cluster of m
// members replaces one block by m, which adds m - 1: two clusters, the selected one with 2
// members, give 3 blocks. The maximum with 0 covers a selected cluster without members.
void CountClusterBlocks(const clu1& partition, vint n, vint rowCluster, vint columnCluster,
                        std::int64_t& rows, std::int64_t& columns) {
    std::vector<vint> values(partition.p.begin() + 1, partition.p.begin() + 1 + n);
    std::sort(values.begin(), values.end());
    const std::int64_t distinct = std::unique(values.begin(), values.end()) - values.begin();
    auto blocks = [&](vint selected) {
        const std::int64_t members =
            std::count(partition.p.begin() + 1, partition.p.begin() + 1 + n, selected);
        return distinct + std::max<std::int64_t>(0, members - 1);
    };
    rows = blocks(rowCluster);
    columns = blocks(columnCluster);
}

// Builds rows and columns separately, since each side has its own selected cluster, and then adds
// every line value into its cell.
ClusterBlockMatrix BuildBlockMatrix(const net1& net, const clu1& partition, vint rowCluster,
                                    vint columnCluster, MatrixLabels labels, bool forSvg) {
    ClusterBlockMatrix m;
    m.net = &net;
    m.partition = &partition;
    m.rowCluster = rowCluster;
    m.columnCluster = columnCluster;
    // Names are used only if the edition keeps full vertex data; otherwise the blocks are labelled
    // by number.
    m.labels = labels == MatrixLabels::Labels && FullVertexData;
    m.forSvg = forSvg;
    const vint n = net.dimen;
    const vint n1 = net.dimen2;
    m.rows = BuildClusterBlocks(partition, n, rowCluster);
    // In a two-mode network the rows shown are the blocks among the first n1 sorted keys and the
    // columns are the blocks after them. This relies on the first n1 vertices having lower cluster
    // numbers than the others, so that sorting keeps the two sets apart.
    m.shownRows = n1 > 0 ? 1 + KeyRises(m.rows.keys, n1) : m.rows.count;
    m.columns = BuildClusterBlocks(partition, n, columnCluster);
    m.firstColumn = n1 > 0 ? 2 + KeyRises(m.columns.keys, n1) : 1;
    // Room for all blocks, also those outside the shown range, so block numbers index the cells
    // directly.
    m.cells.assign(
        static_cast<std::size_t>(m.rows.count) * static_cast<std::size_t>(m.columns.count), 0.0);
    ForEachLine(net, [&](const lines& line) {
        const vint from = ArcTail(net, &line);
        const vint to = ArcHead(net, &line);
        m.At(m.rows.blockOf[from], m.columns.blockOf[to]) += line.val;
        // An edge counts in both directions. Inside a whole cluster both additions meet in the
        // same cell, which fits the ordered vertex pairs the structural density divides by.
        if (line.edge)
            m.At(m.rows.blockOf[to], m.columns.blockOf[from]) += line.val;
    });
    return m;
}

// Divides the shown cells in place and widens low and high to their range. It must run once per
// matrix, as a second call would divide the densities again. Since high starts at 0, it stays 0
// when all densities are negative.
void ComputeBlockDensities(ClusterBlockMatrix& m, DensityKind kind) {
    const net1& net = *m.net;
    const vint n = net.dimen;
    const vint n1 = net.dimen2;
    std::vector<vint> maxOut, maxIn;
    if (kind == DensityKind::Delta) {
        // maxOut[c] is the largest number of lines between one row vertex and column block c,
        // taken over all row vertices and not just those of one row block; maxIn[r] is the
        // counterpart for column vertices. In a two-mode network each scan covers only its own
        // vertex set.
        maxOut = LargestCounts(net, 1, n1 > 0 ? n1 : n, 1, m.columns);
        maxIn = LargestCounts(net, n1 > 0 ? n1 + 1 : 1, n, 0, m.rows);
    }
    for (vint r = 1; r <= m.shownRows; ++r)
        for (vint c = m.firstColumn; c <= m.columns.count; ++c) {
            const double sr = static_cast<double>(m.rows.size[r]);
            const double sc = static_cast<double>(m.columns.size[c]);
            double& cell = m.At(r, c);
            if (kind == DensityKind::Structural) {
                const bool same =
                    m.partition->p[m.rows.first[r]] == m.partition->p[m.columns.first[c]];
                // Within one cluster a vertex is not paired with itself: a whole cluster of 4 has
                // 4 * 3 = 12 pairs, and one of its vertices against the whole cluster has 3. Two
                // blocks of one vertex go to the other branch, where the formula would otherwise
                // divide by 0.
                if (same && std::max(sr, sc) > 1)
                    cell /= std::min(sr, sc) * (std::max(sr, sc) - 1);
                else
                    cell /= sr * sc;
            } else {
                const double out = static_cast<double>(maxOut[c]);
                const double in = static_cast<double>(maxIn[r]);
                // A single vertex against a larger block is measured by the largest count on its
                // own side. Otherwise the larger of the two possible totals is taken: sizes 3 and
                // 2 with out = 2 and in = 4 give max(6, 8) = 8. The 1.0 prevents a division by
                // zero where there are no lines.
                if (sr == 1 && sc >= 2)
                    cell /= std::max(1.0, out);
                else if (sc == 1 && sr >= 2)
                    cell /= std::max(1.0, in);
                else
                    cell /= std::max({1.0, sr * out, sc * in});
            }
            m.high = std::max(m.high, cell);
            m.low = std::min(m.low, cell);
        }
}

// The first character tells a whole cluster from a single vertex, and WriteBlockMatrixBody reads
// it back from the text. It must therefore ask for left alignment, as right alignment puts the
// padding before the mark: cluster 12 at width 5 becomes "  #12".
std::string ClusterBlockLabel(const ClusterBlockMatrix& m, vint k, bool rowSide, bool rightAligned,
                              int w) {
    const vint v = (rowSide ? m.rows : m.columns).first[k];
    const vint cluster = m.partition->p[v];
    const bool whole = cluster != (rowSide ? m.rowCluster : m.columnCluster);
    std::string text = whole ? "#" : " ";
    if (!m.labels) {
        text += I(whole ? cluster : v);
    } else {
        const std::string name = MatrixVertexName(*m.net, v);
        // Leaves one character for the mark. The cut label points into name, which has to live
        // until the text is put together. Numbers are not cut and may exceed w.
        const std::string_view label = Utf8Left(name, static_cast<std::size_t>(std::max(0, w - 1)));
        text += m.forSvg ? std::string(label) : PlainLabel(label);
    }
    // Counts characters, not bytes, so names with accented letters are padded to the same width.
    const std::size_t length = Utf8Length(text);
    if (length < static_cast<std::size_t>(w)) {
        const std::string pad(static_cast<std::size_t>(w) - length, ' ');
        // Row names stay left aligned even when right alignment is asked for; only numbers and
        // column headings move to the right.
        if (rightAligned && !(rowSide && m.labels))
            text = pad + text;
        else
            text += pad;
    }
    return text;
}

// With d = 0 the cells are taken as sums and the block sizes are added, so that call belongs
// before ComputeBlockDensities. Single-vertex blocks get a blank in place of their size.
void ReportBlockTable(Session& s, const ClusterBlockMatrix& m, int d) {
    constexpr int W = 10;
    const std::string rule(static_cast<std::size_t>((m.ShownColumns() + 4) * W), '-');
    const std::string blank(W, ' ');
    ReportLine(s, "");
    ReportLine(s, rule);
    if (d == 0) {
        std::string line;
        for (vint c = m.firstColumn; c <= m.columns.count; ++c)
            line += InSelected(m, c, false) ? blank : Int64ToStringWidth(m.columns.size[c], W);
        ReportLine(s, line + "    |" + std::string(2 * W - 1, ' ') + "  Freq");
    }
    std::string heads;
    // One space and a label of 9 characters make the 10 columns of a number below.
    for (vint c = m.firstColumn; c <= m.columns.count; ++c)
        heads += " " + ClusterBlockLabel(m, c, false, true, W - 1);
    ReportLine(s, heads + "    |");
    ReportLine(s, rule);
    for (vint r = 1; r <= m.shownRows; ++r) {
        std::string line;
        for (vint c = m.firstColumn; c <= m.columns.count; ++c)
            line += RealToString(m.At(r, c), W, d);
        line += "    | " + ClusterBlockLabel(m, r, true, true, W) + "    ";
        line += d == 0 && !InSelected(m, r, true) ? Int64ToStringWidth(m.rows.size[r], W) : blank;
        ReportLine(s, line);
    }
    ReportLine(s, rule);
    ReportLine(s, "");
}

bool WriteBlockMatrixBody(TextFileWriter& file, const ClusterBlockMatrix& m, const MatrixLayout& l,
                          const MatrixPictureOptions& o) {
    bool ok = true;
    // Keeps writing after a failure but remembers it; the write stands before ok in the expression
    // so that it is always tried.
    auto out = [&](const std::string& text) { ok = file.WriteLine(text) && ok; };
    const std::int64_t q = l.q, r = l.r, s = l.s, R = l.R, T = l.T;
    for (vint row = 1; row <= m.shownRows; ++row) {
        // PostScript's y axis points upwards, so later rows get smaller values.
        const std::int64_t y = T - row * q;
        for (vint c = m.firstColumn; c <= m.columns.count; ++c) {
            const std::int64_t x = s + (c - m.firstColumn + 1) * q;
            const double value = m.At(row, c);
            // The shade g falls from 1 at density 0 to 0 at 1 or beyond: 0.25 gives 0.75, and 0.8
            // gives 0.2, which selects sqw unless only black borders are wanted. Negative values
            // leave a small sum to the PostScript interpreter: -0.25 writes 2.50, and 0.2 + 2.5 *
            // 0.08 = 0.4.
            const double d = 1 - std::abs(value);
            const double g = d >= 0 ? std::min(d, 1.0) : 0.0; // NaN counts as 0
            const std::string at = " " + I(x) + " " + I(y);
            if (value >= 0)
                out(RealToString(g, 4, 2) + at +
                    (g < 0.5 && !o.onlyBlackBorders ? " sqw" : " sqb"));
            else
                out("0 0.2 " + RealToString(10 * (1 - g), 2, 2) + " 0.08 mul add 1" + at + " sqh");
        }
    }
    out("Black setcmykcolor");
    const std::string dash = o.greyScale ? "Dots " : "Solid ";
    bool inside = false;
    // Frames the single-vertex blocks of a selected cluster: a line where
    // they begin and where the whole clusters begin again.
    auto boundary = [&](const std::string& text, auto segment) {
        const bool whole = text.starts_with('#');
        // True only on a change: outside the frame at a single vertex, or inside it at a whole
        // cluster. One line per change is enough because sorting keeps the members of the selected
        // cluster next to each other. If they come last, no closing line is drawn here.
        if (inside == whole) {
            if (!o.greyScale)
                out("Blue setcmykcolor");
            out(Int64ToStringWidth(o.thickBoundary ? 2 : 1, 5) + " setlinewidth");
            inside = !inside;
            segment();
            if (o.thickBoundary)
                out(Int64ToStringWidth(1, 5) + " setlinewidth");
            if (!o.greyScale)
                out("Black setcmykcolor");
        }
    };
    auto label = [&](const std::string& text, const std::string& head, const char* tail) {
        const bool whole = text.starts_with('#');
        out(whole ? "Black setcmykcolor" : "Gray setcmykcolor");
        out(head + "(" + PostScriptStringText(text) + ") show" + tail);
        // Back to black, so the gray of a single vertex does not carry over to what is drawn next.
        if (!whole)
            out("Black setcmykcolor");
    };
    const std::int64_t labelX = o.labelsTopRight ? R + 5 : 5;
    for (vint row = 1; row <= m.shownRows; ++row) {
        const std::string text = ClusterBlockLabel(m, row, true, false, 10);
        label(text,
              Int64ToStringWidth(labelX, 1) + " " +
                  Int64ToStringWidth(T - row * q + (q - r) / 2, 3) + " moveto ",
              "");
        boundary(text, [&] {
            // The upper edge of this row, so the line falls between it and the row before.
            const std::int64_t y = T - (row - 1) * q;
            if (o.labelsTopRight)
                out(MatrixSegment(dash, s + q / 2, y, R + q, y));
            else
                out(MatrixSegment(dash, s, y, R + q / 2, y));
        });
    }
    // The rows may have ended inside the frame; the columns must start outside it.
    inside = false;
    // One cell left of the first label, because the loop adds q before it writes.
    std::int64_t x = s + r + (q - r) / 2;
    const std::int64_t kr = m.shownRows;
    for (vint c = m.firstColumn; c <= m.columns.count; ++c) {
        x += q;
        const std::string text = ClusterBlockLabel(m, c, false, false, 10);
        label(text,
              (o.labelsTopRight ? I(x) + " " + I(T + 5) : I(x) + Int64ToStringWidth(5, 6)) +
                  " moveto gsave 90 rotate ",
              " grestore");
        boundary(text, [&] {
            // The left edge of the column, the same x as its squares have. The line runs past the
            // shown rows on the side of the labels or below.
            const std::int64_t bx = s + (c - m.firstColumn + 1) * q;
            if (o.labelsTopRight)
                out(MatrixSegment(dash, bx, T - kr * q - q / 2, bx, T + q));
            else
                out(MatrixSegment(dash, bx, T - (kr + 1) * q, bx, T + q / 2));
        });
    }
    out(" showpage");
    return ok;
}

} // namespace vanzo
