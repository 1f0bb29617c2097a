// The definitions of the Info commands of one current object that ask
// nothing: Permutation > Info, VertexID > Info and Cluster > Info, and their
// INFOPERM, INFOVERTEXID and INFOCLS macro rows. A line names its object in
// token 2; the menu item ends without a word on an empty one, where a line
// still reports. And Hierarchy > Info (INFOHIE, matched on 7 characters):
// the menu item asks the minimum frequency, the line carries it.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool HasNonEmptyPermutation(const Session& s);
bool HasNonEmptyCluster(const Session& s);

bool RunPermutationInfo(CommandRun& r, std::span<const double> values);
bool RunVertexIdInfo(CommandRun& r, std::span<const double> values);
bool RunClusterInfo(CommandRun& r, std::span<const double> values);
bool HasNonEmptyHierarchy(const Session& s);
bool RunHierarchyInfo(CommandRun& r, std::span<const double> values);

namespace object_info_params {

inline constexpr Need PermutationNeeds[] = {{&HasPermutation, ""}};
inline constexpr Need ClusterNeeds[] = {{&HasCluster, ""}};
inline constexpr Need MenuPermutationNeeds[] = {{&HasNonEmptyPermutation, ""}};
inline constexpr Need MenuClusterNeeds[] = {{&HasNonEmptyCluster, ""}};
inline constexpr Need HierarchyNeeds[] = {{&HasHierarchy, ""}};
inline constexpr Need MenuHierarchyNeeds[] = {{&HasNonEmptyHierarchy, ""}};
// The minimum frequency as the line carries it; below 0 (the menu item's
// fixed value) the report asks it.
inline constexpr CommandParam MinimumFrequencyParams[] = {{.ranged = false, .lineArg = 1}};

} // namespace object_info_params

inline constexpr CommandDefinition InfoPermutationCommand{.code = InfoPermCode,
                                                          .needs =
                                                              object_info_params::PermutationNeeds,
                                                          .run = &RunPermutationInfo};
inline constexpr CommandDefinition InfoVertexIdCommand{.code = InfoVertexIdCode,
                                                       .needs =
                                                           object_info_params::PermutationNeeds,
                                                       .run = &RunVertexIdInfo};
inline constexpr CommandDefinition InfoClusterCommand{
    .code = InfoClsCode, .needs = object_info_params::ClusterNeeds, .run = &RunClusterInfo};

inline constexpr CommandDefinition InfoHierarchyCommand{
    .code = InfoHieCode,
    .grammar = "hier sint",
    .needs = object_info_params::HierarchyNeeds,
    .params = object_info_params::MinimumFrequencyParams,
    .run = &RunHierarchyInfo,
    .prefixLength = 7};

} // namespace vanzo
