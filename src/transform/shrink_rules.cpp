/*
 * Decides which arcs a shrunk network gets under a connection type. RuleRun walks the source lines
 * twice per direction to build compact rows of cluster numbers, first for leaving and then for
 * entering lines, and tallies one row at a time. Rows that belong to clusters vote on a flag per
 * ordered pair of clusters, while rows of single vertices add their arcs at once. The flags become
 * arcs only after both directions are done, since a type may need both.
 */
#include "transform/shrink_rules.h"

#include <cstdint>
#include <vector>

namespace vanzo {

// Both factors are widened before the product: 100000 clusters give 10000000000, more than 32 bits
// hold.
std::int64_t ShrinkRuleFlagCount(vint clusters) {
    return static_cast<std::int64_t>(clusters) * static_cast<std::int64_t>(clusters);
}

namespace {

// The lines form a ring whose entry net.l is the last one, so the walk starts at its successor and
// ends after visiting net.l itself. A ring of one line is visited once.
template <class F> void ForEachSourceLine(const net1& net, F f) {
    if (net.l == nullptr)
        return;
    const lines* line = net.l->nextl;
    for (;;) {
        f(*line);
        if (line == net.l)
            break;
        line = line->nextl;
    }
}

// The counts of one pass, row by row: the clusters each row's lines reach
// (leaving) or come from (entering), one entry per line end counted.
struct RowCounts {
    // Row r owns cluster[start[r]] up to, but not including, cluster[start[r + 1]]; the extra
    // entries let row 0 stay empty and the last row have an end.
    std::vector<std::int64_t> start; // rows + 2 entries
    std::vector<vint> cluster;
};

// The state of one shrinking. It keeps references to the networks and the numbering, so these must
// outlive Run. Clusters have the result vertices 1..C_ and single vertices the numbers after them;
// cluster 0 in c_ means single.
class RuleRun {
public:
    using enum ShrinkConnection;

    RuleRun(const net1& source, net1& result, const IntArray& clusters,
            const ShrinkNumbering& numbering, const IntArray* marks, ShrinkConnection type,
            double density)
        : source_(source), result_(result), c_(clusters), nw_(numbering.newNumber), marks_(marks),
          type_(type), d_(density), C_(numbering.clusters),
          rows_(type == DegreeDensity ? numbering.size : source.dimen) {
        const std::size_t cc = static_cast<std::size_t>(C_);
        // The dominant types need one full row, so their flags start at 0 and a row sets them. The
        // other types start at 1 and are cleared by a row that fails.
        flags_.assign(cc * cc, (type == RowDominant || type == ColDominant) ? 0 : 1);
        size_.assign(cc + 1, 0);
        for (vint v = 1; v <= source.dimen; ++v)
            if (c_[v] != 0)
                ++size_[static_cast<std::size_t>(nw_[v])];
        count_.assign(cc + 1, 0);
    }

    void Run() {
        // These three types judge the columns of a block, so their main test, Rows, works on the
        // entering lines and writes its flags and arcs transposed. Columns then gets the leaving
        // lines.
        const bool rowsFirst =
            !(type_ == ColDominant || type_ == ColRegular || type_ == RowFunctional);
        Apply(Gather(true), rowsFirst);
        Apply(Gather(false), !rowsFirst);
        // Read after both passes because Regular can still lose a flag in the second. The diagonal
        // is included, so a cluster can get a loop.
        for (vint i = 1; i <= C_; ++i)
            for (vint j = 1; j <= C_; ++j)
                if (Flag(i, j) == 1)
                    Arc(i, j);
    }

private:
    std::uint8_t& Flag(vint i, vint j) {
        return flags_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(C_) +
                      static_cast<std::size_t>(j - 1)];
    }
    void Arc(vint from, vint to) { AddLine(result_, from, to, 1, 1, 1.0, false); }
    // Density is a matter of the whole block, so all vertices of a cluster share one row; the
    // other types judge each vertex by itself.
    vint Row(vint v) const { return type_ == DegreeDensity ? nw_[v] : v; }

