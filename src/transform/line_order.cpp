/*
 * Reorders the linked rings that hold a network's lines, and builds ranking and pruning of arcs on
 * that order. Sorting around vertices goes through SortEveryRing or SortIncidentLines, while
 * SortLinesByValue relinks the ring of all lines through nextl. RankArcValues and
 * KeepExtremeArcsAtVertices first sort by value, then walk each vertex's outgoing arcs in that
 * order, so the sort has to come before the walk. Apart from SortLinesAroundVertices, which
 * reports by itself, the commands run between BeginNetworkCommand and EndNetworkCommand, and the
 * number returned by the first is handed to the second.
 */
#include "transform/line_order.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/ring_sort.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "transform/network_command.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// Walks the closed ring of lines once. A network without lines has a null entry pointer and counts
// as having no edges.
bool HasEdges(const net1& net) {
    const lines* line = net.l;
    if (line == nullptr)
        return false;
    // The test comes at the end because the walk starts on the line that also stops it; testing
    // first would end the loop before any line was looked at.
    do {
        if (line->edge)
            return true;
        line = line->nextl;
    } while (line != net.l);
    return false;
}

const char* OrderWord(int order) {
    return order == 1 ? "Ascending" : "Descending";
}

} // namespace

void SortLinesAroundVertices(Session& s, bool asNewNetwork, bool report, bool setTitle) {
    if (report)
        s.Hooks.Begin("Sorting lines around vertices");
    // A reference to the session's pointer, not a copy of it, so the code below works on whatever
    // network is current after EnlargeNetwork.
    net1*& net = s.CurrentNetwork;
    // Read before the copy is made, since the title and the log line name the network the lines
    // came from.
    const std::int32_t old = net->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, net, 0, true);
    auto progress = [&s](double percent) {
        std::string elapsed = s.Hooks.Elapsed();
        if (elapsed.size() > 50)
            elapsed.resize(50);
        s.Hooks.Report(" Sorting lines........" + RealToString(percent, 7, 2) +
                       "% finished. Time spent: " + elapsed);
    };
    SortEveryRing(
        *net, 0,
        [](const lines* a, const lines* b, vint v) {
            const vint x = a->i == v ? a->j : a->i;
            const vint y = b->i == v ? b->j : b->i;
            return x != y ? x < y : a->nnum < b->nnum;
        },
        progress);
    const std::string size = SizeText(net->dimen);
    const std::string number = IntToString(net->oznaka_tabele);
    if (setTitle)
        net->vsebina = number + ". Sorted lines in N" + IntToString(old) + size;
    if (report) {
        s.Hooks.Log(SortLinesCode.Head(number) + IntToString(old) + size);
        s.Hooks.End();
    }
}

void SortLinesByValue(Session& s, bool asNewNetwork, int order) {
    // The title and log line written at the end need this number, which may no longer be that of
    // the current network by then.
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork,
                            order == 1 ? "Sorting lines - in ascending order of line values"
                                       : "Sorting lines - in descending order of line values");
    net1& net = *s.CurrentNetwork;
    // The values are read once, in ring order, and sorted beside their lines;
    // lines of equal value keep their ring order.
    std::vector<std::pair<double, lines*>> sorted;
    ForEachLine(net, [&sorted](lines& line) { sorted.emplace_back(line.val, &line); });
    if (order == 1)
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    // Without lines there is no front or back to link, and net.l is left alone.
    if (!sorted.empty()) {
        // Writing the bound as k + 1 < size keeps the last line out of the loop; it has no
        // successor in the vector and is linked separately.
        for (std::size_t k = 0; k + 1 < sorted.size(); ++k)
            sorted[k].second->nextl = sorted[k + 1].second;
        // Closes the ring. A single line is linked to itself here, as the loop above does nothing
        // for it.
        sorted.back().second->nextl = sorted.front().second;
        // The entry points at the last line, so net.l->nextl is the first in order. Values 5, 2, 9
        // ascending give 2 -> 5 -> 9 -> 2 with net.l on 9.
        net.l = sorted.back().second;
    }
    EndNetworkCommand(s, net, order == 1 ? SortLinesAscendingCode : SortLinesDescendingCode, old,
                      order == 1 ? "Sorted lines [Asc Val] in " : "Sorted lines [Desc Val] in ");
}

