/*
 * Measures how unlike vertices are, by their neighbour sets, by their line values or by their
 * entries in several vectors, and stores the results as line values. For the neighbourhood
 * measures one object holds the current row: SetRow loads a vertex u into work arrays and To
 * compares it with one v after another, so callers set the row first and group their pairs by u.
 * The commands fill a network of the cluster's members, the current network or a copy of it, then
 * title and log the result and make it current. The vector command reads the cluster as vector
 * numbers and relies on its objects and dimensions having been checked beforehand.
 */
#include "analysis/dissimilarities.h"

#include "analysis/degrees.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "platform/clock.h"
#include "platform/utf8.h"
#include "transform/network_command.h"
#include "transform/subnetworks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace vanzo {

namespace {

std::string Truth(bool x) {
    return x ? "TRUE" : "FALSE";
}

// Splits the measures into two families. d5 and d6 compare line values in both directions and
// ignore direction and includeVertex; the others compare neighbour sets and ignore normalize and
// p.
bool ByValues(int measure) {
    return measure == MeasureD5 || measure == MeasureD6;
}

// "<percent>% finished. Time spent: <time>" at most every 10 seconds.
void Progress(Session& s, double done, double total) {
    // The time of the last message is kept in the session and moves only when a line is written,
    // so callers may call this at every step of a loop.
    const std::int64_t now = RunClock(s).MonotonicMilliseconds();
    if (now - s.LastProgressTime <= 10000)
        return;
    s.LastProgressTime = now;
    std::string elapsed = ElapsedSinceCommandStart(s);
    if (elapsed.size() > 50)
        elapsed.resize(50);
    // A total of 0 is shown as 100 percent instead of dividing by it.
    ReportLine(s, RealToString(total > 0 ? done / total * 100 : 100, 7, 2) +
                      "% finished. Time spent: " + elapsed);
}

void Legend(Session& s, const DissimilarityParameters& par) {
    ReportLine(s, "");
    if (!ByValues(par.measure)) {
        ReportLine(s, " N(v) are " +
                          std::string(par.direction == InputMode    ? "Input"
                                      : par.direction == OutputMode ? "Output"
                                                                    : "All") +
                          " neighbours of vertex v.");
        ReportLine(s, " | stands for set cardinality.");
    }
    switch (par.measure) {
    case 1:
        ReportLine(s, " + stands for symmetric sum of sets.");
        ReportLine(s, " 1st maxdegree and 2nd maxdegree stand for largest degree and second "
                      "largest degree in network, respectivelly.");
        ReportLine(s, "");
        ReportLine(s, " d1(u,v) = | N(u) + N(v) | / (1st maxdegree + 2nd maxdegree)");
        break;
    case 2:
        ReportLine(s, " + stands for symmetric sum, U stands for union of sets.");
        ReportLine(s, "");
        ReportLine(s, "            | N(u) + N(v) |");
        ReportLine(s, " d2(u,v) = -----------------");
        ReportLine(s, "            | N(u) U N(v) |");
        break;
    case 3:
        ReportLine(s, " + stands for symmetric sum.");
        ReportLine(s, "");
        ReportLine(s, "            | N(u) + N(v) |");
        ReportLine(s, " d3(u,v) = -----------------");
        ReportLine(s, "            |N(u)| + |N(v)|");
        break;
    case 4:
        ReportLine(s, " \\ stands for difference of sets.");
        ReportLine(s, "");
        ReportLine(s, "            max(|N(u)\\N(v)|,|N(v)\\N(u)|)");
        ReportLine(s, "d4(u,v) = ------------------------------");
        ReportLine(s, "                 max(|N(u)|,|N(v|)");
        break;
    case 5:
        ReportLine(s, " d5 - Corrected Euclidean-like dissimilarity");
        break;
    default:
        ReportLine(s, " d6 - Corrected Manhattan-like dissimilarity");
        break;
    }
    ReportLine(s, "");
}

std::string DirectionNumber(const DissimilarityParameters& par) {
    return IntToString(par.direction);
}

} // namespace

