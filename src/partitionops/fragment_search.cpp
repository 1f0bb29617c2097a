/*
 * Finds the copies of a fragment network inside a larger one by backtracking and turns them into
 * session objects. SearchFragments checks the options and selected objects, then
 * FindFragmentCopies refuses a searched network with loops or an unconnected fragment.
 * SpanningOrder arranges the fragment's lines so that each starts at a vertex already placed.
 * Search matches them in that order, and Record enters each accepted copy in the partition and,
 * where they exist, the hierarchy and the vector. Record also marks the network's lines, so the
 * extraction has to run between the search and the final reset of the marks.
 */
#include "partitionops/fragment_search.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network_walks.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/text_helpers.h"
#include "objects/hierarchy_object.h"
#include "objects/vector_object.h"
#include "partitionops/partition_result.h"
#include "platform/dialogs.h"
#include "transform/selected_vertices.h"
#include "transform/subnetworks.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace vanzo {

namespace {

// Put on each network line used by a recorded copy, and passed on again when the extracted
// subnetwork's lines are weeded.
constexpr std::int16_t CopyMark = 32766;

// A fragment line in spanning order: met from its anchor, leading to its
// far end; the filter of the candidate lines at the anchor's image.
struct FragmentLine {
    const lines* line;
    vint anchor, far;
    DirectionModes filter;
    bool setsFar; // the far end is no end of an earlier line
};

// The lines form a ring closed on net.l, so the walk ends on returning there; a null start means
// no lines and thus no loop.
bool HasLoop(const net1& net) {
    const lines* line = net.l;
    if (line == nullptr)
        return false;
    do {
        if (line->i == line->j)
            return true;
        line = line->nextl;
    } while (line != net.l);
    return false;
}

std::int64_t CountLines(const net1& net) {
    std::int64_t m = 0;
    const lines* line = net.l;
    if (line == nullptr)
        return 0;
    do {
        ++m;
        line = line->nextl;
    } while (line != net.l);
    return m;
}

// The breadth-first walk from vertex 1 over all lines; false when it does
// not reach every line and every vertex.
bool SpanningOrder(const net1& f, std::vector<FragmentLine>& order) {
    std::unordered_set<const lines*> taken;
    std::vector<char> reached(static_cast<std::size_t>(f.dimen) + 1, 0), isEnd(reached);
    std::vector<vint> queue{1};
    reached[1] = 1;
    vint count = 1;
    // The queue grows inside the loop, which is why it is walked by index: push_back may
    // invalidate iterators.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const vint a = queue[head];
        linesp entry = f.vl[static_cast<std::size_t>(a)];
        for (linesp line = FirstIncidentLine(entry, a, AnyDirection); line != nullptr;
             line = NextIncidentLine(entry, line, a, AnyDirection)) {
            // A line is met once from each of its ends; only the first meeting enters the order,
            // and its vertex becomes the anchor.
            if (!taken.insert(line).second)
                continue;
            const vint b = OtherEnd(line, a);
            const vint tail = ArcTail(f, line);
            // The direction is taken as seen from the anchor. An arc from 2 to 5 met at 5 has its
            // tail at the far end, so its candidates must enter the image of 5.
            const DirectionModes filter =
                line->edge ? AllMode : (tail == a ? OutputMode : InputMode);
            // Whether the far end is new must be read before both ends are marked below. In a
            // triangle the two lines at vertex 1 set vertices 2 and 3, and the line between those
            // two sets nothing but closes the cycle.
            order.push_back({line, a, b, filter, !isEnd[static_cast<std::size_t>(b)]});
            isEnd[static_cast<std::size_t>(a)] = 1;
            isEnd[static_cast<std::size_t>(b)] = 1;
            if (!reached[static_cast<std::size_t>(b)]) {
                reached[static_cast<std::size_t>(b)] = 1;
                ++count;
                queue.push_back(b);
            }
        }
    }
    // An isolated vertex fails the vertex count, and a separate part with lines fails both tests.
    // Passing means that every fragment vertex has an image once all lines are placed.
    return static_cast<std::int64_t>(order.size()) == CountLines(f) && count == f.dimen;
}

// Builds the start of the result titles, for example "Ind/Lab/Val " for an induced, labelled
// search that compares line values.
std::string KindText(const FragmentOptions& o) {
    std::string k = o.notInduced ? "Sub" : "Ind";
    if (o.labeled)
        k += "/Lab";
    if (o.values)
        k += "/Val";
    if (o.relations)
        k += "/Rel";
    if (o.onlyCluster)
        k += "/Clu";
    return k + " ";
}

