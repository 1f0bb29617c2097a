/*
 * Builds, searches, edits and copies networks. A line sits in circular lists: the ring of each of
 * its end vertices, entered at net.vl[v], and the list of all lines, entered at net.l. AddLine
 * puts a new line behind the entry and makes it the entry, so the entry is the last line and its
 * successor the first. Deleting must take a line out of its rings and the whole list before its
 * record goes back to net.arena. Arc directions are read together with net.transposed, not from i
 * and j alone.
 */
#include "core/model/network.h"

#include "core/model/object_lists.h"
#include "core/model/object_store.h"
#include "core/model/ring_sort.h"
#include "core/model/vertex_record_pool.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "platform/huge_pages.h"
#include "platform/message_pump.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace vanzo {

namespace {

// Networks of this many vertices or more take their default vertex records
// from a VertexRecordPool: about one block's worth.
constexpr vint PooledRecordsFrom = 16384;

// Slot 0 is left over so that vertices 1..n index the tables directly.
std::size_t Slots(vint n) {
    assert(n >= 0);
    return static_cast<std::size_t>(n) + 1;
}

std::string VertexName(vint v) {
    return "v" + IntToString(v);
}

// Puts `line` into v's ring directly behind the entry and makes it the entry.
// `isLoop` sets both links of a loop.
void InsertIntoRing(net1& net, lines* line, vint v, bool isLoop) {
    lines* entry = net.vl[v];
    // Read before the entry's link changes. With A, B in the ring and B the entry, adding C makes
    // C point to A and B point to C; in an empty ring the line points to itself.
    lines* successor = entry == nullptr ? line : NextAt(entry, v);
    if (isLoop) {
        line->nexti = successor;
        line->nextj = successor;
    } else {
        LinkAt(line, v) = successor;
    }
    if (entry != nullptr)
        LinkAt(entry, v) = line;
    net.vl[v] = line;
}

// Direction plays no part here; callers that need it test it themselves.
bool Joins(const lines* line, vint v, vint w) {
    return (line->i == v && line->j == w) || (line->i == w && line->j == v);
}

// True for an edge with ends v and w, or an arc that runs from v to w.
bool JoinsFromTo(const net1& net, const lines* line, vint from, vint to) {
    if (line->edge)
        return Joins(line, from, to);
    return ArcTail(net, line) == from && ArcHead(net, line) == to;
}

// Running from v to w in net (an edge when i is v).
bool RunsFromTo(const net1& net, const lines* line, vint v, vint w) {
    const bool fromI = RunsFromI(net, line);
    return (line->i == v && line->j == w && fromI) || (line->i == w && line->j == v && !fromI);
}

// Matches of FindLine and its variants: edges either way; arcs by direction.
bool FindMatch(const net1& net, const lines* line, vint v, vint w, bool direction, bool isEdge) {
    if (line->edge != isEdge)
        return false;
    if (isEdge)
        return Joins(line, v, w);
    // With direction false the ends are swapped, so the arcs found run from w to v.
    return direction ? RunsFromTo(net, line, v, w) : RunsFromTo(net, line, w, v);
}

// Walks the ring of v alone, which is enough because a line is in the rings of both its ends. Of
// several matches the first in the walk is returned; extra is asked only about lines that already
// match.
template <class Extra>
linesp FindLineWhere(const net1& net, vint v, vint w, bool direction, bool isEdge, Extra extra) {
    linesp entry = net.vl[v];
    for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
         line = NextIncidentLine(entry, line, v, AnyDirection))
        if (FindMatch(net, line, v, w, direction, isEdge) && extra(line))
            return line;
    return nullptr;
}

// Unlinks `line` from v's ring, given its predecessor there.
void UnlinkFromRing(net1& net, lines* line, lines* predecessor, vint v) {
    // A line that is its own predecessor is the only one in the ring.
    if (predecessor == line) {
        net.vl[v] = nullptr;
        return;
    }
    LinkAt(predecessor, v) = NextAt(line, v);
    // Stepping the entry back to the predecessor keeps it the last line, with the first line still
    // behind it.
    if (net.vl[v] == line)
        net.vl[v] = predecessor;
}

