// The definitions of Hierarchy > Make Partition and Make Permutation, and
// their HIEPAR and HIEPERM macro rows: a new object from the current
// hierarchy's nodes, asking nothing. The menu item ends without a word when
// there is no hierarchy; a refused hierarchy makes nothing and a line goes on.
// And Partition > Make Hierarchy, whose questions pick among its MHIE,
// MHIEUP and MHIEDN macro rows: nodes also for single vertices (the line's
// "1"), nested clusters and, when nested, higher clusters in lower ones.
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

inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr CommandParam SingleVertexParams[] = {
    {.kind = ParamKind::YesNo,
     .prompt = "Make nodes in hierarchy also for single vertices?",
     .high = 1,
     .lineArg = 1,
     .lineWord = "1"}};

constexpr CommandDefinition FromPartition(CommandCode code,
                                          bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "part word",
            .needs = PartitionNeeds,
            .caption = "Make Hierarchy",
            .params = SingleVertexParams,
            .run = run,
            .result = CommandResult::NewHierarchy};
}

} // namespace hierarchy_conversion_params

bool RunFlatHierarchy(CommandRun& r, std::span<const double> values);
bool RunHigherInLowerHierarchy(CommandRun& r, std::span<const double> values);
bool RunLowerInHigherHierarchy(CommandRun& r, std::span<const double> values);
// Make Hierarchy's questions after the single vertices': the kind of
// hierarchy they pick.
const CommandDefinition* PickedHierarchyKind(Session& s);

inline constexpr CommandDefinition PartitionFromHierarchyCommand =
    hierarchy_conversion_params::FromHierarchy(
        HIEPARCode, &RunCheckedOperation<&PartitionFromHierarchy>, CommandResult::NewPartition);
inline constexpr CommandDefinition PermutationFromHierarchyCommand =
    hierarchy_conversion_params::FromHierarchy(HIEPERMCode,
                                               &RunCheckedOperation<&PermutationFromHierarchy>,
                                               CommandResult::NewPermutation);

inline constexpr CommandDefinition FlatHierarchyCommand =
    hierarchy_conversion_params::FromPartition(MHIECode, &RunFlatHierarchy);
inline constexpr CommandDefinition HigherInLowerHierarchyCommand =
    hierarchy_conversion_params::FromPartition(MHIEUPCode, &RunHigherInLowerHierarchy);
inline constexpr CommandDefinition LowerInHigherHierarchyCommand =
    hierarchy_conversion_params::FromPartition(MHIEDNCode, &RunLowerInHigherHierarchy);

} // namespace vanzo
