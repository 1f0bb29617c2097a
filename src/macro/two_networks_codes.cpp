// The N lines of the operations on two networks: FUSE, ADDNET, INTERSECT,
// DIFFERENCE, CROSSINTERSECT, CROSSDIFFERENCE and ADDEXP. The first network
// is mapped first and put aside; the second is the current network after
// the mapping.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "transform/two_networks_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<UnionOfLinesCommand>(),         DefinedRow<UnionOfVerticesCommand>(),
    DefinedRow<RelationIntersectionCommand>(), DefinedRow<RelationDifferenceCommand>(),
    DefinedRow<CrossIntersectionCommand>(),    DefinedRow<CrossDifferenceCommand>(),
    DefinedRow<ExtendedNetworkCommand>(),
};

} // namespace

std::span<const MacroCommandRow> TwoNetworksCommandRows() {
    return Rows;
}

} // namespace vanzo