    // One counting pass; the leaving pass also copies the lines between
    // single vertices.
    RowCounts Gather(bool leaving) {
        RowCounts counts;
        counts.start.assign(static_cast<std::size_t>(rows_) + 2, 0);
        // Both walks over the lines go through this one function, so the number of entries counted
        // and the number filled in agree.
        auto visit = [&](const lines& line, auto&& add) {
            const vint u = ArcTail(source_, &line);
            const vint w = ArcHead(source_, &line);
            if (c_[u] == 0 && c_[w] == 0)
                return false;
            // An edge counts in both directions. Inside a cluster under DegreeDensity it thus adds
            // two to the same row, which fits the ordered pairs that the threshold counts.
            if (leaving) {
                if (c_[w] != 0)
                    add(Row(u), nw_[w]);
                if (line.edge && c_[u] != 0)
                    add(Row(w), nw_[u]);
            } else {
                if (c_[u] != 0)
                    add(Row(w), nw_[u]);
                if (line.edge && c_[w] != 0)
                    add(Row(u), nw_[w]);
            }
            return true;
        };
        ForEachSourceLine(source_, [&](const lines& line) {
            const bool counted = visit(
                line, [&](vint row, vint) { ++counts.start[static_cast<std::size_t>(row) + 1]; });
            // Only lines between two single vertices get past here, and only in the leaving pass;
            // otherwise they would be copied twice.
            if (counted || !leaving)
                return;
            if (marks_ != nullptr && (*marks_)[line.i] == 1 && (*marks_)[line.j] == 1)
                return;
            const vint u = ArcTail(source_, &line);
            const vint w = ArcHead(source_, &line);
            AddLine(result_, nw_[u], nw_[w], line.k, line.nnum, 1.0, line.edge, LineLabel(&line));
        });
        // Row r was counted at r + 1, so the running sum turns counts into starts. Rows with 2, 0
        // and 3 entries give the starts 0, 0, 2, 2, 5: row 1 is 0..1, row 2 is empty and row 3 is
        // 2..4.
        for (vint r = 1; r <= rows_ + 1; ++r)
            counts.start[static_cast<std::size_t>(r)] +=
                counts.start[static_cast<std::size_t>(r) - 1];
        counts.cluster.resize(static_cast<std::size_t>(counts.start.back()));
        // A moving copy of the starts, because Apply still needs the originals.
        std::vector<std::int64_t> fill(counts.start.begin(), counts.start.end() - 1);
        ForEachSourceLine(source_, [&](const lines& line) {
            visit(line, [&](vint row, vint cluster) {
                counts.cluster[static_cast<std::size_t>(fill[static_cast<std::size_t>(row)]++)] =
                    cluster;
            });
        });
        return counts;
    }

    void Apply(const RowCounts& counts, bool rowsWorker) {
        for (vint r = 1; r <= rows_; ++r) {
            const std::int64_t from = counts.start[static_cast<std::size_t>(r)];
            const std::int64_t to = counts.start[static_cast<std::size_t>(r) + 1];
            for (std::int64_t p = from; p < to; ++p)
                ++count_[static_cast<std::size_t>(counts.cluster[static_cast<std::size_t>(p)])];
            // Called for rows without lines too: a count of 0 decides Null and the regular types.
            if (rowsWorker)
                Rows(r);
            else
                Columns(r);
            // The next row relies on finding every counter at 0, and only those raised by this row
            // can differ.
            for (std::int64_t p = from; p < to; ++p)
                count_[static_cast<std::size_t>(counts.cluster[static_cast<std::size_t>(p)])] = 0;
        }
    }

    // Row r of the counts: whether it is a cluster's and its result vertex.
    bool InCluster(vint r) const { return type_ == DegreeDensity ? r <= C_ : c_[r] != 0; }
    vint Vertex(vint r) const { return type_ == DegreeDensity ? r : nw_[r]; }

