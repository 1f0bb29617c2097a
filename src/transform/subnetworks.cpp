/*
 * Cuts a network down to chosen vertices, as a new network or by shrinking the given one. A
 * selection of cluster numbers or the members of a cluster first become a VertexMap, which holds
 * each source vertex's new number, or 0 when it is dropped; copying, shrinking and the making of
 * vertex ids all read that map. Extracting each selected cluster works without a map: it groups
 * the vertices by sorting and deals out the lines in one pass. The commands save the current
 * vertex ids before they append new ones, which then become current.
 */
#include "transform/subnetworks.h"

#include "core/base/vertex_array.h"
#include "core/files/pending_lines.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "transform/network_command.h"
#include "transform/selected_vertices.h"

#include <algorithm>

namespace vanzo {

namespace {

// Adds the lines of src whose ends are both mapped to made (which has no
// lines yet), in ring order, giving the same rings as AddLine one line after
// the other. The new lines are written one after the other and their rings
// linked afterwards in one backward pass (PendingLines), so that no line
// already made, lying anywhere in memory, is written again.
void CopyKeptLines(Session& s, const net1& src, net1& made, const VertexMap& m) {
    const vint* map = m.map.data();
    // One bit per source vertex: the filter stays in the nearest cache.
    std::vector<std::uint64_t> kept((VertexSlot(src.dimen) >> 6) + 1, 0);
    // Vertex 70, for example, has its bit in word 70 >> 6 = 1 at place 70 & 63 = 6.
    for (vint v = 1; v <= src.dimen; ++v)
        if (map[v] != 0)
            kept[VertexSlot(v) >> 6] |= std::uint64_t{1} << (VertexSlot(v) & 63);
    auto isKept = [&](vint v) {
        return (kept[VertexSlot(v) >> 6] >> (VertexSlot(v) & 63) & 1) != 0;
    };
    PendingLines pending(s, made);
    ForEachLine(src, [&](const lines& line) {
        // Lines made one after the other lie one after the other, so the
        // records some way ahead in memory are mostly the next ones of the
        // ring (fetching any address is harmless).
        __builtin_prefetch(reinterpret_cast<const char*>(&line) + 1024);
        if (!isKept(line.i) || !isKept(line.j))
            return;
        const vint a = map[line.i];
        const vint b = map[line.j];
        // The ends keep their order, so the direction flag carries over.
        pending.AddCopy(RunsFromI(src, &line) ? a : b, RunsFromI(src, &line) ? b : a, line.k,
                        line.nnum, line.val, line.edge, LineLabel(&line));
    });
    pending.Flush();
}

} // namespace

// Gives each vertex of made its id from idsBefore when that has one entry per source vertex, else
// its number in the source. Ids thus survive repeated extraction: if vertex 5 with id 17 becomes
// vertex 2, vertex 2 gets 17. The source size is passed in because made may be the source itself,
// already shrunk.
void MakeVertexIdsOfMap(Session& s, const net1& made, vint sourceSize, const VertexMap& m,
                        const clu1* idsBefore) {
    const bool fits = idsBefore != nullptr && idsBefore->dimen == sourceSize;
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, m.kept, false);
    clu1& ids = *s.CurrentPermutation;
    for (vint v = 1; v <= sourceSize; ++v) {
        const vint to = m.map[VertexSlot(v)];
        if (to > 0)
            ids.p[VertexSlot(to)] = fits ? idsBefore->p[VertexSlot(v)] : v;
    }
    ids.vsebina = IntToString(ids.oznaka_tabele) + ". VertexID of N" +
                  IntToString(made.oznaka_tabele) + SizeText(made.dimen);
}

// Callers write this ahead of the command's own log line, so the log names the ids that were
// current before new ones were made.
void LogVertexIdSelection(Session& s, const clu1* idsBefore) {
    if (idsBefore != nullptr)
        AppendLogLine(s, SelectLine(SelectVertexIdCode, idsBefore->oznaka_tabele));
}

VertexMap MapSelectedValues(const net1& src, const IntArray& values, std::string_view selection) {
    Selection list;
    ParseSelection(selection, list);
    return MapVerticesWhere(src, [&](vint v) { return InSelection(values[VertexSlot(v)], list); });
}

