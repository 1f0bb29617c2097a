/*
 * Scores a partition of a signed network block by block and improves it by moving single vertices.
 * The lines at each vertex are listed once; a partition is then counted into cluster sizes and
 * positive and negative sums per block, from which the total is valued. A pass takes a vertex out
 * of its cluster, tries it in others by updating just the touched row and column, and keeps the
 * best improvement. Sizes, sums and working partition describe one state and must change together.
 * The choice of null blocks is shared as well and is renewed whenever the total is computed.
 */
#include "communities/block_balance_search.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

// Both forms fill ten characters, which keeps the columns under a header of width 8 plus two
// blanks. 2.5 is written with three decimals, while 3.0004 has a fraction below the limit and is
// written as 3.
std::string BlockValueText(double x) {
    if (x - std::floor(x) > 0.001)
        return RealToString(x, 10, 3);
    return RealToString(x, 7, 0) + "   ";
}

void RenumberBlockPartition(const IntArray& source, IntArray& target, vint n, bool twoMode,
                            vint rows, vint k1) {
    if (!twoMode) {
        RenumberClusters(source, target, n, false);
        return;
    }
    // In both tables 0 means that the cluster has no new number yet. With k1 = 3, rows = 2 and the
    // source 3 3 5 4, the row cluster 3 becomes 1, then 5 becomes 4 and 4 becomes 5, giving 1 1 4
    // 5.
    std::vector<vint> rowNew(VertexSlot(k1) + 1, 0), colNew;
    vint nextRow = 1, nextCol = k1 + 1;
    for (vint v = 1; v <= n; ++v) {
        const vint c = source[v];
        if (v <= rows) {
            if (rowNew[VertexSlot(c)] == 0)
                rowNew[VertexSlot(c)] = nextRow++;
            target[v] = rowNew[VertexSlot(c)];
        } else {
            // The number of column clusters is not passed in, so the table grows to the highest
            // one met. A column vertex must have a cluster above k1, or the index would not be a
            // valid slot.
            const std::size_t j = VertexSlot(c - k1);
            if (j >= colNew.size())
                colNew.resize(j + 1, 0);
            if (colNew[j] == 0)
                colNew[j] = nextCol++;
            target[v] = colNew[j];
        }
    }
}

