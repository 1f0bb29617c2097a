// The lines of neighbourhoods (C and V rows) and the rows of the diameter,
// geodesics matrices, ring counts, the Pathfinder reduction and degree
// assortativity, which have definitions (N rows).
#include "analysis/distance_commands.h"
#include "analysis/neighbourhoods.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

#include <cstdint>

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

// ---- C and V

void KeepDirection(MacroCall& c, std::size_t at) {
    c.s.DirectionMode = static_cast<std::uint8_t>(c.arg(at).whole);
}

// "C 2 NEIG 1 [vertex,distance,direction] (n)"; a played macro asks the
// vertex again, proposing the logged one.
bool Neig(MacroCall& c) {
    KeepDirection(c, 3);
    vint v = static_cast<vint>(c.arg(1).whole);
    if (c.s.MacroMode && !InputVertexNumber(c.s, v, "Select vertex"))
        return false;
    if (v < 1 || v > c.s.CurrentNetwork->dimen) {
        ShowWarning(c.s, "Input Vertex Number or (part of) Vertex Label.");
        return false;
    }
    return KNeighbours(c.s, v, static_cast<vint>(c.arg(2).whole), false);
}

// "C 5 NEIS 1 2 [distance,direction] (n)", and the same with V.
bool NeisPartitions(MacroCall& c) {
    KeepDirection(c, 3);
    return KNeighbours(c.s, 0, static_cast<vint>(c.arg(2).whole), false);
}

bool NeisVectors(MacroCall& c) {
    KeepDirection(c, 3);
    return KNeighbours(c.s, 0, static_cast<vint>(c.arg(2).whole), true);
}

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<DiameterCommand>(),   DefinedRow<GeodesicsCommand>(),
    DefinedRow<ThreeRingsCommand>(), DefinedRow<FourRingsCommand>(),
    DefinedRow<PathfinderCommand>(), DefinedRow<AssortativityByDegreesCommand>(),
};

constexpr MacroCommandRow PartitionRows[] = {
    {KNeighboursCode.word, CodeMatch::Whole, 0, "net int int byte", None, &Neig},
    {KNeighboursFromClusterCode.word, CodeMatch::Whole, 0, "net clu int byte", None,
     &NeisPartitions},
};

constexpr MacroCommandRow VectorRows[] = {
    {KNeighboursVectorsCode.word, CodeMatch::Whole, 0, "net clu int byte", None, &NeisVectors},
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