// Returns false when a member lies outside 1..src.dimen, yet still fills m from the members that
// fit, so callers must look at the result before using m. A cluster without a list keeps no vertex
// and returns true.
bool MapClusterMembers(const net1& src, const skupina& cluster, VertexMap& m) {
    std::vector<std::uint8_t> member(VertexSlot(src.dimen) + 1, 0);
    bool ok = true;
    if (cluster.k != nullptr) {
        // The list is circular: the walk starts at the node after k and stops on coming back to
        // it. The test comes last because a single node is its own successor.
        const stacktype* node = cluster.k->nasl;
        do {
            if (node->id >= 1 && node->id <= src.dimen)
                member[VertexSlot(node->id)] = 1;
            else
                ok = false;
            node = node->nasl;
        } while (node != cluster.k->nasl);
    }
    m = MapVerticesWhere(src, [&](vint v) { return member[VertexSlot(v)] != 0; });
    return ok;
}

// Builds the subnetwork beside src. With shareVertexData both networks point at the same vertex
// records, so a change to a record through one shows in the other; otherwise each record is
// copied. dst is set only when the new network is complete.
void ExtractByVertexMap(Session& s, const net1& src, net1*& dst, const VertexMap& m,
                        bool shareVertexData, bool withLines) {
    net1* made = nullptr;
    NewNetwork(s, made, m.kept, m.keptFirst);
    ClearAdjacency(*made);
    made->mulnet = src.mulnet;
    if (withLines)
        CopyKeptLines(s, src, *made, m);
    if (FullVertexData) {
        for (vint v = src.dimen; v >= 1; --v) {
            const vint to = m.map[VertexSlot(v)];
            if (to == 0)
                continue;
            const datavp& record = src.vd[VertexSlot(v)];
            if (shareVertexData || record == nullptr) {
                made->vd[VertexSlot(to)] = record;
                continue;
            }
            auto copy = std::make_shared<datav>();
            copy->id = record->id;
            copy->x = record->x;
            copy->y = record->y;
            copy->z = record->z;
            copy->koord = record->koord;
            // This text is made from the vertex's number in the source, not taken from the old
            // record.
            copy->opis = std::make_shared<std::string>("  " + IntToString(v));
            made->vd[VertexSlot(to)] = std::move(copy);
        }
    }
    dst = made;
}

void ExtractBySelectedClusters(Session& s, const net1& src, net1*& dst, const IntArray& values,
                               std::string_view selection, bool shareVertexData) {
    ExtractByVertexMap(s, src, dst, MapSelectedValues(src, values, selection), shareVertexData);
}

// The order of steps matters because the map is indexed by old numbers: lines with a dropped end
// go first, then the remaining ends are renumbered, then the vertex entries move. The sizes change
// last, as the loop over the vertices needs the old one.
void KeepVerticesInPlace(net1& net, const VertexMap& m) {
    const vint* map = m.map.data();
    if (net.l != nullptr) {
        RemoveLinesWhere(net,
                         [&](const lines& line) { return map[line.i] == 0 || map[line.j] == 0; });
        ForEachLine(net, [&](lines& line) {
            line.i = map[line.i];
            line.j = map[line.j];
        });
    }
    // Filling new arrays, not shifting entries within the old ones, means no entry is overwritten
    // before it has moved.
    std::vector<linesp> entries(VertexSlot(m.kept) + 1, nullptr);
    std::vector<datavp> records(FullVertexData ? VertexSlot(m.kept) + 1 : 0);
    for (vint v = 1; v <= net.dimen; ++v) {
        const vint to = map[v];
        if (to == 0)
            continue;
        entries[VertexSlot(to)] = net.vl[VertexSlot(v)];
        if (FullVertexData)
            records[VertexSlot(to)] = std::move(net.vd[VertexSlot(v)]);
    }
    net.vl = std::move(entries);
    if (FullVertexData)
        net.vd = std::move(records);
    net.dimen = m.kept;
    net.dimen2 = m.keptFirst;
}

void KeepSelectedClustersInPlace(net1& net, const IntArray& values, std::string_view selection) {
    KeepVerticesInPlace(net, MapSelectedValues(net, values, selection));
}

