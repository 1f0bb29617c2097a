/*
 * Computes layer numbers for genealogy networks and cuts GEDCOM files down to chosen clusters.
 * FullGenealogyLayers strips trees, places the sources and sinks of the remaining core by longest
 * paths, fills in the vertices between them and hangs the trees back on; GenealogyLayers and
 * GenerationalDepthPartition both start from its result. GenealogyLayersSimple uses a plain
 * breadth-first walk instead, and RefineLayers splits layers that hold arcs. New layers are built
 * around HalfInfinity, so they can grow either way while 0 still means not placed, and are then
 * shifted to start at 1. ExtractToGedcom stands apart and only reads the current partition.
 */
#include "analysis/genealogies.h"

#include "analysis/acyclic.h"
#include "analysis/degrees.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "core/model/object_lists.h"
#include "core/model/objects.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/token_readers.h"
#include "foreign/gedcom_reader.h"
#include "objects/partition_object.h"
#include "platform/textfile.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <list>
#include <numeric>
#include <set>

namespace vanzo {

namespace {

// Passes each line of v that the filter admits to visit, starting at the vertex's entry line. The
// visitor must leave the network's lines alone, as the walk goes on from the line just visited.
template <class Visit>
void ForLinesAt(const net1& net, vint v, DirectionModes filter, Visit visit) {
    const linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, filter)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, filter)))
        visit(line);
}

// Peels off leaves, isolated vertices and whole trees stage by stage: stage
// numbers in stage, the vertices in the order they went in removed.
void ReduceTrees(const net1& net, IntArray& stage, std::vector<vint>& removed) {
    const vint n = net.dimen;
    // In the path 1-2-3, stage 1 takes 1 and 3, as each has one line to a vertex still in; 2 sees
    // a neighbour taken in this very stage and waits for stage 2. The removal order is 1, 3, 2.
    // The loop ends at the first stage that takes nothing.
    for (vint r = 1;; ++r) {
        bool any = false;
        for (vint v = 1; v <= n; ++v) {
            if (stage[VertexSlot(v)] != 0)
                continue;
            // Lines are counted, not neighbours, so two vertices joined by two lines keep each
            // other in the core.
            int count = 0;
            ForLinesAt(net, v, AllMode, [&](const lines* line) {
                const vint w = stage[VertexSlot(OtherEnd(line, v))];
                if (w == 0)
                    ++count;
                else if (w == r)
                    count = 2; // two adjacent leaves never go in one stage
            });
            if (count < 2) {
                stage[VertexSlot(v)] = r;
                removed.push_back(v);
                any = true;
            }
        }
        if (!any)
            return;
    }
}

// The core: the vertices left after the tree reduction, with the lines
// among them.
class Core {
public:
    // Copies what it needs from stage, so the caller may reuse that array afterwards. order is
    // turned round: order[1] = 4 gives vertex 4 rank 1. The network is only referred to and must
    // outlive the object.
    Core(const net1& net, const IntArray& stage, const IntArray& order)
        : net_(net), in_(VertexSlot(net.dimen) + 1, 0), rank_(VertexSlot(net.dimen) + 1, 0) {
        for (vint v = 1; v <= net.dimen; ++v)
            in_[VertexSlot(v)] = stage[VertexSlot(v)] == 0 ? 1 : 0;
        for (vint k = 1; k <= net.dimen; ++k)
            rank_[VertexSlot(order[VertexSlot(k)])] = k;
    }
    bool Has(vint v) const { return in_[VertexSlot(v)] != 0; }
    // visit(other end) for the lines of v within the core in the filter.
    template <class Visit> void Neighbours(vint v, DirectionModes filter, Visit visit) const {
        ForLinesAt(net_, v, filter, [&](const lines* line) {
            const vint w = OtherEnd(line, v);
            if (Has(w))
                visit(w);
        });
    }
    // Goes through all the lines even after a hit, since the walk has no early exit.
    bool Any(vint v, DirectionModes filter) const {
        bool any = false;
        Neighbours(v, filter, [&](vint) { any = true; });
        return any;
    }
    vint Rank(vint v) const { return rank_[VertexSlot(v)]; }

private:
    const net1& net_;
    std::vector<std::uint8_t> in_;
    IntArray rank_; // the position in a topological order
};