NeighbourhoodDissimilarity::NeighbourhoodDissimilarity(const net1& net,
                                                       const DissimilarityParameters& parameters)
    : net_(net), par_(parameters) {
    const std::size_t size = VertexSlot(net.dimen) + 1;
    if (ByValues(par_.measure)) {
        // Both rows must be zero before FillValues, which adds to what it finds.
        for (ValueRows* rows : {&rowU_, &rowV_}) {
            rows->in.assign(size, 0);
            rows->out.assign(size, 0);
            rows->seen.assign(size, 0);
        }
        return;
    }
    // Any other direction number is folded into AllMode, so later code can test for that one
    // value, and the second mark array exists just in that mode.
    if (par_.direction != InputMode && par_.direction != OutputMode)
        par_.direction = AllMode;
    marks_[0].assign(size, 0);
    if (par_.direction == AllMode)
        marks_[1].assign(size, 0);
    if (par_.measure == MeasureD1) {
        IntArray degrees(size, 0);
        DegreesByDirection(net, degrees, DirectionFromNumber(par_.direction));
        // Finds the two largest degrees in one pass. Degrees 3, 5, 4 give 5 and 4; degrees 5, 5, 3
        // give 5 and 5, since an equal degree fails the first test but passes the second.
        vint first = 0, second = 0;
        for (vint v = 1; v <= net.dimen; ++v) {
            const vint d = degrees[VertexSlot(v)];
            if (d > first) {
                second = first;
                first = d;
            } else if (d > second) {
                second = d;
            }
        }
        // A vertex that belongs to its own neighbourhood adds 1 to its degree, or 2 in AllMode,
        // where it joins both the input and the output set. Degrees 5 and 4 then give 7 + 6 = 13.
        const int extra = par_.includeVertex ? (par_.direction == AllMode ? 2 : 1) : 0;
        maxDegrees_ = static_cast<double>(first + extra) + static_cast<double>(second + extra);
    }
}

// Loads u as the row that later calls of To compare against. What the previous row left is removed
// first, through the list of entries it touched, so the cost follows the degrees and not the size
// of the network.
void NeighbourhoodDissimilarity::SetRow(vint u) {
    u_ = u;
    if (ByValues(par_.measure)) {
        ClearValues(rowU_);
        FillValues(u, rowU_);
        return;
    }
    for (vint w : marked_) {
        marks_[0][VertexSlot(w)] = 0;
        if (!marks_[1].empty())
            marks_[1][VertexSlot(w)] = 0;
    }
    marked_.clear();
    a_ = 0;
    const bool all = par_.direction == AllMode;
    // In AllMode the input and the output neighbours are two separate sets added into one count,
    // so a neighbour reached both ways counts twice.
    for (int set = 0; set < (all ? 2 : 1); ++set) {
        const DirectionModes filter =
            all ? (set == 0 ? InputMode : OutputMode) : DirectionFromNumber(par_.direction);
        const linesp entry = net_.vl[VertexSlot(u)];
        for (linesp line = FirstIncidentLine(entry, u, RingFilter(net_, filter)); line != nullptr;
             line = NextIncidentLine(entry, line, u, RingFilter(net_, filter))) {
            const vint w = OtherEnd(line, u);
            marks_[set][VertexSlot(w)] = 1;
            marked_.push_back(w);
            ++a_;
        }
        if (par_.includeVertex) {
            marks_[set][VertexSlot(u)] = 1;
            marked_.push_back(u);
            ++a_;
        }
    }
}

double NeighbourhoodDissimilarity::To(vint v) {
    return ByValues(par_.measure) ? ValueMeasure(v) : SetMeasure(v);
}