const char* Word(bool b) {
    return b ? "TRUE" : "FALSE";
}

// The fragment vertex whose image counts in the marking vector: the first,
// in the order anchor and far end of each line, whose label is a whole
// number above 0; 0 when none.
vint MarkingVertex(const net1& f, const std::vector<FragmentLine>& order) {
    if (f.vd.empty())
        return 0;
    for (const FragmentLine& fl : order)
        for (const vint v : {fl.anchor, fl.far}) {
            const auto& d = f.vd[static_cast<std::size_t>(v)];
            if (d && StringToInt(d->id) > 0)
                return v;
        }
    return 0;
}

// Holds the state of one search. images_ gives the network vertex of each fragment vertex, 0 while
// it is open, and cand_ the network line chosen for each entry of order_. The two change together:
// a level without a candidate leaves the far vertex it would set open. The caller must set marking
// before Run, since Record writes to it untested; tree and vector may stay null.
class Search {
public:
    // The options and networks are held by reference and must outlive the search. The order is a
    // copy, as the caller goes on reading its own. Arrays indexed by vertex have an extra slot
    // because vertices count from 1.
    Search(Session& s, net1& f, net1& n, const clu1* c1, const clu1* c2, const FragmentOptions& o,
           std::vector<FragmentLine> order)
        : s_(s), f_(f), n_(n), c1_(c1), c2_(c2), o_(o), order_(std::move(order)),
          images_(static_cast<std::size_t>(f.dimen) + 1, 0), cand_(order_.size(), nullptr),
          stamp_(static_cast<std::size_t>(n.dimen) + 1, 0) {}

    clu1* marking = nullptr;
    hier* tree = nullptr;
    vec* vector = nullptr;
    vint markVertex = 0;
    std::int64_t copies = 0;
    bool stopped = false;

    void Run() {
        std::vector<vint> starts;
        if (o_.onlyCluster) {
            if (const skupina* c = s_.CurrentCluster; c != nullptr && c->k != nullptr) {
                // The cluster's ring is entered through its last element, whose nasl is the first,
                // so the ids are taken from first to last.
                const kazstack last = c->k;
                for (kazstack p = last->nasl;; p = p->nasl) {
                    starts.push_back(p->id);
                    if (p == last)
                        break;
                }
            }
        } else {
            for (vint y = 1; y <= n_.dimen; ++y)
                starts.push_back(y);
        }
        for (const vint y : starts) {
            // A cluster may hold ids beyond this network's dimension; they are skipped before
            // Agrees uses them as an index.
            if (y < 1 || y > n_.dimen || !Agrees(1, y))
                continue;
            // Each start begins with vertex 1 alone placed; the other images follow from the
            // lines.
            std::fill(images_.begin(), images_.end(), 0);
            images_[1] = y;
            Backtrack();
            if (stopped)
                return;
        }
    }

private:
    // An unlabelled search returns before touching the partitions, which may then be null.
    bool Agrees(vint x, vint y) const {
        return !o_.labeled ||
               c2_->p[static_cast<std::size_t>(y)] == c1_->p[static_cast<std::size_t>(x)];
    }
    vint& Image(vint v) { return images_[static_cast<std::size_t>(v)]; }

    // Decides whether network line l can stand for fragment line i, given the choices for the
    // lines before it. Two fragment vertices falling on the same image are not refused here;
    // Record notices that from the number of distinct ends.
    bool Acceptable(std::size_t i, linesp l) const {
        const FragmentLine& fl = order_[i];
        const lines* fline = fl.line;
        if (l->edge != fline->edge)
            return false;
        if (o_.values && l->val != fline->val)
            return false;
        if (o_.relations && l->nnum != fline->nnum)
            return false;
        // One network line may serve only one fragment line; otherwise two parallel fragment lines
        // could both be matched by a single line.
        for (std::size_t k = 0; k < i; ++k)
            if (cand_[k] == l)
                return false;
        const vint y = OtherEnd(l, images_[static_cast<std::size_t>(fl.anchor)]);
        if (!Agrees(fl.far, y))
            return false;
        const vint b = images_[static_cast<std::size_t>(fl.far)];
        // An open far end takes whatever vertex the line leads to, while a placed one must be hit
        // exactly, which is how cycles are closed.
        return b == 0 || b == y;
    }

