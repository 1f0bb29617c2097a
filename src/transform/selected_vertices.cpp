/*
 * Collects the numbers of the vertices whose partition value lies in a selection given as text,
 * then appends a list object holding either those numbers or another object's entries at them. The
 * three builders gather their values first and append last, so the inputs have been read before
 * the new object becomes current.
 */
#include "transform/selected_vertices.h"

#include "core/frame/session.h"
#include "core/model/selection.h"
#include "objects/partition_object.h"

#include <vector>

namespace vanzo {

namespace {

// The vertices of partition whose value lies in the selection, in order.
std::vector<vint> SelectedVertices(const clu1& partition, std::string_view selectionText) {
    Selection selection;
    ParseSelection(selectionText, selection);
    std::vector<vint> kept;
    for (vint v = 1; v <= partition.dimen; ++v)
        if (InSelection(partition.p[static_cast<std::size_t>(v)], selection))
            kept.push_back(v);
    return kept;
}

clu1& NewObject(Session& s, clu1*& head, clu1*& current, bool isPartition,
                const std::vector<vint>& values) {
    AppendPartitionNode(s, head, current, static_cast<vint>(values.size()), isPartition);
    clu1& made = *current;
    // Object entries start at 1 and the vector at 0, hence the shift. An empty selection gives an
    // object of size 0.
    for (std::size_t i = 0; i < values.size(); ++i)
        made.p[i + 1] = values[i];
    return made;
}

} // namespace

void ExtractPartitionBySelectedClusters(Session& s, const clu1& first, const clu1& second,
                                        std::string_view selectionText) {
    std::vector<vint> values = SelectedVertices(second, selectionText);
    // Each vertex number is replaced in place by its entry in first, so first must cover every
    // selected vertex: vertices 1 and 3 become first.p[1] and first.p[3].
    for (vint& v : values)
        v = first.p[static_cast<std::size_t>(v)];
    NewObject(s, s.PartitionList, s.CurrentPartition, true, values);
}

clu1& BuildVertexIdsFromSelection(Session& s, const clu1& partition,
                                  std::string_view selectionText) {
    return NewObject(s, s.PermutationList, s.CurrentPermutation, false,
                     SelectedVertices(partition, selectionText));
}

clu1& BuildSubVertexIds(Session& s, const clu1& partition, std::string_view selectionText,
                        const clu1& vertexIds) {
    std::vector<vint> values = SelectedVertices(partition, selectionText);
    for (vint& v : values)
        v = vertexIds.p[static_cast<std::size_t>(v)];
    return NewObject(s, s.PermutationList, s.CurrentPermutation, false, values);
}

} // namespace vanzo
