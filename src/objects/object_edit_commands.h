// The definitions of the edits of one value of the current partition,
// permutation or vector, as the editors log them (C, P and V PUT): the run
// sets the value when its position is within the object and logs the line
// as read, also when the position is not; the editors run it with the line
// PutLine makes. And the edits of the current cluster's members (DELCLS,
// ADDCLS; ADDCLSP lines, a partition's number added, read as ADDCLS): the
// title gets the new size, the line is logged as read.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vanzo {

// The log line of an edit: "C 3 PUT 7 2" for value 2 at position 7 of
// partition 3.
std::string PutLine(CommandCode code, std::int64_t number, std::int64_t position,
                    std::string_view value);

bool RunPutPartition(CommandRun& r, std::span<const double> values);
bool RunPutPermutation(CommandRun& r, std::span<const double> values);
bool RunPutVector(CommandRun& r, std::span<const double> values);
bool HasVectorToEdit(const Session& s);
bool RunDeleteClusterMember(CommandRun& r, std::span<const double> values);
bool RunAddClusterMember(CommandRun& r, std::span<const double> values);

// Runs an edit's definition with the values its editor window has: the
// window asked them and wrote the line, the run changes the object and logs
// the line, as for a replayed line. The edits draw nothing, so the run gets a
// generator of its own.
bool RunEditFromWindow(Session& s, const CommandDefinition& d, std::string_view line,
                       std::span<const double> values);

namespace object_edit_params {

// The position and the value as the line carries them: any number; a
// position outside the object changes nothing.
inline constexpr CommandParam WholeParams[] = {{.ranged = false, .lineArg = 0},
                                               {.ranged = false, .lineArg = 1}};
inline constexpr CommandParam RealParams[] = {
    {.ranged = false, .lineArg = 0}, {.kind = ParamKind::Real, .ranged = false, .lineArg = 1}};
inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr Need PermutationNeeds[] = {{&HasPermutation, ""}};
inline constexpr Need VectorNeeds[] = {{&HasVectorToEdit, ""}};
inline constexpr Need ClusterNeeds[] = {{&HasCluster, ""}};
inline constexpr CommandParam MemberParams[] = {{.ranged = false, .lineArg = 0}};

} // namespace object_edit_params

inline constexpr CommandDefinition PutPartitionCommand{.code = PutPartitionCode,
                                                       .grammar = "int int",
                                                       .needs = object_edit_params::PartitionNeeds,
                                                       .params = object_edit_params::WholeParams,
                                                       .run = &RunPutPartition};
inline constexpr CommandDefinition PutPermutationCommand{.code = PutPermutationCode,
                                                         .grammar = "int int",
                                                         .needs =
                                                             object_edit_params::PermutationNeeds,
                                                         .params = object_edit_params::WholeParams,
                                                         .run = &RunPutPermutation};
inline constexpr CommandDefinition PutVectorCommand{.code = PutVectorCode,
                                                    .grammar = "int sreal",
                                                    .needs = object_edit_params::VectorNeeds,
                                                    .params = object_edit_params::RealParams,
                                                    .run = &RunPutVector};

inline constexpr CommandDefinition DeleteClusterMemberCommand{
    .code = DelClsCode,
    .grammar = "int",
    .needs = object_edit_params::ClusterNeeds,
    .params = object_edit_params::MemberParams,
    .run = &RunDeleteClusterMember};
// The code is matched on its first 6 characters.
inline constexpr CommandDefinition AddClusterMemberCommand{
    .code = AddClsCode,
    .grammar = "int",
    .needs = object_edit_params::ClusterNeeds,
    .params = object_edit_params::MemberParams,
    .run = &RunAddClusterMember,
    .prefixLength = 6};

} // namespace vanzo
