/*
 * Two reports on the current network: how its line values spread over intervals, and how many arcs
 * and edges each relation has. The first sorts the dividing values, counts the lines in each
 * interval and prints the table; it can then replace each line's value by the number of its
 * interval, in place or in a new network. The counting and the recoding use the same class
 * function, so the new values agree with the printed rows. The second tallies the relations first
 * and then prints those that reach a minimum number of lines.
 */
#include "analysis/line_value_info.h"

#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/relation_labels.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <string>

namespace vanzo {

namespace {

std::string Bound(const Session& s, double x) {
    return FormatReal(s, x, 21, 4, 14, 0.0001);
}

// Text already as wide as asked is returned whole, never cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

} // namespace

// The class is the number of bounds below x, so a value equal to a bound belongs to the interval
// ending there. With bounds 1 and 3, the values 1, 2, 3 and 5 get classes 0, 1, 1 and 2. The
// bounds must be in increasing order for the binary search.
std::int64_t LineValueClass(double x, const std::vector<double>& sorted) {
    return static_cast<std::int64_t>(std::lower_bound(sorted.begin(), sorted.end(), x) -
                                     sorted.begin());
}

std::vector<std::int64_t> ComputeLineValueClasses(const net1& net,
                                                  const std::vector<double>& sorted) {
    // One more class than there are bounds: the last takes the values above the highest bound.
    std::vector<std::int64_t> counts(sorted.size() + 1, 0);
    ForEachLine(net, [&](const lines& line) {
        ++counts[static_cast<std::size_t>(LineValueClass(line.val, sorted))];
    });
    return counts;
}

// Mode 2 recodes without asking, mode 1 asks, and any other mode only reports and logs the report.
// Returns true only when the values were recoded; false covers a cancelled dialog as well as a
// plain report.
bool ReportLineValuesInfo(Session& s, int mode, int& asNewNetwork) {
    net1& net = *s.CurrentNetwork;
    std::int64_t k = 0;
    double max = 0;
    double min = 0;
    std::vector<double> t;
    if (!InputDividingValues(s, k, max, min, t, false))
        return false;
    // Must come before the counting, as the class search and the printed intervals both rely on
    // increasing bounds.
    std::sort(t.begin(), t.end());
    // Kept for the log lines and for the name of the recoded network.
    const std::string answer = s.LineBuffer;
    const std::vector<std::int64_t> counts = ComputeLineValueClasses(net, t);
    std::int64_t total = 0;
    for (std::int64_t c : counts)
        total += c;

    BeginCommandWithoutWorking(s, net.vsebina);
    ReportLine(s, "Lowest value of line:  " + FormatReal(s, min, 22, 8, 14, 1e-8));
    ReportLine(s, "Highest value of line: " + FormatReal(s, max, 22, 8, 14, 1e-8));
    ReportLine(s, "");
    ReportLine(s,
               "         Line Values                                   Frequency       Freq%      "
               "CumFreq  CumFreq%");
    const std::string rule(99, '-');
    ReportLine(s, rule);
    std::int64_t cumulative = 0;
    const std::size_t last = t.size();
    // Bounds 1 and 3 give three rows: up to 1, above 1 up to 3, and above 3 up to the highest
    // value.
    for (std::size_t c = 0; c <= last; ++c) {
        std::string interval;
        if (c == 0)
            interval = " (" + std::string(23, ' ') + "..." + Bound(s, t[0]) + "]";
        else if (c < last)
            interval = " (" + Bound(s, t[c - 1]) + " ..." + Bound(s, t[c]) + "]";
        else
            interval = " (" + Bound(s, t[last - 1]) + " ..." + Bound(s, max) + "]";
        const std::int64_t f = counts[c];
        cumulative += f;
        // A network without lines has a total of 0; its shares are shown as 0 instead of dividing
        // by it.
        const double share = total > 0 ? static_cast<double>(f) / static_cast<double>(total) : 0;
        const double cumShare =
            total > 0 ? static_cast<double>(cumulative) / static_cast<double>(total) : 0;
        ReportLine(s, interval + " " + Int64ToStringWidth(f, 12) + "   " +
                          RealToString(share * 100, 9, 4) + " " +
                          Int64ToStringWidth(cumulative, 12) + RealToString(cumShare * 100, 10, 4));
    }
    ReportLine(s, rule);
    ReportLine(s, Padded("  Total", 52) + IntToStringWidth(total, 12) + "   " +
                      RealToString(100, 9, 4));
    bool recode = false;
    const std::string number = IntToString(net.oznaka_tabele);
    if (mode == 2) {
        recode = true;
    } else if (mode == 1) {
        recode = AskYesNo(s, "Generate new network with line values recoded in this way?");
        // The choice is offered only above the size limit; a smaller network follows the
        // asNewNetwork value the caller passed in.
        if (recode && net.dimen > s.Options.LargeNetworkLimit)
            asNewNetwork =
                AskYesNo(s, "Recode in new network (leave the original network unchanged)?") ? 1
                                                                                             : 0;
    } else {
        AppendLogLine(s, LineValuesInfoCode.Head(number) + number + " " + answer);
    }
    EndCommand(s);
    if (!recode)
        return false;

    BeginCommand(s, "Recoding Line Values");
    // The number is read before a new network can become the current one, because the name and the
    // log line refer to the source.
    const std::int32_t old = net.oznaka_tabele;
    if (asNewNetwork == 1)
        EnlargeNetwork(s, s.CurrentNetwork, 0, true);
    // Taken from the session again, so that the recoding reaches whichever network is current
    // after the step above.
    net1& result = *s.CurrentNetwork;
    if (result.l != nullptr) {
        lines* line = result.l;
        // The lines form a ring, so the walk ends on returning to the first one; the null check
        // above covers a network without lines.
        do {
            // Classes count from 0 but the new values from 1: with bounds 1 and 3, a line of value
            // 2 gets 2 and one of value 5 gets 3.
            line->val = static_cast<double>(LineValueClass(line->val, t) + 1);
            line = line->nextl;
        } while (line != result.l);
    }
    const std::string made = IntToString(result.oznaka_tabele);
    const std::string size = SizeText(result.dimen);
    result.vsebina = made + ". Recoded N" + IntToString(old) + " [" + answer + "]" + size;
    AppendLogLine(s, RecodeLineValuesCode.Head(made) + IntToString(old) + " " +
                         IntToString(asNewNetwork) + " \"" + answer + "\"" + size);
    EndCommandWithTime(s);
    return true;
}

// Gives one entry for every relation number from the lowest to the highest in use, in increasing
// order. Numbers in between without lines are included with zero counts: relations 2 and 5 alone
// give four entries. A network without lines gives an empty list.
std::vector<RelationCount> ComputeRelationCounts(const net1& net) {
    std::vector<RelationCount> out;
    if (net.l == nullptr)
        return out;
    std::int32_t low = net.l->nnum;
    std::int32_t high = net.l->nnum;
    ForEachLine(net, [&](const lines& line) {
        low = std::min(low, line.nnum);
        high = std::max(high, line.nnum);
    });
    out.resize(static_cast<std::size_t>(high - low) + 1);
    for (std::size_t r = 0; r < out.size(); ++r)
        out[r].relation = low + static_cast<std::int32_t>(r);
    ForEachLine(net, [&](const lines& line) {
        // Subtracting low turns the relation number into an index, so negative numbers would work
        // too.
        RelationCount& c = out[static_cast<std::size_t>(line.nnum - low)];
        ++(line.edge ? c.edges : c.arcs);
    });
    return out;
}

// A negative minimum opens the dialog, proposing 1; zero or more is used as given. Returns false
// when the dialog is cancelled or the user stops the listing.
bool ReportMultipleRelationsInfo(Session& s, std::int64_t minimum) {
    if (minimum < 0) {
        minimum = 1;
        if (!InputInteger(s, "Info Multiple Relations Network: Minimum number of lines",
                          "Select minimum total number of lines in Relation to display", minimum))
            return false;
    }
    const net1& net = *s.CurrentNetwork;
    const std::vector<RelationCount> counts = ComputeRelationCounts(net);
    BeginCommandWithoutWorking(s, "Info on Multiple Relations Network " + net.vsebina);
    ReportLine(s, " Relation No.         Arcs        Edges          Total   Label");
    const std::string rule(63, '-');
    ReportLine(s, rule);
    ResetReportedConstants(s, 1);
    bool ok = true;
    std::int64_t rows = 0;
    const RelationLabels labels(net.mulnet);
    for (const RelationCount& c : counts) {
        // A minimum of 0 also lists the unused numbers between relations.
        if (minimum >= 0 && c.arcs + c.edges < minimum)
            continue;
        std::string label = labels.Of(c.relation);
        // Strips one pair of enclosing quotes; the length check keeps a lone quote from counting
        // as both ends.
        if (label.size() >= 2 && label.front() == '"' && label.back() == '"')
            label = label.substr(1, label.size() - 2);
        ReportLine(s, IntToStringWidth(c.relation, 13) + IntToStringWidth(c.arcs, 13) +
                          IntToStringWidth(c.edges, 13) + IntToStringWidth(c.arcs + c.edges, 15) +
                          "   " + label);
        ++rows;
        // Updated before the question below, so the constant equals the rows printed even when the
        // listing is stopped.
        SetReportedConstant(s, 1, static_cast<double>(rows));
        if ((rows == 100 || rows == 1000 || rows == 10000) &&
            !AskYesNo(s, "Still want to continue?")) {
            ok = false;
            break;
        }
    }
    ReportLine(s, rule);
    // A listing stopped by the user is not logged, though the closing rule and the end of the
    // command still follow.
    if (ok) {
        const std::string number = IntToString(net.oznaka_tabele);
        AppendLogLine(s, RelationsInfoCode.Head(number) + number + " " + IntToString(minimum) +
                             SizeText(net.dimen));
    }
    EndCommand(s);
    return ok;
}

} // namespace vanzo