    // Depth-first walk without recursion, one level per entry of order_. cand_[i] doubles as the
    // point to resume from: null starts with the first incident line at the anchor's image,
    // anything else goes on to the line after it.
    void Backtrack() {
        const std::size_t m = order_.size();
        std::size_t i = 0;
        cand_[0] = nullptr;
        while (true) {
            const FragmentLine& fl = order_[i];
            const vint x = Image(fl.anchor);
            linesp entry = n_.vl[static_cast<std::size_t>(x)];
            linesp l = cand_[i];
            // Returning to a level gives up its former choice. Only the line that placed the far
            // vertex may free it; a cycle-closing line doing so would wipe an image that an
            // earlier level still relies on.
            if (l != nullptr && fl.setsFar)
                Image(fl.far) = 0;
            l = l == nullptr ? FirstIncidentLine(entry, x, RingFilter(n_, fl.filter))
                             : NextIncidentLine(entry, l, x, RingFilter(n_, fl.filter));
            for (; l != nullptr; l = NextIncidentLine(entry, l, x, RingFilter(n_, fl.filter))) {
                // The count runs on over all start vertices and covers lines looked at, not
                // copies. With a limit of 1000 the 1001st line ends the search, and the copies
                // recorded until then stay.
                if (++steps_ > o_.stepLimit) {
                    stopped = true;
                    return;
                }
                if (Acceptable(i, l))
                    break;
            }
            if (l != nullptr) {
                cand_[i] = l;
                Image(fl.far) = OtherEnd(l, x);
                // A deeper level must begin with a null candidate. On the last level the index
                // stays put, so the next round moves on from this line to further copies, whether
                // or not the match was recorded.
                if (i + 1 < m) {
                    cand_[++i] = nullptr;
                } else if (Passes()) {
                    Record();
                }
                continue;
            }
            // The level is exhausted, so the one before it tries its next candidate. When level 0
            // runs out, this start vertex is finished.
            cand_[i] = nullptr;
            if (i == 0)
                return;
            --i;
        }
    }

    // Every image a stamp, so that "the image of a fragment vertex" is one look.
    void StampImages() {
        // A new round number voids all earlier stamps at once, so nothing has to be cleared
        // between matches. Stamps start at 0 and rounds at 1, so an untouched vertex is not taken
        // for an image.
        ++round_;
        for (vint v = 1; v <= f_.dimen; ++v)
            stamp_[static_cast<std::size_t>(Image(v))] = round_;
    }
    bool IsImage(vint y) const { return stamp_[static_cast<std::size_t>(y)] == round_; }

    // Judges a complete match by all network lines among its images, including those no fragment
    // line was matched to. An induced search allows no additional line there; the negative option
    // of the other search refuses the match at the first line with a value below 0.
    bool Passes() {
        if (o_.notInduced && !o_.negative)
            return true;
        StampImages();
        std::int64_t count = 0;
        for (vint v = 1; v <= f_.dimen; ++v) {
            const vint x = Image(v);
            linesp entry = n_.vl[static_cast<std::size_t>(x)];
            for (linesp l = FirstIncidentLine(entry, x, AnyDirection); l != nullptr;
                 l = NextIncidentLine(entry, l, x, AnyDirection)) {
                if (!IsImage(OtherEnd(l, x)))
                    continue;
                if (o_.notInduced) {
                    if (l->val < 0)
                        return false;
                } else {
                    ++count;
                }
            }
        }
        // The network has no loops, so a line between two images is met from both ends and counts
        // twice. A path of 2 lines needs 4; on three vertices forming a triangle it finds 6 and is
        // refused.
        return o_.notInduced || count == 2 * static_cast<std::int64_t>(order_.size());
    }

    // Without repeating vertices all lists that get here have f_.dimen entries, so looking for an
    // equal one is enough. With them, {2, 5, 9} counts as seen after {2, 5}, but {2, 5} does not
    // after {2, 5, 9}.
    bool SeenBefore(const std::vector<vint>& list) const {
        if (!o_.repeating)
            return recorded_.count(list) != 0;
        // Lists can differ in length: a recorded list that the new one
        // starts with counts as the same.
        for (const std::vector<vint>& r : recorded_)
            if (r.size() <= list.size() && std::equal(r.begin(), r.end(), list.begin()))
                return true;
        return false;
    }