// Rings are linked one way, so the predecessor is found by walking. The line must be in v's ring,
// or the loop does not end.
lines* PredecessorAt(const net1& net, const lines* line, vint v) {
    lines* node = net.vl[v];
    while (NextAt(node, v) != line)
        node = NextAt(node, v);
    return node;
}

} // namespace

// ---- Making networks

void NewNetwork(ObjectStore& s, net1*& net, vint n, vint firstModeSize) {
    auto* made = new net1;
    if (FullVertexData) {
        ReserveOnHugePages(made->vd, Slots(n));
        AssignEmptyPassingMessages(made->vd, Slots(n));
    }
    ReserveOnHugePages(made->vl, Slots(n));
    AssignEmptyPassingMessages(made->vl, Slots(n));
    made->oznaka_tabele = s.NetworkCounter++;
    made->vsebina = NewTitle;
    made->dimen = n;
    made->dimen2 = firstModeSize;
    AppendToList(s.NetworkList, made, s.CurrentNetwork);
    // Set last, because net may refer to s.CurrentNetwork itself, as in NewCurrentNetwork; it
    // names the new network whatever AppendToList leaves there.
    net = made;
}

// Empties the per-vertex tables; net.l and the records in net.arena are not touched.
// EnlargeNetwork calls it before any line is added.
void ClearAdjacency(net1& net) {
    std::fill(net.vl.begin(), net.vl.end(), nullptr);
    std::fill(net.vd.begin(), net.vd.end(), nullptr);
}

void MakeDefaultVertexRecords(net1& net, const std::string& description,
                              const std::function<void(vint)>& made) {
    if (!FullVertexData)
        return;
    // One string serves all the records. To change the description of a single vertex, give its
    // record a new string; writing into this one changes every vertex that shares it.
    auto shared = std::make_shared<std::string>(description);
    // The records of a large network are made together, in blocks of their own.
    std::optional<VertexRecordPool> pool;
    if (net.dimen >= PooledRecordsFrom)
        pool.emplace();
    for (vint v = 1; v <= net.dimen; ++v) {
        datavp record = pool ? PooledVertexRecord() : std::make_shared<datav>();
        record->id = VertexName(v);
        record->opis = shared;
        net.vd[v] = std::move(record);
        // Reports after each full step and after the last vertex, once if the two coincide, and
        // not at all for a network without vertices.
        if (v % DefaultRecordsStep == 0 || v == net.dimen)
            made(v);
    }
}

void SetDefaultVertexData(net1& net, const std::string& description) {
    // A million records take a second or more: the windows stay live.
    MakeDefaultVertexRecords(net, description, [](vint) { PassMessagesWhenDue(); });
}

void NewCurrentNetwork(ObjectStore& s, vint n, vint firstModeSize) {
    // The new network's tables are empty already.
    NewNetwork(s, s.CurrentNetwork, n, firstModeSize);
    SetDefaultVertexData(*s.CurrentNetwork, std::string());
}

// LineLabelStore owns the nodes; the list and the index hold plain pointers to them. Without share
// a new node is made even if the text is known, and it takes over the index entry: after a shared
// "a" gives node 1 and an unshared "a" node 2, the next shared "a" returns node 2.
linelab* FindOrMakeLabel(ObjectStore& s, std::string_view text, bool share) {
    std::string key(text);
    if (share) {
        auto found = s.LineLabelIndex.find(key);
        if (found != s.LineLabelIndex.end())
            return found->second;
    }
    auto node = std::make_unique<linelab>();
    node->op = key;
    node->nasl = s.LineLabelList;
    linelab* made = node.get();
    s.LineLabelStore.push_back(std::move(node));
    s.LineLabelList = made;
    s.LineLabelIndex[key] = made; // the newest node of a text is found first
    return made;
}

