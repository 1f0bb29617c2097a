#include "transform/subnetworks.h"

#include "core/command_frame.h"
#include "core/input_dialogs.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/selection.h"
#include "core/session.h"
#include "objects/partition_object.h"
#include "partitionops/selected_vertices.h"
#include "transform/network_command.h"

#include <algorithm>

namespace vanzo {

namespace {

std::size_t At(vint v) {
    return static_cast<std::size_t>(v);
}

std::string Size(vint n) {
    return " (" + IntToString(n) + ")";
}

} // namespace

void MakeVertexIdsOfMap(Session& s, const net1& made, vint sourceSize, const VertexMap& m,
                        const clu1* idsBefore) {
    const bool fits = idsBefore != nullptr && idsBefore->dimen == sourceSize;
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, m.kept, false);
    clu1& ids = *s.CurrentPermutation;
    for (vint v = 1; v <= sourceSize; ++v) {
        const vint to = m.map[At(v)];
        if (to > 0)
            ids.p[At(to)] = fits ? idsBefore->p[At(v)] : v;
    }
    ids.vsebina = IntToString(ids.oznaka_tabele) + ". VertexID of N" +
                  IntToString(made.oznaka_tabele) + Size(made.dimen);
}

void LogVertexIdSelection(Session& s, const clu1* idsBefore) {
    if (idsBefore != nullptr)
        AppendLogLine(s, "P " + IntToString(idsBefore->oznaka_tabele) + " SELECT");
}

VertexMap MapSelectedValues(const net1& src, const IntArray& values, std::string_view selection) {
    Selection list;
    ParseSelection(selection, list);
    return MapVerticesWhere(src, [&](vint v) { return InSelection(values[At(v)], list); });
}

bool MapClusterMembers(const net1& src, const skupina& cluster, VertexMap& m) {
    std::vector<std::uint8_t> member(At(src.dimen) + 1, 0);
    bool ok = true;
    if (cluster.k != nullptr) {
        const stacktype* node = cluster.k->nasl;
        do {
            if (node->id >= 1 && node->id <= src.dimen)
                member[At(node->id)] = 1;
            else
                ok = false;
            node = node->nasl;
        } while (node != cluster.k->nasl);
    }
    m = MapVerticesWhere(src, [&](vint v) { return member[At(v)] != 0; });
    return ok;
}

void ExtractByVertexMap(Session& s, const net1& src, net1*& dst, const VertexMap& m,
                        bool shareVertexData, bool withLines) {
    net1* made = nullptr;
    NewNetwork(s, made, m.kept, m.keptFirst);
    ClearAdjacency(*made);
    made->mulnet = src.mulnet;
    const vint* map = m.map.data();
    if (withLines)
        ForEachLine(src, [&](const lines& line) {
            const vint a = map[line.i];
            const vint b = map[line.j];
            if (a == 0 || b == 0)
                return;
            // The ends keep their order, so the direction flag carries over.
            const vint from = line.smer ? a : b;
            const vint to = line.smer ? b : a;
            AddLine(*made, from, to, line.k, line.nnum, line.val, line.edge, LineLabel(&line));
        });
    if constexpr (FullVertexData) {
        for (vint v = src.dimen; v >= 1; --v) {
            const vint to = m.map[At(v)];
            if (to == 0)
                continue;
            const datavp& record = src.vd[At(v)];
            if (shareVertexData || record == nullptr) {
                made->vd[At(to)] = record;
                continue;
            }
            auto copy = std::make_shared<datav>();
            copy->id = record->id;
            copy->x = record->x;
            copy->y = record->y;
            copy->z = record->z;
            copy->koord = record->koord;
            copy->opis = std::make_shared<std::string>("  " + IntToString(v));
            made->vd[At(to)] = std::move(copy);
        }
    }
    dst = made;
}

void ExtractBySelectedClusters(Session& s, const net1& src, net1*& dst, const IntArray& values,
                               std::string_view selection, bool shareVertexData) {
    ExtractByVertexMap(s, src, dst, MapSelectedValues(src, values, selection), shareVertexData);
}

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
    std::vector<linesp> entries(At(m.kept) + 1, nullptr);
    std::vector<datavp> records(FullVertexData ? At(m.kept) + 1 : 0);
    for (vint v = 1; v <= net.dimen; ++v) {
        const vint to = map[v];
        if (to == 0)
            continue;
        entries[At(to)] = net.vl[At(v)];
        if constexpr (FullVertexData)
            records[At(to)] = std::move(net.vd[At(v)]);
    }
    net.vl = std::move(entries);
    if constexpr (FullVertexData)
        net.vd = std::move(records);
    net.dimen = m.kept;
    net.dimen2 = m.keptFirst;
}

