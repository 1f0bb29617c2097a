// The machinery that relaxed, prespecified and two-mode balance share: block
// sums kept up to date while single vertices move, the total inconsistency
// measure, the local search of one repetition and the analysis block.
#pragma once

#include "communities/block_balance.h"
#include "core/model/partition_arrays.h"

#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct BlockBalanceSetup {
    bool twoMode = false;
    vint rows = 0;       // two-mode: the number of first-mode vertices
    vint k1 = 1, k2 = 1; // row and column clusters (one-mode: k1 = k2 = k)
    double alpha = 0.5, penalty = 0;
    vint nullBlocks = 0;
    int location = NullAnywhere;
    bool diagonalPositive = false;
    vint minimum = 0, minimumColumns = 0;
    const PrespecificationGrid* grid = nullptr;      // prespecified
    const BalanceConstraints* constraints = nullptr; // prespecified
};

class BlockBalanceSearch {
public:
    BlockBalanceSearch(const net1& net, const BlockBalanceSetup& setup);

    // Sizes and block sums of the partition, which becomes the working one.
    void CountBlockValues(const IntArray& partition);
    // The total of the working partition (relaxed: choosing the null blocks).
    double Total();
    // One pass of relocations over all vertices in a random order; current
    // is the working partition's total and is lowered by every move. True
    // when a vertex moved.
    bool Pass(Random& random, double& current);
    // The analysis block of the working partition; returns its total.
    double ReportAnalysis(Session& s, const std::string& title);

    IntArray& Working() { return working_; }
    std::vector<vint>& Sizes() { return size_; }
    vint K() const { return K_; }

private:
    std::size_t Block(vint i, vint j) const {
        return static_cast<std::size_t>((i - 1) * kc_ + (j - 1));
    }
    bool RowSide(vint v) const { return !u_.twoMode || v <= u_.rows; }
    bool ColumnSide(vint v) const { return !u_.twoMode || v > u_.rows; }
    vint RowIndex(vint cluster) const { return cluster; }
    vint ColumnIndex(vint cluster) const { return cluster - colOffset_; }
    double NullError(vint i, vint j) const;
    double SignedError(vint i, vint j) const;
    // 'P', 'N', '0' or ' ' (free): the kind under which block (i, j) is valued
    // after Total().
    char KindOf(vint i, vint j) const;
    double ErrorOf(vint i, vint j) const;
    void Gather(vint v);
    void Apply(vint v, vint cluster, double sign);
    void SaveSides(vint cluster);
    void RestoreSides(vint cluster);
    std::string ColumnLabel(vint j) const { return std::to_string(j + colOffset_); }

    const net1& net_;
    BlockBalanceSetup u_;
    vint n_, K_, kr_, kc_, colOffset_;
    // The lines at each vertex but loops: other end, whether v is the row
    // end of the block, positive and negative value.
    struct Entry {
        vint x;
        bool asRow;
        double pos, neg;
    };
    std::vector<std::int64_t> first_;
    std::vector<Entry> entries_;
    std::vector<double> loopPos_, loopNeg_;
    IntArray working_;
    std::vector<vint> size_;
    std::vector<double> pos_, neg_, choice_;
    std::vector<double> outPos_, outNeg_, inPos_, inNeg_;
    std::vector<double> saved_;
    IntArray order_, rowOrder_, colOrder_;
};

// The block sums' text: 3 decimals in width 10 when the fraction exceeds
// 0.001, else a whole number in width 7 and three blanks.
std::string BlockValueText(double x);

// Renumbers the clusters in order of first appearance; in a two-mode
// partition the rows 1.. and the columns k1 + 1.., so that no column cluster
// falls to a row cluster's number when a row cluster is empty.
void RenumberBlockPartition(const IntArray& source, IntArray& target, vint n, bool twoMode,
                            vint rows, vint k1);

// One run over the repetitions: repetition 1 from the start partition
// (prespecified: repaired to the constraints first, in place), the others
// from random starts; the result partition and one partition per further
// optimum are appended, titled by title(number, best value, suffix) with suffix "", " /1",
// " /2", .... The caller has opened the frame and written the parameter
// lines; it writes the log line and closes the frame.
struct BlockBalanceRun {
    std::int64_t repetitions = 1;
    // The closing line's words: "total inconsistency measure" form, or the
    // two-mode relaxed form " inconsistencies found.".
    bool closingWithMeasure = true;
    std::function<std::string(std::int64_t number, double best, const std::string& suffix)> title;
};

void RunBlockBalance(Session& s, Random& random, const BlockBalanceSetup& setup,
                     const BlockBalanceRun& run, clu1& start);

} // namespace vanzo
