/*
 * Builds clusters from a partition, a hierarchy node, vector values, a random draw or nothing at
 * all, and asks before one is disposed. The makers share one course: Hooks.Begin, NewCluster,
 * which links the object into ClusterList and makes it current, then the members if there are
 * some, the title, one log line and Hooks.End. Tests that can refuse come before Begin, so a
 * refusal leaves neither a half-made cluster nor an open command. NewCluster has to run before the
 * title and log line are put together, since it gives the number both carry.
 */
#include "objects/cluster_commands.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/selection.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/object_file_common.h"
#include "platform/random.h"

#include <algorithm>
#include <vector>

namespace vanzo {

// The null test comes first because the question takes a reference. After Yes, cluster refers to
// the list head; the counter is not lowered, so the number is not given out again.
bool DisposeClusterAsk(Session& s, skupina*& head, skupina*& cluster) {
    if (cluster == nullptr || !AskClusterDisposal(s, *cluster))
        return false;
    DisposeCluster(s, head, cluster, true, false);
    return true;
}

bool AskClusterDisposal(Session& s, const skupina& cluster) {
    return AskYes(s, MessageKind::Warning, "Dispose cluster " + cluster.vsebina + " ?");
}

// The dialog takes bare ranges and the brackets are added here, as the text goes on into the title
// and log line: "1-3,6" becomes "[1-3,6]". False also when no partition is current.
bool AskClusterFromPartition(Session& s, std::string& selection) {
    if (s.CurrentPartition == nullptr)
        return false;
    if (!AskSelection(s, "Select clusters", "Example: 1-3,6,10-15", selection))
        return false;
    ClusterFromPartition(s, *s.CurrentPartition, "[" + selection + "]");
    return true;
}

// Cluster 5 made from partition 2 with "[1-3]" and 40 matching vertices is titled "5. From
// Partition C2 [1-3] (40)". When no vertex matches, the cluster is still made, with size 0.
void ClusterFromPartition(Session& s, const clu1& partition, const std::string& selectionText) {
    s.Hooks.Begin("Making Cluster");
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& cluster = *s.CurrentCluster;
    const vint count = ClusterFromSelection(partition.p, cluster, partition.dimen, selectionText);
    cluster.dimen = count;
    const std::string number = IntToString(cluster.oznaka_tabele);
    const std::string from = IntToString(partition.oznaka_tabele);
    cluster.vsebina = number + ". From Partition C" + from + " " + selectionText + " (" +
                      IntToString(count) + ")";
    s.Hooks.Log(MCLSCode.Head(number) + from + " " + selectionText + " (" + IntToString(count) +
                ")");
    s.Hooks.End();
}

// Entry v of the array is the value of vertex v, counted from 1. Values 2, 5, 3, 2 with "[2-3]"
// append vertices 1, 3 and 4 and return 3. The caller must store the result in dimen.
vint ClusterFromSelection(const IntArray& values, skupina& cluster, vint n,
                          const std::string& selectionText) {
    Selection ranges;
    ParseSelection(selectionText, ranges);
    vint count = 0;
    for (vint v = 1; v <= n; ++v)
        if (InSelection(values[static_cast<std::size_t>(v)], ranges)) {
            AppendToRing(cluster.k, v);
            ++count;
        }
    return count;
}

// Without a current hierarchy found stays null, so that case ends in the same warning as an
// unknown name.
bool ClusterFromHierarchyNode(Session& s, const std::string& name) {
    const hier* h = s.CurrentHierarchy;
    vozel* found = nullptr;
    if (h != nullptr)
        FindNodeByName(h->k, found, name);
    if (found == nullptr) {
        s.Hooks.Warn("Cluster " + name + " not found!");
        return false;
    }
    s.Hooks.Begin("Extracting Cluster from Hierarchy");
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& cluster = *s.CurrentCluster;
    const vint count = CollectNodeVertices(found, cluster);
    cluster.dimen = count;
    const std::string number = IntToString(cluster.oznaka_tabele);
    const std::string from = IntToString(h->oznaka_tabele);
    cluster.vsebina =
        number + ". From Hierarchy " + from + " [" + name + "] (" + IntToString(count) + ")";
    s.Hooks.Log(HieClsCode.Head(number) + from + " [" + name + "] (" + IntToString(count) + ")");
    s.Hooks.End();
    return true;
}

// A stack of its own replaces recursion, so a deep hierarchy does not use up the call stack. A
// node's own members come first, then everything below it (naprej), then its siblings (desno). If
// A has children B and C, and B has child D, the order is A, B, D, C.
vint CollectNodeVertices(vozel* start, skupina& cluster) {
    // One Close or Cut node is passed over at a time: the node after it is
    // entered whatever its type.
    auto passOver = [](vozel* node) {
        // A node passed over is left out with all that hangs below it. Of two Close nodes in a row
        // the second is still entered: its own members are not taken, but its children are walked.
        if (node != nullptr && (node->tip == NodeClose || node->tip == NodeCut))
            return node->desno;
        return node;
    };
    vint count = 0;
    struct Step {
        vozel* node;
        // True for the node the walk began at. Its siblings lie outside the wanted cluster and
        // must not be pushed.
        bool isStart;
    };
    std::vector<Step> stack;
    if (start != nullptr)
        stack.push_back({start, true});
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        vozel* node = step.node;
        // Nodes of other types add no members of their own, yet the walk still goes on through
        // them to their children and siblings.
        if (node->tip == NodePlain || node->tip == NodeBorder)
            ForEachRingMember(node->cluster, [&](vint v) {
                AppendToRing(cluster.k, v);
                ++count;
            });
        // The child's walk comes before the sibling's: push the sibling first.
        if (!step.isStart)
            if (vozel* sibling = passOver(node->desno))
                stack.push_back({sibling, false});
        if (vozel* child = passOver(node->naprej))
            stack.push_back({child, false});
    }
    return count;
}

