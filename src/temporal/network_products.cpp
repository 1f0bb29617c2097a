/*
 * Multiplies networks as sparse matrices, row by row, and turns two-mode networks into one-mode
 * networks by pairing the lines that meet at a middle vertex. The matrix style functions sort the
 * rings first, take RingLists from them, and describe a row as a function that feeds columns and
 * values to SparseRows. That function is run twice, once to count lines for the memory check and
 * once to add them up, so a result network is made only after its size has been accepted. The
 * loops-only product writes into a vector instead, and the multiple lines variant adds lines
 * straight from the pairs.
 */
#include "temporal/network_products.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/clock.h"
#include "transform/line_order.h"
#include "transform/network_command.h"
#include "transform/result_vertex_ids.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace vanzo {

namespace {

std::string Truth(bool b) {
    return b ? "TRUE" : "FALSE";
}

std::string Percent(double done, double all) {
    // Nothing to do counts as finished, which also avoids a division by zero.
    return RealToString(all > 0 ? 100.0 * done / all : 100.0, 7, 2);
}

void Progress(Session& s, const std::string& head, double done, double all, bool withTime) {
    std::string line = head + Percent(done, all) + "% finished.";
    if (withTime)
        line += " Time spent: " + s.Hooks.Elapsed();
    ReportLine(s, line);
}

// Sorts the rings of net by other end, as the current network in turn.
void SortRings(Session& s, net1& net) {
    // The sort takes no network argument and works on the current one, so net is made current for
    // the call and the previous network is put back afterwards.
    net1* current = s.CurrentNetwork;
    s.CurrentNetwork = &net;
    SortLinesAroundVertices(s, false, false, false);
    s.CurrentNetwork = current;
}

// The lines at each vertex that pass a direction filter, in ring order from
// the entry's successor (ascending other end once the rings are sorted).
class RingLists {
public:
    // The lines of all vertices lie in one array, and vertex v owns the part from start_[v] up to
    // start_[v + 1]. For three vertices with 2, 0 and 3 lines the slots 1 to 4 hold 0, 2, 2, 5.
    // The order is that of the rings at this moment, so sorting has to come first, and the lines
    // must outlive the lists.
    RingLists(const net1& net, DirectionModes filter)
        : start_(static_cast<std::size_t>(net.dimen) + 2, 0) {
        for (vint v = 1; v <= net.dimen; ++v) {
            const linesp entry = net.vl[static_cast<std::size_t>(v)];
            for (linesp l = FirstIncidentLineInOrder(entry, v, RingFilter(net, filter));
                 l != nullptr; l = NextIncidentLineInOrder(entry, l, v, RingFilter(net, filter)))
                lines_.push_back(l);
            start_[static_cast<std::size_t>(v) + 1] = lines_.size();
        }
    }
    const lines* const* begin(vint v) const { return lines_.data() + start_[VertexSlot(v)]; }
    const lines* const* end(vint v) const { return lines_.data() + start_[VertexSlot(v) + 1]; }

private:
    std::vector<std::size_t> start_;
    std::vector<const lines*> lines_;
};

// The product's rows of entries, gathered one row at a time: for row i,
// every term (middle, first value) of the row adds value * second value to
// the column of each second line at the middle vertex. Columns come out
// ascending; an entry's terms are added in the order of the middle
// vertices, then of the lines.
struct RowTerm {
    vint middle;
    double value;
};

// seen_ remembers which row touched a column last, so nothing has to be cleared between rows. One
// object can serve the counting pass and then the gathering pass because their marks differ in
// sign. Rows start at 1, since 0 is the mark of an untouched column.
class SparseRows {
public:
    // Columns are numbered from 1, so slot 0 is left unused.
    explicit SparseRows(vint columns)
        : seen_(static_cast<std::size_t>(columns) + 1, 0),
          sum_(static_cast<std::size_t>(columns) + 1, 0.0) {}

    // The number of distinct columns of row `row` (1-based, for the marks).
    template <class Columns> std::int64_t Count(vint row, const Columns& columnsOf) {
        std::int64_t count = 0;
        columnsOf([&](vint c, double) {
            if (seen_[static_cast<std::size_t>(c)] != row) {
                seen_[static_cast<std::size_t>(c)] = row;
                ++count;
            }
        });
        return count;
    }

