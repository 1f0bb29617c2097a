/*
 * Turns the values of the k-neighbours commands into calls of KNeighbours, whose last argument
 * chooses vectors over partitions. For the single-vertex command, AskKNeighbours writes the
 * answers back into the values that the run reads.
 */
#include "analysis/neighbourhood_commands.h"

#include "analysis/degree_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"

namespace vanzo {

namespace {

vint NeighbourVertex(double value) {
    return static_cast<vint>(value);
}

} // namespace

bool RunKNeighbours(CommandRun& r, std::span<const double> values) {
    // KNeighbours is not passed the direction, so it goes to the session before the call.
    KeepDirection(r.s, values[2]);
    return KNeighbours(r.s, NeighbourVertex(values[0]), NeighbourVertex(values[1]), false);
}

bool RunKNeighboursFromCluster(CommandRun& r, std::span<const double> values) {
    KeepDirection(r.s, values[1]);
    // Vertex 0 names no single vertex, since numbering starts at 1; the cluster supplies the
    // starting vertices.
    return KNeighbours(r.s, 0, NeighbourVertex(values[0]), false);
}

bool RunKNeighboursVectors(CommandRun& r, std::span<const double> values) {
    KeepDirection(r.s, values[1]);
    return KNeighbours(r.s, 0, NeighbourVertex(values[0]), true);
}

bool AskKNeighbours(Session& s, std::span<double> values, bool replayed) {
    vint v = NeighbourVertex(values[0]);
    // A played line keeps its own distance; only the vertex is replaced, and a false return leaves
    // the values untouched.
    if (replayed) {
        if (!InputVertexNumber(s, v, "Select vertex"))
            return false;
        values[0] = static_cast<double>(v);
        return true;
    }
    vint distance = NeighbourVertex(values[1]);
    if (!AskKNeighboursVertex(s, v, distance))
        return false;
    values[0] = static_cast<double>(v);
    values[1] = static_cast<double>(distance);
    return true;
}

std::optional<std::string> RefuseKNeighboursVertex(const Session& s,
                                                   std::span<const double> values) {
    const vint v = NeighbourVertex(values[0]);
    // With dimen 5, vertices 1 to 5 pass, while 0 and 6 are refused.
    if (v < 1 || v > s.CurrentNetwork->dimen)
        return "Input Vertex Number or (part of) Vertex Label.";
    return std::nullopt;
}

const CommandDefinition* PickKNeighboursObjects(Session& s) {
    return AskYesNo(s, "Store results as Vectors not as Partitions?")
               ? &KNeighboursVectorsCommand
               : &KNeighboursFromClusterCommand;
}

} // namespace vanzo