    // May still drop a match, and otherwise enters it in all results. Both refusals stand before
    // the first write, so a dropped match leaves no line mark or count behind.
    void Record() {
        std::vector<vint> list;
        list.reserve(2 * cand_.size());
        for (const lines* l : cand_) {
            list.push_back(l->i);
            list.push_back(l->j);
        }
        // Sorted and without duplicates, the list no longer depends on which fragment vertex fell
        // on which network vertex, so symmetric matches of the same vertices compare equal.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        // Fewer distinct vertices than the fragment has mean that some share an image: for a
        // fragment of 4 vertices the list {3, 7, 8} is dropped.
        if (!o_.repeating && static_cast<vint>(list.size()) != f_.dimen)
            return;
        if (o_.sameOnce && SeenBefore(list))
            return;
        for (linesp l : cand_)
            l->k = CopyMark;
        ++copies;
        // The cluster number of a vertex thus rises by one for each copy that contains it; the
        // extraction later selects by these counts.
        for (const vint v : list)
            ++marking->p[static_cast<std::size_t>(v)];
        if (tree != nullptr) {
            lastChild_ = AddChildNode(tree->k, IntToString(copies), "", static_cast<vint>(copies),
                                      1.0, NodePlain, 1, lastChild_);
            for (const vint v : list)
                AppendToRing(lastChild_->cluster, v);
            lastChild_->num = f_.dimen;
            tree->k->num += f_.dimen;
        }
        if (o_.sameOnce)
            recorded_.insert(list);
        if (copies % 100 == 0)
            ReportLine(s_, " " + IntToString(copies) + " fragments found.");
        // Unlike the partition, this counts only the copies in which the network vertex is the
        // image of the marking vertex, not all copies it belongs to.
        if (vector != nullptr && markVertex != 0)
            vector->p[static_cast<std::size_t>(Image(markVertex))] += 1;
    }

    Session& s_;
    net1& f_;
    net1& n_;
    const clu1* c1_;
    const clu1* c2_;
    const FragmentOptions& o_;
    std::vector<FragmentLine> order_;
    std::vector<vint> images_;
    std::vector<linesp> cand_;
    std::vector<std::int64_t> stamp_;
    std::int64_t round_ = 0, steps_ = 0;
    std::set<std::vector<vint>> recorded_;
    vozel* lastChild_ = nullptr;
};

} // namespace

// Carries out one search up to its log line. Only the two refusals return false; a search that
// finds nothing or reaches the limit still returns true and keeps its objects. For a labelled
// search both partitions must already match their networks' dimensions.
bool FindFragmentCopies(Session& s, net1& fragment, net1& network, clu1* firstPartition,
                        clu1* secondPartition, const FragmentOptions& o) {
    // Set before the refusals, so a refused search leaves this negative value rather than the
    // count of an earlier one.
    s.ReportedConstants[0] = -static_cast<double>(Infinity);
    BeginCommand(s, "Searching for fragments");
    // Both refusals come before any object is made, so nothing is left to
    // dispose of.
    std::vector<FragmentLine> order;
    if (HasLoop(network)) {
        ShowWarning(s, "In fragment searching loops are not allowed. Remove them first.");
        EndCommand(s);
        return false;
    }
    if (!SpanningOrder(fragment, order)) {
        ShowWarning(s, "Fragment must be a connected graph!");
        EndCommand(s);
        return false;
    }
    const vint n = network.dimen;
    Search search(s, fragment, network, firstPartition, secondPartition, o, order);
    if (o.hierarchy) {
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        search.tree = s.CurrentHierarchy;
        search.tree->dimen = n;
    }
    search.markVertex = MarkingVertex(fragment, order);
    if (search.markVertex != 0) {
        NewVector(s, s.VectorList, s.CurrentVector, n);
        search.vector = s.CurrentVector;
    }
    search.marking = &NewPartitionResult(s, n);
    ReportLine(s, " The search stops after " + IntToString(o.stepLimit) + " candidate lines.");
    search.Run();
    if (search.stopped)
        ReportLine(s, " Limit of " + IntToString(o.stepLimit) +
                          " candidate lines reached: the search was stopped.");
    const std::int64_t c = search.copies;
    ReportLine(s, IntToString(c) + " fragments found.");
    s.ReportedConstants[0] = static_cast<double>(c);

    const std::string like = KindText(o) + "fragments like N" +
                             IntToString(fragment.oznaka_tabele) + " in N" +
                             IntToString(network.oznaka_tabele);
    clu1& marking = *search.marking;
    if (o.extract) {
        // The clusters are copy counts, so a range from 1 selects the vertices found in at least
        // one copy, and a range from 0 lets in those found in none.
        const std::string selection = RangeText(o.retainAll ? 0 : 1, 2000000);
        net1* made = nullptr;
        ExtractBySelectedClusters(s, network, made, marking.p, selection, true);
        DeleteMarkedLines(*made, CopyMark);
        ResetLineMarks(*made);
        made->vsebina = IntToString(made->oznaka_tabele) + ". Subnetwork induced by " + like +
                        SizeText(made->dimen);
        s.CurrentNetwork = made;
        if (Edition != 1 && !o.retainAll) {
            clu1* ids = s.CurrentPermutation;
            if (ids != nullptr)
                AppendLogLine(s, SelectLine(SelectVertexIdCode, ids->oznaka_tabele));
            // The current permutation supplies the ids only when its dimension equals that of the
            // searched network; otherwise they are built from the selection alone.
            clu1& kept = ids != nullptr && ids->dimen == marking.dimen
                             ? BuildSubVertexIds(s, marking, RangeText(1, 2000000), *ids)
                             : BuildVertexIdsFromSelection(s, marking, RangeText(1, 2000000));
            kept.vsebina = IntToString(kept.oznaka_tabele) + ". VertexID of N" +
                           IntToString(network.oznaka_tabele) + " (" + IntToString(kept.dimen) +
                           ")";
        }
    }
    // Needed without an extraction too, since Record marks the lines of the searched network
    // itself and the marks would outlast the command.
    ResetLineMarks(network);
    const std::string title = " (" + IntToString(n) + ")";
    if (search.tree != nullptr)
        search.tree->vsebina = IntToString(search.tree->oznaka_tabele) + ". " + like + title;
    marking.vsebina = IntToString(marking.oznaka_tabele) + ". " + like + title;
    if (search.vector != nullptr)
        search.vector->vsebina =
            IntToString(search.vector->oznaka_tabele) + ". " + like + " [Marking]" + title;

    const CommandCode& code = o.notInduced ? (o.labeled ? FragmentSubLabeledCode : FragmentSubCode)
                                           : (o.labeled ? FragmentIndLabeledCode : FragmentIndCode);
    std::string log = code.Head(IntToString(marking.oznaka_tabele)) + " " +
                      IntToString(fragment.oznaka_tabele) + " " +
                      IntToString(network.oznaka_tabele);
    if (o.labeled)
        log += " " + IntToString(firstPartition->oznaka_tabele) + " " +
               IntToString(secondPartition->oznaka_tabele);
    // The options follow the order of the command's grammar: six flags, the number, three flags.
    // Changing one without the other would make logged lines be read back wrongly.
    for (const bool b : {o.values, o.onlyCluster, o.extract, o.sameOnce, o.retainAll, o.repeating})
        log += std::string(" ") + Word(b);
    log += " " + IntToString(o.mode);
    for (const bool b : {o.relations, o.hierarchy, o.negative})
        log += std::string(" ") + Word(b);
    log += " (" + IntToString(n) + ")";
    AppendLogLine(s, log);
    EndCommandWithTime(s);
    return true;
}