linesp AddLine(net1& net, vint from, vint to, int mark, std::int32_t relation, double value,
               bool isEdge, linelab* labelRef) {
    assert(from >= 1 && from <= net.dimen && to >= 1 && to <= net.dimen);
    // The record comes with unset fields, so FillLine must run before the ring insertions, which
    // use the line's ends to pick its links.
    lines* line = net.arena.Allocate();
    const bool isLoop = from == to;
    FillLine(net.transposed, line, from, to, mark, relation, value, isEdge);
    SetLineLabel(line, labelRef);
    InsertIntoRing(net, line, from, isLoop);
    // A loop has one vertex and enters its ring once; a second insertion would break the ring.
    if (!isLoop)
        InsertIntoRing(net, line, to, false);
    if (net.l == nullptr) {
        line->nextl = line;
    } else {
        line->nextl = net.l->nextl;
        net.l->nextl = line;
    }
    net.l = line;
    return line;
}

linesp AddLine(ObjectStore& s, net1& net, vint from, vint to, int mark, std::int32_t relation,
               double value, bool isEdge, std::string_view labelText, linelab* labelRef) {
    linesp line = AddLine(net, from, to, mark, relation, value, isEdge, labelRef);
    // A text that is not empty replaces labelRef. A mark above 0 lets lines with equal texts share
    // one node.
    if (FullVertexData && !labelText.empty())
        SetLineLabel(line, FindOrMakeLabel(s, labelText, mark > 0));
    return line;
}

// ---- Finding lines and vertices

linesp FindLine(const net1& net, vint v, vint w, bool direction, bool isEdge) {
    // Accepts any mark, relation and value, so among parallel lines the ring order decides.
    return FindLineWhere(net, v, w, direction, isEdge, [](const lines*) { return true; });
}

linesp FindLineWithMark(const net1& net, vint v, vint w, int mark, bool direction, bool isEdge) {
    return FindLineWhere(net, v, w, direction, isEdge,
                         [mark](const lines* line) { return line->k == mark; });
}

linesp FindLineInRelation(const net1& net, vint v, vint w, std::int32_t relation, bool direction,
                          bool isEdge) {
    return FindLineWhere(net, v, w, direction, isEdge,
                         [relation](const lines* line) { return line->nnum == relation; });
}

linesp FindLineInRelationUnbracketed(const net1& net, vint v, vint w, std::int32_t relation,
                                     bool direction, bool isEdge) {
    return FindLineWhere(net, v, w, direction, isEdge, [relation](const lines* line) {
        if (line->nnum != relation)
            return false;
        const linelab* label = LineLabel(line);
        // Emptiness is tested first because back() needs at least one character. A label such as
        // "a [1]" rules its line out, while "a" or no label lets it through.
        return label == nullptr || label->op.empty() || label->op.back() != ']';
    });
}

vint VertexIndexByLabel(const net1& net, std::string_view text) {
    // The table has no slots when the network was made without FullVertexData.
    if (net.vd.empty())
        return 0;
    for (vint v = 1; v <= net.dimen; ++v)
        if (net.vd[v] != nullptr && net.vd[v]->id == text)
            return v;
    // Vertices start at 1, so 0 can stand for no match. If several vertices share the text, the
    // lowest number is returned.
    return 0;
}

vint VertexByLabel(const net1& current, std::string_view text) {
    const vint v = VertexIndexByLabel(current, text);
    // Falls back to the last vertex, so a caller cannot tell a miss from a match there;
    // VertexIndexByLabel can.
    return v == 0 ? current.dimen : v;
}

vint CountArcsBetween(const net1& current, vint v, vint w) {
    vint count = 0;
    linesp entry = current.vl[v];
    for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
         line = NextIncidentLine(entry, line, v, AnyDirection))
        if (RunsFromTo(current, line, v, w))
            ++count;
    return count;
}

