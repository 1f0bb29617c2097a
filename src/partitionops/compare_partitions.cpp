/*
 * Compares two partitions of the same vertices, either by a crosstabulation with its association
 * measures or by Spearman's rank correlation. ComparePartitions clears the reported constants, has
 * the figures computed into a result structure, reports them and logs the command unless the table
 * was refused. ComputeCrosstab numbers the clusters densely with ValueIndex, counts the occupied
 * cells in row-major order and passes them to Statistics, which relies on that order. The rank
 * computation uses the same index to find groups of ties.
 */
#include "partitionops/compare_partitions.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "partitionops/partition_result.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

const int NumberWidth = LargeEdition ? 11 : 10;

// The number of unordered pairs among x things, so 4 gives 6. It works in double because the
// products of large counts could overflow an integer.
double Pairs(double x) {
    return x * (x - 1) / 2;
}

// The distinct values of a list in increasing order and the index of each
// value among them: a table over the value range when the range is not much
// wider than the list (one pass, no sort), else a sort and binary searches.
class ValueIndex {
public:
    // Values 5, 9, 5 give low_ 5 and a table of 5 entries marked 1, 0, 0, 0, 1. The second pass
    // turns the marks into indices, so 5 maps to 0 and 9 to 1.
    explicit ValueIndex(const std::vector<std::int64_t>& xs) {
        if (xs.empty())
            return;
        const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
        low_ = *lo;
        // The subtraction is done in double so that widely separated values cannot overflow it.
        const double range = static_cast<double>(*hi) - static_cast<double>(*lo) + 1;
        // A list of 100 values gets a table for a range of up to 1224; the constant lets short
        // lists use one too.
        if (range <= 2.0 * static_cast<double>(xs.size()) + 1024) {
            table_.assign(static_cast<std::size_t>(range), 0);
            for (std::int64_t x : xs)
                table_[static_cast<std::size_t>(x - low_)] = 1;
            std::size_t next = 0;
            for (std::size_t i = 0; i < table_.size(); ++i)
                if (table_[i] != 0) {
                    values_.push_back(low_ + static_cast<std::int64_t>(i));
                    // The mark is replaced by the index in the same pass, after it has been
                    // tested. Entries of absent values stay 0.
                    table_[i] = next++;
                }
        } else {
            values_ = xs;
            std::sort(values_.begin(), values_.end());
            values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
        }
    }
    const std::vector<std::int64_t>& Values() const { return values_; }
    // x must be a value of the list. An absent one would give index 0 or a position outside the
    // table, or, in the sorted form, the place where it would be inserted.
    std::size_t operator()(std::int64_t x) const {
        if (!table_.empty())
            return table_[static_cast<std::size_t>(x - low_)];
        return static_cast<std::size_t>(std::lower_bound(values_.begin(), values_.end(), x) -
                                        values_.begin());
    }

private:
    std::int64_t low_ = 0;
    std::vector<std::size_t> table_;
    std::vector<std::int64_t> values_;
};