// Counts b for v's neighbourhood, c for the part shared with u's and U for the union, which starts
// from u's own count a_. With N(u) = {v, x, z} and N(v) = {u, x}, u is read as v, so both entries
// match: b = 2, c = 2, U = 3. Then d2 = 1 - 2/3, d3 = 1/5 and d4 = 1/3.
double NeighbourhoodDissimilarity::SetMeasure(vint v) {
    const bool all = par_.direction == AllMode;
    // When vertices belong to their own neighbourhoods, v stands for u after the exchange, and u
    // is already marked. These entries therefore count as shared from the start and add nothing to
    // U.
    const std::int64_t own = par_.includeVertex ? (all ? 2 : 1) : 0;
    std::int64_t b = own, c = own, U = a_;
    for (int set = 0; set < (all ? 2 : 1); ++set) {
        const DirectionModes filter =
            all ? (set == 0 ? InputMode : OutputMode) : DirectionFromNumber(par_.direction);
        const linesp entry = net_.vl[VertexSlot(v)];
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(net_, filter)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(net_, filter))) {
            vint y = OtherEnd(line, v);
            // u and v exchange places in v's neighbourhood.
            if (y == v)
                y = u_;
            else if (y == u_)
                y = v;
            ++b;
            if (marks_[set][VertexSlot(y)] != 0)
                ++c;
            else
                ++U;
        }
    }
    // Without any neighbours on either side the formulas would divide by 0: a vertex is then at 0
    // from itself and at 1 from another.
    if (U == 0)
        return u_ == v ? 0 : 1;
    // Union minus shared part is the size of the symmetric difference, and U + c below is the sum
    // of both neighbourhood sizes.
    const double sym = static_cast<double>(U - c);
    switch (par_.measure) {
    case 1:
        return sym / maxDegrees_;
    case 2:
        return 1 - static_cast<double>(c) / static_cast<double>(U);
    case 3:
        return sym / static_cast<double>(U + c);
    default:
        // a_ - c and b - c are the parts found on one side only. U above 0 means that a_ or b is
        // above 0, so the divisor is not 0.
        return static_cast<double>(std::max(a_ - c, b - c)) / static_cast<double>(std::max(a_, b));
    }
}

// Adds the values of x's lines into the row by neighbour, so parallel lines are summed. The row
// must have been cleared before.
void NeighbourhoodDissimilarity::FillValues(vint x, ValueRows& rows) {
    const linesp entry = net_.vl[VertexSlot(x)];
    for (linesp line = FirstIncidentLine(entry, x, RingFilter(net_, AllMode)); line != nullptr;
         line = NextIncidentLine(entry, line, x, RingFilter(net_, AllMode))) {
        const vint w = OtherEnd(line, x);
        // An edge counts in both; an arc loop both enters and leaves x.
        if (PassesFilter(line, x, RingFilter(net_, InputMode)))
            rows.in[VertexSlot(w)] += line->val;
        if (PassesFilter(line, x, RingFilter(net_, OutputMode)))
            rows.out[VertexSlot(w)] += line->val;
        // Lists a neighbour once however many lines lead to it; a repeated entry would be summed
        // and divided twice in the normalization.
        if (rows.seen[VertexSlot(w)] == 0) {
            rows.seen[VertexSlot(w)] = 1;
            rows.touched.push_back(w);
        }
    }
    if (!par_.normalize)
        return;
    double in = 0, out = 0;
    for (vint w : rows.touched) {
        in += rows.in[VertexSlot(w)];
        out += rows.out[VertexSlot(w)];
    }
    for (vint w : rows.touched) {
        // Incoming and outgoing values are scaled separately to shares of their sums: 2 and 6
        // become 0.25 and 0.75. A sum that is 0 or negative leaves its side as it is.
        if (in > 0)
            rows.in[VertexSlot(w)] /= in;
        if (out > 0)
            rows.out[VertexSlot(w)] /= out;
    }
}

