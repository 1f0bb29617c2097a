/*
 * Cores are found by peeling: vertices with too few lines, or too small a sum of values, are
 * removed until each survivor meets its mode's bound. PeelTwoModeCore keeps its own flags and
 * degrees and leaves the network as it is, so the commands can call it repeatedly with other
 * bounds. On top of it, a core becomes a partition, a review lists cores from a starting pair
 * upwards, and a border search looks for the last pairs that keep both modes. Both searches rest
 * on nesting: raising a bound on line counts can only shrink a core.
 */
#include "analysis/two_mode_cores.h"

#include "analysis/components.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <algorithm>
#include <array>
#include <set>

namespace vanzo {

namespace {

std::string W8(std::int64_t x) {
    return IntToStringWidth(x, 8);
}

// The weak components of the core (lines with both ends kept).
vint CoreComponents(net1& net, const TwoModeCore& core) {
    ForEachLine(net, [&](lines& line) {
        line.k = core.removed[VertexSlot(line.i)] || core.removed[VertexSlot(line.j)] ? 0 : 1;
    });
    IntArray comp;
    ComputeComponents(net, comp, WeakComponents, 1, {}, true);
    ResetLineMarks(net);
    // Only the component numbers of survivors are gathered; the set drops repeats, so the numbers
    // 2, 2 and 5 count as two components.
    std::set<vint> seen;
    for (vint v = 1; v <= net.dimen; ++v)
        if (!core.removed[VertexSlot(v)])
            seen.insert(comp[VertexSlot(v)]);
    return static_cast<vint>(seen.size());
}

using BorderRow = std::array<std::int64_t, 4>;

std::string RowText(const BorderRow& r) {
    return W8(r[0]) + W8(r[1]) + W8(r[2]) + W8(r[3]);
}

} // namespace

// Removing a vertex takes its lines off the degrees of the neighbours still present, which may
// push them below their bound in turn. The degree of a removed vertex stays at what it was on
// removal.
TwoModeCore PeelTwoModeCore(const net1& net, double k1, double k2, bool weighted) {
    const vint n = net.dimen;
    TwoModeCore c;
    c.removed.assign(VertexSlot(n) + 1, 0);
    c.degree.assign(VertexSlot(n) + 1, 0.0);
    WalkAllRings(net, AllMode, [&](vint v, const lines* line) {
        c.degree[VertexSlot(v)] += weighted ? line->val : 1.0;
    });
    bool changed = true;
    while (changed) {
        changed = false;
        ++c.passes;
        for (vint v = 1; v <= n; ++v) {
            if (c.removed[VertexSlot(v)])
                continue;
            const double threshold = v <= net.dimen2 ? k1 : k2;
            if (c.degree[VertexSlot(v)] >= threshold)
                continue;
            c.removed[VertexSlot(v)] = 1;
            // A lowered degree is tested in this sweep for later vertices but only in the next for
            // earlier ones, so another sweep is needed.
            changed = true;
            const linesp entry = net.vl[VertexSlot(v)];
            for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLine(entry, line, v, AnyDirection)) {
                const vint w = OtherEnd(line, v);
                if (!c.removed[VertexSlot(w)])
                    c.degree[VertexSlot(w)] -= weighted ? line->val : 1.0;
            }
        }
    }
    for (vint v = 1; v <= n; ++v)
        if (!c.removed[VertexSlot(v)])
            ++(v <= net.dimen2 ? c.rows : c.columns);
    return c;
}