// Fills the measures of t from its totals and its cells, which must be complete and sorted by row,
// then column. With no counted vertices there are no rows or totals, so the divisions by m are
// never reached.
void Statistics(Crosstab& t, const CrosstabOptions& options) {
    const std::size_t rows = t.rowValues.size();
    const std::size_t cols = t.colValues.size();
    const double m = static_cast<double>(t.m);
    t.minExpected = static_cast<double>(Infinity);
    std::size_t c = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        // Progress is called at row 0 and then every 4096 rows, since the double loop visits empty
        // cells as well.
        if ((i & 0xFFF) == 0 && options.progress)
            options.progress();
        for (std::size_t j = 0; j < cols; ++j) {
            double observed = 0;
            // One cursor walks the occupied cells alongside the loops, which works only because
            // both go in row-major order. A cell that is not listed has an observed count of 0.
            if (c < t.cells.size() && t.cells[c].row == i && t.cells[c].col == j)
                observed = static_cast<double>(t.cells[c++].count);
            // The count expected if the partitions were independent. Row total 3, column total 4
            // and 10 vertices give 1.2; an observed 2 then adds 0.64 / 1.2, about 0.53, to
            // chi-square. Each listed row and column holds at least one vertex, so e is above 0.
            const double e =
                static_cast<double>(t.rowTotals[i]) / m * static_cast<double>(t.colTotals[j]);
            t.chiSquare += (observed - e) * (observed - e) / e;
            if (e < 5) {
                ++t.smallCells;
                t.minExpected = std::min(t.minExpected, e);
            }
        }
    }
    const std::size_t least = std::min(rows, cols);
    // With a single row or column the divisor least - 1 would be 0, so the measure is left out.
    if (least >= 2) {
        t.hasCramersV = true;
        t.cramersV = std::sqrt(t.chiSquare / m / static_cast<double>(least - 1));
    }
    // One term of the entropy in bits: 2 of 4 vertices give 0.5. A count of 0 gives 0, as its
    // logarithm does not exist.
    auto entropy = [m](double count) {
        return count > 0 ? -(count / m) * std::log2(count / m) : 0;
    };
    for (std::int64_t x : t.rowTotals)
        t.h1 += entropy(static_cast<double>(x));
    for (std::int64_t x : t.colTotals)
        t.h2 += entropy(static_cast<double>(x));
    double n = 0;
    for (const Crosstab::Cell& cell : t.cells) {
        t.h12 += entropy(static_cast<double>(cell.count));
        // n collects the pairs of vertices that share a cluster in both partitions; p and q below
        // do so for the rows and the columns alone.
        n += Pairs(static_cast<double>(cell.count));
    }
    t.mutual = t.h1 + t.h2 - t.h12;
    double p = 0;
    double q = 0;
    for (std::int64_t x : t.rowTotals)
        p += Pairs(static_cast<double>(x));
    for (std::int64_t x : t.colTotals)
        q += Pairs(static_cast<double>(x));
    // With fewer than two vertices there are no pairs: both Rand indices
    // are undefined (0 / 0) and are left out.
    if (t.m >= 2) {
        // The number of shared pairs expected by chance. Two identical partitions of 4 vertices
        // into 2 + 2 have n = p = q = 2, so this is 2/3, the denominator 4/3 and the adjusted
        // index 1.
        const double expected = 2 * p * q / (m * (m - 1));
        const double denominator = (p + q) / 2 - expected;
        // The denominator is 0 when, for example, both partitions put all vertices into one
        // cluster, or both put each vertex into its own.
        if (denominator != 0) {
            t.hasAdjustedRand = true;
            t.adjustedRand = (n - expected) / denominator;
        }
        t.hasRand = true;
        // Pairs treated alike are the n together in both plus the Pairs(m) - p - q + n apart in
        // both.
        t.rand = (Pairs(m) + 2 * n - p - q) / Pairs(m);
    }
}

} // namespace