// Returns how many lines join v and w in either direction. When line is met, rank becomes the
// number of lines running from v to w up to and including it.
vint ParallelLineRank(const net1& current, vint v, vint w, const lines* line, vint& rank) {
    vint count = 0;
    vint n = 0;
    linesp entry = current.vl[v];
    for (linesp l = FirstIncidentLine(entry, v, AnyDirection); l != nullptr;
         l = NextIncidentLine(entry, l, v, AnyDirection)) {
        if (!Joins(l, v, w))
            continue;
        ++count;
        if (RunsFromTo(current, l, v, w))
            ++n;
        if (l == line)
            rank = n;
    }
    // If all the lines run from v to w, those past the middle get negative ranks, counted from -1
    // with whole division: for n = 4 the ranks 1, 2, 3, 4 become 1, 2, -1, -2, and for n = 5 they
    // become 1, 2, -1, -2, -3. A lone line gets -1.
    if (count == n && static_cast<double>(rank) > static_cast<double>(n) / 2.0)
        rank = n / 2 - rank;
    return count;
}

net1* FindSecondNetwork(const ObjectStore& s, bool selectorVisible, std::string_view title) {
    if (!selectorVisible)
        return nullptr;
    // Titles need not be unique; the first match in list order is taken.
    for (net1* net = s.NetworkList; net != nullptr; net = net->nasl)
        if (net->vsebina == title)
            return net;
    return nullptr;
}

// ---- Changing lines

void DeleteMarkedLines(net1& net, int threshold) {
    // Lines with a mark below threshold go. The rings are rebuilt first, while every record still
    // exists and has its mark; the second pass resets marks and frees records. Resetting here
    // would go wrong with threshold 2: a kept line, set to 1 at one end, would be dropped at the
    // other.
    for (vint v = 1; v <= net.dimen; ++v) {
        lines* entry = net.vl[v];
        if (entry == nullptr)
            continue;
        // Starting behind the entry visits the lines from first to last, so the kept ones stay in
        // order and the last kept becomes the entry.
        lines* start = NextAt(entry, v);
        lines* firstKept = nullptr;
        lines* lastKept = nullptr;
        lines* line = start;
        do {
            lines* next = NextAt(line, v);
            if (line->k >= threshold) {
                if (lastKept == nullptr)
                    firstKept = line;
                else
                    LinkAt(lastKept, v) = line;
                lastKept = line;
            }
            line = next;
        } while (line != start);
        if (lastKept != nullptr)
            LinkAt(lastKept, v) = firstKept;
        // Becomes nullptr when no line at v is kept.
        net.vl[v] = lastKept;
    }
    if (net.l == nullptr)
        return;
    lines* start = net.l->nextl;
    lines* last = net.l;
    lines* firstKept = nullptr;
    lines* lastKept = nullptr;
    lines* line = start;
    for (;;) {
        // Both the next line and the end test are taken before the record may be freed, since Free
        // reuses nextl for its own list.
        lines* next = line->nextl;
        const bool atEnd = line == last;
        if (line->k >= threshold) {
            line->k = 1;
            if (lastKept == nullptr)
                firstKept = line;
            else
                lastKept->nextl = line;
            lastKept = line;
        } else {
            net.arena.Free(line);
        }
        if (atEnd)
            break;
        line = next;
    }
    if (lastKept != nullptr)
        lastKept->nextl = firstKept;
    net.l = lastKept;
}

void ResetLineMarks(net1& net) {
    if (net.l == nullptr)
        return;
    lines* line = net.l;
    do {
        line->k = 1;
        line = line->nextl;
    } while (line != net.l);
}

// Values count as equal when RealToString gives the same text for both, so a difference lost in
// that text does not keep a line from being found.
bool SameLineValue(double a, double b) {
    return RealToString(a, 0, 5) == RealToString(b, 0, 5);
}

