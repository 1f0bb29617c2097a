// The lines of the indices of a network by a partition, the Zeleny indices,
// the dissimilarities and the genealogical layers, among the N, C and V codes.
#include "analysis/degrees.h"
#include "analysis/dissimilarity_commands.h"
#include "analysis/ei_index_commands.h"
#include "analysis/genealogies.h"
#include "analysis/genealogy_commands.h"
#include "analysis/partition_index_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

bool MeasureIn(MacroCall& c, std::int64_t measure, int first, int last) {
    if (measure >= first && measure <= last)
        return true;
    ShowWarning(c.s, "Dissimilarity measure " + std::to_string(measure) + " not known.");
    return false;
}

// The direction is kept in the direction mode, as the menu keeps it.
DissimilarityParameters Parameters(MacroCall& c, std::size_t measure, std::size_t direction) {
    DissimilarityParameters par;
    par.measure = static_cast<int>(c.arg(measure).whole);
    c.s.DirectionMode = static_cast<std::uint8_t>(c.arg(direction).whole);
    par.direction = c.s.DirectionMode;
    return par;
}

// "N k DISS net clu [measure direction undirected include report normalize p] (n)"
bool Diss(MacroCall& c) {
    DissimilarityParameters par = Parameters(c, 2, 3);
    if (!MeasureIn(c, par.measure, 1, 6))
        return false;
    par.includeVertex = c.arg(5).truth;
    par.normalize = c.arg(7).truth;
    par.p = static_cast<int>(c.arg(8).whole);
    NetworkDissimilaritiesCommand(c.s, par, c.arg(4).truth, c.arg(6).truth);
    return true;
}

// "N k DISSIMLINE net [measure direction include normalize p new] (n)"
bool DissimLine(MacroCall& c) {
    DissimilarityParameters par = Parameters(c, 1, 2);
    if (!MeasureIn(c, par.measure, 1, 6))
        return false;
    par.includeVertex = c.arg(3).truth;
    par.normalize = c.arg(4).truth;
    par.p = static_cast<int>(c.arg(5).whole);
    LineDissimilaritiesCommand(c.s, par, c.arg(6).whole != 0);
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {NetworkDissimilarityCode.word, CodeMatch::Whole, 0,
     "net clu byte byte TRUE TRUE TRUE TRUE int", NoRole, &Diss},
    {LineDissimilarityCode.word, CodeMatch::Whole, 0, "net byte byte TRUE TRUE int int", NoRole,
     &DissimLine},
    DefinedRow<VectorDissimilarityCommand>(),
    DefinedRow<EIIndexCommand>(),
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