void NeighbourhoodDissimilarity::ClearValues(ValueRows& rows) {
    for (vint w : rows.touched) {
        rows.in[VertexSlot(w)] = rows.out[VertexSlot(w)] = 0;
        rows.seen[VertexSlot(w)] = 0;
    }
    rows.touched.clear();
}

// Compares u's stored row with a row filled for v on the spot. If u and v each have one line, to
// the same third vertex, with values 3 and 1 and no normalization, the difference 2 gives sqrt(4)
// = 2 for d5 and 2 for d6.
double NeighbourhoodDissimilarity::ValueMeasure(vint v) {
    const vint u = u_;
    if (u == v)
        return 0;
    FillValues(v, rowV_);
    const bool squares = par_.measure == MeasureD5;
    auto term = [squares](double d) { return squares ? d * d : std::abs(d); };
    double sum = 0;
    // u and v are left out here because their own entries are paired crosswise below, with weight
    // p.
    auto add = [&](vint w) {
        if (w != u && w != v)
            sum += term(rowU_.in[VertexSlot(w)] - rowV_.in[VertexSlot(w)]) +
                   term(rowU_.out[VertexSlot(w)] - rowV_.out[VertexSlot(w)]);
    };
    for (vint w : rowU_.touched)
        add(w);
    // Together the two loops cover the union of both neighbour lists; the test on seen keeps a
    // common neighbour from being added twice.
    for (vint w : rowV_.touched)
        if (rowU_.seen[VertexSlot(w)] == 0)
            add(w);
    // The two loops with each other, and v->u with u->v.
    const double p = par_.p;
    // Incoming values suffice: a loop has the same value in both directions before scaling, in[v]
    // of u's row holds v->u, and in[u] of v's row holds u->v.
    sum += p * term(rowU_.in[VertexSlot(u)] - rowV_.in[VertexSlot(v)]) +
           p * term(rowU_.in[VertexSlot(v)] - rowV_.in[VertexSlot(u)]);
    // Must happen before the next v, whose values would otherwise be added to these.
    ClearValues(rowV_);
    return squares ? std::sqrt(sum) : sum;
}

// Compares the common leading part when the lengths differ. For (1, 3) and (3, 1) the results are
// sqrt(8) for Euclidean, 4 for Manhattan, 2/4 + 2/4 = 1 for Canberra and (1 - 6/10) / 2 = 0.2 for
// the cosine.
double VectorDissimilarity(int measure, const std::vector<double>& x,
                           const std::vector<double>& y) {
    const std::size_t k = std::min(x.size(), y.size());
    double sum = 0;
    switch (measure) {
    case MeasureEuclidean:
        for (std::size_t i = 0; i < k; ++i)
            sum += (x[i] - y[i]) * (x[i] - y[i]);
        return std::sqrt(sum);
    case MeasureManhattan:
        for (std::size_t i = 0; i < k; ++i)
            sum += std::abs(x[i] - y[i]);
        return sum;
    case MeasureCanberra:
        // A position whose two values add up to 0 is skipped, as it would divide by 0.
        for (std::size_t i = 0; i < k; ++i)
            if (std::abs(x[i] + y[i]) > 0)
                sum += std::abs(x[i] - y[i]) / std::abs(x[i] + y[i]);
        return sum;
    default: {
        double su = 0, sv = 0;
        for (std::size_t i = 0; i < k; ++i) {
            sum += x[i] * y[i];
            su += x[i] * x[i];
            sv += y[i] * y[i];
        }
        // Compared with squared lengths, so a vector no longer than 0.0001 has no usable direction
        // and the result is 1, the same as for opposite vectors.
        const double small = 0.0001 * 0.0001;
        return su > small && sv > small ? (1 - sum / std::sqrt(su * sv)) / 2 : 1;
    }
    }
}

// The tag shows the settings that matter for the measure: p and the normalization for d5 and d6,
// the direction for the others.
std::string DissimilarityTitleTag(const DissimilarityParameters& par) {
    if (ByValues(par.measure))
        return std::string(par.normalize ? " [norm, " : " [") + "p=" + IntToString(par.p) + "] ";
    return par.direction == InputMode    ? " [Input] "
           : par.direction == OutputMode ? " [Output] "
                                         : " [All] ";
}

