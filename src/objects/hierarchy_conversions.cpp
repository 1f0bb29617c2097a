/*
 * Converts a partition into a hierarchy, and a hierarchy into a partition or a permutation.
 * Towards a hierarchy, the vertices are sorted by cluster, cut into runs of equal value and placed
 * by TreeBuilder, which sums the vertex counts at the end. Towards a partition, the node types
 * give raw cluster numbers that are then renumbered; towards a permutation, the vertices are taken
 * in walking order. Each conversion reads the session's current object, adds the new one to the
 * session's list, and titles and logs it between Hooks.Begin and Hooks.End.
 */
#include "objects/hierarchy_conversions.h"

#include "core/frame/log_codes.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/object_lists.h"
#include "core/text/number_text.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/object_file_common.h"
#include "objects/object_header.h"
#include "objects/partition_object.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// The vertices whose values are clusters (0 up to below Infinity), ordered by
// value and, within a value, by vertex number; ascending or descending values.
std::vector<std::pair<vint, vint>> ClusterOrder(const clu1& partition, bool ascending) {
    std::vector<std::pair<vint, vint>> order; // (value, vertex)
    for (vint v = 1; v <= partition.dimen; ++v) {
        const vint value = partition.p[static_cast<std::size_t>(v)];
        // Vertices with other values are left out here and so appear nowhere in the hierarchy.
        if (value >= 0 && value < Infinity)
            order.emplace_back(value, v);
    }
    // Vertices were added in ascending number, and the stable sort keeps that within a value in
    // both directions. Values 2, 1, 2 give the vertices 2, 1, 3 ascending and 1, 3, 2 descending.
    std::stable_sort(order.begin(), order.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : a.first > b.first;
    });
    return order;
}

// Makes the nodes of one tree and counts the vertices of every subtree once
// all are placed.
class TreeBuilder {
public:
    // The root must already exist and have id 1. Later nodes get ids from 2 in the order made, so
    // a node's place in made_ and counts_ is its id - 1.
    explicit TreeBuilder(hier& h) : root_(h.k) {
        made_.push_back(root_);
        counts_.push_back(0);
    }

    // A new last child of parent; lastChild is parent's last child so far.
    vozel* Add(vozel* parent, vozel*& lastChild, const std::string& name, double level) {
        vozel* node = AddChildNode(parent, name, "", nextId_++, level, NodePlain, 0, lastChild);
        lastChild = node;
        made_.push_back(node);
        counts_.push_back(0);
        return node;
    }

    // v becomes a member of node; node and its ancestors count it.
    void Place(vozel* node, vint v) {
        AppendToRing(node->cluster, v);
        // Only the node's own count changes here; the ancestors get theirs in Finish.
        ++counts_[static_cast<std::size_t>(node->id - 1)];
    }

    // A parent was made before each of its children, so adding up from the
    // last node made gives each its subtree's vertices.
    void Finish() {
        // Call it once, after the last Place, since it adds to both num and counts_. If node 2
        // under the root holds 3 vertices and its child node 3 holds 1, the counts 0, 3, 1 become
        // 4, 4, 1.
        for (std::size_t i = made_.size(); i-- > 0;) {
            vozel* node = made_[i];
            const vint below = counts_[i];
            node->num += below;
            if (node->nazaj != nullptr)
                counts_[static_cast<std::size_t>(node->nazaj->id - 1)] += below;
        }
    }

    vozel* Root() const { return root_; }

private:
    vozel* root_;
    vint nextId_ = 2;
    std::vector<vozel*> made_;
    std::vector<vint> counts_;
};

// Places the vertices [begin, end) of one cluster under its node.
void PlaceCluster(TreeBuilder& tree, vozel* clusterNode, vozel*& lastChild,
                  const std::vector<std::pair<vint, vint>>& order, std::size_t begin,
                  std::size_t end, bool singleVertexNodes, double singleLevel) {
    for (std::size_t i = begin; i < end; ++i) {
        const vint v = order[i].second;
        if (singleVertexNodes) {
            // Each vertex gets a leaf of its own, such as "v7", and the cluster node's own ring
            // stays empty.
            vozel* single = tree.Add(clusterNode, lastChild, "v" + IntToString(v), singleLevel);
            tree.Place(single, v);
        } else {
            tree.Place(clusterNode, v);
        }
    }
}

// Gives the index just past the run of equal values starting at begin. For a begin inside the list
// it is at least begin + 1, so the callers' loops advance.
std::size_t ClusterEnd(const std::vector<std::pair<vint, vint>>& order, std::size_t begin) {
    std::size_t end = begin;
    while (end < order.size() && order[end].first == order[begin].first)
        ++end;
    return end;
}

} // namespace

