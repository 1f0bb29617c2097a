/*
 * Reports how the values of a partition, or of the nodes directly below the root of a hierarchy,
 * are distributed: range, missing values, a ranked list and a frequency table. The two command
 * functions reset the reported constants, ask for options when the minimum frequency is negative,
 * compute a PartitionInfo and pass it on to be logged and printed. The computing part does not
 * touch the session, and both sources share it through a value array whose slot 0 is unused.
 */
#include "analysis/partition_info.h"

#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace vanzo {

namespace {

const int& W = NumberWidth; // not a copy: the width is set at start-up, maybe after this file

// Missing values are counted apart and stay out of the range, the ranked list and the frequency
// rows.
bool IsMissing(vint x) {
    return x >= MissingValue;
}

// The rows of a hierarchy stand for nodes, not vertices, so they get no vertex tag; the frequency
// table then prints the plain number instead.
std::string RowTag(const Session& s, bool isPartition, vint n, vint v, const std::string& sep) {
    return isPartition ? VertexTag(s, n, v, sep) : std::string();
}

// Needs at least one value that is not missing, because the percentages divide by n and by n -
// missing. ReportValues returns earlier otherwise.
void ReportFrequencies(Session& s, const PartitionInfo& info, bool isPartition, int minFrequency) {
    const vint n = info.n;
    const vint missing = info.missing;
    ReportLine(s, "");
    ReportLine(s, "Frequency distribution of cluster values:");
    ReportLine(s, "");
    const bool withMissing = missing > 0;
    if (withMissing)
        ReportLine(s, Spaces(W - 8) + " Cluster" + Spaces(W - 4) + "Freq     Freq%    Valid%" +
                          Spaces(W - 7) + "CumFreq  CumFreq% CumValid% Representative");
    else
        ReportLine(s, Spaces(W - 8) + " Cluster" + Spaces(W - 4) + "Freq     Freq%" +
                          Spaces(W - 7) + "CumFreq  CumFreq% Representative");
    const std::string rule =
        " " + Dashes(W - 8) + Dashes(2 * W - 20) + Dashes(withMissing ? 82 : 62);
    ReportLine(s, rule);
    const double all = static_cast<double>(n);
    const double valid = static_cast<double>(n - missing);
    vint cumulative = 0;
    double cumPercent = 0;
    double cumValid = 0;
    vint printed = 0;
    bool printing = true;
    for (const PartitionInfo::Frequency& row : info.frequencies) {
        const vint x = row.value;
        const vint f = row.frequency;
        // Accumulated before the row can be skipped, so hidden rows still count. With frequencies
        // 5, 1, 4 and a minimum of 2, the third row shows a cumulative frequency of 10 although
        // the second is not printed.
        cumulative += f;
        cumPercent += static_cast<double>(f) / all * 100;
        cumValid += static_cast<double>(f) / valid * 100;
        if (!printing || f < minFrequency)
            continue;
        std::string text = IntToStringWidth(x, W) + " " + IntToStringWidth(f, W - 1) + " " +
                           RealToString(static_cast<double>(f) / all * 100, 9, 4);
        if (withMissing)
            text += " " + RealToString(static_cast<double>(f) / valid * 100, 9, 4);
        text += " " + IntToStringWidth(cumulative, W - 1) + " " + RealToString(cumPercent, 9, 4);
        if (withMissing)
            text += RealToString(cumValid, 10, 4);
        const std::string label = RowTag(s, isPartition, n, row.representative, "");
        text += " " + (label.empty() ? IntToStringWidth(row.representative, W - 1) : label);
        ReportLine(s, text);
        ++printed;
        // The question comes after printed row 100, 1000 and 10000. A No only stops the rows: the
        // loop runs on, so that the sums below cover all values.
        if ((printed == 100 || printed == 1000 || printed == 10000) &&
            !AskYesNo(s, "Still want to continue?"))
            printing = false;
    }
    ReportLine(s, rule);
    std::string sum = Spaces(W - 8) + "     Sum" + IntToStringWidth(n - missing, W) + " " +
                      RealToString(cumPercent, 9, 4);
    if (withMissing)
        sum += " " + RealToString(cumValid, 9, 4);
    ReportLine(s, sum);
    if (withMissing) {
        // The share of missing values is what the rows leave over: with 10 vertices, 2 of them
        // missing and 8 in rows, the sum is 80 percent and this line shows 20.
        ReportLine(s, Spaces(W - 8) + " Unknown" + IntToStringWidth(missing, W) +
                          RealToString(100 - cumPercent, 10, 4));
        ReportLine(s, " " + Dashes(W - 8) + Dashes(W - 10) + Dashes(27));
        ReportLine(s, Spaces(W - 8) + "   Total" + IntToStringWidth(n, W) + " " +
                          RealToString(cumValid, 9, 4));
    }
    ReportLine(s, "");
}

void ReportValues(Session& s, const PartitionInfo& info, bool isPartition,
                  const PartitionInfoOptions& options) {
    const vint n = info.n;
    // Set before the test for missing values, so with nothing but missing values the constants
    // hold the bounds PartitionInfo starts with.
    SetReportedConstant(s, 1, static_cast<double>(info.lowest));
    SetReportedConstant(s, 2, static_cast<double>(info.highest));

    // Both bounds are padded to the digits of the highest value, so that they line up: 7 and 120
    // are printed in width 3.
    const int width = static_cast<int>(IntToString(info.highest).size());
    ReportLine(s, "Dimension: " + IntToString(n));
    ReportLine(s, "The lowest value:  " + IntToStringWidth(info.lowest, width));
    ReportLine(s, "The highest value: " + IntToStringWidth(info.highest, width));
    if (info.missing > 0)
        ReportLine(s, "Number of values larger than " + IntToString(Infinity - 2) +
                          " (missing values): " + IntToString(info.missing));

    // The sign of count picks the heading and 0 leaves the list out; the entries were already
    // selected and ordered in ComputeValuesInfo.
    if (options.count != 0) {
        ReportLine(s, "");
        ReportLine(s, options.count > 0 ? "The highest clusters values: "
                                        : "The lowest clusters values: ");
        ReportLine(s, "");
        ReportLine(s, "   " + Spaces(W - 7) + "Rank " + Spaces(W - 7) + "Vertex" + Spaces(W - 7) +
                          "Cluster     Id");
        ReportLine(s, Dashes(3 * W) + "-------");
        for (const PartitionInfo::Ranked& r : info.listed)
            ReportLine(s, IntToStringWidth(r.rank, W) + IntToStringWidth(r.vertex, W) +
                              RealToString(static_cast<double>(r.value), W, 0) +
                              RowTag(s, isPartition, n, r.vertex, "     "));
    }

    // Also true for n = 0, where nothing is missing either. Both cases must stop here, before the
    // frequency table divides by the counts.
    if (info.missing == n) {
        ReportLine(s, "Only missing values!");
        return;
    }
    ReportFrequencies(s, info, isPartition, options.minFrequency);
}

// The log line has two forms: INFOCLU1 names the current network when its size fits the partition,
// INFOCLU2 leaves it out. Partition 3 with network 2 and options 5, 1, 1 gives "C 3 INFOCLU1 3 2 5
// 1 1" and the size text.
std::string PartitionLogLine(const Session& s, const clu1& p, const PartitionInfoOptions& o) {
    const std::string number = IntToString(p.oznaka_tabele);
    std::string line = "C " + number;
    if (s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == p.dimen)
        line += " INFOCLU1 " + number + " " + IntToString(s.CurrentNetwork->oznaka_tabele);
    else
        line += " INFOCLU2 " + number;
    return line + " " + IntToString(o.count) + " " + IntToString(o.first) + " " +
           IntToString(o.minFrequency) + SizeText(p.dimen);
}

} // namespace

