/*
 * Builds the Info report of a vector in steps: the command settles what to list, the compute
 * functions fill a VectorInfo, and ReportVectorInfo prints it, sets the constants and writes the
 * log line. One rule runs through the figures: a value of limit - 1 or more is missing and takes
 * no part. Range, sum, mean and deviation come from a packed copy of the used values, while ranks,
 * median and quantiles read the full array, numbered from 1. The frequency table is added last,
 * from dividing values obtained by the command.
 */
#include "analysis/vector_info.h"

#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/select_kth_value.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "objects/vector_moments.h"
#include "platform/dialogs.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

const int& W = NumberWidth; // not a copy: the width is set at start-up, maybe after this file

std::string Value(const Session& s, double x, int width) {
    return FormatReal(s, x, width, 4, 14, 0.0001);
}

// The frequency table's rows.
void ReportVectorFrequencies(Session& s, const VectorFrequencies& table) {
    const std::vector<double>& t = table.thresholds;
    const auto k = static_cast<std::int64_t>(t.size());
    const std::string rule = Dashes(96);
    ReportLine(s, "");
    ReportLine(s, "       Vector Values                                 Frequency       Freq%     "
                  "CumFreq  CumFreq%");
    ReportLine(s, rule);
    vint cumulative = 0;
    const vint total = table.total;
    for (std::int64_t i = 0; i <= k; ++i) {
        std::string label;
        if (i == 0)
            label = " (" + Spaces(23) + "..." + Value(s, t[0], 21) + "]";
        else if (i < k)
            label = " (" + Value(s, t[static_cast<std::size_t>(i - 1)], 21) + " ..." +
                    Value(s, t[static_cast<std::size_t>(i)], 21) + "]";
        else
            label = " (" + Value(s, t[static_cast<std::size_t>(k - 1)], 21) + " ..." +
                    Value(s, table.max, 21) + "]";
        const vint f = table.frequency[static_cast<std::size_t>(i)];
        cumulative += f;
        const double share = total > 0 ? static_cast<double>(f) / total * 100 : 0.0;
        const double cumShare = total > 0 ? static_cast<double>(cumulative) / total * 100 : 0.0;
        ReportLine(s, label + " " + IntToStringWidth(f, 10) + "   " + RealToString(share, 9, 4) +
                          IntToStringWidth(cumulative, 12) + RealToString(cumShare, 10, 4));
    }
    ReportLine(s, rule);
    ReportLine(s, "  Total" + Spaces(45) + IntToStringWidth(total, 10) + "   " +
                      RealToString(100, 9, 4));
}

} // namespace

// h is a position among the m used values in rising order, counted from 1, so m must be at least
// 1. With m = 11 and q = 0.95, h is 10.5 and the result lies halfway between the 10th and 11th
// values.
double ComputeVectorQuantile(const std::vector<double>& values, vint n, vint m, double limit,
                             double q) {
    const double h = static_cast<double>(m - 1) * q + 1;
    const vint a = static_cast<vint>(h);
    const double lower = SelectKthValue(values, a, n, limit);
    // A whole position needs no second value. This also covers q = 1 and m = 1, where rank a + 1
    // would lie beyond the used values.
    if (h - static_cast<double>(a) < 1e-6)
        return lower;
    const double upper = SelectKthValue(values, a + 1, n, limit);
    return lower + (h - static_cast<double>(a)) * (upper - lower);
}

VectorFrequencies ComputeVectorFrequencies(const vec& v, double limit,
                                           std::vector<double> thresholds, double max) {
    VectorFrequencies table;
    table.thresholds = std::move(thresholds);
    table.max = max;
    const auto k = static_cast<vint>(table.thresholds.size());
    table.frequency.assign(static_cast<std::size_t>(k) + 1, 0);
    for (vint i = 1; i <= v.dimen; ++i) {
        const double x = v.p[static_cast<std::size_t>(i)];
        // Missing values are left out of total as well, so the printed percentages are shares of
        // the used values: 2 of 8 is 25.
        if (x >= limit - 1)
            continue;
        ++table.frequency[static_cast<std::size_t>(FindIntervalIndex(x, table.thresholds, k))];
        ++table.total;
    }
    return table;
}

