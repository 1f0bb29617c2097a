/*
 * Merges groups of vertices round by round, records what each round shrank, and unfolds the
 * records into a tree. The loop shrinks the weak components formed by edges until no edge is left;
 * the strong components of what remains give at most one further level. The component and shrink
 * steps work through the session's current network and partition, so these must be set in the
 * order shown. BuildSymmetricAcyclicHierarchy then walks the levels backwards and finds each group
 * by its label.
 */
#include "analysis/symmetric_acyclic.h"

#include "analysis/components.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/hierarchy_object.h"
#include "transform/bidirected_arcs.h"
#include "transform/multiple_lines.h"
#include "transform/remove_lines.h"
#include "transform/shrink.h"

namespace vanzo {

namespace {

const std::string& LabelOf(const net1& net, vint v) {
    return net.vd[static_cast<std::size_t>(v)]->id;
}

bool IsMerged(const std::string& label) {
    return !label.empty() && label[0] == '#';
}

// A vertex of a level: a merged group becomes a child node, any other
// vertex a member (the first vertex of start with its label).
void PlaceVertex(const net1& start, vozel* node, const std::string& label, vint& counter) {
    if (IsMerged(label)) {
        AddChildNode(node, label, "", ++counter, node->nivo + 1, NodePlain, 1);
        return;
    }
    // A label that start does not have is left out, and nothing is counted up to the root.
    const vint v = VertexIndexByLabel(start, label);
    if (v > 0) {
        AppendToRing(node->cluster, v);
        CountUpToRoot(node);
    }
}

// Shrinks the current network by the current partition as one level.
bool ShrinkLevel(Session& s, net1*& current, std::vector<DecompositionLevel>& levels) {
    // Both pointers are taken before the call, which replaces current. A level only refers to its
    // network and partition, so these must outlive it.
    const net1* shrunk = current;
    const clu1* partition = s.CurrentPartition;
    if (!ShrinkByPartition(s, current, 1, 0, 0, false, false, true))
        return false;
    levels.push_back({shrunk, partition});
    return true;
}

} // namespace

void BuildSymmetricAcyclicHierarchy(Session& s, const net1& start, const net1& last,
                                    const std::vector<DecompositionLevel>& levels) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& tree = *s.CurrentHierarchy;
    tree.dimen = start.dimen;
    vozel* root = tree.k;
    vint counter = 0;
    for (vint v = 1; v <= last.dimen; ++v)
        PlaceVertex(start, root, LabelOf(last, v), counter);
    // The last level goes first: the node of a group must already stand in the tree, placed from a
    // later level or from last, before its own vertices can be put under it.
    for (std::size_t k = levels.size(); k-- > 0;) {
        const net1& net = k == 0 ? start : *levels[k].shrunk;
        const clu1& partition = *levels[k].partition;
        const vint n = partition.dimen;
        IntArray values = MakeIntArray(n);
        vint highest = 0, withoutZeros = 0;
        RenumberAndNumberZeros(partition.p, values, n, highest, withoutZeros);
        // The vertices of each cluster, in vertex order.
        std::vector<std::vector<vint>> members;
        for (vint v = 1; v <= n; ++v) {
            const vint c = values[static_cast<std::size_t>(v)];
            if (c < 1)
                continue;
            if (static_cast<std::size_t>(c) > members.size())
                members.resize(static_cast<std::size_t>(c));
            members[static_cast<std::size_t>(c - 1)].push_back(v);
        }
        for (const std::vector<vint>& cluster : members) {
            if (cluster.empty())
                break;
            // A vertex alone in its cluster was not merged at this level, so there is no node to
            // fill for it.
            if (cluster.size() < 2)
                continue;
            vozel* node = root;
            // The node is looked up by # and the label of the group's first vertex. If that vertex
            // is itself the merged #a, the name is ##a.
            FindNodeByName(root, node, "#" + LabelOf(net, cluster.front()));
            for (vint v : cluster)
                PlaceVertex(start, node, LabelOf(net, v), counter);
        }
    }
    const std::string tail = IntToString(start.oznaka_tabele) + SizeText(start.dimen);
    tree.vsebina =
        IntToString(tree.oznaka_tabele) + ". Symmetric-Acyclic Decomposition of N" + tail;
    s.Hooks.Log(SymmetricAcyclicCode.Head(IntToString(tree.oznaka_tabele)) + tail);
}

bool SymmetricAcyclicDecomposition(Session& s) {
    net1* start = s.CurrentNetwork;
    if (start == nullptr || start->vd.empty())
        return false;
    std::vector<DecompositionLevel> levels;
    net1* S = start;
    net1* n1 = nullptr;
    for (;;) {
        n1 = S;
        BidirectedArcsToEdges(s, n1, true, 2, false);
        net1* kept = n1;
        RemoveLoopsOrMultipleLines(s, n1, false, true, 0, false);
        n1 = kept;
        s.CurrentNetwork = n1;
        net1* n2 = n1;
        RemoveAllEdgesOrArcs(s, n2, true, false, false);
        if (n2->l == nullptr)
            break;
        // The components are taken from n2, where only edges are left, but the shrink works on n1
        // so that the arcs survive for the next round. Hence the current network is switched
        // before each step.
        s.CurrentNetwork = n2;
        MakeComponentsPartition(s, WeakComponents, 1, false);
        s.CurrentNetwork = n1;
        net1* shrunk = n1;
        if (!ShrinkLevel(s, shrunk, levels))
            return false;
        S = shrunk;
    }
    s.CurrentNetwork = n1;
    MakeComponentsPartition(s, StrongComponents, 1, false);
    vint clusters = 0;
    for (vint v = 1; v <= n1->dimen; ++v)
        clusters = std::max(clusters, s.CurrentPartition->p[static_cast<std::size_t>(v)]);
    // With every vertex alone the highest component number equals the number of vertices. A
    // highest number of 4 on 5 vertices means that some component holds two, so one more level is
    // made.
    if (clusters < n1->dimen) {
        net1* shrunk = n1;
        if (!ShrinkLevel(s, shrunk, levels))
            return false;
        S = shrunk;
    }
    if (levels.empty())
        return false;
    BuildSymmetricAcyclicHierarchy(s, *start, *S, levels);
    return true;
}

} // namespace vanzo
