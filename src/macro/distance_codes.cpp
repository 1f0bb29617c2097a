// The lines of neighbourhoods, the diameter, geodesics matrices, ring
// counts, the Pathfinder reduction and degree assortativity: N, C and V rows.
#include "analysis/assortativity.h"
#include "analysis/diameter.h"
#include "analysis/geodesics.h"
#include "analysis/neighbourhoods.h"
#include "analysis/pathfinder.h"
#include "analysis/ring_counts.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

#include <cstdint>

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

// ---- N

bool Diameter(MacroCall& c) {
    return DiameterInfo(c.s);
}

// The menu's size check holds for a replayed line too.
bool Geodes(MacroCall& c) {
    if (c.s.CurrentNetwork->dimen >= GeodesicsVertexLimit) {
        ShowWarning(c.s, "Option can be used for networks with less than 5000 vertices only.");
        return false;
    }
    return GeodesicsMatricesCommand(c.s);
}

// "N 2 RINGS3 1 [kind,new] (n)"
bool Rings3(MacroCall& c) {
    return CountThreeRings(c.s, static_cast<int>(c.arg(1).whole), c.arg(2).truth);
}

bool Rings4(MacroCall& c) {
    return CountFourRings(c.s, static_cast<int>(c.arg(1).whole), c.arg(2).truth);
}

bool Pathfinder(MacroCall& c) {
    return ReduceByPathfinder(c.s, c.arg(1).real);
}

// "N 1 ASSORTDEG 1 0 1 (n)": both sides pass their lowest 8 bits.
bool AssortDeg(MacroCall& c) {
    const auto side = [&c](std::size_t at) {
        return static_cast<int>(static_cast<std::uint8_t>(c.arg(at).whole));
    };
    return DegreeAssortativityCommand(c.s, side(1), side(2));
}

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
    {DiameterCode.word, CodeMatch::Whole, 0, "net", None, &Diameter},
    {GeodesicsCode.word, CodeMatch::Whole, 0, "net", None, &Geodes},
    {ThreeRingsCode.word, CodeMatch::Whole, 0, "net byte byte", None, &Rings3},
    {FourRingsCode.word, CodeMatch::Whole, 0, "net byte byte", None, &Rings4},
    {PathfinderCode.word, CodeMatch::Whole, 0, "net real", None, &Pathfinder},
    {DegreeAssortativityCode.word, CodeMatch::Whole, 0, "net sint sint", None, &AssortDeg},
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