// The loop runs over a's vertices, so b must have at least as many. A vertex missing in either
// partition is left out of both lists, which keeps xs and ys parallel and gives missing values no
// row or column.
Crosstab ComputeCrosstab(const clu1& a, const clu1& b, const CrosstabOptions& options) {
    Crosstab t;
    t.n = a.dimen;
    std::vector<std::int64_t> xs;
    std::vector<std::int64_t> ys;
    for (vint i = 1; i <= a.dimen; ++i)
        if (!IsMissing(At(a, i)) && !IsMissing(At(b, i))) {
            xs.push_back(At(a, i));
            ys.push_back(At(b, i));
        }
    t.m = static_cast<std::int64_t>(xs.size());
    const ValueIndex rowIndex(xs);
    const ValueIndex colIndex(ys);
    t.rowValues.assign(rowIndex.Values().begin(), rowIndex.Values().end());
    t.colValues.assign(colIndex.Values().begin(), colIndex.Values().end());
    const std::size_t rows = t.rowValues.size();
    const std::size_t cols = t.colValues.size();
    // Multiplied in double, so the size test holds even where an integer product would overflow. A
    // refused table returns with its values and m set, but without totals, cells or statistics.
    const double pairs = static_cast<double>(rows) * static_cast<double>(cols);
    if (pairs > MaxCrosstabCells) {
        t.tooLarge = true;
        return t;
    }
    t.rowTotals.assign(rows, 0);
    t.colTotals.assign(cols, 0);
    // Each vertex as one cell key, row-major: counted in a table of all
    // cells when there are not many more cells than vertices, else sorted.
    std::vector<std::uint64_t> keys(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const std::size_t r = rowIndex(xs[k]);
        const std::size_t c = colIndex(ys[k]);
        ++t.rowTotals[r];
        ++t.colTotals[c];
        // With 3 columns, row 2 and column 1 give key 7, which splits again into 7 / 3 = 2 and 7 %
        // 3 = 1. Ascending keys are therefore the cell order Statistics needs.
        keys[k] = static_cast<std::uint64_t>(r) * cols + c;
    }
    if (options.progress)
        options.progress();
    if (pairs <= 2.0 * static_cast<double>(keys.size()) + 1024) {
        std::vector<std::int64_t> counts(rows * cols, 0);
        for (std::uint64_t key : keys)
            ++counts[key];
        for (std::size_t key = 0; key < counts.size(); ++key)
            if (counts[key] != 0)
                t.cells.push_back({key / cols, key % cols, counts[key]});
    } else {
        std::sort(keys.begin(), keys.end());
        // Each run of equal keys becomes one cell: keys 1, 1, 4 give a cell with count 2 and one
        // with count 1. Starting the next run at e makes this a single pass.
        for (std::size_t k = 0; k < keys.size();) {
            std::size_t e = k;
            while (e < keys.size() && keys[e] == keys[k])
                ++e;
            t.cells.push_back({static_cast<std::size_t>(keys[k] / cols),
                               static_cast<std::size_t>(keys[k] % cols),
                               static_cast<std::int64_t>(e - k)});
            k = e;
        }
    }
    Statistics(t, options);
    return t;
}

// The keys are read from index 1 to n, so the list needs n + 1 entries; the ranks come back with
// the same indexing and an unused entry 0.
std::vector<double> RanksWithTies(const std::vector<std::int64_t>& keys, vint n) {
    // Equal keys share the mean of their positions, so a rank follows from
    // the number of smaller keys and the number of equal ones: no sort of
    // the vertices is needed.
    const std::vector<std::int64_t> used(keys.begin() + 1, keys.begin() + n + 1);
    const ValueIndex index(used);
    std::vector<std::int64_t> count(index.Values().size() + 1, 0);
    // Counts are stored one place up, so group g has its size in count[g + 1].
    for (std::int64_t key : used)
        ++count[index(key) + 1];
    std::vector<double> mean(index.Values().size(), 0.0);
    std::int64_t before = 0;
    for (std::size_t g = 0; g < mean.size(); ++g) {
        // Keys 5, 5, 8 give the first group 0 + (2 + 1) / 2 = 1.5 and the second 2 + (1 + 1) / 2 =
        // 3.
        mean[g] = static_cast<double>(before) + (static_cast<double>(count[g + 1]) + 1) / 2;
        before += count[g + 1];
    }
    std::vector<double> ranks(static_cast<std::size_t>(n) + 1, 0.0);
    for (vint v = 1; v <= n; ++v)
        ranks[static_cast<std::size_t>(v)] = mean[index(keys[static_cast<std::size_t>(v)])];
    return ranks;
}

