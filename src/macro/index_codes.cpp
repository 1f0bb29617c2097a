// The lines of the indices of a network by a partition, the Zeleny indices,
// the dissimilarities and the genealogical layers, among the N, C and V codes.
#include "analysis/dissimilarity_commands.h"
#include "analysis/ei_index_commands.h"
#include "analysis/genealogies.h"
#include "analysis/genealogy_commands.h"
#include "analysis/partition_index_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<NetworkDissimilarityCommand>(), DefinedRow<LineDissimilarityCommand>(),
    DefinedRow<VectorDissimilarityCommand>(),  DefinedRow<EIIndexCommand>(),
    DefinedRow<SignedEIIndicesCommand>(),
};

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<GenealogicalLayersCommand>(), DefinedRow<GenerationalLayersCommand>(),
    DefinedRow<RefineLayersCommand>(),       DefinedRow<LeaderPartitionCommand>(),
    DefinedRow<MatchVertexLabelsCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<NeighbourClustersCommand>(),
    DefinedRow<InternalExternalMinCommand>(),
    DefinedRow<InternalExternalMaxCommand>(),
    DefinedRow<ZelenyIndicesVectorsCommand>(),
};

} // namespace

std::span<const MacroCommandRow> IndexNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> IndexPartitionRows() {
    return PartitionRows;
}
std::span<const MacroCommandRow> IndexVectorRows() {
    return VectorRows;
}

} // namespace vanzo
