// The definition of Network > Create Hierarchy > Clustering with Relational
// Constraint, run by the Options window's page (its RUN button) and by the
// RELCONSTRAINT line. The page's radio groups give the linkage and the
// strategy; the line carries them as numbers 1..3.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/relational_constraint.h"

namespace vanzo {

// values: the linkage, then the strategy. The network is checked for loops
// and mixed lines first (the check says why it refuses).
bool RunRelationalConstraint(CommandRun& r, std::span<const double> values);

namespace relational_constraint_params {

// Without lines both paths end without a word.
inline constexpr Need LinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
inline constexpr CommandParam LinkageAndStrategy[] = {
    {.low = LinkMinimum,
     .high = LinkAverage,
     .refusal = "Linkage and strategy must be 1, 2 or 3.",
     .lineArg = 1},
    {.low = StrategyStrict,
     .high = StrategyTolerant,
     .refusal = "Linkage and strategy must be 1, 2 or 3.",
     .lineArg = 2}};

} // namespace relational_constraint_params

// A line's linkage or strategy out of range is refused before its network is
// looked at.
inline constexpr CommandDefinition RelationalConstraintCommand{
    .code = RelationalConstraintCode,
    .grammar = "net byte byte",
    .needs = relational_constraint_params::LinesNeeds,
    .params = relational_constraint_params::LinkageAndStrategy,
    .run = &RunRelationalConstraint,
    .result = CommandResult::PartitionsAndVectorsRefilledAndNewPermutation,
    .lineRangesFirst = true};

} // namespace vanzo