void SortLinesAroundVerticesByValue(Session& s, bool asNewNetwork, int order) {
    const std::int32_t old = BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork,
                                                 std::string("Sorting lines around vertices in ") +
                                                     (order == 1 ? "ascending" : "descending") +
                                                     " order according to line values");
    SortIncidentLines(s, *s.CurrentNetwork, 0, order);
    EndNetworkCommand(s, *s.CurrentNetwork,
                      order == 1 ? SortRingsAscendingCode : SortRingsDescendingCode, old,
                      std::string("Sorting Lines around Vertices in ") + OrderWord(order) +
                          " Order according to Line Values in ");
}

bool RankArcValues(Session& s, bool asNewNetwork, int order) {
    // Tested before BeginNetworkCommand, so a refusal happens before any copy or report is
    // started.
    if (HasEdges(*s.CurrentNetwork))
        return false;
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork,
                            order == 1 ? "Sorting in and ranking arcs in ascending order"
                                       : "Sorting and ranking arcs in descending order");
    net1& net = *s.CurrentNetwork;
    // Brings equal values next to each other around each vertex, which the comparison with only
    // the previous value below relies on.
    SortIncidentLines(s, net, 0, order);
    // Vertices are numbered from 1, and vl is indexed by that number directly.
    for (vint v = 1; v <= net.dimen; ++v) {
        const linesp entry = net.vl[static_cast<std::size_t>(v)];
        // A start value far below ordinary line values, so the first arc differs from it and takes
        // rank 1.
        double previous = -999999999999999.9;
        double rank = 0;
        vint p = 0;
        for (linesp l = FirstIncidentLineInOrder(entry, v, RingFilter(net, OutputMode));
             l != nullptr; l = NextIncidentLineInOrder(entry, l, v, RingFilter(net, OutputMode))) {
            ++p;
            // The rank moves to the current position only when the value changes. Ascending values
            // 2, 5, 5, 8 become ranks 1, 2, 2, 4: the tie shares 2 and position 3 is skipped.
            if (l->val != previous)
                rank = static_cast<double>(p);
            // The old value must be saved before the rank overwrites it, or the next arc would be
            // compared with a rank.
            previous = l->val;
            l->val = rank;
        }
    }
    EndNetworkCommand(s, net, RankArcsCode, old,
                      std::string("Ranking Outgoing Arcs around Vertices in ") + OrderWord(order) +
                          " Order according to Line Values in ",
                      "", " " + IntToString(order));
    return true;
}

bool KeepExtremeArcsAtVertices(Session& s, bool asNewNetwork, vint k, int order, bool keepTies) {
    if (HasEdges(*s.CurrentNetwork))
        return false;
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork,
                            order == 1 ? "Sorting and removing arcs with highest values"
                                       : "Sorting and removing arcs with lowest values");
    net1& net = *s.CurrentNetwork;
    SortIncidentLines(s, net, 0, order);
    // Every line starts marked to stay. The walk below only clears marks, so values left in this
    // field by earlier work must be replaced first.
    ForEachLine(net, [](lines& line) { line.k = 1; });
    // With k = 0 the walk is skipped, all marks remain 1 and no arc is dropped.
    if (k > 0) {
        for (vint v = 1; v <= net.dimen; ++v) {
            const linesp entry = net.vl[static_cast<std::size_t>(v)];
            vint p = 0;
            double kth = 0;
            for (linesp l = FirstIncidentLineInOrder(entry, v, RingFilter(net, OutputMode));
                 l != nullptr;
                 l = NextIncidentLineInOrder(entry, l, v, RingFilter(net, OutputMode))) {
                // The first k arcs stay, and kth ends up as the value of the last of them. A
                // vertex with k arcs or fewer loses none.
                if (++p <= k) {
                    kth = l->val;
                    continue;
                }
                // For k = 2 and ascending values 1, 3, 3, 4, kth is 3: the second 3 stays only
                // with keepTies, and the 4 goes either way.
                if (!(keepTies && l->val == kth))
                    l->k = 0;
            }
        }
    }
    // Deletion waits until all vertices are walked, so the rings stay whole while they are being
    // followed.
    DeleteMarkedLines(net, 1);
    EndNetworkCommand(
        s, net, KeepExtremeArcsCode, old,
        std::string(order == 1 ? "Arcs with Lowest " : "Arcs with Highest ") + IntToString(k) +
            " Values around Vertices in ",
        "", " " + IntToString(k) + " " + IntToString(order) + " " + (keepTies ? "1" : "0"));
    return true;
}

} // namespace vanzo
