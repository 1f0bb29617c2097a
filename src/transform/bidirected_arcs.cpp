#include "transform/bidirected_arcs.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "platform/dialogs.h"
#include "transform/network_command.h"
#include "transform/ring_table.h"

#include <algorithm>
#include <vector>

namespace vanzo {

namespace {

// The arcs at v whose other end is v or larger, in the visiting order (the
// ring entry, then the oldest line onwards), grouped by the other end with
// that order kept inside each group. Each pair of opposite arcs is found at
// its smaller end, the first of its two vertices the pass reaches.
void ArcsAt(const std::vector<lines*>& ring, vint v, std::vector<lines*>& out) {
    out.clear();
    if (ring.empty())
        return;
    auto take = [&](lines* line) {
        if (!line->edge && line->k > 0 && line->i == v)
            out.push_back(line);
    };
    take(ring.back());
    for (std::size_t k = 0; k + 1 < ring.size(); ++k)
        take(ring[k]);
    std::stable_sort(out.begin(), out.end(),
                     [](const lines* a, const lines* b) { return a->j < b->j; });
}

// Calls pair(a, b) for each arc a of a group and the first later unpaired arc
// b going back (for loops: any later unpaired loop arc). Linear in the group:
// the later arcs of each direction wait in order.
template <class F> void PairOpposites(const net1& net, const std::vector<lines*>& group, F pair) {
    std::vector<char> paired(group.size(), 0);
    // The next candidate of each direction (from j, from i).
    std::size_t next[2] = {0, 0};
    const bool loops = group.front()->i == group.front()->j;
    for (std::size_t a = 0; a < group.size(); ++a) {
        if (paired[a])
            continue;
        const int want = loops ? 0 : (RunsFromI(net, group[a]) ? 0 : 1);
        std::size_t& b = next[loops ? 0 : want];
        b = std::max(b, a + 1);
        while (b < group.size() &&
               (paired[b] || (!loops && static_cast<int>(RunsFromI(net, group[b])) != want)))
            ++b;
        if (b == group.size())
            continue;
        paired[a] = paired[b] = 1;
        pair(group[a], group[b]);
    }
}

// Pairs the arcs at every vertex, then removes the lines whose mark is 0.
template <class F> void ForEachGroup(Session& s, net1& net, F pair) {
    ForEachLine(net, [](lines& line) { line.k = 1; });
    RingTable table(net);
    VertexProgress progress(s, net.dimen);
    std::vector<lines*> at;
    std::vector<lines*> group;
    for (vint v = 1; v <= net.dimen; ++v) {
        progress.At(v);
        ArcsAt(table.Ring(v), v, at);
        for (std::size_t a = 0; a < at.size();) {
            std::size_t b = a;
            while (b < at.size() && at[b]->j == at[a]->j)
                ++b;
            if (b - a > 1) {
                group.assign(at.begin() + static_cast<std::ptrdiff_t>(a),
                             at.begin() + static_cast<std::ptrdiff_t>(b));
                PairOpposites(net, group, pair);
            }
            a = b;
        }
        table.Relink(v);
    }
    progress.Done();
    table.Finish();
}

std::string Tail(const net1& net, std::int32_t old) {
    return IntToString(old) + SizeText(net.dimen);
}

// Lines leaving some vertex to the same other vertex twice (arcs from it and
// edges at it): multiple lines.
bool HasMultipleLines(const net1& net) {
    std::vector<vint> seenFrom(static_cast<std::size_t>(net.dimen) + 1, 0);
    const LineFilter leaving = RingFilter(net, OutputMode);
    for (vint v = 1; v <= net.dimen; ++v) {
        const linesp entry = net.vl[static_cast<std::size_t>(v)];
        for (linesp l = FirstIncidentLine(entry, v, leaving); l != nullptr;
             l = NextIncidentLine(entry, l, v, leaving)) {
            const vint w = l->i == v ? l->j : l->i;
            vint& seen = seenFrom[static_cast<std::size_t>(w)];
            if (seen == v)
                return true;
            seen = v;
        }
    }
    return false;
}

} // namespace

void BidirectedArcsToEdges(Session& s, net1*& net, bool asNewNetwork, int rule, bool log) {
    s.Hooks.Begin("Converting bidirectional Arcs to Edges");
    const std::int32_t old = net->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, net, 0, true);
    s.CurrentNetwork = net;
    ForEachGroup(s, *net, [rule, net](lines* a, lines* b) {
        b->k = 0;
        a->edge = true;
        SetRunsFromI(*net, a, true);
        a->val = rule == 2   ? std::min(a->val, b->val)
                 : rule == 3 ? std::max(a->val, b->val)
                             : a->val + b->val;
    });
    const char* name = rule == 2 ? "MIN" : rule == 3 ? "MAX" : "SUM";
    net->vsebina = IntToString(net->oznaka_tabele) + ". Bidirected Arcs to Edges (" + name +
                   ") of N" + Tail(*net, old);
    if (log) {
        const CommandCode code = rule == 2   ? BidirectedToEdgesMinCode
                                 : rule == 3 ? BidirectedToEdgesMaxCode
                                             : BidirectedToEdgesSumCode;
        s.Hooks.Log(code.Head(IntToString(net->oznaka_tabele)) + Tail(*net, old));
    }
    s.Hooks.End();
}

bool BidirectedArcsToSingleArc(Session& s, net1*& net, bool asNewNetwork, int rule) {
    s.Hooks.Begin("Transforming Bidirectional Arcs to Single Arc");
    if (HasMultipleLines(*net)) {
        DialogsOf(s).ShowMessage("Remove multiple lines first!");
        s.Hooks.End();
        return false;
    }
    const std::int32_t old = net->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, net, 0, true);
    s.CurrentNetwork = net;
    const bool keepLarger = rule == 1;
    ForEachGroup(s, *net, [keepLarger, net](lines* q, lines* r) {
        if (q->val == r->val) {
            r->k = 0;
            q->edge = true;
            SetRunsFromI(*net, q, true);
        } else if ((q->val > r->val) == keepLarger) {
            r->k = 0;
        } else {
            q->k = 0;
        }
    });
    net->vsebina =
        IntToString(net->oznaka_tabele) +
        (keepLarger ? ". Max of Bidirected Arcs of N" : ". Min of Bidirected Arcs of N") +
        Tail(*net, old);
    const CommandCode code = keepLarger ? BidirectedToArcMaxCode : BidirectedToArcMinCode;
    s.Hooks.Log(code.Head(IntToString(net->oznaka_tabele)) + Tail(*net, old));
    s.Hooks.End();
    return true;
}

} // namespace vanzo