    // The row's entries in ascending column order. Marks must differ from
    // those Count used: rows are passed here as -row.
    template <class Columns>
    void Gather(vint row, const Columns& columnsOf, std::vector<std::pair<vint, double>>& entries) {
        touched_.clear();
        columnsOf([&](vint c, double x) {
            const std::size_t k = static_cast<std::size_t>(c);
            // The first visit of a column in this row resets its sum, which may still hold the
            // value of an earlier row.
            if (seen_[k] != -row) {
                seen_[k] = -row;
                sum_[k] = 0.0;
                touched_.push_back(c);
            }
            sum_[k] += x;
        });
        // Sorting just the columns touched ties the work to the entries of the row and not to the
        // width of the matrix.
        std::sort(touched_.begin(), touched_.end());
        entries.clear();
        for (vint c : touched_)
            entries.emplace_back(c, sum_[static_cast<std::size_t>(c)]);
    }

private:
    std::vector<vint> seen_;
    std::vector<double> sum_;
    std::vector<vint> touched_;
};

bool FitsLines(Session& s, std::int64_t count) {
    return CheckMemoryFor(s, count, static_cast<std::int64_t>(LineRecordSize()) + 16,
                          "Not enough memory!");
}

bool TwoModeShape(const net1& net) {
    return net.dimen2 > 0 && IsTwoModeConsistent(net);
}

// The first network's lines entering its middle vertices, per row: row i
// gets (j, value) for every line from i into vertex s + j, by j, then ring
// order at s + j.
std::vector<std::vector<RowTerm>> TermsByRow(const net1& first, vint rows) {
    // In a one-mode network s is 0, so the vertices 1 to n serve as middles. In a two-mode network
    // the middles are the column vertices after the s rows, and j counts them from 1 to match the
    // rows of the second network.
    const vint s = first.dimen2;
    std::vector<std::vector<RowTerm>> byRow(static_cast<std::size_t>(rows) + 1);
    const RingLists entering(first, InputMode);
    for (vint j = 1; j <= first.dimen - s; ++j)
        for (auto it = entering.begin(s + j); it != entering.end(s + j); ++it) {
            const vint i = OtherEnd(*it, s + j);
            byRow[static_cast<std::size_t>(i)].push_back({j, (*it)->val});
        }
    return byRow;
}

} // namespace

// A two-mode network counts as a matrix of dimen2 rows and dimen - dimen2 columns, and the columns
// of the first must equal the rows of the second. RowsProduct asks for equal dimensions too: with
// n = m and n - s = t the second has m - t = s columns, which makes the product square. A 2 by 3
// network times a 3 by 2 one passes; with a 3 by 4 one it fits TwoModeProduct instead.
bool ProductFits(const net1& first, const net1& second, int type) {
    const vint n = first.dimen, s = first.dimen2, m = second.dimen, t = second.dimen2;
    switch (type) {
    case OneModeProduct:
        return s == 0 && t == 0 && n == m;
    case RowsProduct:
        return TwoModeShape(first) && TwoModeShape(second) && n == m && n - s == t;
    case TwoModeProduct:
        return TwoModeShape(first) && TwoModeShape(second) && n - s == t;
    default:
        return false;
    }
}