SpearmanResult ComputeSpearman(const clu1& a, const clu1& b) {
    const vint n = a.dimen;
    // A vertex missing in the other partition gets the infinity key, so it
    // sorts last and forms no tie group with the vertices that count.
    auto keysOf = [n](const clu1& x, const clu1& other) {
        std::vector<std::int64_t> keys(static_cast<std::size_t>(n) + 1, 0);
        for (vint v = 1; v <= n; ++v)
            keys[static_cast<std::size_t>(v)] = IsMissing(At(other, v)) ? Infinity : At(x, v);
        return keys;
    };
    // The arguments are swapped for the second ranking, so each partition is ranked by its own
    // numbers with the other deciding which vertices go last.
    const std::vector<double> ra = RanksWithTies(keysOf(a, b), n);
    const std::vector<double> rb = RanksWithTies(keysOf(b, a), n);
    SpearmanResult r;
    double d2 = 0;
    for (vint v = 1; v <= n; ++v)
        if (!IsMissing(At(a, v)) && !IsMissing(At(b, v))) {
            ++r.m;
            const double d = ra[static_cast<std::size_t>(v)] - rb[static_cast<std::size_t>(v)];
            d2 += d * d;
        }
    // One vertex alone has no rank correlation (0 / 0): not computed.
    if (r.m >= 2) {
        const double m = static_cast<double>(r.m);
        r.computed = true;
        // Three vertices ranked in opposite order have differences 2, 0 and 2, so d2 is 8 and rho
        // is 1 - 48 / 24 = -1.
        r.rho = 1 - 6 * d2 / (m * (m * m - 1));
    }
    return r;
}

namespace {

std::string Fixed(double x, int decimals) {
    return RealToString(x, 0, decimals);
}

// Prints the whole table, including the zeros of unlisted cells, and like Statistics needs the
// cells in row-major order.
void ReportCrosstabs(Session& s, const Crosstab& t) {
    const int w = NumberWidth;
    const std::size_t cols = t.colValues.size();
    ReportLine(s, "Crosstabs");
    ReportLine(s, "");
    std::string header(static_cast<std::size_t>(w), ' ');
    header += "|";
    for (vint v : t.colValues)
        header += IntToStringWidth(v, w);
    header += "|" + std::string(static_cast<std::size_t>(w - 4), ' ') + "Total";
    ReportLine(s, header);
    // The length covers the label, the value columns, a total column one wider than w and the two
    // bars: with w = 10 and 3 columns, 53 characters.
    const std::string rule(static_cast<std::size_t>(w) * (cols + 2) + 3, '-');
    ReportLine(s, rule);
    std::size_t c = 0;
    for (std::size_t i = 0; i < t.rowValues.size(); ++i) {
        std::string line = IntToStringWidth(t.rowValues[i], w) + "|";
        for (std::size_t j = 0; j < cols; ++j) {
            std::int64_t count = 0;
            if (c < t.cells.size() && t.cells[c].row == i && t.cells[c].col == j)
                count = t.cells[c++].count;
            line += IntToStringWidth(count, w);
        }
        ReportLine(s, line + "|" + IntToStringWidth(t.rowTotals[i], w + 1));
    }
    ReportLine(s, rule);
    std::string totals = std::string(static_cast<std::size_t>(w - 5), ' ') + "Total|";
    for (std::int64_t x : t.colTotals)
        totals += IntToStringWidth(x, w);
    ReportLine(s, totals + "|" + IntToStringWidth(t.m, w + 1));
    ReportLine(s, "");
}

// False when the table was refused.
bool ReportCrosstabStatistics(Session& s, const Crosstab& t) {
    if (t.tooLarge) {
        DialogsOf(s).ShowMessage("Number of clusters too large. Crosstabulation not possible.");
        return false;
    }
    const std::size_t cells = t.rowValues.size() * t.colValues.size();
    // Larger tables get just the statistics: 99 by 101 clusters are still printed, 100 by 100 are
    // not.
    if (cells < 10000)
        ReportCrosstabs(s, t);
    ReportLine(s, "");
    const std::int64_t excluded = t.n - t.m;
    if (excluded == 1)
        ReportLine(s, "Warning: 1 vertex with missing value excluded from crosstabulation!");
    else if (excluded > 1)
        ReportLine(s, "Warning: " + IntToString(excluded) +
                          " vertices with missing values excluded from crosstabulation!");
    if (t.smallCells == 0) {
        ReportLine(s, std::string(28, '-'));
    } else {
        ReportLine(
            s,
            "Warning: " + IntToString(t.smallCells) + " cells (" +
                Fixed(100.0 * static_cast<double>(t.smallCells) / static_cast<double>(cells), 2) +
                "%) have expected frequencies less than 5!");
        ReportLine(s, "         The minimum expected cell frequency is " + Fixed(t.minExpected, 2) +
                          "!");
        ReportLine(s, std::string(69, '-'));
    }
    ReportLine(s, "Chi-Square: " + Fixed(t.chiSquare, 8));
    if (t.hasCramersV) {
        ReportLine(s, "Cramer's V: " + Fixed(t.cramersV, 8));
        s.ReportedConstants[0] = t.cramersV;
    }
    const std::string rule(32, '-');
    ReportLine(s, rule);
    // The joint entropy is 0 when all vertices fall into one cell, and h1 or h2 is 0 when that
    // partition has a single cluster; each is tested before it divides.
    if (t.h12 > 0) {
        ReportLine(s, "Rajski(C1 <-> C2): " + Fixed(t.mutual / t.h12, 8));
        s.ReportedConstants[1] = t.mutual / t.h12;
    }
    if (t.h2 > 0) {
        ReportLine(s, "Rajski(C1 -> C2): " + Fixed(t.mutual / t.h2, 8));
        s.ReportedConstants[2] = t.mutual / t.h2;
    }
    if (t.h1 > 0) {
        ReportLine(s, "Rajski(C1 <- C2): " + Fixed(t.mutual / t.h1, 8));
        s.ReportedConstants[3] = t.mutual / t.h1;
    }
    ReportLine(s, rule);
    if (t.hasAdjustedRand) {
        ReportLine(s, "Adjusted Rand Index: " + Fixed(t.adjustedRand, 8));
        s.ReportedConstants[4] = t.adjustedRand;
    }
    ReportLine(s, rule);
    return true;
}

void ReportSpearman(Session& s, const SpearmanResult& r) {
    if (r.computed) {
        s.ReportedConstants[0] = r.rho;
        ReportLine(s, "Spearman Rank Correlation Coefficient: " + Fixed(r.rho, 5));
        ReportLine(s, "Number of vertices used: " + IntToString(r.m));
    } else {
        ReportLine(s, "Spearman Rank Correlation Coefficient cannot be computed!");
    }
}

} // namespace

