/*
 * Collapses structured pieces of the current network on an enlarged working copy and makes what
 * remains the new current network. ReduceFlowGraph first splits each vertex with several entering
 * lines, so that a new vertex does the joining and the old one has one entering line. A Reducer
 * then gives every vertex a kind once and rewrites small patterns until none matches. Marks and
 * kinds are the shared state: a line with mark 0 and a vertex of kind Removed no longer take part.
 * The surviving vertices are renumbered into a result network, and the copy is disposed of.
 */
#include "transform/flow_graph_reduction.h"

#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/model/paths_between.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"

#include <string>
#include <vector>

namespace vanzo {

namespace {

// A vertex gets one of the first five in Classify; afterwards its kind changes only to Removed.
// This works because each rewrite leaves the surviving vertices with as many entering and leaving
// lines as their kind says.
constexpr int Entry = 1, Exit = 2, Sequence = 3, Decision = 4, Join = 5, Removed = 9;
constexpr DirectionModes Leaving = OutputMode, Entering = InputMode;

// The active lines (mark above 0) of one vertex, in the walk from its entry.
struct Reducer {
    net1& net;
    // Indexed by vertex number; slot 0 stays 0, which equals none of the kinds.
    std::vector<int> kind;

    linesp First(vint v, DirectionModes filter) const { return FirstMarkedLineAt(net, v, filter); }
    linesp Next(vint v, linesp l, DirectionModes filter) const {
        return NextMarkedLineAt(net.vl[v], l, v, RingFilter(net, filter));
    }
    vint Count(vint v, DirectionModes filter) const {
        vint c = 0;
        for (linesp l = First(v, filter); l != nullptr; l = Next(v, l, filter))
            ++c;
        return c;
    }
    int& Kind(vint v) { return kind[static_cast<std::size_t>(v)]; }
    // The line stays linked in its rings and only loses its mark, so pointers a step already holds
    // remain usable. Null is accepted because some patterns have an optional line.
    static void Drop(linesp l) {
        if (l != nullptr)
            l->k = 0;
    }
    void Arc(vint from, vint to) { AddLine(net, from, to, 1, 1, 1.0, false); }
    // The head of a leaving line (the other end), 0 for none.
    static vint Head(linesp l, vint v) { return l == nullptr ? 0 : OtherEnd(l, v); }
    // The entering line of v that is neither of two given ones.
    linesp OtherEntering(vint v, linesp a, linesp b) const {
        for (linesp l = First(v, Entering); l != nullptr; l = Next(v, l, Entering))
            if (l != a && l != b)
                return l;
        return nullptr;
    }

    // The order of the tests matters: a vertex without entering lines is an Entry however many
    // lines leave it, and one with several is a Join even if nothing leaves it. The last three
    // kinds therefore have exactly one entering line. With 1 entering and 2 leaving lines a vertex
    // is a Decision.
    void Classify() {
        kind.assign(static_cast<std::size_t>(net.dimen) + 1, 0);
        for (vint v = 1; v <= net.dimen; ++v) {
            const vint in = Count(v, Entering);
            const vint out = Count(v, Leaving);
            Kind(v) = in == 0    ? Entry
                      : in > 1   ? Join
                      : out == 0 ? Exit
                      : out == 1 ? Sequence
                                 : Decision;
        }
    }

    // Runs step over all vertices again and again until a whole pass changes nothing, since a
    // rewrite at a high number can open a match at a lower one. The result tells whether any pass
    // changed something.
    template <class Step> bool Sweeps(Step step) {
        bool any = false;
        for (bool changed = true; changed;) {
            changed = false;
            for (vint i = 1; i <= net.dimen; ++i)
                changed = step(i) || changed;
            any = any || changed;
        }
        return any;
    }

    // Merges a Sequence vertex into the Sequence vertex before it. From 2→3→4→5, with 2, 3 and 4
    // of that kind, the first pass drops 2→3 and 3→4, adds 2→4 and removes 3; the next pass
    // removes 4 in the same way and leaves 2→5.
    bool Sequences() {
        return Sweeps([&](vint i) {
            if (Kind(i) != Sequence)
                return false;
            linesp q = First(i, Leaving);
            const vint a = Head(q, i);
            // The test a == i keeps a vertex whose line leads back to itself from being removed as
            // its own successor.
            if (a == 0 || a == i || Kind(a) != Sequence)
                return false;
            linesp r = First(a, Leaving);
            if (r == nullptr)
                return false;
            const vint b = Head(r, a);
            Drop(q);
            Drop(r);
            Arc(i, b);
            Kind(a) = Removed;
            return true;
        });
    }