void DeleteLine(net1& net, vint from, vint to, std::int32_t relation, bool isEdge, double value) {
    lines* entry = net.vl[from];
    if (entry == nullptr)
        return;
    // The walk starts behind the entry with the predecessor at hand and tests the entry last. One
    // line at most is deleted, the earliest match in the ring.
    lines* predecessor = entry;
    lines* line = NextAt(entry, from);
    lines* found = nullptr;
    for (;;) {
        if (line->edge == isEdge && line->nnum == relation && JoinsFromTo(net, line, from, to) &&
            SameLineValue(line->val, value)) {
            found = line;
            break;
        }
        if (line == entry)
            break;
        predecessor = line;
        line = NextAt(line, from);
    }
    if (found == nullptr)
        return;
    UnlinkFromRing(net, found, predecessor, from);
    // The match guarantees that to is the other end. A loop is in one ring and is already out of
    // it.
    if (found->i != found->j)
        UnlinkFromRing(net, found, PredecessorAt(net, found, to), to);
    lines* before = net.l;
    // The whole list is linked one way too, so this search can pass over every line of the
    // network.
    while (before->nextl != found)
        before = before->nextl;
    if (before == found) {
        net.l = nullptr;
    } else {
        before->nextl = found->nextl;
        if (net.l == found)
            net.l = before;
    }
    // Comes last, because Free overwrites the nextl read above.
    net.arena.Free(found);
}

namespace {
// Uses the same four tests as DeleteLine: kind, relation, value and ends. An edge matches with its
// ends given in either order.
lines* FindForUpdate(const net1& current, vint from, vint to, bool isEdge, std::int32_t relation,
                     double value) {
    linesp entry = current.vl[from];
    for (linesp line = FirstIncidentLine(entry, from, AnyDirection); line != nullptr;
         line = NextIncidentLine(entry, line, from, AnyDirection))
        if (line->edge == isEdge && line->nnum == relation && SameLineValue(line->val, value) &&
            JoinsFromTo(current, line, from, to))
            return line;
    return nullptr;
}
} // namespace

// Changes one line even if several match, and returns false when none does.
bool SetLineValue(net1& current, vint from, vint to, bool isEdge, std::int32_t relation,
                  double oldValue, double newValue) {
    lines* line = FindForUpdate(current, from, to, isEdge, relation, oldValue);
    if (line != nullptr)
        line->val = newValue;
    return line != nullptr;
}

// The value serves to pick the line and stays as it is.
bool SetLineRelation(net1& current, vint from, vint to, bool isEdge, std::int32_t relation,
                     std::int32_t newRelation, double value) {
    lines* line = FindForUpdate(current, from, to, isEdge, relation, value);
    if (line != nullptr)
        line->nnum = newRelation;
    return line != nullptr;
}

void TransposeArcs(net1& net) {
    // No line is touched: the direction of an arc is worked out with this flag, so one flip
    // reverses every arc and a second restores them. AddLine passes the flag to FillLine for lines
    // added later.
    net.transposed = !net.transposed;
}

void EdgesToArcs(net1& current, bool alsoLoops) {
    if (current.l == nullptr)
        return;
    // The end is fixed before the loop, since AddLine appends the new arcs behind it and moves
    // current.l; they are not visited.
    lines* last = current.l;
    lines* line = last->nextl;
    for (;;) {
        lines* next = line->nextl;
        const bool atEnd = line == last;
        KeepMessagesFlowing();
        if (line->edge) {
            // The edge itself becomes the arc from i to j, staying in its rings, and a second arc
            // is added the other way: edge 3-7 gives 3->7 and 7->3 with the same mark, relation,
            // value and label. A loop gives a second arc only with alsoLoops.
            line->edge = false;
            SetRunsFromI(current, line, true);
            if (line->i != line->j || alsoLoops)
                AddLine(current, line->j, line->i, line->k, line->nnum, line->val, false,
                        LineLabel(line));
        }
        if (atEnd)
            break;
        line = next;
    }
}

