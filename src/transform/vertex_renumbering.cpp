/*
 * Makes networks whose vertices are renumbered, dropped or newly linked, starting from the
 * session's current objects. Reordering and two-mode extraction first build tables from old to new
 * vertex numbers, then pass the old lines through ForEachDirectedLine into an emptied network; the
 * other two operations work on a copy, an extract or the source itself. Each operation logs the
 * numbers of its source and result and leaves the result as current network. Sources are bound to
 * references or read before the session's current pointers move, and that order must be kept.
 */
#include "transform/vertex_renumbering.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "transform/subnetworks.h"

namespace vanzo {

namespace {

// Calls f(from, to, line) for every line in ring order, from and to in the
// line's direction.
template <class F> void ForEachDirectedLine(const net1& net, F f) {
    // The network holds its last line, whose nextl is the first, so the walk starts one past net.l
    // and stops after handling net.l itself. A null net.l means no lines, and f is not called.
    if (net.l == nullptr)
        return;
    const lines* line = net.l->nextl;
    for (;;) {
        vint from = 0;
        vint to = 0;
        LineEnds(net, line, from, to);
        f(from, to, *line);
        if (line == net.l)
            break;
        line = line->nextl;
    }
}

} // namespace

void ReorderNetwork(Session& s) {
    BeginCommand(s, "Reordering");
    const net1& old = *s.CurrentNetwork;
    const clu1& perm = *s.CurrentPermutation;
    const vint n = old.dimen;
    IntArray inverse(VertexSlot(n) + 1, 0);
    InversePermutation(perm.p, inverse, n);
    net1* made = nullptr;
    NewNetwork(s, made, n, old.dimen2);
    ClearAdjacency(*made);
    made->mulnet = old.mulnet;
    // Records go by perm directly, not by the inverse, because this loop runs over the new
    // numbers: with perm(1) = 3, new vertex 1 gets the record of old vertex 3.
    if (FullVertexData)
        for (vint i = 1; i <= n; ++i)
            made->vd[VertexSlot(i)] = old.vd[VertexSlot(perm.p[VertexSlot(i)])];
    ForEachDirectedLine(old, [&](vint from, vint to, const lines& line) {
        AddLine(*made, inverse[VertexSlot(from)], inverse[VertexSlot(to)], line.k, line.nnum,
                line.val, line.edge, LineLabel(&line));
    });
    const std::string number = IntToString(made->oznaka_tabele);
    const std::string oldNumber = IntToString(old.oznaka_tabele);
    const std::string permNumber = IntToString(perm.oznaka_tabele);
    made->vsebina =
        number + ". Reordering of N" + oldNumber + " according to P" + permNumber + SizeText(n);
    AppendLogLine(s, ReorderNetworkCode.Head(number) + oldNumber + " " + permNumber + SizeText(n));
    s.CurrentNetwork = made;
    EndCommandWithTime(s);
}

void AddArcsVertexCluster(Session& s, vint vertex, bool fromVertex) {
    BeginCommand(s, fromVertex ? "Adding Arcs from Vertex to Cluster"
                               : "Adding Arcs from Cluster to Vertex");
    // Read before the copy becomes current, since the title and the log must name the source
    // network.
    const std::string oldNumber = IntToString(s.CurrentNetwork->oznaka_tabele);
    net1* copy = s.CurrentNetwork;
    EnlargeNetwork(s, copy, 0, true);
    s.CurrentNetwork = copy;
    const vint n = copy->dimen;
    const skupina& cluster = *s.CurrentCluster;
    // The cluster is a ring entered at its last node, so k->nasl is the first member and the loop
    // ends on returning to it. An empty cluster has a null k; the copy is still made, with no arcs
    // added.
    if (cluster.k != nullptr) {
        const stacktype* node = cluster.k->nasl;
        do {
            const vint m = node->id;
            // Only the member is checked against 1..n here; the caller must pass a valid vertex. A
            // vertex that belongs to the cluster gets a loop: vertex 5 with members 2 and 5 gives
            // 5 to 2 and 5 to 5.
            if (m >= 1 && m <= n)
                AddLine(*copy, fromVertex ? vertex : m, fromVertex ? m : vertex, 1, 1, 1.0, false);
            node = node->nasl;
        } while (node != cluster.k->nasl);
    }
    const std::string v = IntToString(vertex);
    const std::string c = IntToString(cluster.oznaka_tabele);
    const std::string text = fromVertex ? "Arcs from Vertex " + v + " to Cluster S" + c + " added"
                                        : "Arcs from Cluster S" + c + " to Vertex " + v + " added";
    const std::string number = IntToString(copy->oznaka_tabele);
    copy->vsebina = number + ". " + text + " in N" + oldNumber + SizeText(n);
    AppendLogLine(s, (fromVertex ? ArcsFromVertexCode : ArcsToVertexCode).Head(number) + oldNumber +
                         " " + c + " [" + v + "]" + SizeText(n));
    EndCommandWithTime(s);
}

void RemoveVertices(Session& s, std::string_view selection, bool asNewNetwork) {
    BeginCommand(s, "Removing selected Vertices from Network");
    net1& src = *s.CurrentNetwork;
    // Kept from before the removal, because shrinking in place changes src while the partition
    // still describes the source's vertices.
    const vint n = src.dimen;
    const clu1* idsBefore = s.CurrentPermutation;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& kept = *s.CurrentPartition;
    Selection list;
    ParseSelection(selection, list);
    // The predicate says which vertices stay, hence the negation. The map must be complete before
    // the network is changed, as both branches and the partition below depend on it.
    const VertexMap m = MapVerticesWhere(src, [&](vint v) { return !InSelection(v, list); });
    const std::string srcNumber = IntToString(src.oznaka_tabele);
    net1* result = &src;
    if (asNewNetwork)
        ExtractByVertexMap(s, src, result, m, true);
    else
        KeepVerticesInPlace(src, m);
    // A positive map entry marks a surviving vertex. Removing 2 and 4 from five vertices gives the
    // partition 1, 0, 1, 0, 1.
    for (vint v = 1; v <= n; ++v)
        kept.p[VertexSlot(v)] = m.map[VertexSlot(v)] > 0 ? 1 : 0;
    const std::string text =
        ". Removing vertices " + std::string(selection) + " from N" + srcNumber;
    const std::string number = IntToString(result->oznaka_tabele);
    result->vsebina = number + text + SizeText(result->dimen);
    kept.vsebina = IntToString(kept.oznaka_tabele) + text + SizeText(n);
    if (LargeEdition) {
        LogVertexIdSelection(s, idsBefore);
        MakeVertexIdsOfMap(s, *result, n, m, idsBefore);
    }
    AppendLogLine(s, RemoveVerticesCode.Head(number) + srcNumber + " " + std::string(selection) +
                         (asNewNetwork ? " 1" : " 0") + SizeText(result->dimen));
    s.CurrentNetwork = result;
    EndCommandWithTime(s);
}

void ExtractTwoMode(Session& s, std::string_view rowSelection, std::string_view columnSelection) {
    BeginCommand(s, "Extracting 2-Mode Network according to Partition");
    const net1& old = *s.CurrentNetwork;
    // Bound before AppendPartitionNode, after which s.CurrentPartition is the new partition; the
    // clusters must still be read from the old one.
    const clu1& partition = *s.CurrentPartition;
    const vint n = old.dimen;
    Selection rowList;
    Selection columnList;
    ParseSelection(rowSelection, rowList);
    ParseSelection(columnSelection, columnList);
    IntArray rows(VertexSlot(n) + 1, 0);
    IntArray columns(VertexSlot(n) + 1, 0);
    vint r = 0;
    vint c = 0;
    // Rows and columns are numbered separately, and a vertex may be in both. With clusters 1, 2,
    // 1, rows "1" and columns "1-2", the rows become 1, 0, 2 and the columns 1, 2, 3.
    for (vint v = 1; v <= n; ++v) {
        const vint cluster = partition.p[VertexSlot(v)];
        if (InSelection(cluster, rowList))
            rows[VertexSlot(v)] = ++r;
        if (InSelection(cluster, columnList))
            columns[VertexSlot(v)] = ++c;
    }
    // A vertex in both modes counts twice, so size can exceed n. In the example r = 2 and c = 3
    // give 5, and old vertex 3 becomes both row 2 and column vertex 2 + 3 = 5.
    const vint size = r + c;
    const std::string partNumber = IntToString(partition.oznaka_tabele);
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, size, true);
    clu1& made = *s.CurrentPartition;
    net1* net = nullptr;
    NewNetwork(s, net, size, r);
    ClearAdjacency(*net);
    net->mulnet = old.mulnet;
    for (vint v = 1; v <= n; ++v) {
        const vint cluster = partition.p[VertexSlot(v)];
        if (rows[VertexSlot(v)] > 0)
            made.p[VertexSlot(rows[VertexSlot(v)])] = cluster;
        if (columns[VertexSlot(v)] > 0)
            made.p[VertexSlot(r + columns[VertexSlot(v)])] = cluster;
    }
    ForEachDirectedLine(old, [&](vint from, vint to, const lines& line) {
        vint a = 0;
        vint b = 0;
        if (rows[VertexSlot(from)] > 0 && columns[VertexSlot(to)] > 0) {
            a = rows[VertexSlot(from)];
            b = r + columns[VertexSlot(to)];
        } else if (rows[VertexSlot(to)] > 0 && columns[VertexSlot(from)] > 0) {
            // A line running from a column to a row keeps its direction: 2 to 3 in the example
            // becomes 4 to 2. Lines that join no row with a column are dropped.
            a = r + columns[VertexSlot(from)];
            b = rows[VertexSlot(to)];
        } else {
            return;
        }
        AddLine(*net, a, b, line.k, line.nnum, line.val, line.edge, LineLabel(&line));
    });
    if (FullVertexData) {
        for (vint v = 1; v <= n; ++v) {
            const datavp& record = old.vd[VertexSlot(v)];
            if (rows[VertexSlot(v)] > 0)
                net->vd[VertexSlot(rows[VertexSlot(v)])] = record;
            if (columns[VertexSlot(v)] == 0)
                continue;
            if (rows[VertexSlot(v)] == 0 || record == nullptr) {
                net->vd[VertexSlot(r + columns[VertexSlot(v)])] = record;
                continue;
            }
            // A vertex in both modes: its column image gets a record of its own.
            auto copy = std::make_shared<datav>(*record);
            // Copying the record copies only the pointer opis, so the string is duplicated as
            // well; otherwise a change to it through one image would show in the other.
            if (record->opis != nullptr)
                copy->opis = std::make_shared<std::string>(*record->opis);
            net->vd[VertexSlot(r + columns[VertexSlot(v)])] = std::move(copy);
        }
    }
    const std::string number = IntToString(net->oznaka_tabele);
    const std::string oldNumber = IntToString(old.oznaka_tabele);
    const std::string sels = std::string(rowSelection) + " " + std::string(columnSelection);
    AppendLogLine(s, ExtractTwoModeCode.Head(number) + oldNumber + " " + partNumber + " " + sels +
                         SizeText(size));
    net->vsebina = number + ". 2-Mode Network obtained from N" + oldNumber + " according to C" +
                   partNumber + " " + sels + SizeText(size);
    made.vsebina = IntToString(made.oznaka_tabele) + ". Extracting from C" + partNumber +
                   " vertices determined by C" + partNumber + " " + sels + SizeText(size);
    s.CurrentNetwork = net;
    EndCommandWithTime(s);
}

} // namespace vanzo