VectorInfo ComputeVectorInfo(const vec& v, const VectorInfoOptions& options) {
    VectorInfo info;
    const vint n = v.dimen;
    const double limit = options.limit;
    const auto& x = v.p;
    info.n = n;
    std::vector<double> used;
    for (vint i = 1; i <= n; ++i)
        if (x[static_cast<std::size_t>(i)] < limit - 1)
            used.push_back(x[static_cast<std::size_t>(i)]);
    const vint m = static_cast<vint>(used.size());
    info.used = m;
    info.missing = n - m;
    // With nothing used there is no mean or median to take; ReportVectorInfo sees used = 0 and
    // prints a single line.
    if (m == 0)
        return info;

    const std::vector<vint> ranked = RankedVertices(
        n, options.count, [&](vint i) { return x[static_cast<std::size_t>(i)]; },
        [&](vint i) { return x[static_cast<std::size_t>(i)] >= limit - 1; });
    ForEachRank(ranked, options.count, options.first, n, [&](std::int64_t r, vint vertex) {
        const double xi = x[static_cast<std::size_t>(vertex)];
        // Returning false ends the listing at the first missing value, so a count above the number
        // of used values gives a shorter list.
        if (xi >= limit - 1)
            return false;
        info.listed.push_back({r, vertex, xi});
        return true;
    });

    // Each used value is below limit - 1, so the first one replaces this start.
    info.lowest = limit;
    info.highest = -limit;
    for (double xi : used) {
        if (xi < info.lowest)
            info.lowest = xi;
        if (xi > info.highest)
            info.highest = xi;
    }
    info.sum = SumOfValues(used);
    info.mean = MeanOfValues(used);
    info.deviation = StdDeviationOfValues(used);
    // The full length decides, not the used count; a vector of exactly largeNetworkLimit values
    // gets no median or quantiles.
    info.small = n < options.largeNetworkLimit;
    if (info.small) {
        // Ranks count from 1: 5 used values give h = 2 and the 3rd value, 6 give h = 3 and the
        // mean of the 3rd and 4th.
        const vint h = m / 2;
        info.median =
            m % 2 == 1 ? SelectKthValue(x, h + 1, n, limit)
                       : (SelectKthValue(x, h, n, limit) + SelectKthValue(x, h + 1, n, limit)) / 2;
        const double q[] = {0.025, 0.05, 0.95, 0.975};
        for (int i = 0; i < 4; ++i)
            info.quantiles[i] = ComputeVectorQuantile(x, n, m, limit, q[i]);
    }
    return info;
}

