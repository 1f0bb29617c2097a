/*
 * Appends fixed-width tables to the caller's string. The image printers share one frame, which
 * writes the heading, the column numbers and the row labels and asks a callback for each cell. The
 * matrix printers read cells through a unit order instead, and the cluster list printer fills an
 * order of just that form, with the units grouped by cluster.
 */
#include "blockmodel/block_printers.h"

#include "core/base/vertex_array.h"
#include "core/text/number_text.h"

namespace vanzo {

namespace {

void Heading(std::string& out, std::string_view heading) {
    out += '\n';
    out += heading;
    out += "\n\n";
}

// The frame of the image printers: blanks, the column numbers, then a row
// per row cluster, each cell from cell(r, s).
template <class Cell>
void PrintImageFrame(std::string& out, const BlockImage& image, std::string_view heading,
                     int blanks, int width, Cell cell) {
    Heading(out, heading);
    out += std::string(static_cast<std::size_t>(blanks), ' ');
    for (int s = 1; s <= image.cols; ++s)
        out += IntToStringWidth(s, width);
    out += '\n';
    for (int r = 1; r <= image.rows; ++r) {
        // The label takes 6 + 1 characters. The frame does not pad the cells, so the callback must
        // return text of the full width itself or the columns drift.
        out += IntToStringWidth(r, 6) + " ";
        for (int s = 1; s <= image.cols; ++s)
            out += cell(r, s);
        out += '\n';
    }
    out += '\n';
}

// Fills up on the left and never cuts: a longer text comes back whole.
std::string Padded(std::string_view text, std::size_t width) {
    return text.size() >= width ? std::string(text)
                                : std::string(width - text.size(), ' ') + std::string(text);
}

} // namespace

void PrintBlockMatrix2M(std::string& out, const BlockMatrix& m, const IntArray& rowOrder,
                        const IntArray& colOrder, std::string_view heading) {
    Heading(out, heading);
    out += "    ";
    for (vint c = 1; c <= m.cols; ++c)
        out += IntToStringWidth(colOrder[VertexSlot(c)], 3);
    out += '\n';
    for (vint r = 1; r <= m.rows; ++r) {
        out += IntToStringWidth(rowOrder[VertexSlot(r)], 3) + " ";
        // The matrix itself is not permuted; each cell is looked up through both orders. With
        // rowOrder[2] = 5 and colOrder[3] = 1, the third cell of the second row is At(5, 1).
        for (vint c = 1; c <= m.cols; ++c)
            out += IntToStringWidth(m.At(rowOrder[VertexSlot(r)], colOrder[VertexSlot(c)]), 3);
        out += '\n';
    }
    out += '\n';
}

void PrintBlockMatrix1M(std::string& out, const BlockMatrix& m, const IntArray& order,
                        std::string_view heading) {
    PrintBlockMatrix2M(out, m, order, order, heading);
}

void PrintImageMatrix1M(std::string& out, const BlockImage& image, std::string_view heading) {
    PrintImageFrame(out, image, heading, 6, 4, [&](int r, int s) {
        const int t = image.Type(r, s);
        // The range test keeps a block without a type from indexing the name table; it prints four
        // blanks, so the cells after it stay in place.
        return Padded(t >= 0 && t < BlockTypeCount ? BlockTypeShortName[VertexSlot(t)] : "", 4);
    });
}

void PrintErrorMatrix1M(std::string& out, const BlockImage& image, std::string_view heading) {
    PrintImageFrame(out, image, heading, 7, 5,
                    [&](int r, int s) { return IntToStringWidth(image.Count(r, s), 5); });
}

void PrintRealValueMatrix1M(std::string& out, const BlockImage& image) {
    PrintImageFrame(out, image, "Value Matrix: ", 7, 9,
                    [&](int r, int s) { return " " + RealToString(image.Value(r, s), 8, 3); });
}

void PrintBlockPartition2M(std::string& out, const IntArray& partition, int clusters, vint units) {
    for (int c = 1; c <= clusters; ++c) {
        out += " { ";
        for (vint v = 1; v <= units; ++v)
            if (partition[VertexSlot(v)] == c)
                out += IntToString(v) + " ";
        out += "}";
    }
    out += "  ";
}

void PrintClusterLists2M(std::string& out, const IntArray& partition,
                         const std::vector<vint>& sizes, IntArray& order, vint units, int clusters,
                         bool columns) {
    // Runs on across the clusters, so order ends up with cluster 1's units first, then cluster
    // 2's, ascending within each. A unit whose cluster lies outside 1..clusters is not placed.
    vint placed = 0;
    for (int c = 1; c <= clusters; ++c) {
        out += std::string(columns ? "COL" : "ROW") + "-Cluster " + IntToString(c) + " / " +
               IntToString(sizes[VertexSlot(c)]) + "\n";
        vint count = 0;
        for (vint v = 1; v <= units; ++v)
            if (partition[VertexSlot(v)] == c) {
                out += IntToStringWidth(v, 4);
                order[VertexSlot(++placed)] = v;
                if (++count % 20 == 0)
                    out += '\n';
            }
        // Closes a line only when it is part full: 45 units break after 20, 40 and here, while 40
        // units have had their last break already.
        if (count % 20 != 0)
            out += '\n';
    }
}

} // namespace vanzo
