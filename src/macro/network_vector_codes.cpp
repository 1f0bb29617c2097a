// The lines of the commands that combine a network with vectors, compute
// partitions from a network, change a network by vectors and scalars, and
// seriate and clump: N, C, P and V rows. A command with a definition reads
// it (DefinedRow); every other row checks what its line carries as strictly
// as the menu command checks the current objects, since the procedures
// themselves read the objects unchecked.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "core/text/regex_validity.h"
#include "core/text/token_readers.h"
#include "macro/code_helpers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "partitionops/loop_commands.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/network_partitions.h"
#include "partitionops/network_times_vector_commands.h"
#include "partitionops/network_vector_commands.h"
#include "partitionops/network_vectors.h"
#include "partitionops/scalar_line_value_commands.h"
#include "partitionops/seriation.h"
#include "partitionops/seriation_commands.h"
#include "partitionops/vector_line_value_commands.h"
#include "partitionops/vector_network_change_commands.h"
#include "partitionops/vector_network_changes.h"

namespace vanzo {

namespace {

bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

// ---- C: partitions computed from a network.

bool WithRecords(MacroCall& c) {
    return !c.s.CurrentNetwork->vd.empty() || Refuse(c, "Network with vertex labels needed.");
}

// The pattern is the next word: a pattern with blanks was cut at the first.
bool RegexpC(MacroCall& c) {
    const std::string pattern = ReadWord(c.line, c.cursor);
    if (LargeEdition)
        return true;
    if (!WithRecords(c))
        return false;
    if (!IsValidRegularExpression(pattern))
        return Refuse(c, "Enter a valid regular expression.");
    PartitionByRegularExpression(c.s, pattern);
    return true;
}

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

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<NeighboursSumCommand>(),     DefinedRow<NeighboursMinCommand>(),
    DefinedRow<NeighboursMaxCommand>(),     DefinedRow<LineValuesSumCommand>(),
    DefinedRow<LineValuesMinCommand>(),     DefinedRow<LineValuesMaxCommand>(),
    DefinedRow<GetLoopsCommand>(),          DefinedRow<GetCoordinateCommand>(),
    DefinedRow<GetAllCoordinatesCommand>(), DefinedRow<NetworkTimesVectorCommand>(),
    DefinedRow<HarmonicFunctionCommand>(),  DefinedRow<AssortativityByVectorsCommand>(),
};

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<DiffusionPartitionCommand>(),
    DefinedRow<GreedyPartitionCommand>(),
    DefinedRow<InfluencePartitionCommand>(),
    DefinedRow<RefinePartitionCommand>(),
    DefinedRow<PCliquesCommand>(),
    DefinedRow<LabelsPartitionCommand>(),
    DefinedRow<ShapesPartitionCommand>(),
    {RegexPartitionCode.word, CodeMatch::Whole, 0, "net", NoRole, &RegexpC},
    DefinedRow<ModesPartitionCommand>(),
    DefinedRow<BowTieCommand>(),
};

// ---- P: seriation, clumping and R-enumeration.

constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<SeriationOneModeCommand>(),     DefinedRow<SeriationTwoModeCommand>(),
    DefinedRow<ClumpingOneModeCommand>(),      DefinedRow<ClumpingTwoModeCommand>(),
    DefinedRow<REnumerationWeightedCommand>(), DefinedRow<REnumerationCommand>(),
};

} // namespace

std::span<const MacroCommandRow> NetworkVectorRows(char kind) {
    switch (kind) {
    case 'N':
        return NetworkRows;
    case 'C':
        return PartitionRows;
    case 'P':
        return PermutationRows;
    case 'V':
        return VectorRows;
    default:
        return {};
    }
}

} // namespace vanzo
