/*
 * Combines two networks into a new current network: a union of lines, a union of vertices, an
 * intersection or difference of lines, or an original network joined with its shrunk one.
 * TwoNetworksCommand checks the operands and dispatches. Intersections and differences sort the
 * lines leaving each vertex of both networks and merge the two sequences vertex by vertex, while
 * the other operations enlarge a copy and add lines to it. Each operation then titles the result,
 * writes its log line and closes the command opened with Begin.
 */
#include "transform/two_networks.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "transform/network_command.h"

#include <algorithm>
#include <vector>

namespace vanzo {

namespace {

// A finite value that stands in for any quotient with a zero divisor.
constexpr double DivisionByZero = 999999999999999.9;

// Indexed by combine - 1, so the order has to follow the cases of CombineValues.
const char* const CombineNames[] = {"Add", "Sub", "Mul", "Div", "Min", "Max", "1st", "2nd"};

// A new network of first's and second's vertices and lines, second's
// numbered after first's; the relation labels of both.
net1* AppendNetworkVertices(Session& s, net1& first, net1& second, bool secondLines) {
    // made starts at the source and EnlargeNetwork moves it to the new network, so first can still
    // be read as the source afterwards.
    net1* made = &first;
    EnlargeNetwork(s, made, second.dimen, true);
    const std::string labels = first.mulnet + " " + second.mulnet;
    // The offset first.dimen places vertex v of second at first.dimen + v; with secondLines false
    // the caller adds second's lines itself.
    CopyLines(second, *made, first.dimen, secondLines);
    made->mulnet = labels;
    s.CurrentNetwork = made;
    return made;
}

// The lines leaving each vertex (arcs out and edges) in the order the ring
// would have after sorting by other end and relation number: equal keys
// newest first.
class SortedLeaving {
public:
    // A counting sort by vertex into one array, followed by a sort inside each vertex's slice. The
    // object holds pointers to the network's lines, so those lines must outlive it and stay in
    // place.
    explicit SortedLeaving(const net1& net) : start_(static_cast<std::size_t>(net.dimen) + 2, 0) {
        std::vector<const lines*> all;
        if (net.l != nullptr) {
            // net.l is the last line of the ring, so the walk starts after it and stops once it
            // has been taken; a ring of one line is taken once.
            const lines* line = net.l->nextl;
            for (;;) {
                all.push_back(line);
                if (line == net.l)
                    break;
                line = line->nextl;
            }
        }
        std::reverse(all.begin(), all.end()); // newest first
        const LineFilter leaving = RingFilter(net, OutputMode);
        auto leaves = [leaving](const lines* line, vint v) {
            return PassesFilter(line, v, leaving);
        };
        for (const lines* line : all) {
            if (leaves(line, line->i))
                ++start_[static_cast<std::size_t>(line->i) + 1];
            // A line can leave from both ends, as an edge does, and is then listed under each; a
            // loop is counted once. The filling pass below must use the same tests, or the slices
            // would not match their counts.
            if (line->j != line->i && leaves(line, line->j))
                ++start_[static_cast<std::size_t>(line->j) + 1];
        }
        // Counts sit one place above their vertex, so the running sum turns them into slice
        // starts. For three vertices with 2, 0 and 1 leaving lines, 0 0 2 0 1 becomes 0 0 2 2 3:
        // vertex 1 owns places 0 and 1, vertex 2 none, vertex 3 place 2.
        for (std::size_t v = 1; v < start_.size(); ++v)
            start_[v] += start_[v - 1];
        lines_.resize(start_.back());
        // The write positions advance in a copy, because start_ must keep the slice bounds for
        // Begin and End.
        std::vector<std::size_t> fill(start_.begin(), start_.end() - 1);
        for (const lines* line : all) {
            if (leaves(line, line->i))
                lines_[fill[static_cast<std::size_t>(line->i)]++] = line;
            if (line->j != line->i && leaves(line, line->j))
                lines_[fill[static_cast<std::size_t>(line->j)]++] = line;
        }
        // Stability keeps lines with the same other end and relation newest first, as the reversal
        // above left them.
        for (vint v = 1; v <= net.dimen; ++v)
            std::stable_sort(lines_.begin() + static_cast<std::ptrdiff_t>(start_[v]),
                             lines_.begin() + static_cast<std::ptrdiff_t>(start_[v + 1]),
                             [v](const lines* a, const lines* b) {
                                 const vint x = OtherEnd(a, v), y = OtherEnd(b, v);
                                 return x != y ? x < y : a->nnum < b->nnum;
                             });
    }
    const lines* const* Begin(vint v) const {
        return lines_.data() + start_[static_cast<std::size_t>(v)];
    }
    const lines* const* End(vint v) const {
        return lines_.data() + start_[static_cast<std::size_t>(v) + 1];
    }

private:
    std::vector<std::size_t> start_;
    std::vector<const lines*> lines_;
};

// A line of the kind walked at i: an edge only from its smaller end.
bool OfKind(const lines* line, vint i, bool edge) {
    // An edge is listed under both of its ends, so taking it only from the smaller one keeps it
    // from being added twice. A loop edge passes, its other end not being smaller.
    return line->edge == edge && !(line->edge && OtherEnd(line, i) < i);
}

// Writes the line as leaving i, whichever end of p that is; only the value can differ from the
// original.
void AddFrom(net1& result, vint i, const lines* p, double value) {
    AddLine(result, i, OtherEnd(p, i), p->k, p->nnum, value, p->edge, LineLabel(p));
}

// A merge of two sorted sequences per vertex. Lines match when they share kind and other end and,
// if sameRelation is set, also the relation number. An intersection adds each matched line of
// first with the combined value; a difference adds the unmatched lines of first with their own
// values.
void MatchLines(Session& s, net1& first, net1& second, bool sameRelation, bool intersection,
                int combine) {
    const SortedLeaving a(first), b(second);
    net1* result = &first;
    // The result starts with the vertices of first but without lines, since the merge adds every
    // line that belongs in it.
    EnlargeNetwork(s, result, 0, false);
    s.CurrentNetwork = result;
    const vint n = first.dimen, m = second.dimen;
    // Vertices above the smaller size have no lines in one of the networks, so they add nothing to
    // an intersection; a difference still has to keep their lines.
    const vint last = intersection ? std::min(n, m) : n;
    VertexProgress progress(s, last);
    for (vint i = 1; i <= last; ++i) {
        progress.At(i);
        // The slices mix both kinds, so each vertex is merged twice, arcs first and then edges,
        // with lines of the other kind skipped.
        for (bool edge : {false, true}) {
            const lines* const* p = a.Begin(i);
            const lines* const* pe = a.End(i);
            // Beyond the size of second there is no slice to read. The null pair makes the merge
            // loop end at once, and a difference then copies all of first's lines at i.
            const lines* const* q = i <= m ? b.Begin(i) : nullptr;
            const lines* const* qe = i <= m ? b.End(i) : nullptr;
            while (p != pe && q != qe) {
                if (!OfKind(*p, i, edge)) {
                    ++p;
                    continue;
                }
                if (!OfKind(*q, i, edge)) {
                    ++q;
                    continue;
                }
                const vint u = OtherEnd(*p, i), w = OtherEnd(*q, i);
                // Without sameRelation, relation numbers do not decide the order, so lines to the
                // same other end match at once. These comparisons must agree with the sort keys of
                // SortedLeaving, or matches would be passed over.
                const bool pFirst = u < w || (sameRelation && u == w && (*p)->nnum < (*q)->nnum);
                const bool qFirst = u > w || (sameRelation && u == w && (*q)->nnum < (*p)->nnum);
                if (pFirst) {
                    if (!intersection)
                        AddFrom(*result, i, *p, (*p)->val);
                    ++p;
                } else if (qFirst) {
                    ++q;
                } else {
                    // Each line of first is paired with at most one line of second. If first has
                    // 1->2 in relations 1 and 2 and second has 1->2 in relation 5, a
                    // cross-intersection gives two lines, both using the value from relation 5. In
                    // a difference the matched line is simply left out.
                    if (intersection)
                        AddFrom(*result, i, *p, CombineValues(combine, (*p)->val, (*q)->val));
                    ++p; // q stays: it may match the next line of the first network
                }
            }
            // What remains of first after second runs out has no match, so a difference keeps it.
            if (!intersection)
                for (; p != pe; ++p)
                    if (OfKind(*p, i, edge))
                        AddFrom(*result, i, *p, (*p)->val);
        }
    }
}

void IntersectOrDifference(Session& s, net1& first, net1& second, bool intersection, int combine,
                           bool sameRelation) {
    const char* title =
        sameRelation
            ? (intersection ? "Intersection of Networks" : "Difference of Networks")
            : (intersection ? "Cross-Intersection of Networks" : "Cross-Difference of Networks");
    s.Hooks.Begin(title);
    MatchLines(s, first, second, sameRelation, intersection, combine);
    // MatchLines hands its result over through s.CurrentNetwork.
    net1& result = *s.CurrentNetwork;
    const std::string r = IntToString(result.oznaka_tabele), a = IntToString(first.oznaka_tabele),
                      b = IntToString(second.oznaka_tabele);
    const std::string size = " (" + IntToString(first.dimen) + ")";
    // Only an intersection looks up a name, so combine must lie in 1..8 there, while a difference
    // can pass 0.
    const std::string name =
        intersection ? std::string(" [") + CombineNames[combine - 1] + "]" : std::string();
    const std::string what =
        sameRelation
            ? (intersection ? "Intersection of Relations of N" : "Difference of Relations of N")
            : (intersection ? "Cross-Intersection of N" : "Cross-Difference of N");
    result.vsebina = r + ". " + what + a + " and N" + b + name + size;
    const CommandCode code = sameRelation
                                 ? (intersection ? IntersectCode : DifferenceCode)
                                 : (intersection ? CrossIntersectCode : CrossDifferenceCode);
    s.Hooks.Log(code.Head(r) + a + " " + b + (intersection ? " " + IntToString(combine) : "") +
                size);
    s.Hooks.End();
}

} // namespace

// p comes from the first network and q from the second, which matters for subtraction, division
// and the last two rules. For p = 6 and q = 4, rules 1 to 8 give 10, 2, 24, 1.5, 4, 6, 6 and 4.
double CombineValues(int combine, double p, double q) {
    switch (combine) {
    case 1:
        return p + q;
    case 2:
        return p - q;
    case 3:
        return p * q;
    case 4:
        return q == 0 ? DivisionByZero : p / q;
    case 5:
        return std::min(p, q);
    case 6:
        return std::max(p, q);
    case 7:
        return p;
    default:
        return q;
    }
}

// The lines of both networks over one vertex set, in which equal vertex numbers mean the same
// vertex. Lines present in both are added without any matching here.
void FuseNetworks(Session& s, net1& first, net1& second) {
    s.Hooks.Begin("Networks - Union on Lines");
    // The larger network is the one copied, so every line end of the other exists in the result;
    // on equal sizes first is copied. With sizes 5 and 8 the result has 8 vertices, yet the title
    // and log still name first before second.
    net1& base = second.dimen > first.dimen ? second : first;
    net1& other = &base == &first ? second : first;
    net1* made = &base;
    EnlargeNetwork(s, made, 0, true);
    s.CurrentNetwork = made;
    // The relation labels are extended only if the other network contributes lines.
    if (other.l != nullptr) {
        made->mulnet = base.mulnet + " " + other.mulnet;
        ForEachLine(other, [&](lines& line) {
            const vint tail = ArcTail(other, &line);
            const vint head = ArcHead(other, &line);
            AddLine(*made, tail, head, line.k, line.nnum, line.val, line.edge, LineLabel(&line));
        });
    }
    const std::string r = IntToString(made->oznaka_tabele);
    const std::string size = " (" + IntToString(base.dimen) + ")";
    const std::string ab =
        IntToString(first.oznaka_tabele) + " and N" + IntToString(second.oznaka_tabele);
    made->vsebina = r + ". Fusion of N" + ab + size;
    s.Hooks.Log(FuseCode.Head(r) + IntToString(first.oznaka_tabele) + " " +
                IntToString(second.oznaka_tabele) + size);
    s.Hooks.End();
}

void UnionOfVertices(Session& s, net1& first, net1& second,
                     [[maybe_unused]] const clu1* secondIds) {
    s.Hooks.Begin("Networks - Union of Vertices");
    // Kept now because AppendPartitionNode below replaces s.CurrentPermutation.
    const clu1* idsBefore = s.CurrentPermutation;
    net1* made = AppendNetworkVertices(s, first, second, true);
    // A two-mode network needs its first mode at the front of the numbering, which two networks
    // placed one after the other do not give in general, so the result is one-mode.
    made->dimen2 = 0;
    const vint n = first.dimen, m = second.dimen;
    const std::string r = IntToString(made->oznaka_tabele);
    const std::string size = " (" + IntToString(n + m) + ")";
    made->vsebina = r + ". Adding N" + IntToString(first.oznaka_tabele) + " and N" +
                    IntToString(second.oznaka_tabele) + size;
    if (LargeEdition) {
        // Each half is judged on its own: a VertexID object is used only if its size equals that
        // of its network, otherwise the old vertex numbers serve. With n = 4, m = 3 and neither
        // fitting, the ids are 1 2 3 4 1 2 3, so ids may repeat.
        const bool firstFits = idsBefore != nullptr && idsBefore->dimen == n;
        const bool secondFits = secondIds != nullptr && secondIds->dimen == m;
        std::vector<vint> ids(static_cast<std::size_t>(n + m) + 1);
        for (vint v = 1; v <= n; ++v)
            ids[static_cast<std::size_t>(v)] = firstFits ? idsBefore->p[v] : v;
        for (vint v = 1; v <= m; ++v)
            ids[static_cast<std::size_t>(n + v)] = secondFits ? secondIds->p[v] : v;
        if (idsBefore != nullptr)
            s.Hooks.Log(SelectLine(SelectVertexIdCode, idsBefore->oznaka_tabele));
        if (secondIds != nullptr)
            s.Hooks.Log(SelectLine(SelectSecondVertexIdCode, secondIds->oznaka_tabele));
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n + m, false);
        clu1& made2 = *s.CurrentPermutation;
        for (vint v = 1; v <= n + m; ++v)
            made2.p[v] = ids[static_cast<std::size_t>(v)];
        made2.vsebina = IntToString(made2.oznaka_tabele) + ". VertexID of N" + r + size;
    }
    s.Hooks.Log(UnionOfVerticesCode.Head(r) + IntToString(first.oznaka_tabele) + " " +
                IntToString(second.oznaka_tabele) + size);
    s.Hooks.End();
}

