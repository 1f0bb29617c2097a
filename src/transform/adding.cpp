/*
 * Builds enlarged copies of a network and makes them current. Each function reads lines from the
 * source and adds lines to the copy that EnlargeNetwork hands back through its pointer, so a walk
 * never meets lines it has just added. The old network number, and the vertex ids where they are
 * needed, are noted before the copy is made, because titles, logs and result ids refer to the
 * state before it. AddSourceAndSink alone can back out and restore the source.
 */
#include "transform/adding.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"
#include "transform/result_vertex_ids.h"

#include <vector>

namespace vanzo {

namespace {

// Index 0 is unused, and 0 as an entry marks an added vertex without an original: resultSize 5 and
// n 3 give 0, 1, 2, 3, 0, 0.
[[maybe_unused]] std::vector<vint> KeptAndAdded(vint resultSize, vint n) {
    std::vector<vint> sources(static_cast<std::size_t>(resultSize) + 1, 0);
    for (vint w = 1; w <= n; ++w)
        sources[static_cast<std::size_t>(w)] = w;
    return sources;
}

} // namespace

bool AddSourceAndSink(Session& s, net1*& net, double value) {
    s.Hooks.Begin("Adding Source and Sink");
    // The caller may pass the session's own CurrentNetwork as net, as RunAddSourceAndSink does.
    // The source therefore needs its own pointer before EnlargeNetwork redirects net.
    net1* source = net;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::int32_t old = source->oznaka_tabele;
    const vint n = source->dimen;
    EnlargeNetwork(s, net, 2, true);
    bool sourceArcs = false, sinkArcs = false;
    for (vint v = 1; v <= n; ++v) {
        const linesp entry = source->vl[static_cast<std::size_t>(v)];
        // For the arcs 1-2 and 2-3 with n = 3, vertex 1 gets the arc 4-1 and vertex 3 the arc 3-5.
        // A vertex without lines passes both tests and gets both arcs.
        if (FirstIncidentLine(entry, v, RingFilter(*source, InputMode)) == nullptr) {
            AddLine(*net, n + 1, v, 1, 1, value, false);
            sourceArcs = true;
        }
        if (FirstIncidentLine(entry, v, RingFilter(*source, OutputMode)) == nullptr) {
            AddLine(*net, v, n + 2, 1, 1, value, false);
            sinkArcs = true;
        }
    }
    // One kind alone is not enough. With the arcs 1-2, 2-3 and 3-2 the copy already has an arc to
    // vertex 1, but every vertex has a line leaving it, so the copy is given up.
    if (!(sourceArcs && sinkArcs)) {
        // The copy goes; the source stays the current network.
        DisposeNetwork(s, net, false, false);
        net = source;
        s.CurrentNetwork = source;
        s.Hooks.End();
        return false;
    }
    s.CurrentNetwork = net;
    const std::string r = IntToString(net->oznaka_tabele);
    const std::string text = " [" + RealToString(value, 0, 3) + "] ";
    const std::string size = " (" + IntToString(n + 2) + ")";
    net->vsebina = r + ". Source/Sink added to N" + IntToString(old) + text + size;
    if (LargeEdition) {
        MakeResultVertexIds(s, idsBefore, n, KeptAndAdded(n + 2, n), *net);
        LogSelectedVertexIds(s, idsBefore);
    }
    s.Hooks.Log(AddSourceSinkCode.Head(r) + IntToString(old) + text + size);
    s.Hooks.End();
    return true;
}

void ReplaceLoopsWithDuplicates(Session& s, int alsoIncidentLines) {
    s.Hooks.Begin("Replacing Loops with Duplicates of Vertices linked to Original Vertices");
    net1& source = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::int32_t old = source.oznaka_tabele;
    const vint n = source.dimen;
    // Holds a mark for each vertex with a loop at first, then the number of its duplicate; 0 means
    // none. Several loops at one vertex share one duplicate.
    std::vector<vint> duplicate(static_cast<std::size_t>(n) + 1, 0);
    ForEachLine(source, [&](lines& line) {
        if (line.i == line.j)
            duplicate[static_cast<std::size_t>(line.i)] = 1;
    });
    // Numbering in a second pass makes the duplicates follow vertex order, not line order, and
    // gives their count b before the copy is made. Loops at 2 and 5 with n = 6 give the duplicates
    // 7 and 8.
    vint b = 0;
    for (vint v = 1; v <= n; ++v)
        if (duplicate[static_cast<std::size_t>(v)] != 0)
            duplicate[static_cast<std::size_t>(v)] = n + ++b;
    net1* made = &source;
    // The last argument is false here, unlike in the other two functions, because the walk below
    // adds every line itself.
    EnlargeNetwork(s, made, b, false);
    s.CurrentNetwork = made;
    auto dup = [&duplicate](vint v) { return duplicate[static_cast<std::size_t>(v)]; };
    ForEachLine(source, [&](lines& line) {
        auto add = [&](vint from, vint to) {
            AddLine(*made, from, to, line.k, line.nnum, line.val, line.edge, LineLabel(&line));
        };
        const vint tail = ArcTail(source, &line), head = ArcHead(source, &line);
        if (line.i == line.j) {
            // The new line keeps the loop's relation, value, kind and label. Returning here means
            // that a loop gives one line, whatever alsoIncidentLines says.
            add(line.i, dup(line.i));
            return;
        }
        add(tail, head);
        if (alsoIncidentLines != 1)
            return;
        if (dup(tail) != 0)
            add(dup(tail), head);
        if (dup(head) != 0)
            add(tail, dup(head));
        if (dup(tail) != 0 && dup(head) != 0)
            add(dup(tail), dup(head));
    });
    if (FullVertexData) {
        for (vint v = 1; v <= n; ++v) {
            if (dup(v) == 0)
                continue;
            const datav& original = *source.vd[static_cast<std::size_t>(v)];
            datav& copy = *made->vd[static_cast<std::size_t>(dup(v))];
            copy.id = "=" + original.id;
            // The small shift keeps the duplicate from lying exactly on its original.
            copy.x = original.x + 0.01;
            copy.y = original.y + 0.01;
            copy.z = 0.5;
        }
    }
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n + b, true);
    clu1& part = *s.CurrentPartition;
    // Only the originals are written; the duplicates' 0 has to come from the new partition itself.
    for (vint v = 1; v <= n; ++v)
        part.p[v] = 1;
    ReportLine(s, " Partition values:");
    ReportLine(s, "   1: Original vertices, 0: Duplicates.");
    const std::string text =
        ". Loops in N" + IntToString(old) +
        (alsoIncidentLines == 1 ? " replaced by Duplicates of Vertices and Incident Lines ("
                                : " replaced by Duplicates of Vertices (") +
        IntToString(n + b) + ")";
    const std::string r = IntToString(made->oznaka_tabele);
    made->vsebina = r + text;
    part.vsebina = IntToString(part.oznaka_tabele) + text;
    if (LargeEdition) {
        MakeResultVertexIds(s, idsBefore, n, KeptAndAdded(n + b, n), *made);
        LogSelectedVertexIds(s, idsBefore);
    }
    s.Hooks.Log(LoopsToDuplicatesCode.Head(r) + IntToString(old) + " " +
                IntToString(alsoIncidentLines) + " (" + IntToString(n + b) + ")");
    s.Hooks.End();
}

