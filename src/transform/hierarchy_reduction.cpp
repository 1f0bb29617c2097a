/*
 * Peels the trees hanging on the current network into a hierarchy, joins such a pair back into one
 * network, and turns a hierarchy's nodes into a network of their own. Peeling and joining fit
 * together through the node ids, which are vertex numbers of the unreduced network. Each of the
 * three makes its objects through the session, names and logs them by their table numbers, and
 * leaves its new network current. Parents come before their children both when the tree is built
 * and when it is walked, and the later steps rely on that.
 */
#include "transform/hierarchy_reduction.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/objects.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "objects/hierarchy_object.h"
#include "platform/random.h"
#include "transform/network_command.h"
#include "transform/subnetworks.h"

#include <unordered_map>
#include <vector>

namespace vanzo {

namespace {

// Stands in a line's k while the peeling runs and says that the line went with one of its ends. It
// must be cleared again before the rest of the network is extracted.
constexpr int TakenMark = 32766;

std::string VertexLabel(const net1& net, vint v) {
    if (FullVertexData)
        return net.vd[static_cast<std::size_t>(v)]->id;
    return IntToString(v);
}

// The nodes below the root in the order node, its children, its next
// siblings; enter(node) says whether its children are walked.
template <class Visit, class Enter> void WalkNodes(vozel* first, Visit visit, Enter enter) {
    // Holds, for each entered node, the sibling to go on with after its children, so a deep
    // hierarchy costs no recursion. An entry is null when that node was the last sibling; popping
    // then goes on until a node turns up or the stack is empty.
    std::vector<vozel*> stack;
    for (vozel* node = first; node != nullptr;) {
        visit(node);
        if (node->naprej != nullptr && enter(node)) {
            stack.push_back(node->desno);
            node = node->naprej;
            continue;
        }
        node = node->desno;
        while (node == nullptr && !stack.empty()) {
            node = stack.back();
            stack.pop_back();
        }
    }
}

// The members of a node, in the order of their ring.
template <class F> void ForEachMember(const vozel* node, F f) {
    // cluster points at the last member, whose nasl leads round to the first, so the loop steps
    // before it calls f. A ring of one closes on itself and gives one call.
    const stacktype* last = node->cluster;
    if (last == nullptr)
        return;
    const stacktype* m = last;
    do {
        m = m->nasl;
        f(m->id);
    } while (m != last);
}

} // namespace

// Takes off, sweep by sweep, the vertices with at most one line left, until a sweep removes
// nothing. pass holds a vertex's sweep, parent the vertex it hung on, or 0. On the path 1-2-3
// sweep 1 takes 1 and 3, both with parent 2, and sweep 2 takes 2 with parent 0, so the tree is 2
// with the children 1 and 3.
void ReduceByHierarchy(Session& s) {
    s.Hooks.Begin("Reducing - hierarchy");
    net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    hier* h = nullptr;
    NewHierarchy(s, s.HierarchyList, h);
    s.CurrentHierarchy = h;
    h->dimen = n;
    std::vector<vint> pass(static_cast<std::size_t>(n) + 1, 0);
    std::vector<vint> parent(static_cast<std::size_t>(n) + 1, 0);
    vint passes = 0;
    for (bool removed = true; removed;) {
        removed = false;
        for (vint v = 1; v <= n; ++v) {
            if (pass[static_cast<std::size_t>(v)] != 0)
                continue;
            int count = 0;
            linesp first = nullptr;
            bool held = false;
            const linesp entry = net.vl[static_cast<std::size_t>(v)];
            for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLine(entry, line, v, AnyDirection)) {
                // passes is this sweep's number only once removed is set; until then it is still
                // the previous one's. Without that test vertex 2 of the path would be held in
                // sweep 2 by neighbours lost in sweep 1 and would never come off.
                if (line->k == TakenMark) {
                    // Never with a neighbour lost in the same pass.
                    if (removed && pass[static_cast<std::size_t>(OtherEnd(line, v))] == passes)
                        held = true;
                    continue;
                }
                // Lines are counted, not neighbours, so two parallel lines keep both their ends. A
                // second free line settles the matter, whatever the remaining ones are.
                if (count == 0)
                    first = line;
                if (++count == 2)
                    break;
            }
            if (held || count >= 2)
                continue;
            // A sweep gets its number at its first removal, so the empty sweep that ends the loop
            // adds none.
            if (!removed)
                ++passes;
            removed = true;
            pass[static_cast<std::size_t>(v)] = passes;
            if (count == 1) {
                parent[static_cast<std::size_t>(v)] = OtherEnd(first, v);
                first->k = TakenMark;
            }
        }
    }
    // Runs backwards because a parent comes off in a later sweep than its children, or not at all;
    // its node is therefore there when they look for it.
    for (vint r = passes; r >= 1; --r) {
        for (vint v = 1; v <= n; ++v) {
            if (pass[static_cast<std::size_t>(v)] != r)
                continue;
            vozel* under = h->k;
            const vint p = parent[static_cast<std::size_t>(v)];
            if (p != 0) {
                vozel* found = nullptr;
                FindNodeById(h->k->naprej, found, p);
                // Not found means that the parent was never peeled. It gets a node under the root
                // with no member: for a triangle 1-2-3 with 4 hanging on 3, node 3 only carries
                // the child 4.
                if (found == nullptr)
                    found = AddChildNode(h->k, VertexLabel(net, p), "", p, 1.0, NodePlain, 1);
                under = found;
            }
            vozel* node = AddChildNode(under, VertexLabel(net, v), "", v, 1.0, NodePlain, 1);
            AppendToRing(node->cluster, v);
            CountUpToRoot(node);
        }
    }
    // A peeled vertex has had its last line marked, so the ends of unmarked lines are exactly the
    // vertices that stay. A network without cycles leaves none.
    std::vector<char> keep(static_cast<std::size_t>(n) + 1, 0);
    ForEachLine(net, [&keep](lines& line) {
        if (line.k == TakenMark) {
            line.k = 1;
            return;
        }
        keep[static_cast<std::size_t>(line.i)] = 1;
        keep[static_cast<std::size_t>(line.j)] = 1;
    });
    net1* result = nullptr;
    ExtractByVertexMap(
        s, net, result,
        MapVerticesWhere(net, [&keep](vint v) { return keep[static_cast<std::size_t>(v)] != 0; }),
        false);
    const std::string r = IntToString(result->oznaka_tabele);
    const std::string size = " (" + IntToString(result->dimen) + ")";
    result->vsebina = r + ". Reduction (hierarchy) of N" + IntToString(net.oznaka_tabele) + size;
    s.Hooks.Log(ReduceByHierarchyCode.Head(r) + IntToString(net.oznaka_tabele) + size);
    s.CurrentNetwork = result;
    // Set this late because the name quotes the number of the new network.
    h->vsebina = IntToString(h->oznaka_tabele) + ". Tree in N" + r + " (" + IntToString(n) + ")";
    s.Hooks.End();
}