// Saves the source's size and the current ids first, because extraction in place overwrites the
// size and the new ids replace the current ones. When no new network is asked for, result stays at
// the source, so the titles and the log line serve both ways.
void ExtractSubnetworkByPartition(Session& s, const clu1& partition, std::string_view selection,
                                  bool asNewNetwork) {
    BeginCommand(s, "Extracting Subnetwork according to Partition");
    net1& src = *s.CurrentNetwork;
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    const clu1* idsBefore = s.CurrentPermutation;
    [[maybe_unused]] const vint n = src.dimen;
    const VertexMap m = MapSelectedValues(src, partition.p, selection);
    net1* result = &src;
    if (asNewNetwork)
        ExtractByVertexMap(s, src, result, m, true);
    else
        KeepVerticesInPlace(src, m);
    const std::string number = IntToString(result->oznaka_tabele);
    const std::string partNumber = IntToString(partition.oznaka_tabele);
    const std::string sel(selection);
    result->vsebina = number + ". Extracting N" + srcNumber + " according to C" + partNumber + " " +
                      sel + SizeText(m.kept);
    if (LargeEdition) {
        LogVertexIdSelection(s, idsBefore);
        MakeVertexIdsOfMap(s, *result, n, m, idsBefore);
    }
    AppendLogLine(s, ExtractByPartitionCode.Head(number) + srcNumber + " " + partNumber + " " +
                         sel + (asNewNetwork ? " 1" : " 0") + SizeText(m.kept));
    s.CurrentNetwork = result;
    // The partition is passed twice, as the values to be cut and as the one that decides which
    // vertices stay.
    ExtractPartitionBySelectedClusters(s, partition, partition, selection);
    clu1& made = *s.CurrentPartition;
    made.vsebina = IntToString(made.oznaka_tabele) + ". Extracting from C" + partNumber +
                   " vertices determined by C" + partNumber + " " + sel + SizeText(made.dimen);
    EndCommandWithTime(s);
}

// Makes the networks without lines first, then hands out the lines, and last titles each network
// and gives it its partition. groupOf and local tell which network a source vertex went to and
// under what number, so a line finds its place without a search.
void ExtractEachSelectedCluster(Session& s, const clu1& partition, std::string_view selection) {
    BeginCommand(s, "Extracting Subnetworks induced by each selected Cluster");
    const net1& src = *s.CurrentNetwork;
    const vint n = src.dimen;
    [[maybe_unused]] const clu1* idsBefore = s.CurrentPermutation;
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    const std::string partNumber = IntToString(partition.oznaka_tabele);
    Selection list;
    ParseSelection(selection, list);
    // The vertices grouped by cluster, in vertex order within a cluster. Only
    // the cluster numbers the partition holds are visited, never the range
    // between its smallest and largest values.
    std::vector<vint> byCluster(VertexSlot(n));
    for (vint v = 1; v <= n; ++v)
        byCluster[VertexSlot(v) - 1] = v;
    // Stability is what keeps vertex order within a cluster. With the values 2, 1, 2, 1 for
    // vertices 1 to 4, byCluster becomes 2, 4, 1, 3.
    std::stable_sort(byCluster.begin(), byCluster.end(), [&](vint a, vint b) {
        return partition.p[VertexSlot(a)] < partition.p[VertexSlot(b)];
    });
    // Each selected cluster's network, and every vertex's place in it.
    struct Group {
        vint cluster;
        net1* net;
        std::size_t from, to; // its vertices in byCluster
    };
    std::vector<Group> groups;
    std::vector<vint> groupOf(VertexSlot(n) + 1, -1);
    std::vector<vint> local(VertexSlot(n) + 1, 0);
    // Each round handles one run [a, b) of equal values. With the order 2, 4, 1, 3 and only
    // cluster 2 selected, the first run is passed over, and the second gives vertices 1 and 3
    // group 0 and local numbers 1 and 2.
    for (std::size_t a = 0; a < byCluster.size();) {
        const vint c = partition.p[VertexSlot(byCluster[a])];
        std::size_t b = a;
        while (b < byCluster.size() && partition.p[VertexSlot(byCluster[b])] == c)
            ++b;
        if (InSelection(c, list)) {
            vint first = 0;
            for (std::size_t k = a; k < b; ++k) {
                const vint v = byCluster[k];
                groupOf[VertexSlot(v)] = static_cast<vint>(groups.size());
                local[VertexSlot(v)] = static_cast<vint>(k - a + 1);
                if (src.dimen2 > 0 && v <= src.dimen2)
                    ++first;
            }
            const vint size = static_cast<vint>(b - a);
            net1* made = nullptr;
            // The split into two vertex sets is kept only when vertices of both remain. A run is
            // in ascending vertex order, so those of the first set take the numbers 1..first: with
            // dimen2 = 3, vertices 2, 3 and 7 give size 3 and first 2.
            NewNetwork(s, made, size, first > 0 && first < size ? first : 0);
            ClearAdjacency(*made);
            made->mulnet = src.mulnet;
            if (FullVertexData)
                for (std::size_t k = a; k < b; ++k)
                    made->vd[k - a + 1] = src.vd[VertexSlot(byCluster[k])];
            groups.push_back({c, made, a, b});
        }
        a = b;
    }
    // One pass over the lines puts each line inside a selected cluster into
    // its cluster's network, in ring order.
    ForEachLine(src, [&](const lines& line) {
        const vint g = groupOf[VertexSlot(line.i)];
        // The test for g < 0 is needed on its own: two vertices of unselected clusters both have
        // -1 and would otherwise count as the same group.
        if (g < 0 || g != groupOf[VertexSlot(line.j)])
            return;
        const vint a = local[VertexSlot(line.i)];
        const vint b = local[VertexSlot(line.j)];
        AddLine(*groups[static_cast<std::size_t>(g)].net, RunsFromI(src, &line) ? a : b,
                RunsFromI(src, &line) ? b : a, line.k, line.nnum, line.val, line.edge,
                LineLabel(&line));
    });
    // When no vertex lies in a selected cluster the loop does nothing, and the log line is still
    // written, with the number and size of the source.
    net1* last = s.CurrentNetwork;
    for (const Group& g : groups) {
        last = g.net;
        s.CurrentNetwork = last;
        const std::string size = SizeText(last->dimen);
        last->vsebina = IntToString(last->oznaka_tabele) + ". Subnetwork of N" + srcNumber +
                        " induced by C" + partNumber + " [" + IntToString(g.cluster) + "]" + size;
        if (LargeEdition) {
            const bool fits = idsBefore != nullptr && idsBefore->dimen == n;
            AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, last->dimen, false);
            clu1& ids = *s.CurrentPermutation;
            for (std::size_t k = g.from; k < g.to; ++k) {
                const vint v = byCluster[k];
                ids.p[k - g.from + 1] = fits ? idsBefore->p[VertexSlot(v)] : v;
            }
            ids.vsebina = IntToString(ids.oznaka_tabele) + ". VertexID of N" +
                          IntToString(last->oznaka_tabele) + size;
        }
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, last->dimen, true);
        clu1& made = *s.CurrentPartition;
        std::fill(made.p.begin() + 1, made.p.end(), g.cluster);
        made.vsebina =
            IntToString(made.oznaka_tabele) + ". Cluster=" + IntToString(g.cluster) + size;
    }
    if (LargeEdition)
        LogVertexIdSelection(s, idsBefore);
    // A single line stands for all the networks made and names only the last, which is also the
    // one left current.
    AppendLogLine(s, ExtractEachClusterCode.Head(IntToString(last->oznaka_tabele)) + srcNumber +
                         " " + partNumber + " " + std::string(selection) + SizeText(last->dimen));
    EndCommandWithTime(s);
}