// Checks what the search takes for granted. The fragment and the first partition are the session's
// current ones, set by RunFragmentSearch, while the second network and partition come as
// arguments.
bool SearchFragments(Session& s, const FragmentOptions& o, net1* second, clu1* secondPartition) {
    Dialogs& d = DialogsOf(s);
    if (o.sameOnce && !o.hierarchy) {
        ShowWarning(s, "Checking that \"Same vertices determine one fragment at most\"\n"
                       "cannot be performed without creating Hieararchy as a result.");
        return false;
    }
    net1* fragment = s.CurrentNetwork;
    if (fragment == nullptr || second == nullptr) {
        d.ShowMessage("Select first and second network!");
        return false;
    }
    // Together with the test for a line below and the later connectivity check, this gives the
    // search at least one line to place; Backtrack reads the first entry of the order without
    // asking.
    if (fragment->dimen < 2) {
        d.ShowMessage("Fragment must contain at least 2 vertices!");
        return false;
    }
    if (fragment->l == nullptr) {
        d.ShowMessage("Fragment must contain at least 1 line!");
        return false;
    }
    clu1* first = s.CurrentPartition;
    if (o.labeled) {
        if (first == nullptr || secondPartition == nullptr) {
            d.ShowMessage("Select first and second partition in partitions menu to determine "
                          "labels (colors)!");
            return false;
        }
        // Agrees indexes the first partition by fragment vertices and the second by network
        // vertices, so a partition of smaller dimension would be read past its end.
        if (fragment->dimen != first->dimen) {
            d.ShowMessage("First network and first partition must be of the same dimension!");
            return false;
        }
        if (second->dimen != secondPartition->dimen) {
            d.ShowMessage("Second network and second partition must be of the same dimension!");
            return false;
        }
    }
    return FindFragmentCopies(s, *fragment, *second, first, secondPartition, o);
}

} // namespace vanzo
