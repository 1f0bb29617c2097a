// The lines of the commands that combine a network with vectors, compute
// partitions from a network, change a network by vectors and scalars, and
// seriate and clump: N, C, P and V rows, each reading its command's
// definition (DefinedRow).
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "partitionops/loop_commands.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/network_times_vector_commands.h"
#include "partitionops/network_vector_commands.h"
#include "partitionops/regex_partition_commands.h"
#include "partitionops/scalar_line_value_commands.h"
#include "partitionops/seriation_commands.h"
#include "partitionops/vector_line_value_commands.h"
#include "partitionops/vector_network_change_commands.h"

namespace vanzo {

namespace {

// ---- N: networks changed by vectors and scalars.

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<PutCoordinateCommand>(),       DefinedRow<PutLoopsCommand>(),
    DefinedRow<VectorTimesNetworkCommand>(),  DefinedRow<VectorTimesTwoModeCommand>(),
    DefinedRow<VectorsToLineValuesCommand>(), DefinedRow<RemoveLinesByVectorCommand>(),
    DefinedRow<VectorToRowCommand>(),         DefinedRow<VectorToColumnCommand>(),
    DefinedRow<MultiplyByScalarCommand>(),    DefinedRow<AddScalarCommand>(),
    DefinedRow<SubtractScalarCommand>(),      DefinedRow<DivideByScalarCommand>(),
    DefinedRow<MinWithScalarCommand>(),       DefinedRow<MaxWithScalarCommand>(),
};

// The table handed out for 'V'. Its commands work from a network too, but a row must stand under
// the letter its macro line begins with, not under the kind of object it reads.
constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<NeighboursSumCommand>(),     DefinedRow<NeighboursMinCommand>(),
    DefinedRow<NeighboursMaxCommand>(),     DefinedRow<LineValuesSumCommand>(),
    DefinedRow<LineValuesMinCommand>(),     DefinedRow<LineValuesMaxCommand>(),
    DefinedRow<GetLoopsCommand>(),          DefinedRow<GetCoordinateCommand>(),
    DefinedRow<GetAllCoordinatesCommand>(), DefinedRow<NetworkTimesVectorCommand>(),
    DefinedRow<HarmonicFunctionCommand>(),  DefinedRow<AssortativityByVectorsCommand>(),
};

// The table handed out for 'C', which is the letter of partitions; clusters have 'S', and 'P'
// means permutations.
constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<DiffusionPartitionCommand>(), DefinedRow<GreedyPartitionCommand>(),
    DefinedRow<InfluencePartitionCommand>(), DefinedRow<RefinePartitionCommand>(),
    DefinedRow<PCliquesCommand>(),           DefinedRow<LabelsPartitionCommand>(),
    DefinedRow<ShapesPartitionCommand>(),    DefinedRow<RegexPartitionCommand>(),
    DefinedRow<ModesPartitionCommand>(),     DefinedRow<BowTieCommand>(),
};

// ---- P: seriation, clumping and R-enumeration.

constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<SeriationOneModeCommand>(),     DefinedRow<SeriationTwoModeCommand>(),
    DefinedRow<ClumpingOneModeCommand>(),      DefinedRow<ClumpingTwoModeCommand>(),
    DefinedRow<REnumerationWeightedCommand>(), DefinedRow<REnumerationCommand>(),
};

} // namespace

// Returns a view of one of the four constexpr arrays above. They have static storage, so nothing
// is copied and the span stays valid for the whole run. The letter is matched exactly: 'N' gives
// 14 rows, while 'n' falls to the default.
std::span<const MacroCommandRow> NetworkVectorRows(char kind) {
    switch (kind) {
    case 'N':
        return NetworkRows;
    case 'C':
        return PartitionRows;
    // 'P' stands for permutations here, although partitions begin with the same letter; swapping
    // the two cases would put the seriation rows among the partition commands.
    case 'P':
        return PermutationRows;
    case 'V':
        return VectorRows;
    default:
        // An empty span, not a failure. The runner also accepts the letters E, S and H, for which
        // there is no table here. A caller that appends the result inserts zero rows and goes on,
        // so a wrong letter shows only as missing commands.
        return {};
    }
}

} // namespace vanzo
