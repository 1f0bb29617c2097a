// The vertex matrix of a network in the matrix picture: its rows and
// columns in the network's order or by a permutation, the value range, the
// label texts, and the body written into the open document (row labels,
// one mark per line, column labels, the boundaries between clusters).
#pragma once

#include "core/base/edition.h"
#include "export/matrix_picture.h"

#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;
struct net1;
struct clu1;
class TextFileWriter;

struct VertexMatrix {
    const net1* net = nullptr;
    vint rows = 0, columns = 0;
    vint firstColumn = 1;  // the first column vertex position (N1 + 1 in a two-mode network)
    std::vector<vint> at;  // the vertex at each position 1..N
    std::vector<vint> pos; // the position of each vertex 1..N
    bool labels = true;    // vertex labels (else vertex numbers)
    // The partition whose clusters colour the labels and get boundaries;
    // null when the picture marks none.
    const clu1* clusters = nullptr;
    double low = 0, high = 0; // L and H
};

// Rows, columns and order of the current network; by permutation the
// positions are the inverse of the permutation.
VertexMatrix MakeVertexMatrix(const net1& net, const clu1* permutation, MatrixLabels labels);

// The label of vertex v; its number when it has no record.
std::string MatrixVertexName(const net1& net, vint v);

// L and H over all lines: L starts at 999999999999999.9 and H at
// -999999999999999.9; an L above 0 becomes 0.
void MatrixValueRange(const net1& net, double& low, double& high);

// The label of vertex v: its label with "(" and ")" as braces (cut to the
// label cut unless the labels are on top/right), or its number,
// right-aligned in width 10 (rows) or 11 (columns) unless on top/right.
// Raw: as the picture shows it; the EPS text is PostScriptStringText of it.
std::string VertexMatrixLabel(const VertexMatrix& m, vint v, bool column, int labelCut,
                              bool topRight);

// The longest label of the row and of the column vertices in characters,
// at least 1 (both 4 with vertex numbers).
void MatrixLabelLengths(const net1& net, bool labels, std::int64_t& rowLength,
                        std::int64_t& columnLength);

// The body after the head, ending with " showpage". False when a write
// failed. progress, when given, is called after every 1000 rows of marks.
bool WriteVertexMatrixBody(const Session& s, TextFileWriter& file, const VertexMatrix& m,
                           const MatrixLayout& layout, const MatrixPictureOptions& o,
                           const std::function<void()>& progress = {});

// "c m y k setcmykcolor" in the palette colour of v's cluster.
std::string LabelClusterColorLine(const Session& s, const clu1& partition, vint v);

} // namespace vanzo