// Repeats the dialog until both fields are valid or the user cancels. The output arguments and the
// stored answers are written only on acceptance, so a cancel leaves them untouched.
bool AskPartitionInfo(Session& s, PartitionInfoAnswers& answers, int& count, int& first,
                      int& minFrequency) {
    // Declared outside the loop, so a refused input comes back for correction instead of the
    // stored answers.
    std::vector<std::string> texts = {IntToString(answers.minFrequency), answers.values};
    for (;;) {
        if (!InputQueryDialog(
                s, "Info Partition",
                {"Minimum Frequency to Display", "Display Highest+/Lowest- or Interval of Values"},
                texts))
            return false;
        const std::string frequency = texts[0].empty() ? "1" : texts[0];
        const std::optional<int> f = ParseWholeNumber<int>(frequency);
        if (!f || *f < 1) {
            ShowWarning(s, "Input Minimum Frequency to Display.");
            continue;
        }
        // An empty field counts as 0, which leads to no ranked list.
        const std::string interval = texts[1].empty() ? "0" : texts[1];
        std::size_t p = 1;
        const std::optional<std::int64_t> a0 =
            ParseWholeNumber<std::int64_t>(ReadWord(interval, p));
        // Only the first word is checked strictly; the second goes through StringToInt64 without a
        // message of its own.
        if (!a0) {
            ShowWarning(s, "Input Highest/Lowest or Interval of Values:\nInput 1 or 2 Numbers: "
                           "+/Highest, -/Lowest.");
            continue;
        }
        std::int64_t a = *a0;
        std::int64_t b = StringToInt64(ReadWord(interval, p));
        // The number with the larger magnitude becomes the end of the interval, so the order of
        // input does not matter: "5 10" and "10 5" both give count 10 and first 5.
        if (std::llabs(a) < std::llabs(b))
            std::swap(a, b);
        const std::int64_t limit = 2147483647;
        const std::int64_t magnitude = std::min<std::int64_t>(std::llabs(a), limit);
        // A minus on either number asks for the lowest values: "5 -10" gives count -10 and first
        // 5. The magnitudes are cut to the limit, so that the casts to int cannot overflow.
        count = static_cast<int>(a < 0 || b < 0 ? -magnitude : magnitude);
        first = static_cast<int>(std::min<std::int64_t>(std::llabs(b), limit));
        // Ranks start at 1, so a second number of 0 means starting from the first rank.
        if (first == 0)
            first = 1;
        minFrequency = *f;
        answers.minFrequency = *f;
        // Keeps the text as typed, an empty field included, to be offered again by the next dialog
        // that uses these answers.
        answers.values = texts[1];
        return true;
    }
}