std::string VectorMeasureName(int measure) {
    switch (measure) {
    case MeasureEuclidean:
        return "Euclidean";
    case MeasureManhattan:
        return "Manhattan";
    case MeasureCanberra:
        return "Canberra";
    default:
        return "(1-Cosine)/2";
    }
}

// Returns false without a message for an empty cluster, and after a warning for a member outside
// the network. These checks come before the extraction, so a refusal leaves no new network behind.
bool NetworkDissimilaritiesCommand(Session& s, const DissimilarityParameters& par, bool undirected,
                                   bool reportMatrix) {
    const net1& src = *s.CurrentNetwork;
    const skupina& cluster = *s.CurrentCluster;
    std::vector<vint> members;
    if (cluster.k != nullptr) {
        // The list is a ring and cluster.k points at its last node, so the walk starts at the node
        // after it and ends when it comes round to that node again.
        const stacktype* node = cluster.k->nasl;
        do {
            members.push_back(node->id);
            node = node->nasl;
        } while (node != cluster.k->nasl);
    }
    if (members.empty())
        return false;
    for (vint m : members)
        if (m < 1 || m > src.dimen) {
            ShowWarning(s, "Error: Number in cluster larger than dimension of network!");
            return false;
        }
    // Nearly every pair gets a line: the lines of a k x k matrix must fit.
    const auto k = static_cast<std::int64_t>(members.size());
    // For 200 members this is 39800 ordered pairs, or 19900 when undirected.
    if (!CheckMemoryFor(s, undirected ? k * (k - 1) / 2 : k * (k - 1),
                        static_cast<std::int64_t>(LineRecordSize()),
                        "Not enough memory for the dissimilarities of " + IntToString(k) +
                            " vertices."))
        return false;
    VertexMap map;
    MapClusterMembers(src, cluster, map);
    net1* result = nullptr;
    ExtractByVertexMap(s, src, result, map, true, false);
    BeginCommand(s, "Dissimilarities");
    Legend(s, par);
    if (reportMatrix) {
        std::string labels = "       ", numbers = "       ";
        for (vint m : members) {
            const std::string label = src.vd.empty() || src.vd[VertexSlot(m)] == nullptr
                                          ? std::string()
                                          : src.vd[VertexSlot(m)]->id;
            // Cut and padded by characters, not bytes, so that labels with multi-byte letters keep
            // the column width of 7 shared with the numbers and the values.
            const std::string_view cut = Utf8Left(label, 6);
            labels += std::string(cut) + " " + std::string(6 - Utf8Length(cut), ' ');
            numbers += IntToStringWidth(m, 6) + " ";
        }
        ReportLine(s, labels);
        ReportLine(s, numbers);
        ReportLine(s, "");
    }
    NeighbourhoodDissimilarity d(src, par);
    for (std::size_t r = 0; r < members.size(); ++r) {
        // Progress lines would break up the printed matrix, whose rows show how far the work is.
        if (!reportMatrix)
            Progress(s, static_cast<double>(r + 1), static_cast<double>(k));
        const vint u = members[r];
        d.SetRow(u);
        std::string row = IntToStringWidth(u, 6) + " ";
        // An undirected matrix prints its upper triangle: row r starts at column r, after 7 blanks
        // for each column left out.
        if (undirected)
            row += std::string(7 * r, ' ');
        for (std::size_t c = undirected ? r : 0; c < members.size(); ++c) {
            const vint v = members[c];
            const double x = d.To(v);
            row += RealToString(x, 6, 4) + " ";
            // The diagonal gives 0, so no loops arise, and a pair at 0.0001 or less gets no line:
            // a missing line in the result stands for no dissimilarity.
            if (std::abs(x) > 0.0001)
                AddLine(*result, map.map[VertexSlot(u)], map.map[VertexSlot(v)], 1, 1, x,
                        undirected);
        }
        if (reportMatrix)
            ReportLine(s, row);
    }
    const std::string number = IntToString(result->oznaka_tabele);
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    const std::string clusterNumber = IntToString(cluster.oznaka_tabele);
    result->vsebina = number + ". Dissimilarity d" + IntToString(par.measure) +
                      DissimilarityTitleTag(par) + "among vertices in Cluster" + clusterNumber +
                      " according to N" + srcNumber + SizeText(result->dimen);
    AppendLogLine(s, NetworkDissimilarityCode.Head(number) + srcNumber + " " + clusterNumber +
                         " [" + IntToString(par.measure) + " " + DirectionNumber(par) + " " +
                         Truth(undirected) + " " + Truth(par.includeVertex) + " " +
                         Truth(reportMatrix) + " " + Truth(par.normalize) + " " +
                         IntToString(par.p) + "]" + SizeText(src.dimen));
    s.CurrentNetwork = result;
    EndCommandWithTime(s);
    return true;
}