void BuildFlatHierarchy(hier& h, const clu1& partition, bool singleVertexNodes) {
    TreeBuilder tree(h);
    const auto order = ClusterOrder(partition, true);
    // Kept across the loop so that the clusters become siblings under the root, while lastChild
    // starts empty for each cluster. Values 1, 2, 1 give node "1" with vertices 1 and 3, then node
    // "2" with vertex 2.
    vozel* lastUnderRoot = nullptr;
    for (std::size_t begin = 0; begin < order.size();) {
        const std::size_t end = ClusterEnd(order, begin);
        vozel* node = tree.Add(tree.Root(), lastUnderRoot, IntToString(order[begin].first), 1.0);
        vozel* lastChild = nullptr;
        PlaceCluster(tree, node, lastChild, order, begin, end, singleVertexNodes, 2.0);
        begin = end;
    }
    tree.Finish();
}

void BuildNestedHierarchy(hier& h, const clu1& partition, bool higherNestedInLower,
                          bool singleVertexNodes) {
    TreeBuilder tree(h);
    // The value sorted first becomes the outermost cluster, so ascending order puts higher
    // clusters inside lower ones.
    const auto order = ClusterOrder(partition, higherNestedInLower);
    vozel* parent = tree.Root();
    vozel* lastOfParent = nullptr;
    vint step = 0;
    for (std::size_t begin = 0; begin < order.size();) {
        ++step;
        const std::size_t end = ClusterEnd(order, begin);
        vozel* node = tree.Add(parent, lastOfParent, IntToString(order[begin].first),
                               static_cast<double>(step));
        vozel* lastChild = nullptr;
        PlaceCluster(tree, node, lastChild, order, begin, end, singleVertexNodes,
                     static_cast<double>(step + 1));
        // The next cluster goes inside this one. With values 1, 2, 3 ascending, "1" is under the
        // root at level 1, "2" under "1" at level 2 and "3" under "2" at level 3.
        parent = node;
        // Single-vertex nodes may already be children of this node, so the next cluster has to
        // follow the last of them. They share its level, step + 1.
        lastOfParent = lastChild;
        begin = end;
    }
    tree.Finish();
}

void HierarchyFromPartition(Session& s, hier*& h, bool nested, bool higherNestedInLower,
                            bool singleVertexNodes) {
    const clu1* partition = s.CurrentPartition;
    if (partition == nullptr)
        return;
    s.Hooks.Begin("Making Hierarchy");
    const std::string order = !nested ? "" : higherNestedInLower ? "UP" : "DN";
    // Sets h to the new hierarchy, which the lines below fill. With no partition the function has
    // returned before this, leaving h as it was.
    NewHierarchy(s, s.HierarchyList, h);
    h->dimen = partition->dimen;
    if (nested)
        BuildNestedHierarchy(*h, *partition, higherNestedInLower, singleVertexNodes);
    else
        BuildFlatHierarchy(*h, *partition, singleVertexNodes);
    const std::string number = IntToString(h->oznaka_tabele);
    const std::string from = IntToString(partition->oznaka_tabele);
    const std::string dimension = IntToString(partition->dimen);
    if (nested)
        h->vsebina = number + ". From Partition C" + from + " (" + order + ") (" + dimension + ")";
    else
        h->vsebina = number + ". From partition C" + from + " (" + dimension + ")";
    const CommandCode& code = !nested ? MHIECode : higherNestedInLower ? MHIEUPCode : MHIEDNCode;
    // The "1" for single-vertex nodes is the same word the command's line parameter uses for yes.
    s.Hooks.Log(code.Head(number) + from + " " + (singleVertexNodes ? "1" : "2") + " (" +
                dimension + ")");
    s.Hooks.End();
}

bool ClusterNumbersFromHierarchy(const hier& h, IntArray& values, IntArray& marks, vint n) {
    bool ok = true;
    auto store = [&](vint v, vint value, bool mark) {
        // A vertex outside 1 to n is not stored and makes the result false, but the walk goes on.
        // A vertex listed twice keeps the value stored last.
        if (v < 1 || v > n) {
            ok = false;
            return;
        }
        values[static_cast<std::size_t>(v)] = value;
        if (mark)
            marks[static_cast<std::size_t>(v)] = 1;
    };
    // The walk keeps its own stack instead of recursing, so a deep hierarchy does not use up the
    // call stack.
    std::vector<vozel*> stack;
    if (h.k != nullptr)
        stack.push_back(h.k);
    while (!stack.empty()) {
        vozel* node = stack.back();
        stack.pop_back();
        // Pushed before the type is tested, because the continue below must skip only this node's
        // children, not its siblings. Being pushed first, the sibling is also visited after the
        // children.
        if (node->desno != nullptr)
            stack.push_back(node->desno);
        if (node->tip == NodeClose || node->tip == NodeCut || node->tip == NodeBorder) {
            // The first such node on a path decides for its whole subtree.
            const vint value = node->tip == NodeClose ? node->id
                               : node->tip == NodeCut ? Infinity / 10 - node->id
                                                      : 0;
            const bool mark = node->tip == NodeBorder;
            ForEachNodeInSubtree(node, [&](vozel* below) {
                ForEachRingMember(below->cluster, [&](vint v) { store(v, value, mark); });
            });
            continue;
        }
        ForEachRingMember(node->cluster, [&](vint v) { store(v, 0, false); });
        if (node->naprej != nullptr)
            stack.push_back(node->naprej);
    }
    return ok;
}