void ReportVectorInfo(Session& s, const vec& v, const VectorInfoOptions& options,
                      const VectorInfo& info) {
    if (info.used == 0) {
        ReportLine(s, "Only missing values!");
        return;
    }
    const vint n = info.n;
    // P and Q are both 2 * (W - 8) spaces, none at a width of 8 and four at 10. They keep the
    // figures in line with the listing, whose rank and vertex columns widen with W: at 8, both end
    // at column 43.
    const std::string P = Spaces(2 * W - 16);
    std::string Q;
    for (int i = 0; i < W - 8; ++i)
        Q += "  ";
    ReportLine(s, "Dimension: " + IntToString(n));
    ReportLine(s, "The lowest value:  " + P + Value(s, info.lowest, 24));
    ReportLine(s, "The highest value: " + P + Value(s, info.highest, 24));
    SetReportedConstant(s, 1, info.lowest);
    SetReportedConstant(s, 2, info.highest);
    if (info.missing >= 1)
        ReportLine(s, "Missing values:           " + P + IntToStringWidth(info.missing, 13) +
                          " (values larger than " + RealToString(options.limit - 2, 0, 0) + ")");

    std::string rule;
    for (int i = 0; i < W - 7; ++i)
        rule += "--";
    rule += Dashes(50);
    if (options.count != 0) {
        ReportLine(s, "");
        ReportLine(s, options.count > 0 ? "Highest values: " : "Lowest values: ");
        ReportLine(s, "");
        ReportLine(s, Spaces(W - 7) + "   Rank " + Spaces(W - 7) +
                          "Vertex                       Value   Id");
        ReportLine(s, rule);
        for (const VectorInfo::Ranked& r : info.listed)
            ReportLine(s, IntToStringWidth(r.rank, W) + IntToStringWidth(r.vertex, W) +
                              Value(s, r.value, 27) + VertexTag(s, n, r.vertex, "   "));
    }
    ReportLine(s, rule);
    ReportLine(s, "Sum (all values):" + Q + Value(s, info.sum, 26));
    ReportLine(s, "");
    if (info.missing >= 1) {
        ReportLine(s, "The following statistics computed only for non-missing values:");
        ReportLine(s, "values smaller than " + RealToString(options.limit - 1, 0, 0) + " (" +
                          IntToString(info.used) + " values).");
        ReportLine(s, "");
    }
    SetReportedConstant(s, 3, info.mean);
    ReportLine(s, "Arithmetic mean:   " + Q + Value(s, info.mean, 24));
    // Constants 4 and 6 to 9 are set only for small vectors; VectorInfoCommand resets all nine
    // beforehand, so values from an earlier report do not linger.
    if (info.small) {
        SetReportedConstant(s, 4, info.median);
        ReportLine(s, "Median:            " + Q + Value(s, info.median, 24));
    }
    SetReportedConstant(s, 5, info.deviation);
    ReportLine(s, "Standard deviation:" + Q + Value(s, info.deviation, 24));
    if (info.small) {
        // The labels must keep the order of q in ComputeVectorInfo: i = 0 sets constant 6 for
        // 2.5%, i = 3 sets constant 9 for 97.5%.
        const char* labels[] = {" 2.5% Quantile:    ", " 5.0% Quantile:    ", "95.0% Quantile:    ",
                                "97.5% Quantile:    "};
        for (int i = 0; i < 4; ++i) {
            SetReportedConstant(s, 6 + i, info.quantiles[i]);
            ReportLine(s, labels[i] + Q + Value(s, info.quantiles[i], 24));
        }
    }
    if (info.frequencies)
        ReportVectorFrequencies(s, *info.frequencies);

    LogPermutationSelection(s);
    const std::string number = IntToString(v.oznaka_tabele);
    std::string line = "V " + number;
    // The network is named only when its size matches the vector, so that entry i can stand for
    // vertex i.
    if (s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n)
        line += " INFOVEC1 " + number + " " + IntToString(s.CurrentNetwork->oznaka_tabele) + " ";
    else
        line += " INFOVEC2 " + number;
    // LineBuffer must still hold the text of the dividing values here, so nothing may overwrite it
    // between InputDividingValues and this line.
    AppendLogLine(s, line + " " + IntToString(options.count) + " " + IntToString(options.first) +
                         " " + s.LineBuffer);
}

void VectorInfoCommand(Session& s, const vec& v, int count, int first) {
    const vint n = v.dimen;
    if (n < 1)
        return;
    // A single value counts as all equal, so n = 1 ends with the message too; otherwise the loop
    // stops at the first value that differs.
    bool allEqual = true;
    for (vint i = 2; i <= n && allEqual; ++i)
        allEqual = v.p[static_cast<std::size_t>(i)] == v.p[1];
    if (allEqual) {
        DialogsOf(s).ShowMessage("All vector values are equal to " +
                                 FormatReal(s, v.p[1], 0, 4, 14, 0.0001) + ".");
        return;
    }
    ResetReportedConstants(s, 9);
    // The question comes before BeginCommandWithoutWorking, so a refusal leaves no command open
    // that would need EndCommand.
    if (first == AskHighestLowest &&
        !InputIntegerPair(s, "Info Vector: Highest/lowest or interval of values",
                          "Input 1 or 2 numbers:\n  + for the highest, - for the lowest values",
                          count, first))
        return;
    BeginCommandWithoutWorking(s, v.vsebina);
    const VectorInfoOptions options{count, first, UsedValueLimit(s), s.Options.LargeNetworkLimit};
    VectorInfo info = ComputeVectorInfo(v, options);
    // Dividing values are asked for only when there is something to count. The table gets the same
    // limit as ComputeVectorInfo, so both apply one bound for missing values.
    if (info.used > 0) {
        // The dividing values of the frequency table; none, no table.
        std::int64_t k = 0;
        double max = 0;
        double min = 0;
        std::vector<double> t;
        if (InputDividingValues(s, k, max, min, t, true))
            info.frequencies = ComputeVectorFrequencies(v, options.limit, std::move(t), max);
    }
    ReportVectorInfo(s, v, options, info);
    EndCommand(s);
}

} // namespace vanzo
