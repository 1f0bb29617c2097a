#include "analysis/partition_info.h"

#include "analysis/info_helpers.h"
#include "core/command_frame.h"
#include "core/input_dialogs.h"
#include "core/log_line.h"
#include "core/number_check.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/text_helpers.h"
#include "core/token_readers.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace vanzo {

namespace {

constexpr int W = NumberWidth;

bool IsMissing(vint x) {
    return x >= MissingValue;
}

// The partition's question: the minimum frequency and the highest/lowest
// count or interval. False on Cancel.
bool AskPartitionInfo(Session& s, PartitionInfoAnswers& answers, int& count, int& first,
                      int& minFrequency) {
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
        const std::string interval = texts[1].empty() ? "0" : texts[1];
        std::size_t p = 1;
        const std::optional<std::int64_t> a0 =
            ParseWholeNumber<std::int64_t>(ReadWord(interval, p));
        if (!a0) {
            ShowWarning(s, "Input Highest/Lowest or Interval of Values:\nInput 1 or 2 Numbers: "
                           "+/Highest, -/Lowest.");
            continue;
        }
        std::int64_t a = *a0;
        std::int64_t b = StringToInt64(ReadWord(interval, p));
        if (std::llabs(a) < std::llabs(b))
            std::swap(a, b);
        const std::int64_t limit = 2147483647;
        const std::int64_t magnitude = std::min<std::int64_t>(std::llabs(a), limit);
        count = static_cast<int>(a < 0 || b < 0 ? -magnitude : magnitude);
        first = static_cast<int>(std::min<std::int64_t>(std::llabs(b), limit));
        if (first == 0)
            first = 1;
        minFrequency = *f;
        answers.minFrequency = *f;
        answers.values = texts[1];
        return true;
    }
}

// The values and their row labels: the partition's values, or the member
// counts of the hierarchy's root children.
struct InfoSource {
    std::vector<vint> values; // 1..n
    vint n = 0;
    std::string title;
    bool isPartition = false;
};

std::string RowTag(const Session& s, const InfoSource& src, vint v, const std::string& sep) {
    return src.isPartition ? VertexTag(s, src.n, v, sep) : std::string();
}

void ReportFrequencies(Session& s, const InfoSource& src, vint highest, vint missing,
                       int minFrequency) {
    const vint n = src.n;
    // The frequency and the first vertex of each value 0..highest present;
    // a map, since the values may be far apart. Values below 0 are not
    // counted in the table.
    std::map<vint, std::pair<vint, vint>> freq;
    for (vint v = 1; v <= n; ++v) {
        const vint x = src.values[static_cast<std::size_t>(v)];
        if (IsMissing(x) || x < 0)
            continue;
        auto [it, added] = freq.try_emplace(x, 0, v);
        ++it->second.first;
    }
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
    for (const auto& [x, entry] : freq) {
        const auto [f, representative] = entry;
        if (x > highest)
            break;
        cumulative += f;
        cumPercent += static_cast<double>(f) / all * 100;
        cumValid += static_cast<double>(f) / valid * 100;
        if (!printing || f < minFrequency)
            continue;
        std::string row = IntToStringWidth(x, W) + " " + IntToStringWidth(f, W - 1) + " " +
                          RealToString(static_cast<double>(f) / all * 100, 9, 4);
        if (withMissing)
            row += " " + RealToString(static_cast<double>(f) / valid * 100, 9, 4);
        row += " " + IntToStringWidth(cumulative, W - 1) + " " + RealToString(cumPercent, 9, 4);
        if (withMissing)
            row += RealToString(cumValid, 10, 4);
        const std::string label = RowTag(s, src, representative, "");
        row += " " + (label.empty() ? IntToStringWidth(representative, W - 1) : label);
        ReportLine(s, row);
        ++printed;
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
        ReportLine(s, Spaces(W - 8) + " Unknown" + IntToStringWidth(missing, W) +
                          RealToString(100 - cumPercent, 10, 4));
        ReportLine(s, " " + Dashes(W - 8) + Dashes(W - 10) + Dashes(27));
        ReportLine(s, Spaces(W - 8) + "   Total" + IntToStringWidth(n, W) + " " +
                          RealToString(cumValid, 9, 4));
    }
    ReportLine(s, "");
}