// Returns false when the cluster has a member outside the network. The members are checked before
// anything is extracted, so a refusal leaves the network and the ids as they were; the command is
// still ended, to match BeginCommand.
bool ExtractSubnetworkByCluster(Session& s, bool asNewNetwork) {
    BeginCommand(s, "Extracting Subnetwork according to Cluster");
    net1& src = *s.CurrentNetwork;
    const skupina& cluster = *s.CurrentCluster;
    const clu1* idsBefore = s.CurrentPermutation;
    VertexMap m;
    const bool ok = MapClusterMembers(src, cluster, m);
    if (ok) {
        const std::string srcNumber = IntToString(src.oznaka_tabele);
        [[maybe_unused]] const vint n = src.dimen;
        net1* result = &src;
        if (asNewNetwork)
            ExtractByVertexMap(s, src, result, m, true);
        else
            KeepVerticesInPlace(src, m);
        const std::string number = IntToString(result->oznaka_tabele);
        const std::string clusterNumber = IntToString(cluster.oznaka_tabele);
        result->vsebina = number + ". Extracting N" + srcNumber + " according to Cluster" +
                          clusterNumber + SizeText(m.kept);
        if (LargeEdition) {
            LogVertexIdSelection(s, idsBefore);
            MakeVertexIdsOfMap(s, *result, n, m, idsBefore);
        }
        AppendLogLine(s, ExtractByClusterCode.Head(number) + srcNumber + " " + clusterNumber +
                             (asNewNetwork ? " 1" : " 0") + SizeText(m.kept));
        s.CurrentNetwork = result;
    }
    EndCommandWithTime(s);
    return ok;
}

} // namespace vanzo
