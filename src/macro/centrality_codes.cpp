// The V lines of the centralities from breadth-first searches.
#include "analysis/centrality_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<ProximityPrestigeVectorsCommand>(),
    DefinedRow<BetweennessVectorCommand>(),
    DefinedRow<ClosenessVectorCommand>(),
};

} // namespace

std::span<const MacroCommandRow> CentralityVectorRows() {
    return VectorRows;
}

} // namespace vanzo
