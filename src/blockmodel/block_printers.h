// The fixed-width texts of a blockmodeling run: the 0/1 matrix in a unit
// order, the image (chosen types), the error matrix (inconsistency counts),
// the value matrix (block averages), partitions as cluster lists. Each
// printer appends to the run's text; lines end with "\n".
#pragma once

#include "blockmodel/block_errors.h"
#include "blockmodel/block_matrix.h"

#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

// An empty line, the heading, an empty line, the unit numbers of the order
// (width 3 after four blanks), then every row: its unit (width 3), a blank
// and the cells (width 3); an empty line.
void PrintBlockMatrix1M(std::string& out, const BlockMatrix& m, const IntArray& order,
                        std::string_view heading);
void PrintBlockMatrix2M(std::string& out, const BlockMatrix& m, const IntArray& rowOrder,
                        const IntArray& colOrder, std::string_view heading);

// The image's rows x cols blocks: short names of the chosen types (a block
// without a type is left blank), inconsistency counts, averages.
void PrintImageMatrix1M(std::string& out, const BlockImage& image, std::string_view heading);
void PrintErrorMatrix1M(std::string& out, const BlockImage& image, std::string_view heading);
void PrintRealValueMatrix1M(std::string& out, const BlockImage& image);
inline void PrintImageMatrix2M(std::string& out, const BlockImage& image,
                               std::string_view heading) {
    PrintImageMatrix1M(out, image, heading);
}
inline void PrintErrorMatrix2M(std::string& out, const BlockImage& image,
                               std::string_view heading) {
    PrintErrorMatrix1M(out, image, heading);
}
inline void PrintRealValueMatrix2M(std::string& out, const BlockImage& image) {
    PrintRealValueMatrix1M(out, image);
}

// " { " and the units of each cluster 1..clusters, each followed by a
// blank, then "}"; two blanks after the last. No line end.
void PrintBlockPartition2M(std::string& out, const IntArray& partition, int clusters, vint units);
inline void PrintBlockPartition1M(std::string& out, const IntArray& partition, int clusters,
                                  vint units) {
    PrintBlockPartition2M(out, partition, clusters, units);
}

// For every cluster: "ROW-Cluster " (columns: "COL-Cluster "), its number,
// " / " and its size, then its units in width 4, twenty a line; the units
// are appended to order (from position 1).
void PrintClusterLists2M(std::string& out, const IntArray& partition,
                         const std::vector<vint>& sizes, IntArray& order, vint units, int clusters,
                         bool columns);

} // namespace vanzo
