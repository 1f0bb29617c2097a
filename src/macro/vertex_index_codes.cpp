// The rows of hubs and authorities, important vertices, centers, the
// Laplacian centrality, structural holes, the clustering coefficients, the
// triadic census and brokerage roles (N, C and V rows), which have
// definitions.
#include "analysis/hubs_authorities_commands.h"
#include "analysis/laplacian_commands.h"
#include "analysis/triadic_census.h"
#include "analysis/vertex_index_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

// ---- N

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<TriadicCensusCommand>(),
};

// ---- C

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<HubsAuthoritiesCommand>(),
    DefinedRow<ImportantVerticesCommand>(),
};

// ---- V

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<LaplacianCentralityVectorCommand>(),
    DefinedRow<CentersCommand>(),
    DefinedRow<BrokerageRolesCommand>(),
    DefinedRow<StructuralHolesVectorCommand>(),
    DefinedRow<ClusteringCC1Command>(),
    DefinedRow<ClusteringCC2Command>(),
};

} // namespace

std::span<const MacroCommandRow> VertexIndexNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> VertexIndexPartitionRows() {
    return PartitionRows;
}
std::span<const MacroCommandRow> VertexIndexVectorRows() {
    return VectorRows;
}

} // namespace vanzo
