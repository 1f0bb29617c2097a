// The definitions of the Info commands of one current object that ask
// nothing: Permutation > Info, VertexID > Info and Cluster > Info, and their
// INFOPERM, INFOVERTEXID and INFOCLS macro rows. A line names its object in
// token 2; the menu item ends without a word on an empty one, where a line
// still reports. And Hierarchy > Info (INFOHIE, matched on 7 characters):
// the menu item asks the minimum frequency, the line carries it. Partition >
// Info and Vector > Info (INFOCLU and INFOVEC, matched on 7 characters): the
// items ask in the report's own dialogs; a line of the variant "1" (INFOCLU1,
// INFOVEC1) names a network of the object's dimension after the object.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_value_commands.h"

namespace vanzo {

bool HasNonEmptyPermutation(const Session& s);
bool HasNonEmptyCluster(const Session& s);

bool RunPermutationInfo(CommandRun& r, std::span<const double> values);
bool RunVertexIdInfo(CommandRun& r, std::span<const double> values);
bool RunClusterInfo(CommandRun& r, std::span<const double> values);
bool HasNonEmptyHierarchy(const Session& s);
bool RunHierarchyInfo(CommandRun& r, std::span<const double> values);
bool HasNonEmptyPartition(const Session& s);
bool HasNonEmptyVector(const Session& s);
bool AskPartitionInfoValues(Session& s, std::span<double> values, bool replayed);
bool RunPartitionInfo(CommandRun& r, std::span<const double> values);
bool RunVectorInfo(CommandRun& r, std::span<const double> values);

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

inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr Need MenuPartitionNeeds[] = {{&HasNonEmptyPartition, ""}};
inline constexpr Need VectorNeeds[] = {{&HasVector, ""}};
inline constexpr Need MenuVectorNeeds[] = {{&HasNonEmptyVector, ""}};
// The network a line of the variant "1" names after the object.
inline constexpr ObjectParam InfoNetwork[] = {
    {.object = CommandObject::Network, .lineArg = 1, .carriedWhen = {7, "1"}}};
// The highest (above 0) or lowest (below 0) count, the first rank listed and
// the minimum frequency: asked in the Info dialog, which proposes them as
// last accepted; the line carries them.
inline constexpr CommandParam PartitionInfoParams[] = {
    {.prompt = "Display Highest+/Lowest- or Interval of Values",
     .ranged = false,
     .lineArg = 2,
     .kept = "r:PartitionInfoCount"},
    {.ranged = false, .lineArg = 3, .kept = "r:PartitionInfoFirst"},
    {.prompt = "Minimum Frequency to Display",
     .ranged = false,
     .lineArg = 4,
     .kept = "r:PartitionInfoMinFrequency"}};
// The vector's highest and lowest counts as the line carries them; the menu
// item's fixed values make the report ask them.
inline constexpr CommandParam VectorInfoParams[] = {{.ranged = false, .lineArg = 2},
                                                    {.ranged = false, .lineArg = 3}};
// The intervals of the frequency table, the rest of the line ("#1" when it
// is empty); the menu item's report asks them.
inline constexpr TextParam VectorInfoIntervals[] = {{.lineArg = 4, .lineOnly = true}};

} // namespace object_info_params

inline constexpr CommandDefinition InfoPartitionCommand{.code = InfoCluCode,
                                                        .grammar = "part net sint sint sint",
                                                        .needs = object_info_params::PartitionNeeds,
                                                        .caption = "Info Partition",
                                                        .params =
                                                            object_info_params::PartitionInfoParams,
                                                        .run = &RunPartitionInfo,
                                                        .networks = object_info_params::InfoNetwork,
                                                        .prefixLength = 7,
                                                        .asks = &AskPartitionInfoValues};

inline constexpr CommandDefinition InfoVectorCommand{.code = InfoVecCode,
                                                     .grammar = "vec net sint sint rest300",
                                                     .needs = object_info_params::VectorNeeds,
                                                     .params = object_info_params::VectorInfoParams,
                                                     .run = &RunVectorInfo,
                                                     .networks = object_info_params::InfoNetwork,
                                                     .prefixLength = 7,
                                                     .texts =
                                                         object_info_params::VectorInfoIntervals};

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