bool MultiplyNetworks(Session& s, net1& first, net1& second, int type, const clu1* secondIds) {
    if (!ProductFits(first, second, type)) {
        ShowWarning(s, CannotMultiply);
        return false;
    }
    s.Hooks.Begin("Multiplying networks");
    ReportLine(s, " Lines around vertices in input networks sorted in ascending order.");
    // A network multiplied by itself needs sorting just once. Both sorts must come before
    // TermsByRow and RingLists, which copy the ring order.
    if (&second != &first)
        SortRings(s, second);
    SortRings(s, first);
    const vint n = first.dimen, rowsOfFirst = first.dimen2, m = second.dimen, t = second.dimen2;
    const vint rows = type == OneModeProduct ? n : rowsOfFirst;
    // Take a 2 by 3 network times a 3 by 4 one, so that rowsOfFirst = 2, t = 3 and m = 7. The
    // two-mode result has 2 + 7 - 3 = 6 vertices, and shift = -1 moves the second network's first
    // column vertex 4 to vertex 3, right after the rows. For RowsProduct the shift is -t, so
    // columns share the numbers 1 to rows.
    const vint size = type == TwoModeProduct ? rowsOfFirst + m - t : rows;
    const vint shift = type == OneModeProduct ? 0 : type == RowsProduct ? -t : rowsOfFirst - t;
    const std::vector<std::vector<RowTerm>> terms = TermsByRow(first, rows);
    const RingLists leaving(second, OutputMode);
    // For row i this yields a function that walks from i over the middles to the columns and calls
    // add for every product of two line values. Counting and gathering use the same walk, so both
    // see the same columns.
    auto columnsOf = [&](vint i) {
        return [&, i](auto add) {
            for (const RowTerm& term : terms[static_cast<std::size_t>(i)])
                for (auto it = leaving.begin(term.middle); it != leaving.end(term.middle); ++it)
                    add(OtherEnd(*it, term.middle) + shift, term.value * (*it)->val);
        };
    };
    // Every line of the result is counted before any is made.
    SparseRows gather(size);
    std::int64_t count = 0;
    for (vint i = 1; i <= rows; ++i)
        count += gather.Count(i, columnsOf(i));
    // Nothing has been made up to here, so giving up just closes the frame.
    if (!FitsLines(s, count)) {
        s.Hooks.End();
        return false;
    }
    // Taken now because AppendPartitionNode is later handed s.CurrentPermutation for the new
    // vertex ids, while the ids in use before are still needed for the log.
    const clu1* idsBefore = s.CurrentPermutation;
    net1* made = nullptr;
    // A one-mode product starts from the first network with no vertices added and takes over its
    // relation labels. The other types get an empty network whose vertices share the records of
    // the networks they come from.
    if (type == OneModeProduct) {
        made = &first;
        EnlargeNetwork(s, made, 0, false);
        made->mulnet = first.mulnet;
    } else {
        NewNetwork(s, made, size, type == TwoModeProduct ? rowsOfFirst : 0);
        ClearAdjacency(*made);
        if (FullVertexData) {
            for (vint v = 1; v <= rowsOfFirst; ++v)
                made->vd[static_cast<std::size_t>(v)] = first.vd[static_cast<std::size_t>(v)];
            // Columns come from the second network. In the 2 by 3 times 3 by 4 case, vertex 3
            // takes the record of 3 - 2 + 3 = 4. For RowsProduct size equals rowsOfFirst and the
            // loop does not run.
            for (vint v = rowsOfFirst + 1; v <= size; ++v)
                made->vd[static_cast<std::size_t>(v)] =
                    second.vd[static_cast<std::size_t>(v - rowsOfFirst + t)];
        }
    }
    s.CurrentNetwork = made;
    // A two-mode result is made of edges between rows and columns; in a one-mode result the
    // direction from row to column has a meaning, so its lines are arcs.
    const bool edges = type == TwoModeProduct;
    std::vector<std::pair<vint, double>> entries;
    for (vint i = 1; i <= rows; ++i) {
        // An entry whose terms cancel to 0 still becomes a line, which matches the count made
        // before.
        gather.Gather(i, columnsOf(i), entries);
        for (auto [c, x] : entries)
            AddLine(*made, i, c, 1, 1, x, edges);
        if (i % 100000 == 0)
            Progress(s, " ", i, rows, true);
    }
    Progress(s, " ", 1, 1, false);
    const std::string r = IntToString(made->oznaka_tabele);
    const std::string dim = " (" + IntToString(size) + ")";
    const std::string ab =
        IntToString(first.oznaka_tabele) + " * N" + IntToString(second.oznaka_tabele);
    made->vsebina = r + ". Multiplying N" + ab + (edges ? " [2-Mode]" : " [1-Mode]") + dim;
    if (LargeEdition) {
        // A permutation is used when its dimension matches its network; otherwise a vertex is
        // identified by its own number there. A two-mode result takes the ids of its columns from
        // the second network.
        const bool firstFits = idsBefore != nullptr && idsBefore->dimen == n;
        const bool secondFits = secondIds != nullptr && secondIds->dimen == m;
        std::vector<vint> ids(static_cast<std::size_t>(size) + 1);
        for (vint w = 1; w <= size; ++w) {
            const bool fromSecond = edges && w > rowsOfFirst;
            const vint v = fromSecond ? w - rowsOfFirst + t : w;
            ids[static_cast<std::size_t>(w)] =
                fromSecond ? (secondFits ? secondIds->p[v] : v) : (firstFits ? idsBefore->p[v] : v);
        }
        // The selections of vertex ids are logged ahead of the line of the product itself, which
        // is written further down.
        LogSelectedVertexIds(s, idsBefore);
        if (secondIds != nullptr)
            s.Hooks.Log(SelectLine(SelectSecondVertexIdCode, secondIds->oznaka_tabele));
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, size, false);
        clu1& made2 = *s.CurrentPermutation;
        for (vint w = 1; w <= size; ++w)
            made2.p[w] = ids[static_cast<std::size_t>(w)];
        made2.vsebina = IntToString(made2.oznaka_tabele) + ". VertexID of N" + r + dim;
    }
    s.Hooks.Log(MultiplyNetworksCode.Head(r) + IntToString(first.oznaka_tabele) + " " +
                IntToString(second.oznaka_tabele) + " " + IntToString(type) + dim);
    s.Hooks.End();
    return true;
}