// The longest distances from c to the vertices it reaches, c at
// HalfInfinity: the vertices in topological order, each line one step.
void LongestFrom(const Core& core, vint c, std::vector<vint>& reached, IntArray& dist,
                 std::vector<std::uint8_t>& seen) {
    // Clears just the entries of the call before, which reached still lists, so the cost follows
    // the part reached and not the whole network. The three arrays must therefore be handed on
    // unchanged from call to call, and start out empty or zero.
    for (vint v : reached) {
        seen[VertexSlot(v)] = 0;
        dist[VertexSlot(v)] = 0;
    }
    reached.assign(1, c);
    seen[VertexSlot(c)] = 1;
    // reached is the queue as well and grows while it is walked, hence the index instead of an
    // iterator.
    for (std::size_t k = 0; k < reached.size(); ++k)
        core.Neighbours(reached[k], OutputMode, [&](vint w) {
            if (seen[VertexSlot(w)] == 0) {
                seen[VertexSlot(w)] = 1;
                reached.push_back(w);
            }
        });
    // In topological order the distance of a vertex is final before it is passed on. With arcs
    // from c to a, a to b and c to b, vertex b first gets HalfInfinity + 1 and then, through a,
    // HalfInfinity + 2.
    std::sort(reached.begin(), reached.end(),
              [&](vint a, vint b) { return core.Rank(a) < core.Rank(b); });
    dist[VertexSlot(c)] = HalfInfinity;
    for (vint x : reached)
        if (dist[VertexSlot(x)] != 0)
            core.Neighbours(x, OutputMode, [&](vint w) {
                dist[VertexSlot(w)] = std::max(dist[VertexSlot(w)], dist[VertexSlot(x)] + 1);
            });
}

} // namespace

