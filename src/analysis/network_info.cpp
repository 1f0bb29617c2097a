#include "analysis/network_info.h"

#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_sorts.h"
#include "core/model/network_walks.h"
#include "core/numeric/distinct_values.h"
#include "core/numeric/heap_sort.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/text_helpers.h"
#include "platform/huge_pages.h"
#include "platform/message_pump.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

namespace vanzo {

namespace {

const int& W = NumberWidth; // not a copy: the width is set at start-up, maybe after this file

// The number left-aligned in W, filled with blanks (not cut when longer).
std::string LeftAligned(vint v) {
    std::string text = IntToString(v);
    if (static_cast<int>(text.size()) < W)
        text += Spaces(W - static_cast<std::int64_t>(text.size()));
    return text;
}

std::string Count(double x) {
    return RealToString(x, 15, 0);
}

// Visits the lines in the order of the ring of all lines, oldest first,
// calling progress after every 2^20 lines. visit(line, ahead) gets beside
// each line the one Ahead places further on (the last line near the end),
// so that the tables read at its ends can be asked for in advance and the
// cache misses of a pass overlap.
template <int Ahead, class Visit>
void ForEachLineOfNetwork(const net1& net, const std::function<void()>& progress, Visit visit) {
    if (net.l == nullptr)
        return;
    const lines* first = net.l->nextl;
    const lines* ahead = first;
    for (int k = 0; k < Ahead && ahead != net.l; ++k)
        ahead = ahead->nextl;
    const lines* line = first;
    std::int64_t k = 0;
    do {
        visit(line, ahead);
        if (ahead != net.l)
            ahead = ahead->nextl;
        line = line->nextl;
        if ((++k & 0xFFFFF) == 0 && progress)
            progress();
    } while (line != first);
}

// One pass over the ring of all lines for the counts, a second that files
// each line under its tail (an edge under its lower end), and a walk over
// the vertices that finds the repeated heads: a line repeats one of the
// same kind when its head was last reached from the same vertex. Offset
// holds a place among the lines: 32 bits while they are fewer than 2^32,
// which halves the tables read at scattered places.
template <class Offset>
LineCounts CountLines(const net1& net, const std::function<void()>& progress) {
    LineCounts c;
    const vint n = net.dimen;
    // The lines at each tail, then the end of the tail's block.
    std::vector<Offset> end(static_cast<std::size_t>(n) + 2, 0);
    Offset* const e = end.data();
    ForEachLineOfNetwork<16>(net, progress, [&](const lines* line, const lines* ahead) {
        __builtin_prefetch(e + ArcTail(net, ahead), 1);
        const bool one = line->val == 1;
        const bool loop = line->i == line->j;
        if (line->edge) {
            c.edges += 1;
            c.edgesOne += one ? 1 : 0;
            c.edgeLoops += loop ? 1 : 0;
        } else {
            c.arcs += 1;
            c.arcsOne += one ? 1 : 0;
            c.arcLoops += loop ? 1 : 0;
        }
        if (line->nnum != 1)
            c.multipleRelations = true;
        if (line->val < 0)
            c.isSigned = true;
        ++e[ArcTail(net, line)];
    });
    for (std::size_t v = 1; v < end.size(); ++v)
        end[v] += end[v - 1];
    // The heads filed by tail, each block filled from its end, so that the
    // ends become the starts: the lines at v are heads[end[v] .. end[v + 1] - 1].
    // An edge's other end is kept negated. Only the number of repeats at a
    // vertex is wanted, which does not depend on the order in its block.
    std::vector<vint> heads(static_cast<std::size_t>(end.back()));
    vint* const h = heads.data();
    ForEachLineOfNetwork<16>(net, progress, [&](const lines* line, const lines* ahead) {
        const vint aheadTail = ArcTail(net, ahead);
        __builtin_prefetch(e + aheadTail, 1);
        if (e[aheadTail] > 0)
            __builtin_prefetch(h + e[aheadTail] - 1, 1);
        vint tail = line->i;
        vint head = -line->j;
        if (!line->edge)
            LineEnds(net, line, tail, head);
        h[--e[tail]] = head;
    });
    std::vector<vint> byArc(static_cast<std::size_t>(n) + 1, 0);
    std::vector<vint> byEdge(static_cast<std::size_t>(n) + 1, 0);
    vint* const arcFrom = byArc.data();
    vint* const edgeFrom = byEdge.data();
    constexpr std::size_t Ahead = 16;
    const std::size_t lineCount = heads.size();
    for (vint v = 1; v <= n; ++v) {
        const auto from = static_cast<std::size_t>(e[v]);
        const auto to = static_cast<std::size_t>(e[v + 1]);
        for (std::size_t k = from; k < to; ++k) {
            if (k + Ahead < lineCount) {
                const vint a = h[k + Ahead];
                __builtin_prefetch(a > 0 ? arcFrom + a : edgeFrom - a, 1);
            }
            const vint w = h[k];
            vint& last = w > 0 ? arcFrom[w] : edgeFrom[-w];
            if (last == v)
                (w > 0 ? c.multipleArcs : c.multipleEdges) += 1;
            last = v;
        }
    }
    return c;
}

LineCounts CountLines(const net1& net, const std::function<void()>& progress) {
    if (net.arena.LiveCount() < (std::size_t{1} << 32) - 1)
        return CountLines<std::uint32_t>(net, progress);
    return CountLines<std::int64_t>(net, progress);
}

// The densities and the average degree; entries 4-6.
void ReportDensities(Session& s, const net1& net, const NetworkInfo& info) {
    const LineCounts& c = info.counts;
    auto value = [](double x) { return RealToString(x, 0, 8); };
    if (net.dimen2 > 0) {
        ReportLine(s, "2-Mode Network: Rows=" + IntToString(net.dimen2) +
                          ", Cols=" + IntToString(net.dimen - net.dimen2));
        SetReportedConstant(s, 5, info.twoModeDensity);
        ReportLine(s, "Density [2-Mode] = " + value(info.twoModeDensity));
    } else if (c.arcLoops + c.edgeLoops > 0) {
        SetReportedConstant(s, 4, info.density1);
        ReportLine(s, "Density [loops allowed] = " + value(info.density1));
    } else {
        SetReportedConstant(s, 4, info.density1);
        SetReportedConstant(s, 5, info.density2);
        ReportLine(s, "Density1 [loops allowed]    = " + value(info.density1));
        ReportLine(s, "Density2 [no loops allowed] = " + value(info.density2));
    }
    SetReportedConstant(s, 6, info.averageDegree);
    ReportLine(s, "Average Degree = " + value(info.averageDegree));
    ReportLine(s, "");
}

void ReportHighestLowest(Session& s, const net1& net, const NetworkInfoOptions& options,
                         const NetworkInfo& info) {
    if (options.count == 0 || info.counts.arcs + info.counts.edges == 0)
        return;
    ReportLine(s, options.count > 0 ? "The highest values of lines: "
                                    : "The lowest values of lines: ");
    ReportLine(s, "");
    ReportLine(s, LineRowsHeader());
    ReportLine(s, LineRowsRule());
    std::int64_t r = info.firstRank;
    for (const lines* line : info.listed) {
        vint from = 0;
        vint to = 0;
        LineEnds(net, line, from, to);
        ReportLine(s, LineRow(s, r++, from, to, line->edge, line->val));
    }
}

// The first place of the sorted lines that the listing reads: the lowest
// values are the first the heap sort moves to the end, so it can stop
// there; the highest are the last.
vint Settled(vint m, std::int64_t last, bool lowest) {
    return lowest ? static_cast<vint>(m + 1 - std::min<std::int64_t>(last, m)) : 1;
}

// The lines at ranks first..last of the order LinesByDecreasingValue gives
// (increasing values, the reverse of that order, when lowest), of m lines in
// all, by the heap sort of HeapSortLines: the same comparisons and moves, so
// equal values keep exactly that order. It sorts the values with their lines
// beside them in one record, so that each step of the heap reads one place
// in memory, and nothing else is copied.
std::vector<const lines*> RankedLinesByValue(const net1& net, std::int64_t first, std::int64_t last,
                                             bool lowest, const std::function<void()>& progress) {
    struct ValueAndLine {
        double val;
        const lines* line;
    };
    std::vector<ValueAndLine> sorted;
    sorted.reserve(net.arena.LiveCount() + 1); // the lines the network holds
    // The heap is read at scattered places: whole huge pages miss the
    // address translation caches far less often.
    AdviseHugePages(sorted.data(), sorted.capacity() * sizeof(ValueAndLine));
    sorted.push_back({0.0, nullptr});
    ForEachLine(net, [&](const lines& line) { sorted.push_back({line.val, &line}); });
    const vint m = static_cast<vint>(sorted.size() - 1);
    // The step from the last line back to the first is not compared.
    bool ordered = true;
    for (vint k = 1; k < m && ordered; ++k)
        ordered =
            sorted[static_cast<std::size_t>(k)].val >= sorted[static_cast<std::size_t>(k + 1)].val;
    if (!ordered)
        WirthHeapSortArray(
            sorted, m, [](const ValueAndLine& x, const ValueAndLine& y) { return x.val <= y.val; },
            [&progress] {
                if (progress)
                    progress();
            },
            Settled(m, last, lowest));
    std::vector<const lines*> listed;
    for (std::int64_t r = first; r <= std::min<std::int64_t>(last, m); ++r)
        listed.push_back(sorted[static_cast<std::size_t>(lowest ? m + 1 - r : r)].line);
    return listed;
}

// The lines at the given places of the ring of all lines (1 for the first).
std::vector<const lines*> LinesAtPlaces(const net1& net, const std::vector<std::uint64_t>& places) {
    std::vector<std::size_t> byPlace(places.size());
    for (std::size_t k = 0; k < places.size(); ++k)
        byPlace[k] = k;
    std::sort(byPlace.begin(), byPlace.end(),
              [&](std::size_t a, std::size_t b) { return places[a] < places[b]; });
    std::vector<const lines*> found(places.size(), nullptr);
    std::size_t next = 0;
    std::uint64_t place = 0;
    for (const lines* line = net.l->nextl; next < byPlace.size(); line = line->nextl) {
        KeepMessagesFlowing();
        ++place;
        for (; next < byPlace.size() && places[byPlace[next]] == place; ++next)
            found[byPlace[next]] = line;
    }
    return found;
}

// The places in the ring of the lines at ranks first..last (as
// RankedLinesByValue), sorting records that hold the rank of a line's value
// among the distinct values in the bits above the line's place: sorted by the rank
// alone, they meet exactly the outcomes the values would give, in a half or
// a quarter of the memory. The records hold the values' numbers on entry.
template <class Record>
std::vector<std::uint64_t> RankedPlaces(std::vector<Record>& records, vint m,
                                        const std::vector<std::uint32_t>& rankOfNumber,
                                        int placeBits, std::int64_t first, std::int64_t last,
                                        bool lowest, const std::function<void()>& progress) {
    for (vint k = 1; k <= m; ++k) {
        Record& r = records[static_cast<std::size_t>(k)];
        r = static_cast<Record>(static_cast<Record>(rankOfNumber[r]) << placeBits) |
            static_cast<Record>(k);
    }
    const Record place = (Record{1} << placeBits) - 1;
    WirthHeapSortArray(
        records, m, [place](Record x, Record y) { return (x | place) <= (y | place); },
        [&progress] {
            if (progress)
                progress();
        },
        Settled(m, last, lowest));
    std::vector<std::uint64_t> places;
    for (std::int64_t r = first; r <= std::min<std::int64_t>(last, m); ++r)
        places.push_back(records[static_cast<std::size_t>(lowest ? m + 1 - r : r)] & place);
    return places;
}

// RankedLinesByValue's lines; when the lines have few distinct values, by
// RankedPlaces.
std::vector<const lines*> RankedLines(const net1& net, std::int64_t first, std::int64_t last,
                                      bool lowest, const std::function<void()>& progress) {
    constexpr std::size_t MostDistinct = 1 << 16;
    const std::size_t lineCount = net.arena.LiveCount();
    if (lineCount >= (std::size_t{1} << 32) - 1)
        return RankedLinesByValue(net, first, last, lowest, progress);
    // The number of each line's value, by place in the ring; whether the
    // values already decrease (the step from the last line back to the
    // first is not compared).
    DistinctValues distinct(MostDistinct);
    std::vector<std::uint32_t> numbers;
    numbers.reserve(lineCount + 1);
    AdviseHugePages(numbers.data(), numbers.capacity() * sizeof(std::uint32_t));
    numbers.push_back(0);
    bool ordered = true;
    const lines* line = net.l->nextl;
    for (double before = line->val;; line = line->nextl) {
        KeepMessagesFlowing();
        std::uint32_t number = 0;
        if (!distinct.Number(line->val, number))
            return RankedLinesByValue(net, first, last, lowest, progress);
        numbers.push_back(number);
        ordered = ordered && before >= line->val;
        before = line->val;
        if (line == net.l)
            break;
    }
    const auto m = static_cast<vint>(numbers.size() - 1);
    std::vector<std::uint64_t> places;
    if (ordered) {
        for (std::int64_t r = first; r <= std::min<std::int64_t>(last, m); ++r)
            places.push_back(static_cast<std::uint64_t>(lowest ? m + 1 - r : r));
        return LinesAtPlaces(net, places);
    }
    const std::vector<std::uint32_t> ranks = distinct.Ranks();
    const int placeBits = std::bit_width(static_cast<std::uint64_t>(m));
    const int rankBits = std::bit_width(static_cast<std::uint64_t>(ranks.size() - 1));
    if (placeBits + rankBits <= 32 && placeBits < 32) {
        places = RankedPlaces(numbers, m, ranks, placeBits, first, last, lowest, progress);
    } else {
        std::vector<std::uint64_t> records(numbers.begin(), numbers.end());
        numbers = {};
        places = RankedPlaces(records, m, ranks, placeBits, first, last, lowest, progress);
    }
    return LinesAtPlaces(net, places);
}

} // namespace

std::vector<linesp> LinesByDecreasingValue(const net1& net, vint& m,
                                           const std::function<void()>& progress) {
    std::vector<linesp> sorted = LinesArray(net, 0, m);
    // The step from the last line back to the first is not compared.
    bool ordered = true;
    for (vint k = 1; k < m && ordered; ++k)
        ordered = sorted[static_cast<std::size_t>(k)]->val >=
                  sorted[static_cast<std::size_t>(k + 1)]->val;
    if (!ordered)
        HeapSortLines(sorted, m, progress);
    return sorted;
}

std::string LineRowsHeader() {
    return Spaces(W - 4) + "Rank" + Spaces(W + 1) + "Line                          " +
           Spaces(W - 10) + "Value    Line-Id";
}

std::string LineRowsRule() {
    return Dashes(3 * W + 37);
}

std::string LineRow(const Session& s, std::int64_t rank, vint from, vint to, bool edge,
                    double value) {
    const char* connector = edge ? "-" : ".";
    std::string row = IntToStringWidth(rank, W) + "   " + IntToStringWidth(from, W) + connector +
                      LeftAligned(to) + FormatReal(s, value, 21, 5, 14, 0.00001);
    const vint n = s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 0;
    const std::string a = VertexTag(s, n, from, "");
    const std::string b = VertexTag(s, n, to, "");
    if (!a.empty() && !b.empty())
        row += "    " + a + connector + b;
    return row;
}

NetworkInfo ComputeNetworkInfo(const net1& net, const NetworkInfoOptions& options) {
    NetworkInfo info;
    info.counts = CountLines(net, options.progress);
    const LineCounts& c = info.counts;
    const double n = static_cast<double>(net.dimen);
    const double a = c.arcs;
    const double e = c.edges;
    if (net.dimen2 > 0) {
        const double r = static_cast<double>(net.dimen2);
        const double cols = n - r;
        // An empty second mode has no density: 0.
        info.twoModeDensity = cols > 0 ? (a + e) / r / cols : 0.0;
    } else if (c.arcLoops + c.edgeLoops > 0) {
        info.density1 = n > 0 ? (a + 2 * e - c.edgeLoops) / n / n : 0.0;
    } else {
        info.density1 = n > 0 ? (a + 2 * e) / n / n : 0.0;
        // A single vertex has no pairs: 0.
        info.density2 = n > 1 ? (a + 2 * e) / n / (n - 1) : 0.0;
    }
    info.averageDegree = n > 0 ? 2 * (a + e) / n : 0.0;

    if (options.count != 0 && net.l != nullptr) {
        info.firstRank = std::max(options.first, 1);
        info.listed = RankedLines(net, info.firstRank, std::llabs(options.count), options.count < 0,
                                  options.progress);
    }
    return info;
}

void ReportNetworkInfo(Session& s, const net1& net, const NetworkInfoOptions& options,
                       const NetworkInfo& info) {
    const LineCounts& c = info.counts;
    SetReportedConstant(s, 1, static_cast<double>(net.dimen));
    SetReportedConstant(s, 2, c.arcs);
    SetReportedConstant(s, 3, c.edges);

    std::vector<std::string> kinds;
    if (net.dimen2 > 0)
        kinds.emplace_back("2-Mode");
    if (c.multipleRelations)
        kinds.emplace_back("Multiple Relations");
    if (c.isSigned)
        kinds.emplace_back("Signed");
    if (!kinds.empty()) {
        std::string text;
        for (const std::string& k : kinds)
            text += (text.empty() ? "" : ", ") + k;
        ReportLine(s, text + " Network.");
    }
    const std::string rule = Dashes(58);
    ReportLine(s, "Number of vertices (n): " + IntToString(net.dimen));
    ReportLine(s, rule);
    ReportLine(s, "                                       Arcs          Edges");
    ReportLine(s, rule);
    if (c.arcsOne != c.arcs || c.edgesOne != c.edges) {
        ReportLine(s, "Number of lines with value=1" + Count(c.arcsOne) + Count(c.edgesOne));
        ReportLine(s, "Number of lines with value#1" + Count(c.arcs - c.arcsOne) +
                          Count(c.edges - c.edgesOne));
        ReportLine(s, rule);
    }
    ReportLine(s, "Total number of lines       " + Count(c.arcs) + Count(c.edges));
    ReportLine(s, rule);
    ReportLine(s, "Number of loops             " + Count(c.arcLoops) + Count(c.edgeLoops));
    ReportLine(s, "Number of multiple lines    " + Count(c.multipleArcs) + Count(c.multipleEdges));
    ReportLine(s, rule);
    ReportLine(s, "");
    ReportDensities(s, net, info);
    ReportHighestLowest(s, net, options, info);

    LogPermutationSelection(s);
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, InfoNetCode.Head(number) + number + " " + IntToString(options.count) + " " +
                         IntToString(options.first) + SizeText(net.dimen));
}

void NetworkInfoCommand(Session& s, int count, int first) {
    ResetReportedConstants(s, 6);
    if (s.CurrentNetwork == nullptr)
        return;
    if (first == 1000000000 &&
        !InputIntegerPair(s, "Info Network: Highest/lowest or interval of line values",
                          "Input 1 or 2 numbers:\n  + for the highest, - for the lowest values",
                          count, first))
        return;
    const net1& net = *s.CurrentNetwork;
    BeginCommandWithoutWorking(s, net.dimen2 > 0 ? "Info on 2-Mode Network " + net.vsebina
                                                 : net.vsebina);
    NetworkInfoOptions options{count, first, [&s] { LetMessagesThrough(s); }};
    ReportNetworkInfo(s, net, options, ComputeNetworkInfo(net, options));
    EndCommand(s);
}

} // namespace vanzo
