/*
 * Rebuilds or filters the current network by the cluster numbers of the current partition, read as
 * p.p[v] for vertex v. Identification checks the partition, builds a separate network, then titles
 * and logs it and makes it current. The removals and the directing share one frame:
 * BeginNetworkCommand yields a number kept in old, RemoveLinesWhere drops the lines a predicate
 * picks from s.CurrentNetwork, and EndNetworkCommand receives old with the title pieces and the
 * command's arguments. The partition's size is not checked here, so it must cover every vertex of
 * the network.
 */
#include "transform/lines_by_partition.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/objects.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "transform/network_command.h"

#include <vector>

namespace vanzo {

namespace {

std::string Flag(bool b) {
    return b ? "1" : "0";
}

// The large editions: the identified network's VertexIDs, each cluster
// taking its lowest member's.
[[maybe_unused]] void IdentifiedVertexIds(Session& s, const clu1& p, vint n, vint k) {
    const clu1* before = s.CurrentPermutation;
    const bool fits = before != nullptr && before->dimen == n;
    std::vector<vint> ids(static_cast<std::size_t>(k) + 1);
    // A cluster number without members keeps its own number as its ID.
    for (vint c = 1; c <= k; ++c)
        ids[static_cast<std::size_t>(c)] = c;
    // Counting down lets the lowest member write last. With clusters 2, 1, 2 for vertices 1 to 3
    // and no fitting permutation, ids[2] is first 3 and then 1, and ids[1] is 2.
    for (vint v = n; v >= 1; --v)
        ids[static_cast<std::size_t>(p.p[v])] = fits ? before->p[v] : v;
    // The old IDs are read before this call because s.CurrentPermutation is the new table of k
    // entries afterwards.
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, k, false);
    for (vint c = 1; c <= k; ++c)
        s.CurrentPermutation->p[c] = ids[static_cast<std::size_t>(c)];
}

} // namespace

bool BuildIdentifiedNetwork(Session& s, net1*& result) {
    const net1& source = *s.CurrentNetwork;
    const clu1& p = *s.CurrentPartition;
    const vint n = source.dimen;
    // Starting at 1 makes a network without vertices fail the k > n test below.
    vint k = 1;
    for (vint v = 1; v <= n; ++v) {
        // A number below 1 would be no vertex of the result.
        if (p.p[v] < 1)
            return false;
        k = std::max(k, p.p[v]);
    }
    if (k > n)
        return false;
    s.Hooks.Begin("Identifying");
    // Runs only after both checks, so a refused partition leaves the permutations as they were.
    if (LargeEdition)
        IdentifiedVertexIds(s, p, n, k);
    result = nullptr;
    NewNetwork(s, result, k, 0);
    ClearAdjacency(*result);
    result->mulnet = source.mulnet;
    // Passing tail before head keeps each arc's direction. A line within a cluster becomes a loop:
    // with clusters 2, 1, 2, the line between vertices 1 and 3 joins 2 to itself.
    ForEachLine(*s.CurrentNetwork, [&](lines& line) {
        AddLine(*result, p.p[ArcTail(*s.CurrentNetwork, &line)],
                p.p[ArcHead(*s.CurrentNetwork, &line)], line.k, line.nnum, line.val, line.edge,
                LineLabel(&line));
    });
    if (FullVertexData) {
        // Numbers without members take the data of the vertex with that number, which exists
        // because k is at most n; the others are overwritten below, lowest member last.
        for (vint c = 1; c <= k; ++c)
            result->vd[static_cast<std::size_t>(c)] = source.vd[static_cast<std::size_t>(c)];
        for (vint v = n; v >= 1; --v)
            result->vd[static_cast<std::size_t>(p.p[v])] = source.vd[static_cast<std::size_t>(v)];
    }
    s.Hooks.End();
    return true;
}

bool IdentifyVertices(Session& s) {
    // Taken before the build, which in large editions replaces s.CurrentPermutation.
    const clu1* idsBefore = s.CurrentPermutation;
    net1* result = nullptr;
    if (!BuildIdentifiedNetwork(s, result))
        return false;
    const std::string a = IntToString(s.CurrentNetwork->oznaka_tabele);
    const std::string c = IntToString(s.CurrentPartition->oznaka_tabele);
    const std::string r = IntToString(result->oznaka_tabele);
    const std::string size = SizeText(result->dimen);
    result->vsebina = r + ". Identifying N" + a + " according to C" + c + size;
    if (LargeEdition) {
        if (idsBefore != nullptr)
            s.Hooks.Log(SelectLine(SelectVertexIdCode, idsBefore->oznaka_tabele));
        clu1& ids = *s.CurrentPermutation;
        ids.vsebina = IntToString(ids.oznaka_tabele) + ". VertexID of N" + r + size;
    }
    s.Hooks.Log(IdentifyCode.Head(r) + a + " " + c + size);
    // Switched last, since the source's number in the texts above is read through
    // s.CurrentNetwork.
    s.CurrentNetwork = result;
    return true;
}