BlockBalanceSearch::BlockBalanceSearch(const net1& net, const BlockBalanceSetup& setup)
    : net_(net), u_(setup), n_(net.dimen) {
    kr_ = u_.k1;
    kc_ = u_.twoMode ? u_.k2 : u_.k1;
    // Column clusters are numbered after the row clusters: with k1 = 3 and k2 = 2, columns 1 and 2
    // of the block table are clusters 4 and 5. In one-mode both sides share clusters 1 to k1 and
    // k2 is not read.
    colOffset_ = u_.twoMode ? u_.k1 : 0;
    K_ = u_.twoMode ? u_.k1 + u_.k2 : u_.k1;
    pos_.assign(VertexSlot(kr_ * kc_), 0);
    neg_ = choice_ = pos_;
    outPos_.assign(VertexSlot(kc_) + 1, 0);
    outNeg_ = outPos_;
    inPos_.assign(VertexSlot(kr_) + 1, 0);
    inNeg_ = inPos_;
    size_.assign(VertexSlot(K_) + 1, 0);
    working_ = MakeIntArray(n_);
    order_ = MakeIntArray(n_);
    rowOrder_ = MakeIntArray(kr_);
    colOrder_ = MakeIntArray(kc_);
    loopPos_.assign(VertexSlot(n_) + 1, 0);
    loopNeg_ = loopPos_;

    // One-mode: an arc counts in the block of its tail's and head's
    // clusters, an edge both ways; values 0 count nowhere. Two-mode: every
    // line counts once between its row and its column; values up to 0 are
    // negative.
    first_.assign(VertexSlot(n_) + 2, 0);
    std::vector<std::vector<Entry>> at(VertexSlot(n_) + 1);
    WalkAllRings(net_, AllMode, [&](vint v, const lines* l) {
        const double val = l->val;
        const double pos = val > 0 ? val : 0, neg = val > 0 ? 0 : std::abs(val);
        if (!u_.twoMode && val == 0)
            return;
        // Both ends of a loop move together, so it belongs to a diagonal block whatever the
        // cluster and is kept out of the entries. An edge loop weighs double to match other edges,
        // which count both ways.
        if (l->i == l->j) {
            const double times = l->edge ? 2 : 1;
            loopPos_[VertexSlot(v)] += times * pos;
            loopNeg_[VertexSlot(v)] += times * neg;
            return;
        }
        const vint x = OtherEnd(l, v);
        // The same line is listed as a row entry at its row vertex and as a column entry at its
        // column vertex, so that either end can be moved.
        if (u_.twoMode) {
            at[VertexSlot(v)].push_back({x, v <= u_.rows, pos, neg});
            return;
        }
        vint from = 0, to = 0;
        LineEnds(net_, l, from, to);
        // An edge passes both tests and gets two entries at this vertex. An edge of value 2
        // between clusters 1 and 3 thus adds 2 to block (1, 3) and 2 to block (3, 1).
        if (l->edge || from == v)
            at[VertexSlot(v)].push_back({x, true, pos, neg});
        if (l->edge || to == v)
            at[VertexSlot(v)].push_back({x, false, pos, neg});
    });
    // Flattens the lists so that the entries of v run from first_[v] up to, but not including,
    // first_[v + 1]. With 3 entries at vertex 1 and 2 at vertex 2, first_ holds 0, 3 and 5 in
    // slots 1 to 3, which is why it has a slot beyond n.
    for (vint v = 1; v <= n_; ++v) {
        first_[VertexSlot(v) + 1] =
            first_[VertexSlot(v)] + static_cast<std::int64_t>(at[VertexSlot(v)].size());
        entries_.insert(entries_.end(), at[VertexSlot(v)].begin(), at[VertexSlot(v)].end());
    }
}

void BlockBalanceSearch::CountBlockValues(const IntArray& partition) {
    // Callers may pass the working array itself, and std::copy does not allow a destination that
    // starts inside its source.
    if (&partition != &working_)
        std::copy(partition.begin(), partition.end(), working_.begin());
    std::fill(size_.begin(), size_.end(), 0);
    std::fill(pos_.begin(), pos_.end(), 0);
    std::fill(neg_.begin(), neg_.end(), 0);
    for (vint v = 1; v <= n_; ++v)
        ++size_[VertexSlot(working_[v])];
    // Each line is met at its row end (one-mode: at its tail, an edge at
    // both ends) and the loops once.
    for (vint v = 1; v <= n_; ++v) {
        const vint cv = working_[v];
        for (std::int64_t e = first_[VertexSlot(v)]; e < first_[VertexSlot(v) + 1]; ++e) {
            const Entry& en = entries_[static_cast<std::size_t>(e)];
            // The other end holds a row entry for the same line, so counting column entries too
            // would double the sums.
            if (!en.asRow)
                continue;
            const std::size_t b = Block(RowIndex(cv), ColumnIndex(working_[en.x]));
            pos_[b] += en.pos;
            neg_[b] += en.neg;
        }
        if (!u_.twoMode) {
            pos_[Block(cv, cv)] += loopPos_[VertexSlot(v)];
            neg_[Block(cv, cv)] += loopNeg_[VertexSlot(v)];
        }
    }
}

// A null block pays for the weight of its lines plus a penalty that shrinks as the block covers
// more of the table. With n = 10, cluster sizes 4 and 5 and penalty 2 the penalty part is 2 * (1 -
// 20 / 100) = 1.6. It depends on the sizes, so a move changes it even for a vertex without lines.
double BlockBalanceSearch::NullError(vint i, vint j) const {
    const std::size_t b = Block(i, j);
    const double a = u_.alpha;
    const double fit = (1 - a) * pos_[b] + a * neg_[b];
    const double ri = static_cast<double>(size_[VertexSlot(i)]);
    const double cj = static_cast<double>(size_[VertexSlot(j + colOffset_)]);
    if (u_.twoMode) {
        const double rc = static_cast<double>(u_.rows) * static_cast<double>(n_ - u_.rows);
        return fit + u_.penalty * (rc - ri * cj) / rc;
    }
    const double n = static_cast<double>(n_);
    return fit + u_.penalty * (1 - ri * cj / (n * n));
}

