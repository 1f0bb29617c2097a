/*
 * Checks the network's lines before clustering: a refusal ends the run with false, otherwise the
 * outcome picks edges or arcs and both values are cut to integers.
 */
#include "partitionops/relational_constraint_commands.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"

namespace vanzo {

bool RunRelationalConstraint(CommandRun& r, std::span<const double> values) {
    const UniformLines lines = CheckLoopsAndMixed(r.s);
    if (lines == UniformLines::Refused)
        return false;
    return RelationalConstraintClustering(r.s, lines == UniformLines::AllEdges,
                                          static_cast<int>(values[0]), static_cast<int>(values[1]));
}

} // namespace vanzo
