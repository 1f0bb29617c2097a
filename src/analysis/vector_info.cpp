#include "analysis/vector_info.h"

#include "analysis/info_helpers.h"
#include "core/command_frame.h"
#include "core/format_real.h"
#include "core/input_dialogs.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/select_kth_value.h"
#include "core/session.h"
#include "core/text_helpers.h"
#include "objects/vector_moments.h"
#include "platform/dialogs.h"

#include <cmath>
#include <string>
#include <vector>

namespace vanzo {

namespace {

constexpr int W = NumberWidth;

std::string Value(const Session& s, double x, int width) {
    return FormatReal(s, x, width, 4, 14, 0.0001);
}

// The frequency table of the used values by the intervals of the
// dividing values; nothing when there are none.
void ReportVectorFrequencies(Session& s, const vec& v, double limit) {
    std::int64_t k = 0;
    double max = 0;
    double min = 0;
    std::vector<double> t;
    if (!InputDividingValues(s, k, max, min, t, true))
        return;
    std::vector<vint> freq(static_cast<std::size_t>(k) + 1, 0);
    vint total = 0;
    for (vint i = 1; i <= v.dimen; ++i) {
        const double x = v.p[static_cast<std::size_t>(i)];
        if (x >= limit - 1)
            continue;
        ++freq[static_cast<std::size_t>(FindIntervalIndex(x, t, static_cast<vint>(k)))];
        ++total;
    }
    const std::string rule = Dashes(96);
    ReportLine(s, "");
    ReportLine(s, "       Vector Values                                 Frequency       Freq%     "
                  "CumFreq  CumFreq%");
    ReportLine(s, rule);
    vint cumulative = 0;
    for (std::int64_t i = 0; i <= k; ++i) {
        std::string label;
        if (i == 0)
            label = " (" + Spaces(23) + "..." + Value(s, t[0], 21) + "]";
        else if (i < k)
            label = " (" + Value(s, t[static_cast<std::size_t>(i - 1)], 21) + " ..." +
                    Value(s, t[static_cast<std::size_t>(i)], 21) + "]";
        else
            label = " (" + Value(s, t[static_cast<std::size_t>(k - 1)], 21) + " ..." +
                    Value(s, max, 21) + "]";
        const vint f = freq[static_cast<std::size_t>(i)];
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

double ComputeVectorQuantile(const std::vector<double>& values, vint n, vint m, double limit,
                             double q) {
    const double h = static_cast<double>(m - 1) * q + 1;
    const vint a = static_cast<vint>(h);
    const double lower = SelectKthValue(values, a, n, limit);
    if (h - static_cast<double>(a) < 1e-6)
        return lower;
    const double upper = SelectKthValue(values, a + 1, n, limit);
    return lower + (h - static_cast<double>(a)) * (upper - lower);
}

void ReportVectorInfo(Session& s, const vec& v, int count, int first) {
    const vint n = v.dimen;
    if (n < 1)
        return;
    bool allEqual = true;
    for (vint i = 2; i <= n && allEqual; ++i)
        allEqual = v.p[static_cast<std::size_t>(i)] == v.p[1];
    if (allEqual) {
        DialogsOf(s).ShowMessage("All vector values are equal to " +
                                 FormatReal(s, v.p[1], 0, 4, 14, 0.0001) + ".");
        return;
    }
    ResetReportedConstants(s, 9);
    if (first == AskHighestLowest &&
        !InputIntegerPair(s, "Info Vector: Highest/lowest or interval of values",
                          "Input 1 or 2 numbers:\n  + for the highest, - for the lowest values",
                          count, first))
        return;
    BeginCommandWithoutWorking(s, v.vsebina);

    const double limit = UsedValueLimit(s);
    const auto& x = v.p;
    const std::vector<vint> ranked = RankedVertices(
        n, count, [&](vint i) { return x[static_cast<std::size_t>(i)]; },
        [&](vint i) { return x[static_cast<std::size_t>(i)] >= limit - 1; });

    const std::vector<double> used = UsedValues(s, v);
    const vint m = static_cast<vint>(used.size());
    const vint missing = n - m;
    if (m == 0) {
        ReportLine(s, "Only missing values!");
        EndCommand(s);
        return;
    }
    double lowest = limit;
    double highest = -limit;
    for (double xi : used) {
        if (xi < lowest)
            lowest = xi;
        if (xi > highest)
            highest = xi;
    }
    const double sum = SumOfValues(used);
    const double mean = MeanOfValues(used);
    const double deviation = StdDeviationOfValues(used);

    const std::string P = Spaces(2 * W - 16);
    std::string Q;
    for (int i = 0; i < W - 8; ++i)
        Q += "  ";
    ReportLine(s, "Dimension: " + IntToString(n));
    ReportLine(s, "The lowest value:  " + P + Value(s, lowest, 24));
    ReportLine(s, "The highest value: " + P + Value(s, highest, 24));
    SetReportedConstant(s, 1, lowest);
    SetReportedConstant(s, 2, highest);
    if (missing >= 1)
        ReportLine(s, "Missing values:           " + P + IntToStringWidth(missing, 13) +
                          " (values larger than " + RealToString(limit - 2, 0, 0) + ")");

    std::string rule;
    for (int i = 0; i < W - 7; ++i)
        rule += "--";
    rule += Dashes(50);
    if (count != 0) {
        ReportLine(s, "");
        ReportLine(s, count > 0 ? "Highest values: " : "Lowest values: ");
        ReportLine(s, "");
        ReportLine(s, Spaces(W - 7) + "   Rank " + Spaces(W - 7) +
                          "Vertex                       Value   Id");
        ReportLine(s, rule);
        ForEachRank(ranked, count, first, n, [&](std::int64_t r, vint vertex) {
            const double xi = x[static_cast<std::size_t>(vertex)];
            if (xi >= limit - 1)
                return false;
            ReportLine(s, IntToStringWidth(r, W) + IntToStringWidth(vertex, W) + Value(s, xi, 27) +
                              VertexTag(s, n, vertex, "   "));
            return true;
        });
    }
    ReportLine(s, rule);
    ReportLine(s, "Sum (all values):" + Q + Value(s, sum, 26));
    ReportLine(s, "");
    if (missing >= 1) {
        ReportLine(s, "The following statistics computed only for non-missing values:");
        ReportLine(s, "values smaller than " + RealToString(limit - 1, 0, 0) + " (" +
                          IntToString(m) + " values).");
        ReportLine(s, "");
    }
    SetReportedConstant(s, 3, mean);
    ReportLine(s, "Arithmetic mean:   " + Q + Value(s, mean, 24));
    const bool small = n < s.Options.LargeNetworkLimit;
    if (small) {
        const vint h = m / 2;
        const double median =
            m % 2 == 1 ? SelectKthValue(x, h + 1, n, limit)
                       : (SelectKthValue(x, h, n, limit) + SelectKthValue(x, h + 1, n, limit)) / 2;
        SetReportedConstant(s, 4, median);
        ReportLine(s, "Median:            " + Q + Value(s, median, 24));
    }
    SetReportedConstant(s, 5, deviation);
    ReportLine(s, "Standard deviation:" + Q + Value(s, deviation, 24));
    if (small) {
        const struct {
            double q;
            const char* label;
        } quantiles[] = {{0.025, " 2.5% Quantile:    "},
                         {0.05, " 5.0% Quantile:    "},
                         {0.95, "95.0% Quantile:    "},
                         {0.975, "97.5% Quantile:    "}};
        int entry = 6;
        for (const auto& qq : quantiles) {
            const double value = ComputeVectorQuantile(x, n, m, limit, qq.q);
            SetReportedConstant(s, entry++, value);
            ReportLine(s, qq.label + Q + Value(s, value, 24));
        }
    }
    ReportVectorFrequencies(s, v, limit);

    LogPermutationSelection(s);
    const std::string number = IntToString(v.oznaka_tabele);
    std::string line = "V " + number;
    if (s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n)
        line += " INFOVEC1 " + number + " " + IntToString(s.CurrentNetwork->oznaka_tabele) + " ";
    else
        line += " INFOVEC2 " + number;
    AppendLogLine(s,
                  line + " " + IntToString(count) + " " + IntToString(first) + " " + s.LineBuffer);
    EndCommand(s);
}

} // namespace vanzo