// False means the network has a cycle; layer then holds the stage numbers of the tree reduction,
// not layers. On success the layers run from 1 to depth, and an empty network has depth 0.
bool FullGenealogyLayers(Session& s, const net1& net, IntArray& layer, vint& depth) {
    const vint n = net.dimen;
    layer.assign(VertexSlot(n) + 1, 0);
    ReportLine(s, "Reducing trees");
    std::vector<vint> trees;
    ReduceTrees(net, layer, trees);
    ReportLine(s, "Determining depths of sink vertices");
    IntArray order(VertexSlot(n) + 1, 0);
    if (!ComputeTopologicalOrder(net, order))
        return false;
    const Core core(net, layer, order);
    // Both lists run from the highest vertex number down.
    std::vector<vint> sinks;
    std::list<vint> sources;
    std::vector<std::uint8_t> isSink(VertexSlot(n) + 1, 0), placed(VertexSlot(n) + 1, 0);
    for (vint v = n; v >= 1; --v) {
        if (!core.Has(v))
            continue;
        // The sink test comes first, so a source here is a core vertex with lines out and none in.
        if (!core.Any(v, OutputMode)) {
            sinks.push_back(v);
            isSink[VertexSlot(v)] = 1;
        } else if (!core.Any(v, InputMode)) {
            sources.push_back(v);
        }
    }
    // The stage numbers give way to layers here; core and trees already hold what is still needed
    // of them. From now on 0 means not placed.
    std::fill(layer.begin(), layer.end(), 0);
    IntArray dist(VertexSlot(n) + 1, 0);
    std::vector<std::uint8_t> seen(VertexSlot(n) + 1, 0);
    std::vector<vint> reached;
    // Each pass of this loop anchors at most one source, at HalfInfinity with no offset, and hangs
    // others on sinks already placed. Once there is an anchor, a source that reaches no placed
    // sink is left for a later pass.
    while (!sources.empty()) {
        bool anchored = false;
        auto c = sources.begin();
        while (c != sources.end()) {
            LongestFrom(core, *c, reached, dist, seen);
            vint best = Infinity;
            bool any = false;
            // best gives the highest layer for the source that still leaves every placed sink at
            // least its longest path away. With H for HalfInfinity: a sink at H+3 whose longest
            // path from this source is 1 has dist H+1, so best is 2 and the source goes to H+2.
            for (vint x : reached)
                if (isSink[VertexSlot(x)] != 0) {
                    any = true;
                    if (placed[VertexSlot(x)] != 0)
                        best = std::min(best, layer[VertexSlot(x)] - dist[VertexSlot(x)]);
                }
            if (best == Infinity && anchored) {
                ++c;
                continue;
            }
            const vint offset = best == Infinity ? 0 : best;
            layer[VertexSlot(*c)] = (any ? HalfInfinity : 0) + offset;
            // Sinks met for the first time take their place from this source and keep it; later
            // sources adapt to them.
            for (vint x : reached)
                if (isSink[VertexSlot(x)] != 0 && placed[VertexSlot(x)] == 0) {
                    layer[VertexSlot(x)] = dist[VertexSlot(x)] + offset;
                    placed[VertexSlot(x)] = 1;
                }
            c = sources.erase(c);
            if (best == Infinity) {
                anchored = true;
                c = sources.begin();
            }
        }
    }
    ReportLine(s, "Determining depth of non tree vertices");
    // A vertex is placed once all core vertices before it, or else all after it, have layers. With
    // H for HalfInfinity, predecessors at H+1 and H+3 give H+4; failing that, successors at H+6
    // and H+8 give H+5. Sources and sinks are placed already, and without a cycle the first
    // unplaced vertex in topological order always qualifies, so no core vertex is left over.
    for (bool set = true; set;) {
        set = false;
        for (vint v = 1; v <= n; ++v) {
            if (!core.Has(v) || layer[VertexSlot(v)] != 0)
                continue;
            vint high = 0, low = Infinity, count = 0;
            bool all = true;
            core.Neighbours(v, InputMode, [&](vint w) {
                ++count;
                all = all && layer[VertexSlot(w)] > 0;
                high = std::max(high, layer[VertexSlot(w)]);
            });
            if (count > 0 && all) {
                layer[VertexSlot(v)] = high + 1;
                set = true;
                continue;
            }
            count = 0;
            all = true;
            core.Neighbours(v, OutputMode, [&](vint w) {
                ++count;
                all = all && layer[VertexSlot(w)] > 0;
                low = std::min(low, layer[VertexSlot(w)]);
            });
            if (count > 0 && all) {
                layer[VertexSlot(v)] = low - 1;
                set = true;
            }
        }
    }
    ReportLine(s, "Adding trees");
    // Goes backwards through the removal order: a vertex had at most one line to those still in
    // when it went, so at most one neighbour has a layer by now, and the first one found decides.
    // An arc from a neighbour at HalfInfinity + 5 gives + 6, an arc to it gives + 4. Without such
    // a neighbour the tree is a component of its own and starts at HalfInfinity.
    for (auto a = trees.rbegin(); a != trees.rend(); ++a) {
        vint value = HalfInfinity;
        const linesp entry = net.vl[VertexSlot(*a)];
        for (linesp line = FirstIncidentLine(entry, *a, RingFilter(net, AllMode)); line != nullptr;
             line = NextIncidentLine(entry, line, *a, RingFilter(net, AllMode))) {
            const vint u = OtherEnd(line, *a);
            if (layer[VertexSlot(u)] <= 0)
                continue;
            vint from = 0, to = 0;
            LineEnds(net, line, from, to);
            value = from == u ? layer[VertexSlot(u)] + 1 : layer[VertexSlot(u)] - 1;
            break;
        }
        layer[VertexSlot(*a)] = value;
    }
    // The lowest layer becomes 1: values from HalfInfinity - 2 to HalfInfinity + 3 turn into 1 to
    // 6, with depth 6. With no vertices, min and max keep their starting values, so the depth is
    // then set to 0 directly.
    vint min = Infinity, max = -Infinity;
    for (vint v = 1; v <= n; ++v) {
        min = std::min(min, layer[VertexSlot(v)]);
        max = std::max(max, layer[VertexSlot(v)]);
    }
    for (vint v = 1; v <= n; ++v)
        layer[VertexSlot(v)] = layer[VertexSlot(v)] - min + 1;
    depth = n > 0 ? max - min + 1 : 0;
    return true;
}

namespace {

// A new current partition for the layers; on a cycle it is disposed again.
clu1* BeginLayers(Session& s, const std::string& title) {
    BeginCommand(s, title);
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, s.CurrentNetwork->dimen, true);
    return s.CurrentPartition;
}