void AddSiblingEdges(Session& s, int direction) {
    s.Hooks.Begin("Adding Sibling Edges");
    net1& source = *s.CurrentNetwork;
    const std::int32_t old = source.oznaka_tabele;
    const vint n = source.dimen;
    net1* made = &source;
    EnlargeNetwork(s, made, 0, true);
    s.CurrentNetwork = made;
    // The walk stands at the shared neighbour, so the filter is the reverse of the relation:
    // siblings with a common predecessor are found along the lines that leave it.
    const DirectionModes filter = direction == 1 ? OutputMode : InputMode;
    std::vector<vint> others;
    VertexProgress progress(s, n);
    for (vint v = 1; v <= n; ++v) {
        progress.At(v);
        others.clear();
        const linesp entry = source.vl[static_cast<std::size_t>(v)];
        for (linesp line = FirstIncidentLine(entry, v, RingFilter(source, filter)); line != nullptr;
             line = NextIncidentLine(entry, line, v, RingFilter(source, filter)))
            others.push_back(OtherEnd(line, v));
        // Joins each pair of collected neighbours once: 2, 5 and 9 give 2-5, 2-9 and 5-9. A vertex
        // with m entries adds m(m-1)/2 edges, so vertices of high degree dominate time and size.
        for (std::size_t p = 0; p < others.size(); ++p)
            for (std::size_t q = p + 1; q < others.size(); ++q)
                AddLine(*made, others[p], others[q], 1, 1, 1.0, true);
    }
    const std::string r = IntToString(made->oznaka_tabele);
    made->vsebina = r + ". " + (direction == 1 ? "Input" : "Output") + " Sibling edges added to N" +
                    IntToString(old) + " (" + IntToString(n) + ")";
    s.Hooks.Log((direction == 1 ? SiblingEdgesInputCode : SiblingEdgesOutputCode).Head(r) +
                IntToString(old) + " (" + IntToString(n) + ")");
    s.Hooks.End();
}

} // namespace vanzo
