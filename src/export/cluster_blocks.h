// The cluster block matrix: the matrix of the current network condensed by
// a partition. Every cluster is one block, except a selected row cluster and
// a selected column cluster whose vertices are blocks of one vertex each.
// The line values between blocks are summed and turned into structural or
// delta densities, reported as tables and drawn as a matrix picture.
#pragma once

#include "core/base/edition.h"
#include "export/matrix_picture.h"

#include <string>
#include <vector>

namespace vanzo {

struct Session;
struct net1;
struct clu1;
class TextFileWriter;

// The blocks of one side (rows with the row cluster, columns with the
// column cluster).
struct ClusterBlocks {
    vint count = 0;            // K
    std::vector<vint> blockOf; // the block of each vertex 1..N
    std::vector<vint> size;    // the size of each block 1..K
    std::vector<vint> first;   // the smallest vertex of each block 1..K
    std::vector<double> keys;  // the sorted keys 1..N
};

ClusterBlocks BuildClusterBlocks(const clu1& partition, vint n, vint selected);

// The densities of the blocks; the number is the one the log line writes.
enum class DensityKind { Structural = 1, Delta = 2 };

struct ClusterBlockMatrix {
    const net1* net = nullptr;
    const clu1* partition = nullptr;
    vint rowCluster = 0, columnCluster = 0; // A and B
    ClusterBlocks rows, columns;
    vint shownRows = 0;          // Kr'
    vint firstColumn = 1;        // C0
    std::vector<double> cells;   // Kr x Kc, row by row
    double low = 9999, high = 0; // Dmin and Dmax of the shown densities
    bool labels = true;          // vertex labels, else vertex numbers
    bool forSvg = false;         // labels keep their parentheses and characters

    vint ShownColumns() const { return columns.count - firstColumn + 1; }
    double& At(vint r, vint c) {
        return cells[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(columns.count) +
                     static_cast<std::size_t>(c - 1)];
    }
    double At(vint r, vint c) const {
        return cells[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(columns.count) +
                     static_cast<std::size_t>(c - 1)];
    }
};

// The blocks of both sides, the shown range and the line sums. The cell
// array must fit: callers check Kr x Kc first (BlockCellCount).
ClusterBlockMatrix BuildBlockMatrix(const net1& net, const clu1& partition, vint rowCluster,
                                    vint columnCluster, MatrixLabels labels, bool forSvg);
// Kr and Kc without building the matrix: the number of distinct keys of
// each side.
void CountClusterBlocks(const clu1& partition, vint n, vint rowCluster, vint columnCluster,
                        std::int64_t& rows, std::int64_t& columns);

// The sums of the shown cells divided into densities, with their range.
void ComputeBlockDensities(ClusterBlockMatrix& m, DensityKind kind);

// The label of block k: "#" and the cluster (number or first label) for a
// whole cluster, " " and the vertex for a vertex block; at most w
// characters, padded to w as the Report and the picture need.
std::string ClusterBlockLabel(const ClusterBlockMatrix& m, vint k, bool rowSide, bool rightAligned,
                              int w);

// The Report table of the shown cells with d decimals (0: the sums, with the
// block sizes).
void ReportBlockTable(Session& s, const ClusterBlockMatrix& m, int decimals);

// The body of the block picture after the head, ending with " showpage".
bool WriteBlockMatrixBody(TextFileWriter& file, const ClusterBlockMatrix& m,
                          const MatrixLayout& layout, const MatrixPictureOptions& o);

} // namespace vanzo