// On failure the whole cleanup happens here, with the warning, the disposal and the end of the
// command, so callers just return false and must not touch part again.
bool FullLayers(Session& s, clu1*& part, vint& depth) {
    if (FullGenealogyLayers(s, *s.CurrentNetwork, part->p, depth))
        return true;
    ShowWarning(s, "Network is not acyclic!");
    DisposePartitionOrPermutation(s, s.PartitionList, part, "partition ", false, true);
    EndCommandWithTime(s);
    return false;
}

// A negative depth leaves the depth out of the name, for GenealogyLayersSimple, which has none to
// give. Partition 4 made from network 2 with depth 6 starts its name with "4. Genealogical layers
// in N2, depth=6".
void EndLayers(Session& s, clu1& part, const std::string& what, vint depth, CommandCode code) {
    const net1& net = *s.CurrentNetwork;
    const std::string number = IntToString(part.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    part.vsebina = number + ". " + what + " in N" + netNumber +
                   (depth >= 0 ? ", depth=" + IntToString(depth) : "") + SizeText(net.dimen);
    AppendLogLine(s, code.Head(number) + netNumber + SizeText(net.dimen));
    EndCommandWithTime(s);
}

} // namespace

// Gives each vertex the layer suggested by the line that first reaches it, with no test for
// cycles. Lines met later are not compared: with arcs 1 to 2, 2 to 3 and 1 to 3, vertices 2 and 3
// both land one layer after 1, although 2 points to 3.
void GenealogyLayersSimple(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    clu1& part = *BeginLayers(s, "Genealogy Layers");
    IntArray& layer = part.p;
    vint minimum = HalfInfinity;
    std::vector<vint> queue;
    for (vint i = 1; i <= n; ++i) {
        if (layer[VertexSlot(i)] != 0)
            continue;
        layer[VertexSlot(i)] = HalfInfinity;
        queue.assign(1, i);
        for (std::size_t k = 0; k < queue.size(); ++k) {
            const vint v = queue[k];
            ForLinesAt(net, v, AllMode, [&](const lines* line) {
                const vint u = OtherEnd(line, v);
                if (layer[VertexSlot(u)] != 0)
                    return;
                vint from = 0, to = 0;
                LineEnds(net, line, from, to);
                // An edge keeps both ends in one layer, while an arc puts its head one higher than
                // its tail: from v at 50, an arc to u gives 51 and an arc from u gives 49.
                layer[VertexSlot(u)] = line->edge  ? layer[VertexSlot(v)]
                                       : from == v ? layer[VertexSlot(v)] + 1
                                                   : layer[VertexSlot(v)] - 1;
                minimum = std::min(minimum, layer[VertexSlot(u)]);
                queue.push_back(u);
            });
        }
    }
    // Every component is aligned at the layer of its first vertex.
    for (vint v = 1; v <= n; ++v)
        if (layer[VertexSlot(v)] > 0)
            layer[VertexSlot(v)] = layer[VertexSlot(v)] - minimum + 1;
    EndLayers(s, part, "Genealogy layers", -1, GenealogyLayersCode);
}

// False when the network has a cycle; the warning has been shown and the new partition disposed of
// by then.
bool GenealogyLayers(Session& s) {
    clu1* part = BeginLayers(s, "Genealogy Layers");
    vint depth = 0;
    if (!FullLayers(s, part, depth))
        return false;
    EndLayers(s, *part, "Genealogical layers", depth, GenealogyLayersCode);
    return true;
}