void IntersectOrDifferenceNetworks(Session& s, net1& first, net1& second, bool intersection,
                                   int combine) {
    IntersectOrDifference(s, first, second, intersection, combine, true);
}

void CrossIntersectOrDifferenceNetworks(Session& s, net1& first, net1& second, bool intersection,
                                        int combine) {
    IntersectOrDifference(s, first, second, intersection, combine, false);
}

// Puts the original network and its shrunk one side by side: vertex c of second becomes n + c and
// stands for the c-th cluster of the current partition. Lines of first that cross cluster borders
// are repeated with the cluster's vertex in place of the member. All checks come before Begin, so
// a refusal leaves no network behind.
bool AddExpandNetworks(Session& s, net1& first, net1& second) {
    const clu1* p = s.CurrentPartition;
    const vint n = first.dimen, m = second.dimen;
    if (p == nullptr || p->dimen != n) {
        ShowWarning(s, "First network must match in size with selected partition");
        return false;
    }
    if (second.l == nullptr) {
        ShowWarning(s, "Second network has no lines.");
        return false;
    }
    {
        // Every vertex of second needs a cluster, since the loop over clusters below reads
        // order[at] once for each c and would run past the end with fewer. Extra clusters are
        // accepted; they get no vertex and no lines of their own.
        IntArray numbers = MakeIntArray(n);
        const vint clusters = RenumberClusters(p->p, numbers, n, true) - 1;
        if (clusters < m) {
            ShowWarning(s, "Partition has fewer clusters than the second network has vertices.");
            return false;
        }
    }
    // The large editions stop here, before anything is made or logged.
    if (LargeEdition)
        return false;
    s.Hooks.Begin("Adding / Expanding Network");
    net1* made = AppendNetworkVertices(s, first, second, false);
    // The shrunk network's lines, marked for drawing; the second network keeps its own.
    linelab* magenta = FindOrMakeLabel(s, " c Magenta ", true);
    linelab* red = FindOrMakeLabel(s, " c Red ", true);
    ForEachLine(second, [&](lines& line) {
        const vint tail = ArcTail(second, &line);
        const vint head = ArcHead(second, &line);
        AddLine(*made, n + tail, n + head, line.k, line.nnum, 3, line.edge, magenta);
    });
    // The clusters in the order of their first vertices.
    std::vector<vint> order(static_cast<std::size_t>(n));
    for (vint v = 1; v <= n; ++v)
        order[static_cast<std::size_t>(v - 1)] = v;
    // Sorting by rank brings the members of each cluster together, still in ascending vertex
    // order. For clusters 7 3 7 3 9 the ranks are 1 2 1 2 3 and the order is 1 3 2 4 5.
    IntArray rank = MakeIntArray(n);
    RenumberClusters(p->p, rank, n, true);
    std::stable_sort(order.begin(), order.end(),
                     [&rank](vint x, vint y) { return rank[x] < rank[y]; });
    // Carried over from one cluster to the next, so each vertex is visited at most once.
    std::size_t at = 0;
    for (vint c = 1; c <= m; ++c) {
        const vint a = p->p[order[at]];
        for (; at < order.size() && p->p[order[at]] == a; ++at) {
            const vint v = order[at];
            const linesp entry = first.vl[v];
            for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLine(entry, line, v, AnyDirection)) {
                // Lines inside the cluster, loops among them, do not cross its border.
                if (p->p[line->i] == a && p->p[line->j] == a)
                    continue;
                // The cluster's vertex replaces the end at v, so the direction is kept. Take n =
                // 5, with vertex 1 in the first cluster and vertex 2 in the second: the arc 1->2
                // yields 6->2 when the first cluster is handled and 1->7 when the second is.
                if (v == line->i)
                    AddLine(*made, n + c, line->j, line->k, line->nnum, 2, line->edge, red);
                else
                    AddLine(*made, line->i, n + c, line->k, line->nnum, 2, line->edge, red);
            }
        }
    }
    const std::string r = IntToString(made->oznaka_tabele);
    const std::string text = ". Adding/expanding N" + IntToString(first.oznaka_tabele) + " and N" +
                             IntToString(second.oznaka_tabele) + " according to C" +
                             IntToString(p->oznaka_tabele) + " (" + IntToString(n + m) + ")";
    made->vsebina = r + text;
    const std::string partNumber = IntToString(p->oznaka_tabele);
    // s.CurrentPartition becomes the new partition of n + m entries, while p still points to the
    // old one, from which the first n values are copied.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n + m, true);
    clu1& part = *s.CurrentPartition;
    for (vint v = 1; v <= n; ++v)
        part.p[v] = p->p[v];
    for (vint c = 1; c <= m; ++c)
        part.p[n + c] = m + c;
    part.vsebina = IntToString(part.oznaka_tabele) + text;
    s.Hooks.Log(ExtendedNetworkCode.Head(r) + IntToString(first.oznaka_tabele) + " " +
                IntToString(second.oznaka_tabele) + " " + partNumber + " (" + IntToString(n + m) +
                ")");
    s.Hooks.End();
    return true;
}