// Replaces the value of each line by the dissimilarity of its two ends. Without a new network,
// result and src are the same object and the old values are lost.
void LineDissimilaritiesCommand(Session& s, const DissimilarityParameters& par, bool asNewNetwork) {
    net1& src = *s.CurrentNetwork;
    net1* result = &src;
    if (asNewNetwork)
        EnlargeNetwork(s, result, 0, true);
    BeginCommand(s, "Dissimilarities");
    Legend(s, par);
    // Every value comes from the source's lines as they were, so writing
    // the results in place changes no later value.
    std::unordered_map<const lines*, double> values;
    NeighbourhoodDissimilarity d(src, par);
    const vint n = src.dimen;
    for (vint u = 1; u <= n; ++u) {
        Progress(s, static_cast<double>(u), static_cast<double>(n));
        const linesp entry = src.vl[VertexSlot(u)];
        // A vertex without lines has nothing to store, so its row is not built.
        if (entry == nullptr)
            continue;
        d.SetRow(u);
        for (linesp line = FirstIncidentLine(entry, u, RingFilter(src, AllMode)); line != nullptr;
             line = NextIncidentLine(entry, line, u, RingFilter(src, AllMode))) {
            const vint v = OtherEnd(line, u);
            // A line is met from both of its ends and is computed once, from the smaller one. A
            // loop has v equal to u and is kept as well.
            if (v >= u)
                values[line] = d.To(v);
        }
    }
    if (asNewNetwork) {
        // The copy holds the lines in the order of the source's ring.
        std::vector<lines*> copies;
        ForEachLine(*result, [&](lines& line) { copies.push_back(&line); });
        // Copies are matched to source lines by position alone, so both walks must give the same
        // lines in the same order.
        std::size_t k = 0;
        ForEachLine(static_cast<const net1&>(src),
                    [&](const lines& line) { copies[k++]->val = values[&line]; });
    } else {
        ForEachLine(src, [&](lines& line) { line.val = values[&line]; });
    }
    const std::string number = IntToString(result->oznaka_tabele);
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    result->vsebina = number + ". Dissimilarity d" + IntToString(par.measure) +
                      DissimilarityTitleTag(par) + " in N" + srcNumber + SizeText(n);
    AppendLogLine(s, LineDissimilarityCode.Head(number) + srcNumber + " [" +
                         IntToString(par.measure) + " " + DirectionNumber(par) + " " +
                         Truth(par.includeVertex) + " " + Truth(par.normalize) + " " +
                         IntToString(par.p) + " " + (asNewNetwork ? "1" : "0") + "]" + SizeText(n));
    s.CurrentNetwork = result;
    EndCommandWithTime(s);
}