// The cheaper sign wins: with alpha 0.5, a positive sum of 6 and a negative sum of 2, the errors
// are 3 and 1, and the block counts as positive with error 1. A diagonal block held positive pays
// for its negative sum even when that costs more.
double BlockBalanceSearch::SignedError(vint i, vint j) const {
    const std::size_t b = Block(i, j);
    const double a = u_.alpha;
    if (u_.diagonalPositive && i == j)
        return a * neg_[b];
    return std::min((1 - a) * pos_[b], a * neg_[b]);
}

char BlockBalanceSearch::KindOf(vint i, vint j) const {
    // Indices above 1000 read the kind stored for row or column 1000.
    if (u_.grid != nullptr)
        return u_.grid->Kind(static_cast<int>(std::min<vint>(i, 1000)),
                             static_cast<int>(std::min<vint>(j, 1000)));
    // Without a grid the answer comes from the marks of the latest Total(), so it is out of date
    // once the sums have changed.
    return choice_[Block(i, j)] < 0 ? '0' : ' ';
}

double BlockBalanceSearch::ErrorOf(vint i, vint j) const {
    const std::size_t b = Block(i, j);
    switch (KindOf(i, j)) {
    case '0':
        return NullError(i, j);
    case 'P':
        return u_.alpha * neg_[b];
    case 'N':
        return (1 - u_.alpha) * pos_[b];
    default:
        return SignedError(i, j);
    }
}

// Not a plain getter: without a grid it rewrites choice_, on which KindOf and ErrorOf then rely.
double BlockBalanceSearch::Total() {
    if (u_.grid == nullptr) {
        // Clearing is needed even with no null blocks wanted, since a leftover -1 would still be
        // read as null.
        std::fill(choice_.begin(), choice_.end(), 0);
        if (u_.nullBlocks > 0) {
            auto candidate = [&](vint i, vint j) {
                // Off the diagonal both comparisons must come out false, on the diagonal both
                // true, so one equality serves the two locations.
                return u_.location == NullAnywhere || (u_.location == NullOnDiagonal) == (i == j);
            };
            std::int64_t candidates = 0;
            for (vint i = 1; i <= kr_; ++i)
                for (vint j = 1; j <= kc_; ++j)
                    if (candidate(i, j)) {
                        // Candidates hold their null error until they are chosen. For alpha from 0
                        // to 1 and a penalty of at least 0 this error is not negative, which
                        // leaves -1 free as the mark of a chosen block.
                        choice_[Block(i, j)] = NullError(i, j);
                        ++candidates;
                    }
            // Each round marks the cheapest candidate left. With null errors 3, 1, 2 and two null
            // blocks, 1 and then 2 are marked and the third block is valued by sign. The limit by
            // candidates ensures that a round finds one, and a tie goes to the first in row order.
            for (std::int64_t round = std::min<std::int64_t>(u_.nullBlocks, candidates); round > 0;
                 --round) {
                std::size_t chosen = choice_.size();
                for (vint i = 1; i <= kr_; ++i)
                    for (vint j = 1; j <= kc_; ++j) {
                        const std::size_t b = Block(i, j);
                        if (candidate(i, j) && choice_[b] >= 0 &&
                            (chosen == choice_.size() || choice_[b] < choice_[chosen]))
                            chosen = b;
                    }
                choice_[chosen] = -1;
            }
        }
    }
    double total = 0;
    for (vint i = 1; i <= kr_; ++i)
        for (vint j = 1; j <= kc_; ++j)
            total += ErrorOf(i, j);
    return total;
}