void RemoveLinesInsideClusters(Session& s, const std::string& rangesText, bool asNewNetwork) {
    const clu1& p = *s.CurrentPartition;
    const std::string c = IntToString(p.oznaka_tabele);
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Removing Lines Inside Clusters");
    Selection ranges;
    ParseSelection(rangesText, ranges);
    // With [1-3,6], a line inside cluster 2 goes, one inside cluster 5 stays, and one between 2
    // and 3 stays because its ends differ.
    RemoveLinesWhere(*s.CurrentNetwork, [&](const lines& line) {
        return p.p[line.i] == p.p[line.j] && InSelection(p.p[line.i], ranges);
    });
    // The predicate reads ranges, so they are freed only after the removal.
    FreeSelection(ranges);
    EndNetworkCommand(s, *s.CurrentNetwork, RemoveInsideClustersCode, old,
                      "Removing lines inside clusters of ",
                      " according to C" + c + " " + rangesText,
                      " " + c + " " + rangesText + " " + Flag(asNewNetwork));
}

void RemoveLinesBetweenClusters(Session& s, bool asNewNetwork) {
    const clu1& p = *s.CurrentPartition;
    const std::string c = IntToString(p.oznaka_tabele);
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Removing Lines Between Clusters");
    // Loops stay, as both their ends have the same cluster number.
    RemoveLinesWhere(*s.CurrentNetwork,
                     [&](const lines& line) { return p.p[line.i] != p.p[line.j]; });
    EndNetworkCommand(s, *s.CurrentNetwork, RemoveBetweenClustersCode, old,
                      "Removing lines between clusters of ", " according to C" + c,
                      " " + c + " " + Flag(asNewNetwork));
}

void RemoveLinesBetweenTwoClusters(Session& s, bool edges, vint cluster1, vint cluster2,
                                   bool asNewNetwork) {
    const clu1& p = *s.CurrentPartition;
    const std::string c = IntToString(p.oznaka_tabele);
    const std::string c1 = IntToString(cluster1);
    const std::string c2 = IntToString(cluster2);
    const std::int32_t old = BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork,
                                                 "Removing Lines Between Two Clusters");
    RemoveLinesWhere(*s.CurrentNetwork, [&](const lines& line) {
        if (line.edge != edges)
            return false;
        // Arcs are matched by tail and head because i and j alone do not tell which way an arc
        // runs.
        if (!edges)
            return p.p[ArcTail(*s.CurrentNetwork, &line)] == cluster1 &&
                   p.p[ArcHead(*s.CurrentNetwork, &line)] == cluster2;
        // An edge has no direction, so either order matches. With cluster1 equal to cluster2 this
        // picks the edges inside that cluster.
        return (p.p[line.i] == cluster1 && p.p[line.j] == cluster2) ||
               (p.p[line.i] == cluster2 && p.p[line.j] == cluster1);
    });
    const std::string what = edges ? "Removing edges between clusters " + c1 + " and " + c2
                                   : "Removing arcs from cluster " + c1 + " to cluster " + c2;
    EndNetworkCommand(s, *s.CurrentNetwork,
                      edges ? RemoveEdgesBetweenTwoCode : RemoveArcsBetweenTwoCode, old,
                      what + " of ", " according to C" + c + " [" + c1 + "," + c2 + "]",
                      " " + c + "  [" + c1 + "," + c2 + "," + Flag(asNewNetwork) + "]");
}

void DirectByPartition(Session& s, bool increasing, bool deleteInside, bool asNewNetwork) {
    const clu1& p = *s.CurrentPartition;
    const std::string c = IntToString(p.oznaka_tabele);
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Making Directed Network");
    // Must come before the filter, which then leaves one arc of each pair between clusters: with
    // increasing, an edge between clusters 1 and 3 loses the arc from 3 to 1 and keeps the one
    // from 1 to 3.
    EdgesToArcs(*s.CurrentNetwork, true);
    RemoveLinesWhere(*s.CurrentNetwork, [&](const lines& line) {
        const vint from = p.p[ArcTail(*s.CurrentNetwork, &line)];
        const vint to = p.p[ArcHead(*s.CurrentNetwork, &line)];
        // Without deleteInside, both arcs made from an edge inside a cluster stay.
        if (from == to)
            return deleteInside;
        return increasing ? from > to : from < to;
    });
    const std::string d = increasing ? "INC" : "DEC";
    const std::string del = deleteInside ? " DEL" : "";
    EndNetworkCommand(s, *s.CurrentNetwork,
                      increasing ? DirectIncreasingCode : DirectDecreasingCode, old,
                      "Directed Network [" + d + del + "] of ", " according to C" + c,
                      " " + c + " " + Flag(asNewNetwork) + del);
}

} // namespace vanzo