namespace {

// Reads the cluster's members as plain numbers, here those of vectors instead of vertices. An
// empty cluster gives an empty set.
std::set<std::int64_t> ClusterNumbers(const skupina& cluster) {
    std::set<std::int64_t> numbers;
    if (cluster.k != nullptr) {
        const stacktype* node = cluster.k->nasl;
        do {
            numbers.insert(node->id);
            node = node->nasl;
        } while (node != cluster.k->nasl);
    }
    return numbers;
}

// Vectors come in the order of the session's list, not of the cluster, and a number without a
// vector is passed over. The order does not affect which positions are compared, since both ends
// of a line use the same list.
std::vector<const vec*> ListedVectors(const Session& s) {
    const std::set<std::int64_t> numbers = ClusterNumbers(*s.CurrentCluster);
    std::vector<const vec*> listed;
    for (const vec* v = s.VectorList; v != nullptr; v = v->nasl)
        if (numbers.count(v->oznaka_tabele) != 0)
            listed.push_back(v);
    return listed;
}

} // namespace

bool HasVectorDissimilarityObjects(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
           s.CurrentCluster->k != nullptr && s.CurrentVector != nullptr;
}

// Also true when objects are missing or no vector is listed, so a caller that needs the objects
// must test for them separately, as the check below does first.
bool ListedVectorsFitNetwork(const Session& s) {
    if (!HasVectorDissimilarityObjects(s))
        return true;
    for (const vec* v : ListedVectors(s))
        if (v->dimen != s.CurrentNetwork->dimen)
            return false;
    return true;
}

bool VectorDissimilaritiesPossible(Session& s) {
    if (!HasVectorDissimilarityObjects(s)) {
        ShowWarning(s, "Network, Vector(s), and Cluster with Vector numbers needed.");
        return false;
    }
    if (!ListedVectorsFitNetwork(s)) {
        ShowWarning(s, "All Vectors must be of the same dimension as Network.");
        return false;
    }
    return true;
}

// Needs that check passed, because vertex numbers of the network index the vectors directly.
// Working in place is possible as the new values come from the vectors and not from other lines.
void VectorDissimilaritiesCommand(Session& s, int measure, bool asNewNetwork) {
    net1& src = *s.CurrentNetwork;
    net1* result = &src;
    if (asNewNetwork)
        EnlargeNetwork(s, result, 0, true);
    const std::string name = VectorMeasureName(measure);
    BeginCommand(s, name + " dissimilarities");
    const std::vector<const vec*> listed = ListedVectors(s);
    std::int64_t m = 0;
    ForEachLine(static_cast<const net1&>(*result), [&](const lines&) { ++m; });
    // Allocated once and refilled for each line. With no listed vector both stay empty, and the
    // measures give 0, or 1 for the cosine.
    std::vector<double> x(listed.size()), y(listed.size());
    std::int64_t index = 0;
    ForEachLine(*result, [&](lines& line) {
        Progress(s, static_cast<double>(index++), static_cast<double>(m));
        // Gathers one entry per vector for each end of the line, so x and y are the profiles of
        // the two vertices across the vectors.
        for (std::size_t k = 0; k < listed.size(); ++k) {
            x[k] = listed[k]->p[VertexSlot(line.i)];
            y[k] = listed[k]->p[VertexSlot(line.j)];
        }
        line.val = VectorDissimilarity(measure, x, y);
    });
    const std::string number = IntToString(result->oznaka_tabele);
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    const std::string clusterNumber = IntToString(s.CurrentCluster->oznaka_tabele);
    result->vsebina = number + ". " + name + " dissimilarity among Vectors determined by Cluster" +
                      clusterNumber + " in N" + srcNumber + SizeText(src.dimen);
    AppendLogLine(s, VectorDissimilarityCode.Head(number) + srcNumber + " " + clusterNumber + " [" +
                         IntToString(measure) + "," + (asNewNetwork ? "1" : "0") + "]" +
                         SizeText(src.dimen));
    s.CurrentNetwork = result;
    EndCommandWithTime(s);
}

} // namespace vanzo
