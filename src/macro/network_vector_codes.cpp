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
#include "partitionops/vector_network_changes.h"

namespace vanzo {

namespace {

bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

bool VectorOfNetworkSize(MacroCall& c) {
    return c.s.CurrentVector->dimen == c.s.CurrentNetwork->dimen ||
           Refuse(c, "Network and Vector of equal size needed.");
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

bool PutCoord(MacroCall& c) {
    const std::int64_t what = c.arg(2).whole;
    if (what < 1 || what > 7)
        return Refuse(c, "Coordinate code must be 1..7.");
    if (c.s.CurrentNetwork->vd.empty())
        return Refuse(c, "Network with vertex coordinates needed.");
    if (!VectorOfNetworkSize(c))
        return false;
    if (what == 4 || what == 5)
        for (vint v = 1; v <= c.s.CurrentVector->dimen; ++v)
            if (c.s.CurrentVector->p[static_cast<std::size_t>(v)] < 0)
                return Refuse(c, "All values in vector must be positive.");
    return PutCoordinate(c.s, static_cast<int>(what), c.arg(3).whole == 1);
}
template <bool TwoMode> bool VecNet(MacroCall& c) {
    const std::size_t at = TwoMode ? 8 : 6;
    const bool rows = c.code.size() > at && c.code[at] == '1';
    const net1& net = *c.s.CurrentNetwork;
    if (TwoMode != (net.dimen2 > 0))
        return Refuse(c, "Network and Vector of compatible sizes needed.");
    const vint needed = !TwoMode ? net.dimen : rows ? net.dimen2 : net.dimen - net.dimen2;
    if (c.s.CurrentVector->dimen != needed)
        return Refuse(c, "Network and Vector of compatible sizes needed.");
    if (TwoMode)
        VectorTimesTwoModeNetwork(c.s, rows);
    else
        VectorTimesNetwork(c.s, rows);
    return true;
}
bool RemLinCluV(MacroCall& c) {
    const Session& s = c.s;
    if (s.CurrentPartition->dimen != s.CurrentNetwork->dimen)
        return Refuse(c, "Cannot execute operation.");
    vint highest = 0;
    for (vint v = 1; v <= s.CurrentPartition->dimen; ++v) {
        const vint k = s.CurrentPartition->p[static_cast<std::size_t>(v)];
        if (k < MissingValue)
            highest = std::max(highest, k);
    }
    if (highest != s.CurrentVector->dimen)
        return Refuse(c, "Dimension of Vector must be equal to the highest cluster number in "
                         "Partition.");
    RemoveLinesInsideClustersByVector(c.s, c.arg(3).whole == 1,
                                      c.code.size() > 10 && c.code[10] == 'L');
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {PutCoordinateCode.word, CodeMatch::Whole, 0, "vec net byte byte", NoRole, &PutCoord},
    DefinedRow<PutLoopsCommand>(),
    {VectorTimesNetworkCode.word, CodeMatch::Prefix, 6, "vec net", NoRole, &VecNet<false>},
    {VectorTimesTwoModeCode.word, CodeMatch::Prefix, 8, "vec net", NoRole, &VecNet<true>},
    DefinedRow<VectorsToLineValuesCommand>(),
    {RemoveLinesByVectorCode.word, CodeMatch::Prefix, 10, "net part vec byte", NoRole, &RemLinCluV},
    DefinedRow<VectorToRowCommand>(),
    DefinedRow<VectorToColumnCommand>(),
    DefinedRow<MultiplyByScalarCommand>(),
    DefinedRow<AddScalarCommand>(),
    DefinedRow<SubtractScalarCommand>(),
    DefinedRow<DivideByScalarCommand>(),
    DefinedRow<MinWithScalarCommand>(),
    DefinedRow<MaxWithScalarCommand>(),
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