// Starts from the full layers and pulls parents and children together in four sweeps. up lowers
// children towards their highest parent, down raises parents towards their lowest child. A sweep
// has as many rounds as there are layers, because one round carries a change across one line only.
bool GenerationalDepthPartition(Session& s) {
    clu1* part = BeginLayers(s, "Generational depth partition");
    vint depth = 0;
    if (!FullLayers(s, part, depth))
        return false;
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    IntArray& layer = part->p;
    IntArray w(VertexSlot(n) + 1, 0);
    auto largest = [&] {
        vint v = 1;
        for (vint x = 1; x <= n; ++x)
            v = std::max(v, layer[VertexSlot(x)]);
        return v;
    };
    // Each round collects the parents' layers in w before it changes any, so the order of the
    // lines does not matter. A vertex at 5 with parents at 1 and 2 gets w = 2 and drops to 3. With
    // first set, vertices that no line enters, known by w still being 0, are put at 1.
    auto up = [&](vint times, bool first) {
        for (vint t = 0; t < times; ++t) {
            std::fill(w.begin(), w.end(), 0);
            ForEachLine(net, [&](const lines& line) {
                vint from = 0, to = 0;
                LineEnds(net, &line, from, to);
                w[VertexSlot(to)] = std::max(w[VertexSlot(to)], layer[VertexSlot(from)]);
            });
            if (first)
                for (vint v = 1; v <= n; ++v)
                    if (w[VertexSlot(v)] == 0)
                        layer[VertexSlot(v)] = 1;
            ForEachLine(net, [&](const lines& line) {
                vint from = 0, to = 0;
                LineEnds(net, &line, from, to);
                layer[VertexSlot(to)] = std::min(layer[VertexSlot(to)], w[VertexSlot(to)] + 1);
            });
        }
    };
    // The mirror of up: w is the lowest layer among the children, so a vertex at 2 with children
    // at 5 and 6 rises to 4. With first set, times is also the layer given to vertices that no
    // line leaves, so that call needs the largest layer and not just a number of rounds.
    auto down = [&](vint times, bool first) {
        for (vint t = 0; t < times; ++t) {
            std::fill(w.begin(), w.end(), Infinity);
            ForEachLine(net, [&](const lines& line) {
                vint from = 0, to = 0;
                LineEnds(net, &line, from, to);
                w[VertexSlot(from)] = std::min(w[VertexSlot(from)], layer[VertexSlot(to)]);
            });
            if (first)
                for (vint v = 1; v <= n; ++v)
                    if (w[VertexSlot(v)] == Infinity)
                        layer[VertexSlot(v)] = times;
            ForEachLine(net, [&](const lines& line) {
                vint from = 0, to = 0;
                LineEnds(net, &line, from, to);
                layer[VertexSlot(from)] =
                    std::max(layer[VertexSlot(from)], w[VertexSlot(from)] - 1);
            });
        }
    };
    // The order matters. The first two sweeps put the vertices without parents at 1 and then those
    // without children at the last layer v1; the other two only close the gaps between. A vertex
    // with no lines gets 1 and then v1, where it stays.
    up(depth, true);
    const vint v1 = largest();
    down(v1, true);
    up(v1, false);
    down(largest(), false);
    EndLayers(s, *part, "Generational layers", largest(), GenerationalLayersCode);
    return true;
}

namespace {

// True when the arcs whose two ends have the same value form a cycle (a
// loop included).
bool FlatArcCycle(const net1& net, const IntArray& value) {
    const vint n = net.dimen;
    IntArray entering(VertexSlot(n) + 1, 0);
    bool loop = false;
    ForEachLine(net, [&](const lines& line) {
        if (line.edge || value[VertexSlot(line.i)] != value[VertexSlot(line.j)])
            return;
        vint from = 0, to = 0;
        LineEnds(net, &line, from, to);
        loop = loop || from == to;
        ++entering[VertexSlot(to)];
    });
    if (loop)
        return true;
    // Takes away vertices that no counted arc enters any more. Those on a cycle never get ready:
    // with arcs 1 to 2 and 2 to 1 in one layer, both keep a count of 1, so done stays below n.
    // Parallel arcs are counted and taken off one by one.
    std::vector<vint> ready;
    for (vint v = 1; v <= n; ++v)
        if (entering[VertexSlot(v)] == 0)
            ready.push_back(v);
    vint done = 0;
    while (!ready.empty()) {
        const vint v = ready.back();
        ready.pop_back();
        ++done;
        ForLinesAt(net, v, OutputMode, [&](const lines* line) {
            const vint to = OtherEnd(line, v);
            if (!line->edge && value[VertexSlot(to)] == value[VertexSlot(v)] &&
                --entering[VertexSlot(to)] == 0)
                ready.push_back(to);
        });
    }
    return done < n;
}

} // namespace