// No member is appended, so title and log line carry the size as a fixed 0.
void CreateEmptyCluster(Session& s) {
    s.Hooks.Begin("Creating Empty Cluster");
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& cluster = *s.CurrentCluster;
    cluster.vsebina = IntToString(cluster.oznaka_tabele) + ". Empty Cluster (0)";
    s.Hooks.Log(EmptyClsCode.Head(IntToString(cluster.oznaka_tabele)) + "(0)");
    s.Hooks.End();
}

bool CreateCompleteCluster(Session& s, vint n) {
    // The dimension may come from a replayed line.
    if (!CheckMemoryFor(s, n, 4 * static_cast<std::int64_t>(sizeof(vint)),
                        "Not enough memory for a cluster of " + IntToString(n) + " vertices!"))
        return false;
    s.Hooks.Begin("Creating Complete Cluster");
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& cluster = *s.CurrentCluster;
    for (vint v = 1; v <= n; ++v)
        AppendToRing(cluster.k, v);
    // For n below 1 the loop appends nothing, and the size is held at 0 to agree with the empty
    // ring.
    cluster.dimen = std::max<vint>(n, 0);
    cluster.vsebina = IntToString(cluster.oznaka_tabele) + ". Complete Cluster (" +
                      IntToString(cluster.dimen) + ")";
    s.Hooks.Log(ComClsCode.Head(IntToString(cluster.oznaka_tabele)) + "(" +
                IntToString(cluster.dimen) + ")");
    s.Hooks.End();
    return true;
}

void CreateRandomCluster(Session& s, Random& random, vint n, vint size) {
    n = std::max<vint>(n, 0);
    // n is raised to 0 first because std::clamp needs its lower bound not above its upper one. The
    // clamped size keeps the sort and the loop below inside the permutation.
    size = std::clamp<vint>(size, 0, n);
    s.Hooks.Begin("Creating Random Cluster");
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& cluster = *s.CurrentCluster;
    random.SeedFromClock();
    IntArray p = MakeIntArray(n);
    RandomPermutation(random, p, n);
    // The first size entries of a permutation are distinct, which makes them the draw; sorting
    // them gives increasing order. With n = 5, size = 3 and the permutation 4, 1, 5, 2, 3 the
    // members are 1, 4, 5. Entry 0 is not used, hence the + 1.
    std::sort(p.begin() + 1, p.begin() + 1 + size);
    for (vint i = 1; i <= size; ++i)
        AppendToRing(cluster.k, p[static_cast<std::size_t>(i)]);
    cluster.dimen = size;
    cluster.vsebina = IntToString(cluster.oznaka_tabele) + ". Random Cluster [" + IntToString(n) +
                      "] (" + IntToString(size) + ")";
    s.Hooks.Log(RandomClsCode.Head(IntToString(cluster.oznaka_tabele)) + IntToString(n) + " (" +
                IntToString(size) + ")");
    s.Hooks.End();
}

// Both comparisons are strict, so a value equal to the threshold is taken by neither direction.
// For values 0.5, 2, 3 and threshold 2, lower takes vertex 1 and higher takes vertex 3. Without a
// current vector nothing is made.
void ClusterFromVector(Session& s, double threshold, bool lower) {
    const vec* vector = s.CurrentVector;
    if (vector == nullptr)
        return;
    s.Hooks.Begin("Making Cluster from Vector");
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& cluster = *s.CurrentCluster;
    vint count = 0;
    for (vint i = 1; i <= vector->dimen; ++i) {
        const double value = vector->p[static_cast<std::size_t>(i)];
        if (lower ? value < threshold : value > threshold) {
            AppendToRing(cluster.k, i);
            ++count;
        }
    }
    cluster.dimen = count;
    // The comparisons above used the threshold itself; only the title and the log line take this
    // formatted text.
    const std::string thresholdText = FormatReal(s, threshold, 0, 4, 8, 0.0001);
    const std::string number = IntToString(cluster.oznaka_tabele);
    const std::string from = IntToString(vector->oznaka_tabele);
    cluster.vsebina = number + ". From Vector V" + from + " [" + (lower ? "<" : ">") +
                      thresholdText + "] (" + IntToString(count) + ")";
    // The log line has no "<" or ">", so the code alone tells the direction.
    s.Hooks.Log((lower ? VecClsLowerCode : VecClsHigherCode).Head(number) + from + " " +
                thresholdText + " (" + IntToString(count) + ")");
    s.Hooks.End();
}

} // namespace vanzo