bool PartitionFromHierarchy(Session& s) {
    const hier* h = s.CurrentHierarchy;
    if (h == nullptr)
        return false;
    s.Hooks.Begin("Creating Partition from Hierarchy");
    const vint n = h->dimen;
    // Appending makes the new partition current, so the former one is kept to be restored if the
    // hierarchy is refused.
    clu1* const formerCurrent = s.CurrentPartition;
    // Two arrays of n values are needed: the partition's own and work.
    if (!ValuesFitInMemory(n, sizeof(vint), 2)) {
        ShowCentredMessage(s, "Error in hierarchy!");
        s.Hooks.End();
        return false;
    }
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1* partition = s.CurrentPartition;
    IntArray work = MakeIntArray(n);
    // The new partition's array serves for now as the marks array, which saves a third one.
    if (!ClusterNumbersFromHierarchy(*h, work, partition->p, n)) {
        ShowCentredMessage(s, "Error in hierarchy!");
        DisposePartitionOrPermutation(s, s.PartitionList, partition, "partition ", false, true);
        s.CurrentPartition = formerCurrent;
        s.Hooks.End();
        return false;
    }
    // Removes the border marks before the array receives the final cluster numbers.
    ZeroInts(partition->p, n);
    RenumberClusters(work, partition->p, n, false);
    partition->vsebina = IntToString(partition->oznaka_tabele) + ". From Hierarchy H" +
                         IntToString(h->oznaka_tabele) + " (" + IntToString(n) + ")";
    s.Hooks.Log(HIEPARCode.Head(IntToString(partition->oznaka_tabele)) +
                IntToString(h->oznaka_tabele) + " (" + IntToString(n) + ")");
    s.Hooks.End();
    return true;
}

bool PermutationFromHierarchy(Session& s) {
    const hier* h = s.CurrentHierarchy;
    if (h == nullptr)
        return false;
    const vint n = h->dimen;
    // The same walk is used twice, first to count the vertices and then to store them, so both
    // passes meet them in the same order.
    auto walk = [&](auto visit) {
        WalkHierarchy(
            h->k, 1, [](vozel*, std::int64_t) {},
            [&](vozel* node, std::int64_t) { ForEachRingMember(node->cluster, visit); });
    };
    // Every vertex exactly once: no vertex twice, none left out, none extra.
    vint listed = 0;
    walk([&](vint) { ++listed; });
    IntArray work;
    // Filling only when the count is n keeps the index i within work.
    if (listed == n) {
        work = MakeIntArray(n);
        vint i = 0;
        walk([&](vint v) { work[static_cast<std::size_t>(++i)] = v; });
    }
    // The count is tested first because work is still empty when it differs. IsPermutation then
    // refuses a list of the right length with a repeat, such as 1, 1, 3 for n = 3.
    if (listed != n || !IsPermutation(work, n)) {
        s.Hooks.Warn("Hierarchy does not define permutation!");
        return false;
    }
    // Begin comes after the checks, so the refusal above has no End to call and no list entry to
    // remove.
    s.Hooks.Begin("Creating Permutation from Hierarchy");
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1* permutation = s.CurrentPermutation;
    // The i-th vertex met in the walk becomes entry i: vertices met as 3, 1, 2 give p[1] = 3, p[2]
    // = 1 and p[3] = 2.
    CopyInts(work, permutation->p, n);
    permutation->vsebina = IntToString(permutation->oznaka_tabele) + ". From Hierarchy H" +
                           IntToString(h->oznaka_tabele) + " (" + IntToString(n) + ")";
    s.Hooks.Log(HIEPERMCode.Head(IntToString(permutation->oznaka_tabele)) +
                IntToString(h->oznaka_tabele) + " (" + IntToString(n) + ")");
    s.Hooks.End();
    return true;
}

} // namespace vanzo