// Sums the lines of v by the cluster at their other end. The cluster of v itself plays no part, so
// one call serves the removal, the trials and the final placing, as long as no other vertex moves
// in between.
void BlockBalanceSearch::Gather(vint v) {
    std::fill(outPos_.begin(), outPos_.end(), 0);
    std::fill(outNeg_.begin(), outNeg_.end(), 0);
    std::fill(inPos_.begin(), inPos_.end(), 0);
    std::fill(inNeg_.begin(), inNeg_.end(), 0);
    for (std::int64_t e = first_[VertexSlot(v)]; e < first_[VertexSlot(v) + 1]; ++e) {
        const Entry& en = entries_[static_cast<std::size_t>(e)];
        const vint cx = working_[en.x];
        if (en.asRow) {
            outPos_[VertexSlot(ColumnIndex(cx))] += en.pos;
            outNeg_[VertexSlot(ColumnIndex(cx))] += en.neg;
        } else {
            inPos_[VertexSlot(RowIndex(cx))] += en.pos;
            inNeg_[VertexSlot(RowIndex(cx))] += en.neg;
        }
    }
}

// Adds v to a cluster (sign 1) or takes it out (-1), using the sums that Gather left for the same
// v. It leaves working_ alone, so the caller has to record the move there.
void BlockBalanceSearch::Apply(vint v, vint cluster, double sign) {
    if (RowSide(v)) {
        const vint i = RowIndex(cluster);
        for (vint j = 1; j <= kc_; ++j) {
            pos_[Block(i, j)] += sign * outPos_[VertexSlot(j)];
            neg_[Block(i, j)] += sign * outNeg_[VertexSlot(j)];
        }
    }
    if (ColumnSide(v)) {
        const vint j = ColumnIndex(cluster);
        for (vint i = 1; i <= kr_; ++i) {
            pos_[Block(i, j)] += sign * inPos_[VertexSlot(i)];
            neg_[Block(i, j)] += sign * inNeg_[VertexSlot(i)];
        }
    }
    // In one-mode the out and in sums cover different directions and leave out loops, so the loops
    // are added here once.
    if (!u_.twoMode) {
        pos_[Block(cluster, cluster)] += sign * loopPos_[VertexSlot(v)];
        neg_[Block(cluster, cluster)] += sign * loopNeg_[VertexSlot(v)];
    }
    size_[VertexSlot(cluster)] += sign > 0 ? 1 : -1;
}

// A trial puts v into a cluster and takes it out again: the row and the
// column it touches are saved and restored, so that the trial leaves the
// sums exactly as they were.
void BlockBalanceSearch::SaveSides(vint cluster) {
    saved_.clear();
    // In two-mode just one of the tests below holds. With k1 = 3 and k2 = 2, row cluster 2 gives
    // column -1 and column cluster 5 gives row 5, and both are skipped. In one-mode the diagonal
    // block is saved twice with the same value, which does no harm.
    const vint i = RowIndex(cluster), j = ColumnIndex(cluster);
    if (i >= 1 && i <= kr_)
        for (vint c = 1; c <= kc_; ++c) {
            saved_.push_back(pos_[Block(i, c)]);
            saved_.push_back(neg_[Block(i, c)]);
        }
    if (j >= 1 && j <= kc_)
        for (vint r = 1; r <= kr_; ++r) {
            saved_.push_back(pos_[Block(r, j)]);
            saved_.push_back(neg_[Block(r, j)]);
        }
}

// Must read in the order in which SaveSides wrote, and for the same cluster. The cluster's size is
// not part of it; Pass takes that back itself.
void BlockBalanceSearch::RestoreSides(vint cluster) {
    std::size_t at = 0;
    const vint i = RowIndex(cluster), j = ColumnIndex(cluster);
    if (i >= 1 && i <= kr_)
        for (vint c = 1; c <= kc_; ++c) {
            pos_[Block(i, c)] = saved_[at++];
            neg_[Block(i, c)] = saved_[at++];
        }
    if (j >= 1 && j <= kc_)
        for (vint r = 1; r <= kr_; ++r) {
            pos_[Block(r, j)] = saved_[at++];
            neg_[Block(r, j)] = saved_[at++];
        }
}

