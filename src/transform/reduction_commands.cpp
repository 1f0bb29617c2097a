/*
 * Passes the arguments of the reduction commands on to the reductions; each entry returns true,
 * whatever the reduction changed.
 */
#include "transform/reduction_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"

namespace vanzo {

bool RunSubdivisions(CommandRun& r, std::span<const double>) {
    ReduceSubdivisions(r.s);
    return true;
}

bool RunMcCabe(CommandRun& r, std::span<const double>) {
    if (!LargeEdition)
        ReduceMcCabe(r.s);
    return true;
}

namespace {

// The values follow the order of DegreeParams, not of the macro line: minimum degree, recursive,
// direction, then the new-network choice.
bool RunDegree(CommandRun& r, std::span<const double> values, bool inCluster) {
    DegreeReduction(r.s, DirectionFromNumber(static_cast<std::int64_t>(values[2])),
                    static_cast<vint>(values[0]), values[1] != 0, values[3] != 0, inCluster);
    return true;
}

} // namespace

bool RunDegreeReduction(CommandRun& r, std::span<const double> values) {
    return RunDegree(r, values, false);
}

bool RunDegreeReductionInCluster(CommandRun& r, std::span<const double> values) {
    return RunDegree(r, values, true);
}

} // namespace vanzo