// ---- Copying networks

void CopyLines(const net1& source, net1& target, vint offset, bool withLines) {
    if (withLines && source.l != nullptr) {
        // Copying from first to last gives the target the same line order.
        const lines* line = source.l->nextl;
        const lines* last = source.l;
        for (;;) {
            KeepMessagesFlowing();
            vint from, to;
            // The ends are read by the source's direction flag and stored by AddLine under the
            // target's, so the two flags may differ.
            LineEnds(source, line, from, to);
            AddLine(target, offset + from, offset + to, line->k, line->nnum, line->val, line->edge,
                    LineLabel(line));
            if (line == last)
                break;
            line = line->nextl;
        }
    }
    target.mulnet = source.mulnet;
    if (FullVertexData) {
        // The record pointers are copied, not the records: a change made through one network shows
        // in the other. The target needs at least offset + source.dimen vertices; with offset 10,
        // vertex 3 goes to 13.
        for (vint v = 1; v <= source.dimen; ++v)
            target.vd[offset + v] = source.vd[v];
    }
}

// Makes a larger network and points net to it; the old one is not disposed of here. The first mode
// keeps its size, so the extra vertices come after all the old ones.
void EnlargeNetwork(ObjectStore& s, net1*& net, vint extra, bool withLines) {
    net1* old = net;
    net1* made = nullptr;
    NewNetwork(s, made, old->dimen + extra, old->dimen2);
    ClearAdjacency(*made);
    CopyLines(*old, *made, 0, withLines);
    if (FullVertexData) {
        std::size_t further = 0;
        // The new vertices get as many koord values as vertex 1 has, all 0, or none when there is
        // no such record.
        if (old->dimen >= 1 && old->vd[1] != nullptr)
            further = old->vd[1]->koord.size();
        for (vint v = old->dimen + 1; v <= made->dimen; ++v) {
            auto record = std::make_shared<datav>();
            record->id = VertexName(v);
            record->opis = std::make_shared<std::string>(" ");
            record->koord.assign(further, 0.0);
            made->vd[v] = std::move(record);
        }
    }
    net = made;
}

// ---- Whole-network questions

bool IsTwoModeConsistent(const net1& net) {
    // Tests the stored ends, not the direction: i must be in the first mode and j in the second.
    // With dimen2 = 3, ends 2 and 5 pass, while 5 and 2, or 2 and 3, fail. A network without lines
    // passes.
    if (net.l == nullptr)
        return true;
    const lines* line = net.l;
    do {
        if (!(line->i >= 1 && line->i <= net.dimen2 && line->j > net.dimen2))
            return false;
        line = line->nextl;
    } while (line != net.l);
    return true;
}

} // namespace vanzo

namespace vanzo {

std::string JoinNewestFirst(const std::vector<std::string>& texts) {
    std::size_t size = 0;
    for (const std::string& t : texts)
        size += t.size();
    std::string out;
    out.reserve(size);
    // The test comes before the decrement, so the unsigned index ends properly at 0: "a", "b", "c"
    // give "cba".
    for (std::size_t i = texts.size(); i-- > 0;)
        out += texts[i];
    return out;
}

std::string RelationLabel(std::int32_t r, std::string_view text) {
    // The asterisks on both sides keep relation 2 from matching inside "*12*".
    const std::string key = "*" + IntToString(r) + "*";
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos)
        return std::string();
    std::size_t p = at + 1;         // 1-based position of the key
    ReadQuotedTokenSigned(text, p); // the key itself: its asterisk acts as a quote
    // The second read returns the token after the key, and quotes are put around it. A missing key
    // gave an empty string above, without quotes.
    return "\"" + ReadQuotedTokenSigned(text, p) + "\"";
}

} // namespace vanzo