    // The main test of a type, for row r against each cluster j. The counts are of lines, not of
    // distinct neighbours, so parallel lines count separately.
    void Rows(vint r) {
        const bool cluster = InCluster(r);
        const vint v = Vertex(r);
        for (vint j = 1; j <= C_; ++j) {
            const std::int64_t x = count_[static_cast<std::size_t>(j)];
            const std::int64_t sj = size_[static_cast<std::size_t>(j)];
            if (type_ == DegreeDensity) {
                if (!cluster) {
                    if (static_cast<double>(x) >= d_ * static_cast<double>(sj))
                        Arc(v, j);
                } else {
                    const double si = static_cast<double>(size_[static_cast<std::size_t>(v)]);
                    // Loops are left out of the possible lines on the diagonal. With density 0.5
                    // and a cluster of 4, 0.5 * 4 * 3 = 6 lines are needed inside it and 0.5 * 4 *
                    // 5 = 10 to a cluster of 5.
                    const double threshold =
                        j == v ? d_ * si * (si - 1) : d_ * si * static_cast<double>(sj);
                    if (threshold > static_cast<double>(x))
                        Flag(v, j) = 0;
                }
                continue;
            }
            if (cluster) {
                switch (type_) {
                case Null:
                    if (x > 0)
                        Flag(v, j) = 0;
                    break;
                case Complete:
                    // Inside its own cluster a vertex needs no line to itself; a cluster of one
                    // vertex therefore passes with no lines.
                    if (j == v ? x < sj - 1 : x < sj)
                        Flag(v, j) = 0;
                    break;
                case RowDominant:
                    if (x >= sj)
                        Flag(v, j) = 1;
                    break;
                case ColDominant:
                    // The counts are of entering lines here, so v is the column and j the row of
                    // the block.
                    if (x >= sj)
                        Flag(j, v) = 1;
                    break;
                case RowRegular:
                    if (x == 0)
                        Flag(v, j) = 0;
                    break;
                case ColRegular:
                    if (x == 0)
                        Flag(j, v) = 0;
                    break;
                case Regular:
                    // Only the rows' half of the test; Columns clears the flag for a vertex that
                    // no line of j enters.
                    if (x == 0)
                        Flag(v, j) = 0;
                    break;
                case RowFunctional:
                    if (x != 1)
                        Flag(j, v) = 0;
                    break;
                case ColFunctional:
                    if (x != 1)
                        Flag(v, j) = 0;
                    break;
                default:
                    break;
                }
                continue;
            }
            // A single vertex is a block of one row, or of one column for the transposed types, so
            // its count settles the arc without a flag.
            switch (type_) {
            case Null:
                if (x == 0)
                    Arc(v, j);
                break;
            case Complete:
            case RowDominant:
            case Regular:
                if (x >= sj)
                    Arc(v, j);
                break;
            case ColDominant:
                if (x >= sj)
                    Arc(j, v);
                break;
            case RowRegular:
                if (x > 0)
                    Arc(v, j);
                break;
            case ColRegular:
                if (x > 0)
                    Arc(j, v);
                break;
            case RowFunctional:
                if (x == 1)
                    Arc(j, v);
                break;
            case ColFunctional:
                if (x == 1)
                    Arc(v, j);
                break;
            default:
                break;
            }
        }
    }

    void Columns(vint r) {
        const bool cluster = InCluster(r);
        // The flags of the other types were settled in Rows; Regular alone also asks something of
        // the opposite direction.
        if (cluster && type_ != Regular)
            return;
        const vint v = Vertex(r);
        for (vint j = 1; j <= C_; ++j) {
            const std::int64_t x = count_[static_cast<std::size_t>(j)];
            const std::int64_t sj = size_[static_cast<std::size_t>(j)];
            if (type_ == DegreeDensity) {
                if (static_cast<double>(x) >= d_ * static_cast<double>(sj))
                    Arc(j, v);
                continue;
            }
            if (cluster) {
                if (x == 0)
                    Flag(j, v) = 0;
                continue;
            }
            switch (type_) {
            case Null:
                if (x == 0)
                    Arc(j, v);
                break;
            case Complete:
            case RowRegular:
            case Regular:
            case ColFunctional:
                // Here the block has the single vertex as its only column, so each of the sj
                // vertices of j must have its line to it.
                if (x >= sj)
                    Arc(j, v);
                break;
            case RowDominant:
                // With only one column, one vertex of j with a line to it already dominates.
                if (x > 0)
                    Arc(j, v);
                break;
            case ColDominant:
                if (x > 0)
                    Arc(v, j);
                break;
            case ColRegular:
            case RowFunctional:
                // The transposed case: v is the only row, and each column of j needs a line from
                // it.
                if (x >= sj)
                    Arc(v, j);
                break;
            default:
                break;
            }
        }
    }

    const net1& source_;
    net1& result_;
    const IntArray& c_;
    const IntArray& nw_;
    const IntArray* marks_;
    ShrinkConnection type_;
    double d_;
    vint C_;
    vint rows_;
    std::vector<std::uint8_t> flags_;
    std::vector<std::int64_t> size_;
    std::vector<std::int64_t> count_;
};

} // namespace

std::optional<ShrinkConnection> ShrinkConnectionNumbered(std::int64_t type) {
    // The range is tested before the cast, so no value without an enumerator gets through.
    if (type < static_cast<int>(ShrinkConnection::Null) ||
        type > static_cast<int>(ShrinkConnection::DegreeDensity))
        return std::nullopt;
    return static_cast<ShrinkConnection>(type);
}

void ShrinkLineCounts(const net1& source, net1& result, const IntArray& clusters,
                      const ShrinkNumbering& numbering, const IntArray* marks,
                      ShrinkConnection type, double density) {
    RuleRun(source, result, clusters, numbering, marks, type, density).Run();
}

} // namespace vanzo