    // Matches a test before the body: join a leads to decision i, whose body b leads back to a,
    // while the other branch goes to c. With 9→2→3, 3→4→2 and 3→5 the vertices are f=9, a=2, i=3,
    // b=4 and c=5, and the result is 9→4→5. The body stands for the loop and stays a Sequence, so
    // outer constructs can absorb it later.
    bool WhileLoops() {
        return Sweeps([&](vint i) {
            if (Kind(i) != Decision || Count(i, Leaving) != 2)
                return false;
            linesp p = First(i, Entering);
            const vint a = Head(p, i);
            if (a == 0 || Kind(a) != Join)
                return false;
            linesp q = First(i, Leaving);
            vint b = Head(q, i);
            linesp r = First(b, Leaving);
            vint e = Head(r, b);
            linesp s = nullptr;
            vint c = 0;
            // Either leaving line may be the one into the body. If the first does not come back to
            // a, the roles of q and s are exchanged and the chain is followed again.
            if (r != nullptr && e == a) {
                s = Next(i, q, Leaving);
                c = Head(s, i);
            } else {
                s = q;
                c = b;
                q = Next(i, q, Leaving);
                b = Head(q, i);
                r = b == 0 ? nullptr : First(b, Leaving);
                e = Head(r, b);
            }
            // With exactly two entering lines at a, one is the way back r, so the other found
            // below is the single way into the loop.
            if (r == nullptr || e != a || Kind(b) != Sequence || Count(a, Entering) != 2)
                return false;
            linesp x = OtherEntering(a, r, q);
            if (x == nullptr)
                return false;
            const vint f = OtherEnd(x, a);
            Arc(f, b);
            Arc(b, c);
            Kind(a) = Removed;
            Kind(i) = Removed;
            for (linesp l : {p, q, r, s, x})
                Drop(l);
            return true;
        });
    }

    // Matches a test after the body: join b leads to body e, which leads to decision i, and i
    // returns to b or goes on to c. With 9→2→3→4, 4→2 and 4→5 the vertices are b=2, e=3, i=4 and
    // c=5, and the result is 9→3→5.
    bool RepeatLoops() {
        return Sweeps([&](vint i) {
            if (Kind(i) != Decision || Count(i, Leaving) != 2)
                return false;
            linesp q = First(i, Leaving);
            vint b = 0, e = 0, a = 0, c = 0;
            linesp r = nullptr, p = nullptr, s = nullptr;
            // Walks three lines from i along q. A break leaves 0 or null in every later variable,
            // so the test a != i fails the match before the kinds are looked up.
            auto follow = [&] {
                b = Head(q, i);
                r = b == 0 ? nullptr : First(b, Leaving);
                e = Head(r, b);
                p = e == 0 ? nullptr : First(e, Leaving);
                a = Head(p, e);
            };
            follow();
            if (r != nullptr && a == i) {
                s = Next(i, q, Leaving);
                c = Head(s, i);
            } else {
                s = q;
                c = b;
                q = Next(i, q, Leaving);
                follow();
            }
            if (a != i || Kind(b) != Join || Kind(e) != Sequence || Count(b, Entering) != 2)
                return false;
            linesp x = OtherEntering(b, r, q);
            if (x == nullptr)
                return false;
            const vint f = OtherEnd(x, b);
            Arc(f, e);
            Arc(e, c);
            Kind(b) = Removed;
            Kind(i) = Removed;
            for (linesp l : {p, q, r, s, x})
                Drop(l);
            return true;
        });
    }

