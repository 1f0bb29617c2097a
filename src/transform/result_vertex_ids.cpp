/*
 * Gives each vertex of a result network an identity that leads back to the source network, and
 * stores these as a new permutation object titled after the result.
 */
#include "transform/result_vertex_ids.h"

#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"

namespace vanzo {

void MakeResultVertexIds(Session& s, const clu1* before, vint sourceSize,
                         const std::vector<vint>& sources, const net1& result) {
    const vint n = result.dimen;
    const bool fits = before != nullptr && before->dimen == sourceSize;
    // Filled before the append below, which changes s.CurrentPermutation; entry 0 is unused
    // because vertices count from 1.
    std::vector<vint> ids(static_cast<std::size_t>(n) + 1, 0);
    for (vint w = 1; w <= n; ++w) {
        const vint v = sources[static_cast<std::size_t>(w)];
        // With sources 3 and 0 and before->p[3] = 7 the ids are 7 and 2; without a fitting before
        // they are 3 and 2.
        ids[static_cast<std::size_t>(w)] = v == 0 ? w : fits ? before->p[v] : v;
    }
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& made = *s.CurrentPermutation;
    for (vint w = 1; w <= n; ++w)
        made.p[w] = ids[static_cast<std::size_t>(w)];
    made.vsebina = IntToString(made.oznaka_tabele) + ". VertexID of N" +
                   IntToString(result.oznaka_tabele) + " (" + IntToString(n) + ")";
}

void LogSelectedVertexIds(Session& s, const clu1* before) {
    if (before != nullptr)
        s.Hooks.Log(SelectLine(SelectVertexIdCode, before->oznaka_tabele));
}

} // namespace vanzo
