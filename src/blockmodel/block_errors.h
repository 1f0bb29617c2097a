// The errors of a clustering against a block model. Every block (row
// cluster r, column cluster s) takes the allowed type with the smallest
// error; the error of the clustering is the sum of the block errors and the
// penalties of the violated constraints. Each evaluation records the chosen
// type and its inconsistency count of every block (the image), and with
// recordImage on also the average value of every block.
#pragma once

#include "blockmodel/block_matrix.h"
#include "blockmodel/block_types.h"
#include "core/model/partition_arrays.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vanzo {

// The clustering of one mode's units: of[1..units] in 1..k, size[1..100]
// the units of each cluster (entries beyond k are 0).
struct BlockClustering {
    BlockClustering() = default;
    explicit BlockClustering(vint unitCount)
        : units(unitCount), of(MakeIntArray(unitCount)), size(MaxModelClusters + 1, 0) {}
    // size[] counted again from of[].
    void CountSizes();
    bool operator==(const BlockClustering&) const = default;

    vint units = 0;
    int k = 0;
    IntArray of;
    std::vector<vint> size;
};

// One entry per block (r, s), r 1..rows and s 1..cols.
struct BlockImage {
    void Resize(int rowCount, int colCount);
    std::size_t Cell(int r, int s) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cols) +
               static_cast<std::size_t>(s - 1);
    }
    int Type(int r, int s) const { return type[Cell(r, s)]; }
    std::int64_t Count(int r, int s) const { return count[Cell(r, s)]; }
    double Value(int r, int s) const { return value[Cell(r, s)]; }

    int rows = 0, cols = 0;
    std::vector<int> type;           // the chosen type, NoBlockType when none
    std::vector<std::int64_t> count; // its inconsistency count (0 when none)
    std::vector<double> value;       // the block's average, kept by recording evaluations
};

// The inconsistency counts and errors of every type in one block. A type
// that is not allowed, or whose block is too small for it, has error
// NotAllowedError and count 0.
struct BlockTypeErrors {
    std::array<std::int64_t, BlockTypeCount> counts{};
    std::array<double, BlockTypeCount> errors{};
};

// The statistics of one block from which the counts follow.
struct BlockStatistics {
    std::int64_t R = 0, C = 0, N = 0, ONES = 0, NNR = 0, NNC = 0, MAXR = 0, MAXC = 0;
    std::int64_t DIAG = 0, DC = 0, ASYM = 0; // one-mode diagonal blocks; ASYM everywhere
    std::int64_t DONES = 0, DZEROS = 0;      // two-mode cells (i, i) set apart
};

// The one-mode error. The matrix, model and parameters must outlive it; it
// keeps the member lists of the clusters, so an evaluation allocates
// nothing once the image has its size.
class BlockErrors1M {
public:
    BlockErrors1M(const BlockMatrix& matrix, const BlockModel& model, const BlockParameters& p);

    // The model error of the clustering (k clusters of units 1..n).
    double ModelError(const BlockClustering& c, BlockImage& image, bool recordImage);
    // The pieces of ModelError; Prepare(c) first.
    void Prepare(const BlockClustering& c);
    BlockStatistics Statistics(int r, int s) const;
    BlockTypeErrors TypeErrors(int r, int s) const;
    // The best type of block (r, s) and, when r != s, of block (s, r), with
    // the rule that lets a pair take `sym` together; records them in the
    // image. The error of the block or of the pair.
    double BestBlockError(int r, int s, BlockImage& image, bool recordImage) const;
    // The average value of block (r, s) as a block of the given type.
    double ImageValue(int r, int s, int type) const;
    double ConstraintPenalty() const;

private:
    const BlockMatrix& m_;
    const BlockModel& model_;
    const BlockParameters& p_;
    const BlockClustering* c_ = nullptr;
    // The units of cluster c are members_[first_[c] .. first_[c + 1] - 1].
    std::vector<vint> members_;
    std::vector<std::size_t> first_;
};

// The two-mode error: row clusters of the first-mode vertices against
// column clusters of the second-mode vertices; no pairs, no `sym`.
class BlockErrors2M {
public:
    BlockErrors2M(const BlockMatrix& matrix, const BlockModel& model, const BlockParameters& p);

    double ModelError(const BlockClustering& rows, const BlockClustering& cols, BlockImage& image,
                      bool recordImage);
    void Prepare(const BlockClustering& rows, const BlockClustering& cols);
    BlockStatistics Statistics(int r, int s) const;
    BlockTypeErrors TypeErrors(int r, int s) const;
    double BestBlockError(int r, int s, BlockImage& image, bool recordImage) const;
    double ImageValue(int r, int s, int type) const;
    double ConstraintPenalty() const;

private:
    const BlockMatrix& m_;
    const BlockModel& model_;
    const BlockParameters& p_;
    const BlockClustering* rows_ = nullptr;
    const BlockClustering* cols_ = nullptr;
    std::vector<vint> rowMembers_, colMembers_;
    std::vector<std::size_t> rowFirst_, colFirst_;
};

} // namespace vanzo
