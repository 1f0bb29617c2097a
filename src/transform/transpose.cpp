/*
 * Transposes a network either by reversing its arcs or, for a two-mode network, by building a new
 * network whose modes have changed places. The second way renumbers the vertices with one mapping,
 * applied alike to vertex records, line ends and, in the large editions, VertexIDs. The result
 * becomes the session's current network before the command is closed.
 */
#include "transform/transpose.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "transform/network_command.h"

namespace vanzo {

// BeginNetworkCommand comes first because it may point net at a copy; the arcs reversed are then
// those of the copy. The number it returns goes on to EndNetworkCommand.
void TransposeNetwork(Session& s, net1*& net, bool asNewNetwork) {
    const std::int32_t old = BeginNetworkCommand(s, net, asNewNetwork, "Network Transpose");
    TransposeArcs(*net);
    EndNetworkCommand(s, *net, TransposeCode, old, "Transpose of ");
}

namespace {

// The large editions: the result's VertexIDs, taken from the current VertexID
// object when it fits the source, else the source's vertex numbers.
[[maybe_unused]] void MoveVertexIds(Session& s, const net1& result, vint m) {
    const vint n = result.dimen;
    const clu1* before = s.CurrentPermutation;
    const bool fits = before != nullptr && before->dimen == n;
    // The selection is logged even when the object does not fit and its values go unused.
    if (before != nullptr)
        s.Hooks.Log(SelectLine(SelectVertexIdCode, before->oznaka_tabele));
    // The inverse of the vertex mapping. With n = 5 and m = 2, vertices 1 to 5 move to 4, 5, 1, 2,
    // 3, so source[1] is 3 and source[4] is 1.
    std::vector<vint> source(static_cast<std::size_t>(n) + 1);
    for (vint v = 1; v <= n; ++v)
        source[static_cast<std::size_t>(v <= m ? v + n - m : v - m)] = v;
    std::vector<vint> ids(static_cast<std::size_t>(n) + 1);
    for (vint v = 1; v <= n; ++v) {
        const vint from = source[static_cast<std::size_t>(v)];
        ids[static_cast<std::size_t>(v)] = fits ? before->p[from] : from;
    }
    // From here s.CurrentPermutation is the new object, which is why the old values were gathered
    // in ids beforehand.
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& made = *s.CurrentPermutation;
    for (vint v = 1; v <= n; ++v)
        made.p[v] = ids[static_cast<std::size_t>(v)];
    made.vsebina = IntToString(made.oznaka_tabele) + ". VertexID of N" +
                   IntToString(result.oznaka_tabele) + " (" + IntToString(n) + ")";
}

} // namespace

void TransposeTwoModeNetwork(Session& s, net1*& net) {
    s.Hooks.Begin("2-Mode Network Transpose");
    const net1& source = *net;
    const std::int32_t old = source.oznaka_tabele;
    const vint n = source.dimen;
    const vint m = source.dimen2;
    auto image = [n, m](vint v) { return v <= m ? v + n - m : v - m; };
    net1* made = nullptr;
    // The old second mode, n - m vertices, becomes the first mode of the result.
    NewNetwork(s, made, n, n - m);
    ClearAdjacency(*made);
    made->mulnet = source.mulnet;
    if (FullVertexData) {
        for (vint v = 1; v <= n; ++v)
            made->vd[static_cast<std::size_t>(image(v))] = source.vd[static_cast<std::size_t>(v)];
    }
    ForEachLine(*net, [&](lines& line) {
        const vint tail = ArcTail(*net, &line);
        const vint head = ArcHead(*net, &line);
        // From the head's image to the tail's: rows stay the line's start.
        AddLine(*made, image(head), image(tail), line.k, line.nnum, line.val, line.edge,
                LineLabel(&line));
    });
    if (LargeEdition)
        MoveVertexIds(s, *made, m);
    // The pointer changes only now, since the loop over the lines reads the source through *net.
    net = made;
    s.CurrentNetwork = made;
    EndNetworkCommand(s, *made, TransposeTwoModeCode, old, "Transpose of ", " [2-Mode]");
}

} // namespace vanzo