// Reads values[1] to values[n], so the vector needs at least n + 1 entries.
PartitionInfo ComputeValuesInfo(const std::vector<vint>& values, vint n,
                                const PartitionInfoOptions& options) {
    PartitionInfo info;
    info.n = n;
    for (vint v = 1; v <= n; ++v) {
        const vint x = values[static_cast<std::size_t>(v)];
        if (IsMissing(x)) {
            ++info.missing;
            continue;
        }
        if (x < info.lowest)
            info.lowest = x;
        if (x > info.highest)
            info.highest = x;
    }
    // count passes on both how many are wanted and, by its sign, from which end; missing values
    // are marked by the second function.
    const std::vector<vint> ranked = RankedVertices(
        n, options.count,
        [&](vint v) { return static_cast<double>(values[static_cast<std::size_t>(v)]); },
        [&](vint v) { return IsMissing(values[static_cast<std::size_t>(v)]); });
    ForEachRank(ranked, options.count, options.first, n, [&](std::int64_t r, vint v) {
        const vint x = values[static_cast<std::size_t>(v)];
        if (IsMissing(x))
            return false;
        info.listed.push_back({r, v, x});
        return true;
    });
    // A map, since the values may be far apart.
    std::map<vint, std::pair<vint, vint>> freq;
    for (vint v = 1; v <= n; ++v) {
        const vint x = values[static_cast<std::size_t>(v)];
        // A negative value gets no frequency row, though it did take part in the lowest value
        // above.
        if (IsMissing(x) || x < 0)
            continue;
        // The vertex is stored only when the value is new, so the representative is the lowest
        // vertex number with that value. Values 2, 1, 2 give value 1 with frequency 1 and vertex
        // 2, and value 2 with frequency 2 and vertex 1.
        auto [it, added] = freq.try_emplace(x, 0, v);
        ++it->second.first;
    }
    // The map yields its keys in ascending order, on which the cumulative columns of the report
    // rely.
    for (const auto& [x, entry] : freq)
        info.frequencies.push_back({x, entry.first, entry.second});
    return info;
}