bool RefineLayers(Session& s) {
    const net1& net = *s.CurrentNetwork;
    // Bound before AppendPartitionNode makes the new partition current, so old goes on naming the
    // source while the copy is refined.
    const clu1& old = *s.CurrentPartition;
    const vint n = net.dimen;
    // The heads of a cycle inside a layer would move on every pass; no
    // other arrangement keeps the passes from ending.
    if (FlatArcCycle(net, old.p)) {
        ShowWarning(s, "Arcs inside a layer form a cycle: layers cannot be refined.");
        return false;
    }
    BeginCommand(s, "Refining Layers");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    CopyInts(old.p, part.p, n);
    IntArray& value = part.p;
    std::vector<std::uint8_t> head(VertexSlot(n) + 1, 0);
    std::vector<vint> byValue(VertexSlot(n));
    bool everMoved = false;
    // Each pass moves the heads of arcs inside a layer one layer on. As those arcs form no cycle,
    // some tail among them is not a head itself and stays behind, so at least one arc is
    // separated. Different layers never merge, so no new arc inside a layer can arise, and the
    // loop ends.
    for (bool movedAny = n > 0; movedAny;) {
        movedAny = false;
        std::fill(head.begin(), head.end(), 0);
        ForEachLine(net, [&](const lines& line) {
            if (!line.edge && value[VertexSlot(line.i)] == value[VertexSlot(line.j)]) {
                vint from = 0, to = 0;
                LineEnds(net, &line, from, to);
                head[VertexSlot(to)] = 1;
            }
        });
        // The layers from the lowest value up; each moved layer pushes all
        // higher ones one further.
        std::iota(byValue.begin(), byValue.end(), vint{1});
        std::stable_sort(byValue.begin(), byValue.end(), [&](vint a, vint b) {
            return value[VertexSlot(a)] < value[VertexSlot(b)];
        });
        vint shift = 0;
        // With a and b at 1, an arc from a to b, and c at 2: b goes to 2, shift becomes 1 and c
        // goes to 3, so it stays after b. The values can be rewritten in place because j is read
        // before its group changes and the entries from k on still hold their old values.
        for (std::size_t k = 0; k < byValue.size();) {
            const vint j = value[VertexSlot(byValue[k])];
            bool moved = false;
            for (; k < byValue.size() && value[VertexSlot(byValue[k])] == j; ++k) {
                const vint v = byValue[k];
                moved = moved || head[VertexSlot(v)] != 0;
                value[VertexSlot(v)] = j + shift + (head[VertexSlot(v)] != 0 ? 1 : 0);
            }
            if (moved)
                ++shift;
            movedAny = movedAny || moved;
        }
        everMoved = everMoved || movedAny;
    }
    if (!everMoved)
        ReportLine(s, " No change.");
    EndCommandWithTime(s);
    const std::string number = IntToString(part.oznaka_tabele);
    const std::string oldNumber = IntToString(old.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    part.vsebina = number + ". Layers refinement of C" + oldNumber + " according to N" + netNumber +
                   SizeText(n);
    AppendLogLine(s, RefineLayersCode.Head(number) + oldNumber + " " + netNumber + SizeText(n));
    return true;
}

namespace {

// weakly_canonical resolves links and dotted parts and accepts a path that does not exist yet, as
// the output may not. If either path cannot be resolved, only equal texts count as the same.
bool SamePath(const std::string& a, const std::string& b) {
    std::error_code e1, e2;
    const std::filesystem::path x = std::filesystem::weakly_canonical(a, e1);
    const std::filesystem::path y = std::filesystem::weakly_canonical(b, e2);
    return (!e1 && !e2 && x == y) || a == b;
}

// Blanks and tabs at the end do not matter, but any other text after the tag does.
bool IsTrailer(const std::string& line) {
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    return line.compare(0, end, "0 TRLR") == 0 && end == 6;
}

// The tag of a record line ("0 @I1@ INDI"), or an empty text.
std::string RecordTag(const std::string& line, std::size_t& p) {
    if (!IsPlainGedcomLine(line, p))
        return {};
    // A record line without a tag gives a blank, because an empty text tells ExtractToGedcom that
    // the line still belongs to the record before it.
    const std::string tag = SecondWordFrom(line, p);
    return tag.empty() ? std::string(" ") : tag;
}

} // namespace

bool ExtractToGedcom(Session& s, const std::string& inputName, const std::string& outputName) {
    // Writing the extract over its own source would lose the source.
    if (SamePath(inputName, outputName)) {
        ShowWarning(s, "The extracted GEDCOM file must differ from the file it is read from.");
        return false;
    }
    std::string answer;
    if (!AskSelection(s, "Select clusters", "Example: 1-3,6,9-15", answer))
        return false;
    Selection selection;
    ParseSelection("[" + answer + "]", selection);
    BeginCommand(s, "Saving to GEDCOM file");
    TextFileReader in;
    if (!in.Open(inputName, TextEncoding::Ansi)) {
        ShowWarning(s, "Error reading file!");
        EndCommandWithTime(s);
        return false;
    }
    std::string line;
    std::int64_t count = 0;
    bool have = in.ReadLine(line);
    count += have ? 1 : 0;
    if (!have || line.compare(0, 6, "0 HEAD") != 0) {
        ShowWarning(s, "First line in GEDCOM file must be: 0 HEAD!");
        EndCommandWithTime(s);
        return false;
    }
    TextFileWriter out;
    TextWriteOptions options;
    // A source that began with a byte order mark gives an extract that begins with one too.
    options.encoding = in.HadBom() ? TextEncoding::Utf8Bom : TextEncoding::Ansi;
    if (!out.Open(outputName, options)) {
        ShowWriteFailure(s, outputName);
        EndCommandWithTime(s);
        return false;
    }
    auto next = [&] {
        have = in.ReadLine(line);
        count += have ? 1 : 0;
    };
    // Every trailer is left out; one ends the file.
    auto write = [&] {
        if (!IsTrailer(line))
            out.WriteLine(line);
    };
    std::size_t p = 1;
    // What stands before the first individual, the header included, is copied whatever the
    // selection.
    while (have && RecordTag(line, p) != "INDI") {
        write();
        next();
    }
    const clu1& part = *s.CurrentPartition;
    // The families named by the individuals kept so far and not yet met as records of their own.
    std::set<std::int64_t> families;
    std::int64_t individual = 0;
    while (have) {
        const std::string tag = RecordTag(line, p);
        bool keep = true;
        const bool counted = tag == "INDI" || tag == "FAM";
        if (tag == "INDI") {
            // The k-th individual in the file stands for vertex k, so the partition must belong to
            // a network whose vertices follow the file's order. With clusters 1-3 chosen, the
            // fifth individual is kept if vertex 5 has the value 2, and dropped if the partition
            // has fewer than 5 entries.
            ++individual;
            keep =
                individual <= part.dimen && InSelection(part.p[VertexSlot(individual)], selection);
        } else if (tag == "FAM") {
            std::int64_t number = 0;
            // erase both asks and strikes off, so a second record of the same family is left out.
            // The choice is made when the record is met, so only individuals read before it count.
            keep = ExtractNumberAt(line, p, 0, INT64_MAX / 2, number) && families.erase(number) > 0;
        }
        // The first line of a record and the lines under it share one decision; the body runs
        // before the test because that first line is already in hand. Records of other types are
        // kept whole.
        do {
            if (keep) {
                if (tag == "INDI") {
                    std::size_t q = 1;
                    const std::string word = SecondWord(line, q);
                    std::size_t afterLevel = 1;
                    // Called for the position it stores in afterLevel, from which the family
                    // number is read; its answer is not needed.
                    IsPlainGedcomLine(line, afterLevel);
                    std::int64_t number = 0;
                    if ((word == "FAMS" || word == "FAMC") &&
                        ExtractNumberAt(line, afterLevel, 0, INT64_MAX / 2, number))
                        families.insert(number);
                }
                write();
            }
            next();
            if (counted && have && count % 20000 == 0)
                ReportLine(s, "    " + IntToString(count) + " lines read ... ");
        } while (have && RecordTag(line, p).empty());
    }
    out.WriteLine("0 TRLR");
    // A read error part way through counts as a failure too, although the lines read until then
    // have been written.
    const bool written = !in.Failed() && out.Close();
    if (!written)
        ShowWriteFailure(s, outputName);
    ReportLine(s, "    " + IntToString(count) + " lines read ... ");
    EndCommandWithTime(s);
    return written;
}

} // namespace vanzo