    // Collapses alternatives that meet again into the first Sequence branch a. With 9→1, 1→2→4,
    // 1→3→4 and 4→5, taking 1→2 first, a=2 and b=4; vertex 3 is collected as the other branch, and
    // the result is 9→2→5 with 1, 3 and 4 removed.
    bool Branches() {
        return Sweeps([&](vint i) {
            if (Kind(i) != Decision)
                return false;
            linesp q = First(i, Leaving);
            vint a = Head(q, i);
            linesp aside = nullptr;
            bool found = false;
            // A first line straight into a Join is a branch without a body. It is set aside so
            // that a can be a vertex that survives.
            if (a != 0 && Kind(a) == Join) {
                aside = q;
                q = Next(i, q, Leaving);
                a = Head(q, i);
                found = true;
            }
            if (a == 0 || Kind(a) != Sequence)
                return false;
            linesp r = First(a, Leaving);
            const vint b = Head(r, a);
            if (b == 0)
                return false;
            // Lines and vertices to remove are only collected here; nothing is changed until every
            // test has passed, so a failed match leaves the network as it was.
            std::vector<linesp> drops;
            std::vector<vint> removed;
            for (linesp s = Next(i, q, Leaving); s != nullptr; s = Next(i, s, Leaving)) {
                const vint c = Head(s, i);
                if (c == b) {
                    drops.push_back(s);
                    found = true;
                } else if (Kind(c) == Sequence) {
                    linesp t = First(c, Leaving);
                    if (t != nullptr && Head(t, c) == b) {
                        drops.push_back(s);
                        drops.push_back(t);
                        removed.push_back(c);
                        found = true;
                    }
                }
            }
            if (!found)
                return false;
            linesp in = First(i, Entering);
            linesp out = First(b, Leaving);
            if (in == nullptr || out == nullptr)
                return false;
            // The outer ends are read before the lines are dropped, then joined to the surviving
            // branch.
            const vint from = OtherEnd(in, i);
            const vint to = OtherEnd(out, b);
            for (linesp l : drops)
                Drop(l);
            for (vint c : removed)
                Kind(c) = Removed;
            for (linesp l : {aside, q, r, in, out})
                Drop(l);
            Kind(i) = Removed;
            Kind(b) = Removed;
            Arc(from, a);
            Arc(a, to);
            return true;
        });
    }