// Returns false if an operand is missing, the operation is unknown or the extended network is
// refused; otherwise the result is already the current network.
bool TwoNetworksCommand(Session& s, int operation, net1* second, int combine,
                        const clu1* secondIds) {
    net1* first = s.CurrentNetwork;
    if (first == nullptr || second == nullptr) {
        ShowWarning(s, "Select two networks first!");
        return false;
    }
    switch (operation) {
    case UnionOfLines:
        FuseNetworks(s, *first, *second);
        return true;
    case UnionOfTheVertices:
        UnionOfVertices(s, *first, *second, secondIds);
        return true;
    case RelationIntersection:
        IntersectOrDifferenceNetworks(s, *first, *second, true, combine);
        return true;
    case RelationDifference:
        // A difference keeps first's own values, so no combine rule applies and 0 is passed.
        IntersectOrDifferenceNetworks(s, *first, *second, false, 0);
        return true;
    case CrossIntersection:
        CrossIntersectOrDifferenceNetworks(s, *first, *second, true, combine);
        return true;
    case CrossDifference:
        CrossIntersectOrDifferenceNetworks(s, *first, *second, false, 0);
        return true;
    case ExtendedNetwork:
        // A shrunk network must have fewer vertices than its original; equal sizes are refused
        // too, so a network cannot be paired with itself here.
        if (second->dimen >= first->dimen) {
            ShowWarning(s, "First network must be original, second shrunk!");
            return false;
        }
        return AddExpandNetworks(s, *first, *second);
    default:
        return false;
    }
}

} // namespace vanzo