void ComparePartitions(Session& s, const clu1& a, const clu1& b, PartitionComparison kind) {
    // Cleared first so that no slot keeps a figure from an earlier comparison when a measure is
    // undefined or the table is refused.
    for (std::size_t i = 0; i < 5; ++i)
        s.ReportedConstants[i] = -static_cast<double>(Infinity);
    bool ran = true;
    if (kind == PartitionComparison::Crosstab) {
        BeginCommandWithoutWorking(s, "Cramer's V, Rajski, Adjusted Rand Index");
        ReportLine(s, "Rows:    " + a.vsebina);
        ReportLine(s, "Columns: " + b.vsebina);
        ReportLine(s, "");
        CrosstabOptions options;
        // The crosstabulation can take long, so its progress hook lets messages through; the hook
        // refers to s and is used only during this call.
        options.progress = [&s] { LetMessagesThrough(s); };
        ran = ReportCrosstabStatistics(s, ComputeCrosstab(a, b, options));
    } else {
        BeginCommandWithoutWorking(s, "Spearman Rank Correlation");
        ReportLine(s, "First partition:  " + a.vsebina);
        ReportLine(s, "Second partition: " + b.vsebina);
        ReportLine(s, "");
        ReportSpearman(s, ComputeSpearman(a, b));
    }
    // The frame is closed for a refused table as well; only the log line depends on ran. A
    // Spearman run is logged even when no coefficient could be computed.
    EndCommand(s);
    if (ran)
        AppendLogLine(s, "C " + IntToString(a.oznaka_tabele) + " " +
                             std::string(Info2CluCode.word) + IntToString(static_cast<int>(kind)) +
                             " " + IntToString(a.oznaka_tabele) + " " +
                             IntToString(b.oznaka_tabele) + SizeText(a.dimen));
}

} // namespace vanzo