// Builds in the hierarchy's numbering: first the reduced network's records and lines, then the
// nodes, then default records. The nodes depend on the records placed before them. The hierarchy's
// dimension must reach the reduced network's size, since a vertex's own number may serve as its
// index in the new network.
void ExpandReduction(Session& s, Random& random) {
    s.Hooks.Begin("Expanding Reduction");
    const net1& reduced = *s.CurrentNetwork;
    const hier& h = *s.CurrentHierarchy;
    const vint big = h.dimen;
    net1* made = nullptr;
    NewNetwork(s, made, big, 0);
    ClearAdjacency(*made);
    // A vertex's source number, read from its description; out of range or
    // unreadable: its own number.
    std::vector<vint> source(static_cast<std::size_t>(reduced.dimen) + 1, 0);
    for (vint i = 1; i <= reduced.dimen; ++i) {
        vint o = 0;
        if (FullVertexData) {
            const datavp& record = reduced.vd[static_cast<std::size_t>(i)];
            std::string text = record->opis != nullptr ? *record->opis : std::string();
            const std::size_t from = text.find_first_not_of(' ');
            text = from == std::string::npos ? std::string() : text.substr(from);
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            // With a dimension of 10, " 7 " gives 7, while "12" and "0" fall back to the vertex's
            // own number. Setting 0 also drops whatever a failed reading left in o.
            if (!TryStringToInteger(text, o) || o < 1 || o > big)
                o = 0;
        }
        if (o == 0)
            o = i;
        source[static_cast<std::size_t>(i)] = o;
        if (FullVertexData)
            made->vd[static_cast<std::size_t>(o)] = reduced.vd[static_cast<std::size_t>(i)];
    }
    if (reduced.l != nullptr) {
        // l is the last line of a ring, so the walk starts one further and stops after l itself.
        // Only the two ends are taken from the old line.
        const lines* line = reduced.l->nextl;
        for (;;) {
            AddLine(*made, source[static_cast<std::size_t>(line->i)],
                    source[static_cast<std::size_t>(line->j)], 1, 1, 1.0, true);
            if (line == reduced.l)
                break;
            line = line->nextl;
        }
    }
    if (h.k != nullptr) {
        WalkNodes(
            h.k->naprej,
            [&](vozel* node) {
                const vint v = node->id;
                // Skips this node alone; its children are still walked.
                if (v < 1 || v > big)
                    return;
                auto& record = made->vd[static_cast<std::size_t>(v)];
                if (node->nazaj != h.k && node->nazaj != nullptr) {
                    AddLine(*made, node->nazaj->id, v, 1, 1, 1.0, true);
                    if (FullVertexData) {
                        // Climbs to the ancestor just below the root, which the walk has already
                        // visited, and places the node close to it: a draw of 0.8 shifts a
                        // coordinate by (0.8 - 0.5) / 30 = 0.01.
                        const vozel* top = node;
                        while (top->nazaj != nullptr && top->nazaj != h.k)
                            top = top->nazaj;
                        const datavp& at = made->vd[static_cast<std::size_t>(top->id)];
                        auto placed = std::make_shared<datav>();
                        placed->id = node->ime;
                        placed->x = (at ? at->x : 0) + (random.NextDouble() - 0.5) / 30;
                        placed->y = (at ? at->y : 0) + (random.NextDouble() - 0.5) / 30;
                        placed->z = 0.5;
                        placed->opis = at ? at->opis : std::make_shared<std::string>(" ");
                        record = placed;
                    }
                } else if (FullVertexData && record == nullptr) {
                    // Only for a node under the root that the reduced network gave no record, such
                    // as the top of a tree peeled whole.
                    auto placed = std::make_shared<datav>();
                    placed->id = node->ime;
                    placed->x = random.NextDouble();
                    placed->y = random.NextDouble();
                    placed->z = 0.5;
                    placed->opis = std::make_shared<std::string>(" ");
                    record = placed;
                }
            },
            [](vozel*) { return true; });
    }
    if (FullVertexData)
        for (vint v = 1; v <= big; ++v)
            if (made->vd[static_cast<std::size_t>(v)] == nullptr) {
                auto record = std::make_shared<datav>();
                record->id = "v" + IntToString(v);
                record->opis = std::make_shared<std::string>(" ");
                made->vd[static_cast<std::size_t>(v)] = record;
            }
    const std::string x = IntToString(made->oznaka_tabele);
    const std::string size = " (" + IntToString(big) + ")";
    made->vsebina = x + ". Expand Reduction of N" + IntToString(reduced.oznaka_tabele) + " [" +
                    IntToString(h.oznaka_tabele) + "]" + size;
    s.Hooks.Log(ExpandReductionCode.Head(x) + IntToString(reduced.oznaka_tabele) + " " +
                IntToString(h.oznaka_tabele) + size);
    s.CurrentNetwork = made;
    s.Hooks.End();
}

