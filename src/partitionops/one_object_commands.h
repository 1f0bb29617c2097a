// The definitions of the commands that make a partition, permutation,
// VertexIDs, vector or cluster from one current object and ask nothing:
// Partition > Make Permutation, Copy to Vector, Copy to VertexID, Canonical
// Partition > with Decreasing Frequencies, Make Cluster > Random
// Representatives; Permutation > Inverse, Mirror, Make Partition > Orbits,
// Copy to Vector; VertexID > Copy VertexIDs to Partition; Vector > Make
// Partition by Truncating, Make Permutation; and the numberings by core and
// degree and by Becker's heuristic. Without its object the menu item ends
// without a word; a line always names it. Canonical Partition > with Vertex
// 1 in Cluster 1 asks one question.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_value_commands.h"
#include "partitionops/cluster_conversions.h"
#include "partitionops/one_partition.h"
#include "partitionops/one_permutation.h"
#include "partitionops/vector_partition_ops.h"
#include "partitionops/vertex_id_conversions.h"
#include "partitionops/vertex_numberings.h"

namespace vanzo {

bool RunCanonicalPartition(CommandRun& r, std::span<const double> values);
// The current permutation holds each of 1..n once.

namespace one_object_params {

inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr Need PermutationNeeds[] = {{&HasPermutation, ""}};
inline constexpr Need ValidPermutationNeeds[] = {
    {&HasPermutation, ""}, {&HasValidPermutation, "This is not a valid Permutation."}};
// The Orbits item words it with a leading blank.
inline constexpr Need OrbitsNeeds[] = {{&HasPermutation, ""},
                                       {&HasValidPermutation, " This is not a valid Permutation.",
                                        "This is not a valid Permutation."}};
inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need VectorNeeds[] = {{&HasVector, ""}};
// The menu item of Becker's heuristic ends without a word on a network
// without lines.
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};

constexpr CommandDefinition On(CommandCode code, std::string_view grammar,
                               std::span<const Need> needs,
                               bool (*run)(CommandRun&, std::span<const double>),
                               CommandResult result) {
    return {.code = code, .grammar = grammar, .needs = needs, .run = run, .result = result};
}

} // namespace one_object_params

bool RunClusterRepresentatives(CommandRun& r, std::span<const double>);

// ---- From the current partition.
inline constexpr CommandDefinition PermutationFromPartitionCommand = one_object_params::On(
    MPerCode, "part", one_object_params::PartitionNeeds,
    &RunOperation<&MakePermutationFromPartition>, CommandResult::NewPermutation);
inline constexpr CommandDefinition PartitionToVectorCommand =
    one_object_params::On(MvecVCode, "part", one_object_params::PartitionNeeds,
                          &RunOperation<&PartitionToVector>, CommandResult::NewVector);
inline constexpr CommandDefinition VertexIdsFromPartitionCommand = one_object_params::On(
    MVertIdCode, "part", one_object_params::PartitionNeeds,
    &RunCheckedOperation<&VertexIdsFromPartition>, CommandResult::NewPermutation);
inline constexpr CommandDefinition CanonicalByFrequencyCommand = one_object_params::On(
    CanDecrCode, "part", one_object_params::PartitionNeeds,
    &RunCheckedOperation<&CanonizePartitionByFrequency>, CommandResult::NewPartition);
// Canonical Partition > with Vertex 1 in Cluster 1 asks whether 0 is a
// cluster; its line carries 0 for Yes.
inline constexpr CommandParam ZeroIsClusterParams[] = {{.kind = ParamKind::YesNoByZero,
                                                        .prompt = "0 legal cluster number?",
                                                        .ranged = false,
                                                        .lineArg = 1}};
inline constexpr CommandDefinition CanonicalPartitionCommand{.code = CanCode,
                                                             .grammar = "part int",
                                                             .needs =
                                                                 one_object_params::PartitionNeeds,
                                                             .caption = "Canonical Partition",
                                                             .params = ZeroIsClusterParams,
                                                             .run = &RunCanonicalPartition,
                                                             .result = CommandResult::NewPartition};
inline constexpr CommandDefinition ClusterRepresentativesCommand =
    one_object_params::On(ClReprCode, "part", one_object_params::PartitionNeeds,
                          &RunClusterRepresentatives, CommandResult::NewCluster);

// ---- From the current permutation (VertexIDs).
inline constexpr CommandDefinition InversePermutationCommand =
    one_object_params::On(InvpermPCode, "perm", one_object_params::ValidPermutationNeeds,
                          &RunOperation<&CreateInversePermutation>, CommandResult::NewPermutation);
inline constexpr CommandDefinition MirrorPermutationCommand =
    one_object_params::On(MirrorpermPCode, "perm", one_object_params::ValidPermutationNeeds,
                          &RunOperation<&CreateMirrorPermutation>, CommandResult::NewPermutation);
inline constexpr CommandDefinition PermutationOrbitsCommand =
    one_object_params::On(OrbitsCCode, "perm", one_object_params::OrbitsNeeds,
                          &RunOperation<&PermutationOrbits>, CommandResult::NewPartition);
inline constexpr CommandDefinition PermutationToVectorCommand =
    one_object_params::On(MakePermVecCode, "perm", one_object_params::ValidPermutationNeeds,
                          &RunOperation<&PermutationToVector>, CommandResult::NewVector);
inline constexpr CommandDefinition PartitionFromVertexIdsCommand =
    one_object_params::On(MakeIdParCode, "perm", one_object_params::PermutationNeeds,
                          &RunOperation<&PartitionFromVertexIds>, CommandResult::NewPartition);

// ---- From the current vector.
inline constexpr CommandDefinition PartitionByTruncatingCommand = one_object_params::On(
    MakeTruncParCode, "vec", one_object_params::VectorNeeds,
    &RunCheckedOperation<&VectorToPartitionByTruncating>, CommandResult::NewPartition);
inline constexpr CommandDefinition VectorToPermutationCommand =
    one_object_params::On(MakevecpermPCode, "vec", one_object_params::VectorNeeds,
                          &RunOperation<&VectorToPermutation>, CommandResult::NewPermutation);

// ---- Numberings of the current network. Becker's heuristic runs on a
// network without lines from a line; its menu item needs lines.
inline constexpr CommandDefinition CoreDegreeNumberingCommand =
    one_object_params::On(NumbCDCode, "net", one_object_params::NetworkNeeds,
                          &RunOperation<&NumberByCoreDegree>, CommandResult::NewPermutation);
inline constexpr CommandDefinition BeckerNumberingCommand = one_object_params::On(
    BeckerCode, "net", one_object_params::NetworkNeeds,
    &RunCheckedOperation<&OrderByBeckerHeuristic>, CommandResult::NewPermutation);

} // namespace vanzo