bool MultiplyNetworksLoopsOnly(Session& s, net1& first, net1& second, int type) {
    // The product of TwoModeProduct type has rows and columns that are different vertices, so it
    // has no loops to compute.
    if (type == TwoModeProduct || !ProductFits(first, second, type)) {
        ShowWarning(s, CannotMultiply);
        return false;
    }
    s.Hooks.Begin("Multiplying networks - loops only");
    ReportLine(s, " Lines around vertices in input networks sorted in ascending order.");
    if (&second != &first)
        SortRings(s, second);
    SortRings(s, first);
    const vint n = first.dimen, rowsOfFirst = first.dimen2, t = second.dimen2;
    const vint size = type == OneModeProduct ? n : rowsOfFirst;
    NewVector(s, s.VectorList, s.CurrentVector, size);
    vec& made = *s.CurrentVector;
    const RingLists entering(first, InputMode), leaving(second, OutputMode);
    // For RowsProduct this number equals t, so j is a column of the first network and at the same
    // time a row vertex of the second.
    const vint middles = n - rowsOfFirst;
    for (vint j = 1; j <= middles; ++j) {
        for (auto a = entering.begin(rowsOfFirst + j); a != entering.end(rowsOfFirst + j); ++a) {
            const vint i = OtherEnd(*a, rowsOfFirst + j);
            for (auto b = leaving.begin(j); b != leaving.end(j); ++b) {
                // Only products that return to row i are wanted. The lines leaving j come in
                // ascending order of their other end, so the search stops once c has passed i;
                // without the sort above, matches would be lost. Equal ends don't stop it, because
                // parallel lines count too: a line of value 3 from i to j and lines of 4 and 5
                // back to i add 12 + 15 = 27.
                const vint c = OtherEnd(*b, j) - t;
                if (c > i)
                    break;
                if (c == i)
                    made.p[static_cast<std::size_t>(i)] += (*a)->val * (*b)->val;
            }
        }
        if (j % 200000 == 0)
            Progress(s, " ", j, middles, true);
    }
    Progress(s, " ", 1, 1, false);
    made.vsebina = IntToString(made.oznaka_tabele) + ". Loops of Multiplication N" +
                   IntToString(first.oznaka_tabele) + " * N" + IntToString(second.oznaka_tabele) +
                   " (" + IntToString(size) + ")";
    s.Hooks.Log(MultiplyLoopsCode.Head(IntToString(made.oznaka_tabele)) +
                IntToString(first.oznaka_tabele) + " " + IntToString(second.oznaka_tabele) + " (" +
                IntToString(size) + ")");
    s.Hooks.End();
    return true;
}

