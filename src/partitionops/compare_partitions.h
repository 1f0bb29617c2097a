// Comparing two partitions of equal dimension: the crosstabulation with
// Chi-Square, Cramer's V, the three Rajski coefficients and the Adjusted
// Rand Index, and Spearman's rank correlation of the cluster numbers. Both
// only report; their results become the reported constants.
#pragma once

#include "core/base/edition.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;
struct clu1;

struct CrosstabOptions {
    std::function<void()> progress;
};

// The table of the vertices at which neither partition is missing, kept by
// the values that occur: rows and columns are the non-empty clusters in
// increasing order, the cells those holding at least one vertex.
struct Crosstab {
    struct Cell {
        std::size_t row = 0;
        std::size_t col = 0;
        std::int64_t count = 0;
    };
    std::int64_t n = 0; // the partitions' dimension
    std::int64_t m = 0; // the vertices counted
    std::vector<std::int64_t> rowValues, colValues;
    std::vector<std::int64_t> rowTotals, colTotals;
    std::vector<Cell> cells; // by row, then column
    // More non-empty row-column pairs than the statistics walk.
    bool tooLarge = false;

    double chiSquare = 0;
    std::int64_t smallCells = 0; // cells with an expected frequency below 5
    double minExpected = 0;
    bool hasCramersV = false;
    double cramersV = 0;
    double h1 = 0, h2 = 0, h12 = 0, mutual = 0;
    bool hasAdjustedRand = false;
    double adjustedRand = 0;
    // The plain Rand index (agreeing pairs over all pairs); m >= 2 only.
    bool hasRand = false;
    double rand = 0;
};

// The statistics walk every non-empty row with every non-empty column.
inline constexpr double MaxCrosstabCells = 1.5e8;

Crosstab ComputeCrosstab(const clu1& a, const clu1& b, const CrosstabOptions& options = {});

struct SpearmanResult {
    std::int64_t m = 0; // the vertices at which neither partition is missing
    bool computed = false;
    double rho = 0;
};
// Tie-averaged ranks of the keys 1..n (entry 0 unused), ties being equal keys.
std::vector<double> RanksWithTies(const std::vector<std::int64_t>& keys, vint n);
SpearmanResult ComputeSpearman(const clu1& a, const clu1& b);

// The comparisons; the number is the digit after the code word.
enum class PartitionComparison { Crosstab = 1, Spearman = 2 };

// Reports, sets the reported constants and logs
// "C <a> INFO2CLU<number> <a> <b> (<n>)" (not after a refused table). The
// callers check the dimensions.
void ComparePartitions(Session& s, const clu1& a, const clu1& b, PartitionComparison kind);

} // namespace vanzo