PartitionInfo ComputePartitionInfo(const clu1& partition, const PartitionInfoOptions& options) {
    return ComputeValuesInfo(partition.p, partition.dimen, options);
}

// Returns the values with the unused slot 0 in front, so a hierarchy without a root gives one
// entry and means zero values. An empty optional is different: it says that a label was refused.
std::optional<std::vector<vint>> HierarchyInfoValues(const hier& h) {
    std::vector<vint> values(1, 0);
    if (h.k == nullptr)
        return values;
    // Follows only the siblings below the root; deeper levels are not visited.
    for (const vozel* child = h.k->naprej; child != nullptr; child = child->desno) {
        const std::optional<std::int64_t> name = ParseWholeNumber<std::int64_t>(child->ime);
        if (!name || *name == 0)
            return std::nullopt;
        // The label merely has to be a nonzero whole number; the value passed on is the num of the
        // node.
        values.push_back(child->num);
    }
    return values;
}

void ReportPartitionInfo(Session& s, const clu1& partition, const PartitionInfoOptions& options,
                         const PartitionInfo& info) {
    // The log lines are written before the report, the permutation selection ahead of the command
    // itself.
    LogPermutationSelection(s);
    AppendLogLine(s, PartitionLogLine(s, partition, options));
    ReportValues(s, info, true, options);
}

void ReportHierarchyInfo(Session& s, const hier& h, const PartitionInfoOptions& options,
                         const PartitionInfo& info) {
    const std::string number = IntToString(h.oznaka_tabele);
    // Only the minimum frequency is logged for a hierarchy, not count and first.
    AppendLogLine(s, InfoHieCode.Head(number) + number + " " + IntToString(options.minFrequency) +
                         SizeText(h.dimen));
    ReportValues(s, info, false, options);
}

void PartitionInfoCommand(Session& s, const clu1& partition, int count, int first, int minFrequency,
                          PartitionInfoAnswers* answers) {
    ResetReportedConstants(s, 2);
    PartitionInfoOptions options{count, first, minFrequency};
    // A negative minimum frequency is the signal to ask; any other value runs with the given
    // arguments and without a dialog.
    if (minFrequency < 0) {
        options.count = 0;
        // Stands in when the caller keeps no answers; what is typed is then forgotten after this
        // call.
        PartitionInfoAnswers kept;
        if (!AskPartitionInfo(s, answers != nullptr ? *answers : kept, options.count, options.first,
                              options.minFrequency))
            return;
    }
    BeginCommandWithoutWorking(s, partition.vsebina);
    ReportPartitionInfo(s, partition, options, ComputePartitionInfo(partition, options));
    EndCommand(s);
}

void HierarchyInfoCommand(Session& s, int count, int first, int minFrequency) {
    // Comes before all the returns below, so the constants are reset even if the command ends
    // without a report.
    ResetReportedConstants(s, 2);
    const hier* h = s.CurrentHierarchy;
    // Nothing to report without a hierarchy or its root, and no message is shown.
    if (h == nullptr || h->k == nullptr)
        return;
    const std::optional<std::vector<vint>> values = HierarchyInfoValues(*h);
    if (!values) {
        ShowWarning(s, "Node labels in hierarchy must be integer numbers to get Info!");
        return;
    }
    PartitionInfoOptions options{count, first, minFrequency};
    if (minFrequency < 0) {
        // The hierarchy dialog asks for the frequency alone, so the ranked list is switched off
        // here. The 1 is the value the dialog starts from.
        options.count = 0;
        options.minFrequency = 1;
        if (!InputInteger(s, "Info Hierarchy", "Select minimum frequency to display",
                          options.minFrequency))
            return;
    }
    // Slot 0 is not a node, so n is one less than the size. A root without children gives n = 0,
    // which ReportValues handles before any division.
    const vint n = static_cast<vint>(values->size() - 1);
    BeginCommandWithoutWorking(s, h->vsebina);
    ReportHierarchyInfo(s, *h, options, ComputeValuesInfo(*values, n, options));
    EndCommand(s);
}

} // namespace vanzo