namespace {

// The one-mode network of the rows (or columns) of the current network: its
// vertices share the source's records; sources[w] is w's source vertex.
net1* MakeModeNetwork(Session& s, const net1& source, bool rows, std::vector<vint>& sources) {
    const vint s1 = source.dimen2;
    const vint size = rows ? s1 : source.dimen - s1;
    // Columns are numbered after the rows in the source. With 2 rows among 5 vertices, the network
    // of the columns has 3 vertices, and its vertex 1 comes from source vertex 3.
    const vint offset = rows ? 0 : s1;
    net1* made = nullptr;
    NewNetwork(s, made, size, 0);
    ClearAdjacency(*made);
    sources.assign(static_cast<std::size_t>(size) + 1, 0);
    for (vint w = 1; w <= size; ++w) {
        sources[static_cast<std::size_t>(w)] = w + offset;
        if (FullVertexData)
            made->vd[static_cast<std::size_t>(w)] = source.vd[static_cast<std::size_t>(w + offset)];
    }
    return made;
}

void FinishModeNetwork(Session& s, net1& made, const clu1* idsBefore, const net1& source,
                       const std::vector<vint>& sources, const std::string& log) {
    // sources ties the new vertices to those of the source, so the ids in use before can be
    // carried over. The selection of ids is logged before the command's own line, as in
    // MultiplyNetworks.
    if (LargeEdition) {
        MakeResultVertexIds(s, idsBefore, source.dimen, sources, made);
        LogSelectedVertexIds(s, idsBefore);
    }
    s.Hooks.Log(log);
    s.CurrentNetwork = &made;
    s.Hooks.End();
}

// The numbers 1, 2 and 3 stand for product, minimum and maximum, in the order of Names in
// TwoModeToOneModeValued.
double Combine(int combination, double a, double b) {
    return combination == 1 ? a * b : combination == 2 ? std::min(a, b) : std::max(a, b);
}

} // namespace

bool TwoModeToOneModeValued(Session& s, bool rows, bool includeLoops, int combination) {
    net1& source = *s.CurrentNetwork;
    if (!IsTwoModeConsistent(source))
        return false;
    s.Hooks.Begin("Generating 1-mode network from 2-mode network");
    // The sort is needed for correct sums and not just for order. Pairing a line with those after
    // it then gives e <= f, so the contributions of a pair of vertices meet in one entry and don't
    // split between (e, f) and (f, e).
    SortRings(s, source);
    const vint s1 = source.dimen2;
    const vint size = rows ? s1 : source.dimen - s1;
    // The middles are the side that disappears: columns when the rows are kept, rows when the
    // columns are.
    const vint middleFrom = rows ? s1 + 1 : 1, middleTo = rows ? source.dimen : s1;
    const vint offset = rows ? 0 : s1; // a result vertex is its source vertex - offset
    const RingLists at(source, AllMode);
    // Row e gets, for each middle vertex v and each line q of v with other
    // end e (v ascending, ring order), the lines of v from q on.
    struct Term {
        vint middle;
        std::size_t from; // index of q in v's list
    };
    // A term holds just the place where its partners begin, which takes one small record per line
    // at a middle vertex. The pairs themselves are produced when a row is walked.
    std::vector<std::vector<Term>> terms(static_cast<std::size_t>(size) + 1);
    for (vint v = middleFrom; v <= middleTo; ++v) {
        const std::size_t d = static_cast<std::size_t>(at.end(v) - at.begin(v));
        for (std::size_t k = 0; k < d; ++k)
            terms[static_cast<std::size_t>(OtherEnd(at.begin(v)[k], v) - offset)].push_back({v, k});
        const vint done = v - middleFrom + 1, all = middleTo - middleFrom + 1;
        if (done % 200000 == 0 || done == all)
            Progress(s, " Generating lines.....", done, all, true);
    }
    auto columnsOf = [&](vint e) {
        return [&, e](auto add) {
            for (const Term& term : terms[static_cast<std::size_t>(e)]) {
                const lines* const* list = at.begin(term.middle);
                const std::size_t d = static_cast<std::size_t>(at.end(term.middle) - list);
                const lines* q = list[term.from];
                // Starting at q itself pairs the line with itself and so gives the loop. For a
                // middle with lines of value 2 to vertex 1 and 4 to vertex 3, the product
                // combination gives the edge 1-3 the value 8, and with loops also 4 at vertex 1
                // and 16 at vertex 3.
                for (std::size_t k = includeLoops ? term.from : term.from + 1; k < d; ++k)
                    add(OtherEnd(list[k], term.middle) - offset,
                        Combine(combination, q->val, list[k]->val));
            }
        };
    };
    SparseRows gather(size);
    // This counts entries that may turn out to be 0 and are then left out below, so it is an upper
    // bound for the lines of the result.
    std::int64_t count = 0;
    for (vint e = 1; e <= size; ++e)
        count += gather.Count(e, columnsOf(e));
    if (!FitsLines(s, count)) {
        s.Hooks.End();
        return false;
    }
    const clu1* idsBefore = s.CurrentPermutation;
    std::vector<vint> sources;
    net1* made = MakeModeNetwork(s, source, rows, sources);
    std::vector<std::pair<vint, double>> entries;
    for (vint e = 1; e <= size; ++e) {
        gather.Gather(e, columnsOf(e), entries);
        for (auto [f, x] : entries)
            if (x != 0.0)
                AddLine(*made, e, f, 1, 1, x, true);
        if (e % 200000 == 0 || e == size)
            Progress(s, " Generating network...", e, size, true);
    }
    static const char* const Names[] = {"MUL", "MIN", "MAX"};
    const std::string r = IntToString(made->oznaka_tabele), old = IntToString(source.oznaka_tabele);
    const std::string dim = " (" + IntToString(size) + ")";
    // combination must lie between 1 and 3 for this lookup; ValuedParams gives that range for the
    // command.
    made->vsebina = r + (rows ? ". Network from ROWS [" : ". Network from COLS [") +
                    Names[combination - 1] + "] in affiliation network N" + old + dim;
    FinishModeNetwork(s, *made, idsBefore, source, sources,
                      AffiliationValuedCode.Head(r) + old + " " + Truth(rows) + " " +
                          Truth(includeLoops) + " " + IntToString(combination) + dim);
    return true;
}