// The sums must already describe the working partition and current must be its total, because a
// trial is judged against current alone.
bool BlockBalanceSearch::Pass(Random& random, double& current) {
    random.SeedFromClock();
    RandomPermutation(random, order_, n_);
    RandomPermutation(random, rowOrder_, kr_);
    if (u_.twoMode)
        RandomPermutation(random, colOrder_, kc_);
    bool moved = false;
    for (vint t = 1; t <= n_; ++t) {
        const vint v = order_[t];
        const vint c = working_[v];
        const bool column = u_.twoMode && v > u_.rows;
        const vint offset = column ? colOffset_ : 0, k = column ? kc_ : kr_;
        const IntArray& clusterOrder = column ? colOrder_ : rowOrder_;
        // Leaving would take the cluster below its minimum: with a minimum of 3, a vertex in a
        // cluster of 3 stays. At a minimum of 0 a cluster may be emptied.
        if (size_[VertexSlot(c)] <= (column ? u_.minimumColumns : u_.minimum))
            continue;
        if (u_.constraints != nullptr && !MayLeaveCluster(*u_.constraints, size_, v, c))
            continue;
        Gather(v);
        // From here until v is placed again the sums and sizes leave it out, so the joining test
        // below sees sizes without v.
        Apply(v, c, -1);
        vint target = 0;
        for (vint e = 1; e <= k; ++e) {
            const vint d = offset + clusterOrder[e];
            if (d == c ||
                (u_.constraints != nullptr && !MayJoinCluster(*u_.constraints, size_, v, d)))
                continue;
            SaveSides(d);
            Apply(v, d, 1);
            const double total = Total();
            RestoreSides(d);
            --size_[VertexSlot(d)];
            // Lowering current at once makes the later clusters beat the best trial so far, so
            // target ends at the best one. Equal totals do not replace it, and the random cluster
            // order decides between ties.
            if (total < current) {
                current = total;
                target = d;
            }
        }
        if (target != 0) {
            Apply(v, target, 1);
            working_[v] = target;
            moved = true;
        } else {
            // No trial was better, so v returns to its old cluster and working_ still fits the
            // sums.
            Apply(v, c, 1);
        }
    }
    return moved;
}

