// The definitions of Hierarchy > Make Partition and Make Permutation, and
// their HIEPAR and HIEPERM macro rows: a new object from the current
// hierarchy's nodes, asking nothing. The menu item ends without a word when
// there is no hierarchy; a refused hierarchy makes nothing and a line goes on.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/hierarchy_conversions.h"

namespace vanzo {

namespace hierarchy_conversion_params {

inline constexpr Need HierarchyNeeds[] = {{&HasHierarchy, ""}};

constexpr CommandDefinition FromHierarchy(CommandCode code,
                                          bool (*run)(CommandRun&, std::span<const double>),
                                          CommandResult result) {
    return {.code = code,
            .grammar = "hier",
            .needs = HierarchyNeeds,
            .run = run,
            .result = result,
            .lineHoldsWhenFailed = true};
}

} // namespace hierarchy_conversion_params

inline constexpr CommandDefinition PartitionFromHierarchyCommand =
    hierarchy_conversion_params::FromHierarchy(
        HIEPARCode, &RunCheckedOperation<&PartitionFromHierarchy>, CommandResult::NewPartition);
inline constexpr CommandDefinition PermutationFromHierarchyCommand =
    hierarchy_conversion_params::FromHierarchy(HIEPERMCode,
                                               &RunCheckedOperation<&PermutationFromHierarchy>,
                                               CommandResult::NewPermutation);

} // namespace vanzo