bool TwoModeToOneModeMultipleLines(Session& s, bool rows, bool includeLoops, bool multipleLines,
                                   bool fromPartition) {
    net1& source = *s.CurrentNetwork;
    if (!IsTwoModeConsistent(source))
        return false;
    const clu1* partition = fromPartition ? s.CurrentPartition : nullptr;
    // The partition is read at the middle vertices by their number in the source, so it must cover
    // the whole network. This and the range check below come before s.Hooks.Begin, so their
    // returns have no frame to close.
    if (fromPartition && (partition == nullptr || partition->dimen != source.dimen)) {
        ShowWarning(s, "Dimensions of partition and network do not match!");
        return false;
    }
    if (partition != nullptr)
        for (vint v = 1; v <= source.dimen; ++v)
            if (partition->p[static_cast<std::size_t>(v)] >
                    std::numeric_limits<std::int32_t>::max() ||
                partition->p[static_cast<std::size_t>(v)] <
                    std::numeric_limits<std::int32_t>::min()) {
                ShowWarning(s, "Relation numbers must be less than 2^31.");
                return false;
            }
    s.Hooks.Begin("Generating 1-mode network from 2-mode network");
    const vint s1 = source.dimen2;
    const vint middleFrom = rows ? s1 + 1 : 1, middleTo = rows ? source.dimen : s1;
    const vint offset = rows ? 0 : s1;
    // Every pair of lines at a middle vertex may be a line of the result.
    std::int64_t pairs = 0;
    for (vint v = middleFrom; v <= middleTo; ++v) {
        std::int64_t d = 0;
        const linesp entry = source.vl[static_cast<std::size_t>(v)];
        for (linesp l = FirstIncidentLine(entry, v, AnyDirection); l != nullptr;
             l = NextIncidentLine(entry, l, v, AnyDirection))
            ++d;
        // A middle with 4 lines gives 6 pairs of different lines, and 10 when a line is also
        // paired with itself.
        pairs += includeLoops ? d * (d + 1) / 2 : d * (d - 1) / 2;
    }
    // Counting pairs makes at most one edge per pair of result vertices.
    const std::int64_t size = rows ? s1 : source.dimen - s1;
    // The limit on size keeps the product within 64 bits: the square of 3000000000 is 9 * 10^18,
    // just under the largest value. For larger sizes the number of pairs stands as the bound.
    if (!multipleLines && size < 3000000000LL)
        pairs = std::min(pairs, size * (size + 1) / 2);
    if (!FitsLines(s, pairs)) {
        s.Hooks.End();
        return false;
    }
    const clu1* idsBefore = s.CurrentPermutation;
    std::vector<vint> sources;
    net1* made = MakeModeNetwork(s, source, rows, sources);
    // Counts the lines at the result vertices, so that a search for an existing edge can start at
    // the end with fewer of them.
    std::vector<vint> degree(static_cast<std::size_t>(made->dimen) + 1, 0);
    std::vector<const lines*> walk;
    s.LastProgressTime = RunClock(s).MonotonicMilliseconds();
    const vint all = middleTo - middleFrom + 1;
    for (vint v = middleFrom; v <= middleTo; ++v) {
        walk.clear();
        const linesp entry = source.vl[static_cast<std::size_t>(v)];
        for (linesp l = FirstIncidentLine(entry, v, AnyDirection); l != nullptr;
             l = NextIncidentLine(entry, l, v, AnyDirection))
            walk.push_back(l);
        // With multiple lines, an edge is labelled with the name of the middle vertex it came
        // from. The text has the l form that LineValuesToRelationNumbers looks for when it
        // collects relation labels.
        linelab* label = nullptr;
        if (FullVertexData)
            if (multipleLines && !walk.empty()) {
                const std::string name =
                    FullVertexData ? source.vd[static_cast<std::size_t>(v)]->id : IntToString(v);
                label = FindOrMakeLabel(s, " l \"" + name + "\"", true);
            }
        // The middle vertex decides the relation of the lines it gives rise to; without a
        // partition they belong to relation 1. The cast loses nothing, since the clusters were
        // checked above.
        const std::int32_t relation =
            partition != nullptr
                ? static_cast<std::int32_t>(partition->p[static_cast<std::size_t>(v)])
                : 1;
        for (std::size_t a = 0; a < walk.size(); ++a) {
            const lines* q = walk[a];
            const vint e = OtherEnd(q, v) - offset;
            // Pairing a line with the later ones of the walk takes two different lines together
            // once. The rings are not sorted here, so e may be larger than f.
            for (std::size_t b = includeLoops ? a : a + 1; b < walk.size(); ++b) {
                const lines* p = walk[b];
                const vint f = OtherEnd(p, v) - offset;
                if (multipleLines) {
                    AddLine(*made, e, f, 1, relation, q->val * p->val, true, label);
                    continue;
                }
                // An edge can be found from either end, so the shorter ring is searched. The value
                // counts the pairs: two rows that share three columns, with one line to each, end
                // with a single edge of value 3.
                const vint from =
                    degree[static_cast<std::size_t>(e)] <= degree[static_cast<std::size_t>(f)] ? e
                                                                                               : f;
                linesp found = FindLine(*made, from, from == e ? f : e, true, true);
                if (found != nullptr) {
                    found->val += 1.0;
                } else {
                    AddLine(*made, e, f, 1, 1, 1.0, true);
                    ++degree[static_cast<std::size_t>(e)];
                    // A loop adds one to the count of its vertex, not two.
                    if (f != e)
                        ++degree[static_cast<std::size_t>(f)];
                }
            }
        }
        const std::int64_t now = RunClock(s).MonotonicMilliseconds();
        // Progress goes by time and not by a number of vertices, because the work at a middle
        // vertex grows with the square of its lines.
        if (now - s.LastProgressTime > 10000) {
            s.LastProgressTime = now;
            Progress(s, " ", v - middleFrom + 1, all, true);
        }
    }
    Progress(s, " ", 1, 1, false);
    const std::string r = IntToString(made->oznaka_tabele), old = IntToString(source.oznaka_tabele);
    const std::string dim = SizeText(made->dimen);
    std::string title = r + ". Network from " + (rows ? "ROWS" : "COLS");
    std::string log;
    if (partition != nullptr) {
        const std::string c = IntToString(partition->oznaka_tabele);
        title += " in affiliation Network N" + old + ", relations determined by C" + c;
        log = AffiliationRelationsCode.Head(r) + old + " " + c + " ";
    } else {
        title += " in affiliation network N" + old;
        log = AffiliationCode.Head(r) + old + " ";
    }
    made->vsebina = title + dim;
    // The arguments are logged as rows, loops, multiple lines, which are the places where
    // LinesParams and RelationsParams read them; the partition's number, if there is one, stands
    // before them.
    FinishModeNetwork(s, *made, idsBefore, source, sources,
                      log + Truth(rows) + " " + Truth(includeLoops) + " " + Truth(multipleLines) +
                          dim);
    return true;
}

} // namespace vanzo