// The sums must have been counted for the working partition before the call. Besides printing, it
// renews the null-block choice through Total().
double BlockBalanceSearch::ReportAnalysis(Session& s, const std::string& title) {
    const std::string dashes(78, '-');
    ReportLine(s, dashes);
    ReportLine(s, title);
    ReportLine(s, "");
    if (u_.twoMode) {
        ReportLine(s, " Number of vertices in Row clusters:");
        for (vint i = 1; i <= kr_; ++i)
            ReportLine(s, IntToStringWidth(i, 3) + " " + IntToStringWidth(size_[VertexSlot(i)], 4));
        ReportLine(s, "");
        ReportLine(s, " Number of vertices in Col clusters:");
        for (vint j = 1; j <= kc_; ++j)
            ReportLine(s, IntToStringWidth(j + colOffset_, 3) + " " +
                              IntToStringWidth(size_[VertexSlot(j + colOffset_)], 4));
    } else {
        ReportLine(s, " Number of vertices in Clusters:");
        for (vint i = 1; i <= kr_; ++i)
            ReportLine(s, IntToStringWidth(i, 3) + " " + IntToStringWidth(size_[VertexSlot(i)], 4));
    }
    // Columns are headed by cluster number, so in two-mode with k1 = 3 the first heading is 4.
    auto header = [&](const std::string& lead, int width, const std::string& after) {
        std::string line = lead;
        for (vint j = 1; j <= kc_; ++j)
            line += IntToStringWidth(j + colOffset_, width) + after;
        ReportLine(s, line);
    };
    auto sums = [&](const char* caption, const std::vector<double>& table) {
        ReportLine(s, "");
        ReportLine(s, caption);
        header("   ", 8, "  ");
        for (vint i = 1; i <= kr_; ++i) {
            std::string line = IntToStringWidth(i, 4);
            for (vint j = 1; j <= kc_; ++j)
                line += BlockValueText(table[Block(i, j)]);
            ReportLine(s, line);
        }
    };
    sums(" Sum of positive values inside blocks - Pos(i,j):", pos_);
    sums(" Sum of negative values inside blocks - Neg(i,j):", neg_);
    // Has to come before the two tables below, because KindOf and ErrorOf read the choice of null
    // blocks that it makes.
    const double total = Total();
    ReportLine(s, "");
    ReportLine(s, " Best fitting blocks:");
    const bool prespecified = u_.grid != nullptr;
    header("    ", prespecified ? 4 : 3, "");
    for (vint i = 1; i <= kr_; ++i) {
        std::string line = IntToStringWidth(i, 4) + (prespecified ? " " : "");
        for (vint j = 1; j <= kc_; ++j) {
            const std::size_t b = Block(i, j);
            const char kind = KindOf(i, j);
            // A tie counts as positive. With alpha 0.5, a negative sum of 3 and a positive sum of
            // 2, 1.5 exceeds 1 and the block shows N.
            const bool negative = u_.alpha * neg_[b] > (1 - u_.alpha) * pos_[b];
            // Brackets mark a kind that the grid prescribes; a block it leaves free shows the bare
            // letter of its cheaper sign.
            if (prespecified)
                line += kind != ' ' ? std::string(" [") + kind + "]" : negative ? "  N " : "  P ";
            else if (kind == '0')
                line += "  0";
            else
                line += (u_.diagonalPositive && i == j) || !negative ? "  P" : "  N";
        }
        ReportLine(s, line);
    }
    ReportLine(s, "");
    // The formula for null blocks is printed whenever a grid is used, whether or not it holds a
    // null block.
    const bool nullLines = prespecified || u_.nullBlocks > 0;
    if (u_.diagonalPositive) {
        ReportLine(s, " Block inconsistencies for Pos/Neg off diagonal blocks - E(i,j) = min [ "
                      "(1-alpha)*Pos(i,j), alpha*Neg(i,j) ]");
        ReportLine(s, " Block inconsistencies for diagonal blocks - E(i,j) = alpha*Neg(i,j)");
    } else {
        ReportLine(s, " Block inconsistencies for Pos/Neg blocks - E(i,j) = min [ "
                      "(1-alpha)*Pos(i,j), alpha*Neg(i,j) ]");
    }
    if (nullLines) {
        if (u_.twoMode) {
            ReportLine(s, " Block inconsistencies for Null blocks    - E(i,j) = (1-alpha)*Pos(i,j) "
                          "+ alpha*Neg(i,j) + penalty*(1-r(i)c(j)/(RC))");
            ReportLine(s, "   R - number of Rows, C - Number of Cols");
            ReportLine(s, "   r(i) - number of vertices in i-th Row cluster, c(j) - number of "
                          "vertices in j-th Col cluster");
        } else {
            ReportLine(s, " Block inconsistencies for Null blocks    - E(i,j) = (1-alpha)*Pos(i,j) "
                          "+ alpha*Neg(i,j) + penalty*(1-c(i)c(j)/(n*n))");
            ReportLine(s, "   n - number of vertices in network");
            ReportLine(s, "   c(i) - number of vertices in i-th cluster");
        }
        ReportLine(s, "");
    }
    header("  ", 8, "  ");
    for (vint i = 1; i <= kr_; ++i) {
        std::string line = IntToStringWidth(i, 4);
        for (vint j = 1; j <= kc_; ++j)
            line += RealToString(ErrorOf(i, j), 10, 4);
        ReportLine(s, line);
    }
    ReportLine(s, "");
    ReportLine(s, " Total inconsistency measure: " + RealToString(total, 0, 5));
    ReportLine(s, dashes);
    ReportLine(s, "");
    return total;
}

} // namespace vanzo