namespace {

// The partition is appended first and then filled through CurrentPartition: class 1 for the core,
// 0 for removed vertices. Unweighted bounds began as whole numbers, so the casts back lose
// nothing.
void CorePartition(Session& s, const std::string& title, double k1, double k2, bool weighted) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, title);
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    const TwoModeCore c = PeelTwoModeCore(net, k1, k2, weighted);
    ReportLine(s, "Number of repetitions: " + IntToString(c.passes));
    for (vint v = 1; v <= n; ++v)
        p.p[VertexSlot(v)] = c.removed[VertexSlot(v)] ? 0 : 1;
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string cText = IntToString(net.oznaka_tabele);
    if (weighted) {
        const std::string a = RealToString(k1, 0, 2);
        const std::string b = RealToString(k2, 0, 2);
        p.vsebina = number + ". 2-Mode valued core partition [" + a + "," + b + "] of N" + cText +
                    SizeText(n);
        AppendLogLine(s,
                      ValuedTwoModeCoreCode.Head(number) + cText + " " + a + " " + b + SizeText(n));
    } else {
        const std::string a = IntToString(static_cast<std::int64_t>(k1));
        const std::string b = IntToString(static_cast<std::int64_t>(k2));
        p.vsebina =
            number + ". 2-Mode Core Partition [" + a + "," + b + "] of N" + cText + SizeText(n);
        AppendLogLine(s, TwoModeCoreCode.Head(number) + cText + " " + a + " " + b + SizeText(n));
    }
    EndCommandWithTime(s);
}

} // namespace

void MakeTwoModeCorePartition(Session& s, vint k1, vint k2) {
    CorePartition(s, "2-Mode Core Partition", static_cast<double>(k1), static_cast<double>(k2),
                  false);
}

void MakeValuedTwoModeCorePartition(Session& s, double t1, double t2) {
    CorePartition(s, "2-Mode Valued Core Partition", t1, t2, true);
}

void ReportTwoModeCoreReview(Session& s, vint k1, vint k2) {
    net1& net = *s.CurrentNetwork;
    BeginCommand(s, "2-Mode Core Review");
    const std::string dashes(41, '-');
    ReportLine(s, dashes);
    ReportLine(s, "      k1      k2   #Rows   #Cols   #Comp ");
    ReportLine(s, dashes);
    // Each (i, j)-core is peeled from the whole network: cores are nested,
    // so this is the core that peeling the (i, j - 1)-core would leave.
    for (vint i = k1;; ++i) {
        vint j = k2;
        for (;; ++j) {
            const TwoModeCore c =
                PeelTwoModeCore(net, static_cast<double>(i), static_cast<double>(j), false);
            if (c.rows == 0 || c.columns == 0)
                break;
            ReportLine(s, W8(i) + W8(j) + W8(c.rows) + W8(c.columns) + W8(CoreComponents(net, c)));
        }
        // j has not moved, so even the lowest column bound gave an empty core; a higher row bound
        // can only shrink it further, and no later i can add a line.
        if (j == k2)
            break;
    }
    const std::string cText = IntToString(net.oznaka_tabele);
    AppendLogLine(s, TwoModeCoreReviewCode.Head(cText) + cText + " " + IntToString(k1) + " " +
                         IntToString(k2) + SizeText(net.dimen));
    ReportLine(s, dashes);
    EndCommandWithTime(s);
}