// Numbers everything first, because the network is made with its final size, then adds the lines
// in the same order. A node's members take the numbers right after it: a root without members is
// 1, a child with two members is 2 with members 3 and 4, and the next node is 5.
void NetworkFromHierarchy(Session& s, bool withUnits, bool useLabels, const net1* labelNetwork) {
    s.Hooks.Begin("Creating Network from Hierarchy");
    const hier& h = *s.CurrentHierarchy;
    // The numbers are kept beside the nodes, so the hierarchy's rows stay.
    std::unordered_map<const vozel*, vint> number;
    // A node of another type still becomes a vertex, but its children and members are left out.
    auto open = [](const vozel* node) { return node->tip == NodePlain || node->tip == NodeBorder; };
    auto members = [&](const vozel* node) {
        vint k = 0;
        if (withUnits && open(node))
            ForEachMember(node, [&k](vint) { ++k; });
        return k;
    };
    vint m = 0;
    std::vector<const vozel*> order;
    auto visit = [&](vozel* node) {
        number[node] = ++m;
        m += members(node);
        order.push_back(node);
    };
    if (h.k != nullptr) {
        visit(h.k);
        if (open(h.k))
            WalkNodes(h.k->naprej, visit, open);
    }
    net1* made = nullptr;
    NewNetwork(s, made, m, 0);
    ClearAdjacency(*made);
    SetDefaultVertexData(*made, " ");
    s.CurrentNetwork = made;
    for (const vozel* node : order) {
        const vint v = number[node];
        if (FullVertexData)
            made->vd[static_cast<std::size_t>(v)]->id = "+" + node->ime;
        if (node != h.k && node->nazaj != nullptr)
            AddLine(s, *made, number[node->nazaj], v, 1, 1, 1.0, false,
                    " l \"" + node->imepov + "\" la 360 h2 0 ap 0.5");
        if (!withUnits || !open(node))
            continue;
        // Retraces the numbers that members() set aside; both must apply the same conditions, or
        // members would run into the next node's number.
        vint k = v;
        ForEachMember(node, [&](vint u) {
            ++k;
            if (FullVertexData) {
                // A member outside the label network shows its number instead.
                const bool named =
                    useLabels && labelNetwork != nullptr && u >= 1 && u <= labelNetwork->dimen;
                made->vd[static_cast<std::size_t>(k)]->id =
                    named ? labelNetwork->vd[static_cast<std::size_t>(u)]->id : IntToString(u);
            }
            AddLine(*made, v, k, 1, 1, 1.0, false);
        });
    }
    const std::string r = IntToString(made->oznaka_tabele);
    const std::string size = " (" + IntToString(m) + ")";
    made->vsebina = r + ". From Hierarchy H" + IntToString(h.oznaka_tabele) + size;
    const std::string units = std::string(" [") + (withUnits ? "1" : "0") + "]";
    // Without a label network the members got plain numbers, so the run is logged under the code
    // without labels even if labels were wanted.
    if (useLabels && labelNetwork != nullptr)
        s.Hooks.Log(HierarchyNetworkLabelsCode.Head(r) + IntToString(h.oznaka_tabele) + " " +
                    IntToString(labelNetwork->oznaka_tabele) + units + size);
    else
        s.Hooks.Log(HierarchyNetworkCode.Head(r) + IntToString(h.oznaka_tabele) + units + size);
    s.Hooks.End();
}

} // namespace vanzo
