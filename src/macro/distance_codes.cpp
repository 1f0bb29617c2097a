// The rows of the neighbourhoods (C and V rows) and of the diameter,
// geodesics matrices, ring counts, the Pathfinder reduction and degree
// assortativity (N rows), which have definitions.
#include "analysis/distance_commands.h"
#include "analysis/neighbourhood_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<DiameterCommand>(),   DefinedRow<GeodesicsCommand>(),
    DefinedRow<ThreeRingsCommand>(), DefinedRow<FourRingsCommand>(),
    DefinedRow<PathfinderCommand>(), DefinedRow<AssortativityByDegreesCommand>(),
};

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<KNeighboursCommand>(),
    DefinedRow<KNeighboursFromClusterCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<KNeighboursVectorsCommand>(),
};

} // namespace

std::span<const MacroCommandRow> DistanceNetworkRows() {
    return NetworkRows;
}

std::span<const MacroCommandRow> DistancePartitionRows() {
    return PartitionRows;
}

std::span<const MacroCommandRow> DistanceVectorRows() {
    return VectorRows;
}

} // namespace vanzo