    // Handles what Sequences cannot, because an Entry is not a Sequence: entry→a→exit becomes
    // entry→exit. One pass is enough, as the new line leads to an Exit and gives no further match.
    void EntrySequences() {
        for (vint i = 1; i <= net.dimen; ++i) {
            if (Kind(i) != Entry)
                continue;
            linesp q = First(i, Leaving);
            const vint a = Head(q, i);
            if (a == 0 || Kind(a) != Sequence)
                continue;
            linesp r = First(a, Leaving);
            const vint x = Head(r, a);
            if (x == 0 || Kind(x) != Exit)
                continue;
            Arc(i, x);
            Drop(q);
            Drop(r);
            Kind(a) = Removed;
        }
    }
};

} // namespace

// Counts the vertices without entering and without leaving lines; s and t are meaningful only when
// each count is 1. An empty network fails here with both counts 0.
bool IsFlowGraph(const net1& net) {
    vint s = 0, t = 0, entries = 0, exits = 0;
    for (vint v = 1; v <= net.dimen; ++v) {
        if (FirstIncidentLine(net.vl[v], v, RingFilter(net, Entering)) == nullptr) {
            ++entries;
            s = v;
        }
        if (FirstIncidentLine(net.vl[v], v, RingFilter(net, Leaving)) == nullptr) {
            ++exits;
            t = v;
        }
    }
    if (entries != 1 || exits != 1)
        return false;
    // The entry has no entering lines and the exit no leaving ones, so every
    // path from one to the other is a path of the network.
    IntArray onPath(static_cast<std::size_t>(net.dimen) + 1, 0);
    if (!MarkVerticesOnPathsBetween(net, onPath, s, t))
        return false;
    // A separate cycle has entering and leaving lines at each vertex, so it passes the counts
    // above and is refused only by this test.
    for (vint v = 1; v <= net.dimen; ++v)
        if (onPath[static_cast<std::size_t>(v)] == 0)
            return false;
    return true;
}

bool ReduceFlowGraph(Session& s) {
    net1* source = s.CurrentNetwork;
    if (source == nullptr || !IsFlowGraph(*source))
        return false;
    s.Hooks.Begin("Reducing - Structural (program flow graph)");
    const std::int32_t sourceNumber = source->oznaka_tabele;
    const vint n = source->dimen;
    // The joins are counted before the copy is made, because the copy needs one additional vertex
    // for each. Counting stops at 2 lines, as more make no difference.
    std::vector<vint> joins;
    for (vint v = 1; v <= n; ++v) {
        vint in = 0;
        for (linesp l = FirstIncidentLine(source->vl[v], v, RingFilter(*source, Entering));
             l != nullptr && in < 2;
             l = NextIncidentLine(source->vl[v], l, v, RingFilter(*source, Entering)))
            ++in;
        if (in > 1)
            joins.push_back(v);
    }
    net1* copy = source;
    EnlargeNetwork(s, copy, static_cast<vint>(joins.size()), true);
    s.CurrentNetwork = copy;
    // Each join vertex l gets a vertex of its own in front of it that
    // collects its entering lines.
    for (std::size_t k = 0; k < joins.size(); ++k) {
        const vint l = joins[k];
        // New vertices follow the old ones in the order of joins: with n = 6 and joins 3 and 5,
        // vertex 3 gets 7 and vertex 5 gets 8.
        const vint join = n + static_cast<vint>(k) + 1;
        // Collected before any change, since a line from l to itself makes AddLine extend the very
        // ring being walked.
        std::vector<linesp> entering;
        for (linesp e = FirstIncidentLine(copy->vl[l], l, RingFilter(*copy, Entering));
             e != nullptr; e = NextIncidentLine(copy->vl[l], e, l, RingFilter(*copy, Entering)))
            entering.push_back(e);
        for (linesp e : entering) {
            const vint a = OtherEnd(e, l);
            e->k = 0;
            AddLine(*copy, a, join, 1, 1, 1.0, false);
            if (FullVertexData) {
                datav& record = *copy->vd[static_cast<std::size_t>(join)];
                // Halfway between l and the source of this line; with several entering lines, the
                // last one decides the position.
                record.x = (copy->vd[static_cast<std::size_t>(l)]->x +
                            copy->vd[static_cast<std::size_t>(a)]->x) /
                           2;
                record.y = (copy->vd[static_cast<std::size_t>(l)]->y +
                            copy->vd[static_cast<std::size_t>(a)]->y) /
                           2;
            }
        }
        AddLine(*copy, join, l, 1, 1, 1.0, false);
    }
    DeleteMarkedLines(*copy, 1);
    Reducer r{*copy, {}};
    r.Classify();
    // The short circuit returns to Sequences after any success, so bodies shrink to one vertex
    // before loops and branches are tried again. The loop ends because every success removes at
    // least one vertex and none comes back.
    while (r.Sequences() || r.WhileLoops() || r.RepeatLoops() || r.Branches()) {
    }
    r.EntrySequences();
    DeleteMarkedLines(*copy, 1);
    // The result: the vertices not removed, in order, with the lines among
    // them; it shares the copy's vertex records.
    std::vector<vint> image(static_cast<std::size_t>(copy->dimen) + 1, 0);
    vint kept = 0;
    for (vint v = 1; v <= copy->dimen; ++v)
        if (r.Kind(v) != Removed)
            image[static_cast<std::size_t>(v)] = ++kept;
    net1* result = nullptr;
    NewNetwork(s, result, kept, 0);
    ClearAdjacency(*result);
    if (FullVertexData) {
        for (vint v = 1; v <= copy->dimen; ++v)
            if (image[static_cast<std::size_t>(v)] != 0)
                result->vd[static_cast<std::size_t>(image[static_cast<std::size_t>(v)])] =
                    copy->vd[static_cast<std::size_t>(v)];
    }
    ForEachLine(*copy, [&](lines& line) {
        vint from = 0, to = 0;
        LineEnds(*copy, &line, from, to);
        const vint a = image[static_cast<std::size_t>(from)];
        const vint b = image[static_cast<std::size_t>(to)];
        if (a != 0 && b != 0)
            AddLine(*result, a, b, 1, line.nnum, line.val, line.edge, LineLabel(&line));
    });
    // The result's vd entries point to the copy's records, so this disposal must leave those
    // records alive.
    DisposeNetwork(s, copy, false, true);
    // Has to come before the title and the log line, which both print this number.
    result->oznaka_tabele -= 1;
    s.CurrentNetwork = result;
    const std::string tail = SizeText(result->dimen);
    result->vsebina = IntToString(result->oznaka_tabele) + ". Reduction (flow) of N" +
                      IntToString(sourceNumber) + tail;
    s.Hooks.Log("N " + IntToString(result->oznaka_tabele) + " " +
                std::string(FlowReductionCode.word) + " " + IntToString(sourceNumber) + " " + tail);
    s.Hooks.End();
    return true;
}

} // namespace vanzo