void KeepSelectedClustersInPlace(net1& net, const IntArray& values, std::string_view selection) {
    KeepVerticesInPlace(net, MapSelectedValues(net, values, selection));
}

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
                      sel + Size(m.kept);
    if constexpr (LargeEdition) {
        LogVertexIdSelection(s, idsBefore);
        MakeVertexIdsOfMap(s, *result, n, m, idsBefore);
    }
    AppendLogLine(s, ExtractByPartitionCode.Head(number) + srcNumber + " " + partNumber + " " +
                         sel + (asNewNetwork ? " 1" : " 0") + Size(m.kept));
    s.CurrentNetwork = result;
    ExtractPartitionBySelectedClusters(s, partition, partition, selection);
    clu1& made = *s.CurrentPartition;
    made.vsebina = IntToString(made.oznaka_tabele) + ". Extracting from C" + partNumber +
                   " vertices determined by C" + partNumber + " " + sel + Size(made.dimen);
    EndCommandWithTime(s);
}

void ExtractEachSelectedCluster(Session& s, const clu1& partition, std::string_view selection) {
    BeginCommand(s, "Extracting Subnetworks induced by each selected Cluster");
    const net1& src = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    const std::string partNumber = IntToString(partition.oznaka_tabele);
    Selection list;
    ParseSelection(selection, list);
    // Only the cluster numbers the partition holds: never a walk over the
    // range between its smallest and largest values.
    std::vector<vint> clusters(partition.p.begin() + 1,
                               partition.p.begin() + 1 + static_cast<std::ptrdiff_t>(src.dimen));
    std::sort(clusters.begin(), clusters.end());
    clusters.erase(std::unique(clusters.begin(), clusters.end()), clusters.end());
    net1* last = s.CurrentNetwork;
    for (vint c : clusters) {
        if (!InSelection(c, list))
            continue;
        const VertexMap m = MapVerticesWhere(src, [&](vint v) { return partition.p[At(v)] == c; });
        ExtractByVertexMap(s, src, last, m, true);
        s.CurrentNetwork = last;
        const std::string size = Size(m.kept);
        last->vsebina = IntToString(last->oznaka_tabele) + ". Subnetwork of N" + srcNumber +
                        " induced by C" + partNumber + " [" + IntToString(c) + "]" + size;
        if constexpr (LargeEdition)
            MakeVertexIdsOfMap(s, *last, src.dimen, m, idsBefore);
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, m.kept, true);
        clu1& made = *s.CurrentPartition;
        std::fill(made.p.begin() + 1, made.p.end(), c);
        made.vsebina = IntToString(made.oznaka_tabele) + ". Cluster=" + IntToString(c) + size;
    }
    if constexpr (LargeEdition)
        LogVertexIdSelection(s, idsBefore);
    AppendLogLine(s, ExtractEachClusterCode.Head(IntToString(last->oznaka_tabele)) + srcNumber +
                         " " + partNumber + " " + std::string(selection) + Size(last->dimen));
    EndCommandWithTime(s);
}

bool ExtractSelectedClustersCommand(Session& s, std::string& remembered, bool asNewNetwork,
                                    bool unionOfClusters) {
    std::string text = remembered;
    if (!AskSelection(s, "Select clusters", "Example: 1-3,6,10-15", text))
        return false;
    remembered = text;
    const clu1& partition = *s.CurrentPartition;
    const std::string selection = "[" + text + "]";
    if (unionOfClusters)
        ExtractSubnetworkByPartition(s, partition, selection, asNewNetwork);
    else
        ExtractEachSelectedCluster(s, partition, selection);
    return true;
}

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
                          clusterNumber + Size(m.kept);
        if constexpr (LargeEdition) {
            LogVertexIdSelection(s, idsBefore);
            MakeVertexIdsOfMap(s, *result, n, m, idsBefore);
        }
        AppendLogLine(s, ExtractByClusterCode.Head(number) + srcNumber + " " + clusterNumber +
                             (asNewNetwork ? " 1" : " 0") + Size(m.kept));
        s.CurrentNetwork = result;
    }
    EndCommandWithTime(s);
    return ok;
}

} // namespace vanzo
