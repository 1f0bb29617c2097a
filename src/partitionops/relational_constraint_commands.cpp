#include "partitionops/relational_constraint_commands.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"

namespace vanzo {

bool RunRelationalConstraint(CommandRun& r, std::span<const double> values) {
    const int kind = CheckLoopsAndMixed(r.s);
    if (kind == 0)
        return false;
    return RelationalConstraintClustering(r.s, kind == 1, static_cast<int>(values[0]),
                                          static_cast<int>(values[1]));
}

} // namespace vanzo
