/*
 * Writes a network as DL text: the size line, the labels, and then the matrix rows, each built
 * from the lines incident with its vertex. RelationRange fixes the relation numbers written; the
 * size line, the level labels and the matrices run over that same range, so their counts agree.
 * One row buffer is reused throughout, so memory grows with the columns and not with the whole
 * matrix.
 */
#include "foreign/ucinet_dl_writer.h"

#include "core/model/relation_labels.h"
#include "core/text/number_text.h"

#include <vector>

namespace vanzo {

bool RelationRange(const net1& net, std::int32_t& smallest, std::int32_t& largest) {
    if (net.l == nullptr)
        return false;
    smallest = largest = net.l->nnum;
    const lines* l = net.l;
    // The lines form a ring, so the walk ends on coming back to net.l; the null test above covers
    // the empty ring.
    do {
        smallest = std::min(smallest, l->nnum);
        largest = std::max(largest, l->nnum);
        l = l->nextl;
    } while (l != net.l);
    return true;
}

namespace {

// Tries the vertex record, then the number in ids if that has the network's size, and falls back
// to the vertex number.
std::string VertexLabel(const ForeignOutput& out, const net1& net, vint v, const clu1* ids) {
    if (FullVertexData && !net.vd.empty() && net.vd[v])
        return "\"" + out.Encode(net.vd[v]->id) + "\"";
    if (ids != nullptr && ids->dimen == net.dimen)
        return "v" + IntToString(ids->p[v]);
    return IntToString(v);
}

} // namespace

void WriteUcinetDlFile(const ForeignOutput& out, const net1& net, vint n1, const clu1* vertexIds) {
    const vint n = net.dimen;
    std::int32_t first = 1, last = 1;
    const bool hasLines = RelationRange(net, first, last);
    // Gaps count as well: relations 2 and 5 give 4 matrices, those of 3 and 4 all zeros. The
    // difference is taken in 64 bits, as it could overflow 32.
    const std::int64_t relations = static_cast<std::int64_t>(last) - first + 1;
    out.Line("DL");
    if (n1 > 0) {
        std::string size = "NR=" + IntToString(n1) + " NC=" + IntToString(n - n1);
        if (relations > 1)
            size += " NM=" + IntToString(relations);
        out.Line(size);
    } else {
        out.Line("N=" + IntToString(n) + " NM=" + IntToString(relations));
    }
    out.Line("FORMAT = FULLMATRIX DIAGONAL PRESENT");
    const vint rows = n1 > 0 ? n1 : n;
    const vint columnFrom = n1 > 0 ? n1 + 1 : 1;
    out.Line("ROW LABELS:");
    for (vint v = 1; v <= rows; ++v)
        out.Line(VertexLabel(out, net, v, vertexIds));
    out.Line("COLUMN LABELS:");
    for (vint v = columnFrom; v <= n; ++v)
        out.Line(VertexLabel(out, net, v, vertexIds));
    out.Line("LEVEL LABELS:");
    const RelationLabels labels(net.mulnet);
    for (std::int64_t r = first; r <= last; ++r) {
        const std::string label = labels.Of(static_cast<std::int32_t>(r));
        // Every level needs its line, since ReadUcinetDlFile takes as many label lines as there
        // are relations.
        out.Line(label.empty() ? std::string("Network") : out.Encode(label));
    }
    out.Line("DATA:");
    // One row at a time: of parallel lines the newest gives the entry; an
    // edge fills both entries, an arc its tail's row.
    const vint columns = n - n1;
    std::vector<double> row(static_cast<std::size_t>(columns) + 1);
    std::string text;
    for (std::int64_t r = first; r <= last; ++r) {
        for (vint v = 1; v <= rows; ++v) {
            std::fill(row.begin(), row.end(), 0.0);
            const linesp entry = hasLines ? net.vl[v] : nullptr;
            for (linesp l = FirstIncidentLineInOrder(entry, v, AnyDirection); l != nullptr;
                 l = NextIncidentLineInOrder(entry, l, v, AnyDirection)) {
                if (l->nnum != r)
                    continue;
                vint column = 0;
                if (l->i == v && (RunsFromI(net, l) || l->edge))
                    column = l->j;
                else if (l->j == v && (!RunsFromI(net, l) || l->edge))
                    column = l->i;
                else
                    continue;
                // Columns are numbered after the row vertices: with n1 = 3, vertex 5 goes to
                // column 2.
                if (column > n1)
                    row[static_cast<std::size_t>(column - n1)] = l->val;
            }
            text.clear();
            for (vint c = 1; c <= columns; ++c)
                text += RealToString(row[static_cast<std::size_t>(c)], 15, 3);
            out.Line(text);
        }
    }
}

} // namespace vanzo