void TwoModeCoreBorderCommand(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const vint m = net.dimen2;
    BeginCommand(s, "2-Mode Core Border");
    const std::string dashes(33, '-');
    const std::string header = "      k1      k2   #Rows   #Cols ";
    ReportLine(s, dashes);
    ReportLine(s, header);
    ReportLine(s, dashes);
    // Bounds of 0 remove nothing, so degree holds the full number of lines at each vertex.
    const TwoModeCore all = PeelTwoModeCore(net, 0, 0, false);
    std::int64_t d1 = 0;
    std::int64_t d2 = 0;
    for (vint v = 1; v <= n; ++v) {
        const auto d = static_cast<std::int64_t>(all.degree[VertexSlot(v)]);
        if (v <= m)
            d1 = std::max(d1, d);
        else
            d2 = std::max(d2, d);
    }
    // The vertices of the largest degree of one mode and their neighbours.
    auto tops = [&](bool rows, std::int64_t top, std::int64_t& count, std::int64_t& adjacent) {
        std::vector<char> seen(VertexSlot(n) + 1, 0);
        count = adjacent = 0;
        for (vint v = rows ? 1 : m + 1; v <= (rows ? m : n); ++v) {
            if (static_cast<std::int64_t>(all.degree[VertexSlot(v)]) != top)
                continue;
            ++count;
            const linesp entry = net.vl[VertexSlot(v)];
            for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLine(entry, line, v, AnyDirection)) {
                const vint w = OtherEnd(line, v);
                if (!seen[VertexSlot(w)]) {
                    seen[VertexSlot(w)] = 1;
                    ++adjacent;
                }
            }
        }
    };
    std::int64_t c2 = 0, r2 = 0, r1 = 0, c1 = 0;
    tops(false, d2, c2, r2);
    tops(true, d1, r1, c1);
    std::vector<BorderRow> table;
    auto add = [&](const BorderRow& r) {
        ReportLine(s, RowText(r));
        table.push_back(r);
    };
    // The ends of the border need no peeling. With k2 at the largest column degree d2, only
    // columns of that degree stay, with all m rows for k1 = 0 and just their neighbours for k1 =
    // 1. The d1 rows mirror this.
    add({0, d2, m, c2});
    add({1, d2, r2, c2});
    add({d1, 0, r1, n - m});
    add({d1, 1, r1, c1});
    auto insert = [&](const BorderRow& r) {
        ReportLine(s, RowText(r));
        const std::string text = RowText(r);
        // Comparing text gives numeric order because the numbers are padded to the same width and
        // a space sorts before a digit, so 9 comes before 10.
        auto at = std::find_if(table.begin(), table.end(),
                               [&](const BorderRow& x) { return RowText(x) >= text; });
        table.insert(at, r);
    };
    // a and b are the bounds reached so far, d1 and d2 the limits still open. Each turn raises the
    // bound on the side with the smaller limit, and the furthest partner found becomes the other
    // side's limit. With d1 = 3 and d2 = 5, a becomes 2; if (2, 4) is the last core, d2 drops to
    // 4, then a = 3 meets d1, whose row is in the table already, and the loop ends.
    std::int64_t a = 1;
    std::int64_t b = 1;
    for (;;) {
        // The last bound of the other mode that still leaves rows and columns.
        auto last = [&](bool rowsFixed, std::int64_t fixed, std::int64_t from, BorderRow& row) {
            bool found = false;
            // By nesting, the first empty core ends the scan. row then holds the last pair that
            // kept both modes, or is untouched if the first try failed.
            for (std::int64_t k = from;; ++k) {
                const double r = static_cast<double>(rowsFixed ? fixed : k);
                const double c = static_cast<double>(rowsFixed ? k : fixed);
                const TwoModeCore core = PeelTwoModeCore(net, r, c, false);
                if (core.rows == 0 || core.columns == 0)
                    break;
                row = {static_cast<std::int64_t>(r), static_cast<std::int64_t>(c), core.rows,
                       core.columns};
                found = true;
            }
            return found;
        };
        BorderRow row{};
        if (d1 <= d2) {
            if (++a >= d1)
                break;
            if (!last(true, a, b, row))
                break;
            d2 = row[1];
        } else {
            if (++b >= d2)
                break;
            if (!last(false, b, a, row))
                break;
            d1 = row[0];
        }
        insert(row);
    }
    const vint count = static_cast<vint>(table.size());
    const std::string cText = IntToString(net.oznaka_tabele);
    const char* const words[] = {"[k1]", "[k2]", "[#Rows]", "[#Cols]"};
    // Each table column becomes a vector, entry r coming from table row r - 1. After the loop
    // CurrentVector is the [#Cols] vector, and its number goes into the log line.
    for (int col = 0; col < 4; ++col) {
        NewVector(s, s.VectorList, s.CurrentVector, count);
        vec& v = *s.CurrentVector;
        for (vint r = 1; r <= count; ++r)
            v.p[VertexSlot(r)] =
                static_cast<double>(table[VertexSlot(r - 1)][static_cast<std::size_t>(col)]);
        v.vsebina = IntToString(v.oznaka_tabele) + ". 2-Mode Core Border " + words[col] + " of N" +
                    cText + SizeText(count);
    }
    ReportLine(s, " ...and table sorted on k1       ");
    ReportLine(s, dashes);
    ReportLine(s, header);
    ReportLine(s, dashes);
    for (const BorderRow& r : table)
        ReportLine(s, RowText(r));
    ReportLine(s, dashes);
    AppendLogLine(s, TwoModeCoreBorderCode.Head(IntToString(s.CurrentVector->oznaka_tabele)) +
                         cText + SizeText(count));
    EndCommandWithTime(s);
}

} // namespace vanzo
