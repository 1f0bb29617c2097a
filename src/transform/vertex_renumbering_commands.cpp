#include "transform/vertex_renumbering_commands.h"

#include "core/frame/session.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

bool HasNetworkAndPermutationOfItsSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentPermutation->dimen == s.CurrentNetwork->dimen;
}

bool RunReorderNetwork(CommandRun& r, std::span<const double>) {
    ReorderNetwork(r.s);
    return true;
}

bool RunRemoveVertices(CommandRun& r, std::span<const double> values) {
    RemoveVertices(r.s, r.selections[0], values[0] != 0);
    return true;
}

} // namespace vanzo