void ReportValues(Session& s, const InfoSource& src, int count, int first, int minFrequency) {
    const vint n = src.n;
    const auto& values = src.values;
    const std::vector<vint> ranked = RankedVertices(
        n, count, [&](vint v) { return static_cast<double>(values[static_cast<std::size_t>(v)]); },
        [&](vint v) { return IsMissing(values[static_cast<std::size_t>(v)]); });
    vint lowest = Infinity;
    vint highest = 0;
    vint missing = 0;
    for (vint v = 1; v <= n; ++v) {
        const vint x = values[static_cast<std::size_t>(v)];
        if (IsMissing(x)) {
            ++missing;
            continue;
        }
        if (x < lowest)
            lowest = x;
        if (x > highest)
            highest = x;
    }
    SetReportedConstant(s, 1, static_cast<double>(lowest));
    SetReportedConstant(s, 2, static_cast<double>(highest));

    const int width = static_cast<int>(IntToString(highest).size());
    ReportLine(s, "Dimension: " + IntToString(n));
    ReportLine(s, "The lowest value:  " + IntToStringWidth(lowest, width));
    ReportLine(s, "The highest value: " + IntToStringWidth(highest, width));
    if (missing > 0)
        ReportLine(s, "Number of values larger than " + IntToString(Infinity - 2) +
                          " (missing values): " + IntToString(missing));

    if (count != 0) {
        ReportLine(s, "");
        ReportLine(s, count > 0 ? "The highest clusters values: " : "The lowest clusters values: ");
        ReportLine(s, "");
        ReportLine(s, "   " + Spaces(W - 7) + "Rank " + Spaces(W - 7) + "Vertex" + Spaces(W - 7) +
                          "Cluster     Id");
        ReportLine(s, Dashes(3 * W) + "-------");
        ForEachRank(ranked, count, first, n, [&](std::int64_t r, vint v) {
            const vint x = values[static_cast<std::size_t>(v)];
            if (IsMissing(x))
                return false;
            ReportLine(s, IntToStringWidth(r, W) + IntToStringWidth(v, W) +
                              RealToString(static_cast<double>(x), W, 0) +
                              RowTag(s, src, v, "     "));
            return true;
        });
    }

    if (missing == n) {
        ReportLine(s, "Only missing values!");
        return;
    }
    ReportFrequencies(s, src, highest, missing, minFrequency);
}

std::string PartitionLogLine(const Session& s, const clu1& p, int count, int first,
                             int minFrequency) {
    const std::string number = IntToString(p.oznaka_tabele);
    std::string line = "C " + number;
    if (s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == p.dimen)
        line += " INFOCLU1 " + number + " " + IntToString(s.CurrentNetwork->oznaka_tabele);
    else
        line += " INFOCLU2 " + number;
    return line + " " + IntToString(count) + " " + IntToString(first) + " " +
           IntToString(minFrequency) + " (" + IntToString(p.dimen) + ")";
}

} // namespace

void ReportPartitionInfo(Session& s, const clu1* partition, int count, int first, int minFrequency,
                         PartitionInfoAnswers* answers) {
    ResetReportedConstants(s, 2);
    InfoSource src;
    if (partition != nullptr) {
        src.values = partition->p;
        src.n = partition->dimen;
        src.title = partition->vsebina;
        src.isPartition = true;
        if (minFrequency < 0) {
            count = 0;
            PartitionInfoAnswers kept;
            if (!AskPartitionInfo(s, answers != nullptr ? *answers : kept, count, first,
                                  minFrequency))
                return;
        }
    } else {
        const hier* h = s.CurrentHierarchy;
        if (h == nullptr || h->k == nullptr)
            return;
        src.values.push_back(0);
        for (const vozel* child = h->k->naprej; child != nullptr; child = child->desno) {
            const std::optional<std::int64_t> name = ParseWholeNumber<std::int64_t>(child->ime);
            if (!name || *name == 0) {
                ShowWarning(s, "Node labels in hierarchy must be integer numbers to get Info!");
                return;
            }
            src.values.push_back(child->num);
        }
        src.n = static_cast<vint>(src.values.size() - 1);
        src.title = h->vsebina;
        if (minFrequency < 0) {
            count = 0;
            minFrequency = 1;
            if (!InputInteger(s, "Info Hierarchy", "Select minimum frequency to display",
                              minFrequency))
                return;
        }
    }

    BeginCommandWithoutWorking(s, src.title);
    if (partition != nullptr) {
        LogPermutationSelection(s);
        AppendLogLine(s, PartitionLogLine(s, *partition, count, first, minFrequency));
    } else {
        const hier& h = *s.CurrentHierarchy;
        const std::string number = IntToString(h.oznaka_tabele);
        AppendLogLine(s, "H " + number + " INFOHIE " + number + " " + IntToString(minFrequency) +
                             " (" + IntToString(h.dimen) + ")");
    }
    ReportValues(s, src, count, first, minFrequency);
    EndCommand(s);
}

} // namespace vanzo
