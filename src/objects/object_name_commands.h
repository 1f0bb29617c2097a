// The definitions of the renames of the current network, partition,
// permutation (or VertexID object), cluster, hierarchy and vector: File >
// <kind> > Change Label and the NETNAME, CLUNAME, PERNAME, CLSNAME, HIENAME
// and VECNAME macro rows.
// The title becomes the number, ". ", the name, " (", the dimension and
// ")"; the log gets the code and the name in the log's character encoding.
// The menu item asks the name proposing the title's description, and
// Cancel renames with that description; the line carries the name as it
// stood in the log, decoded for the title.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

#include <string>

namespace vanzo {

bool RunRenameNetwork(CommandRun& r, std::span<const double> values);
bool RunRenamePartition(CommandRun& r, std::span<const double> values);
bool RunRenamePermutation(CommandRun& r, std::span<const double> values);
bool RunRenameCluster(CommandRun& r, std::span<const double> values);
bool RunRenameHierarchy(CommandRun& r, std::span<const double> values);
bool RunRenameVector(CommandRun& r, std::span<const double> values);
// The vector's new name as typed (the vector editor's relabelling of a
// scalar goes this way too); a vector of dimension below 2 shows its value.
void RenameVector(Session& s, const std::string& name, bool asLogged);

// The descriptions of the current objects' titles.
std::string NetworkDescription(const Session& s);
std::string PartitionDescription(const Session& s);
std::string PermutationDescription(const Session& s);
std::string ClusterDescription(const Session& s);
std::string HierarchyDescription(const Session& s);
std::string VectorDescription(const Session& s);

namespace object_name_params {

constexpr TextParam Name(std::string (*proposedBy)(const Session&)) {
    return {.caption = "Change name",
            .prompt = "Enter new name",
            .lineArg = 0,
            .proposedBy = proposedBy,
            .cancelKeepsProposed = true};
}
inline constexpr TextParam NetworkName[] = {Name(&NetworkDescription)};
inline constexpr TextParam PartitionName[] = {Name(&PartitionDescription)};
inline constexpr TextParam PermutationName[] = {Name(&PermutationDescription)};
inline constexpr TextParam ClusterName[] = {Name(&ClusterDescription)};
inline constexpr TextParam HierarchyName[] = {Name(&HierarchyDescription)};
inline constexpr TextParam VectorName[] = {Name(&VectorDescription)};

// Without the object the item does nothing.
inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr Need PermutationNeeds[] = {{&HasPermutation, ""}};
inline constexpr Need ClusterNeeds[] = {{&HasCluster, ""}};
inline constexpr Need HierarchyNeeds[] = {{&HasHierarchy, ""}};
bool HasVectorToRename(const Session& s);
inline constexpr Need VectorNeeds[] = {{&HasVectorToRename, ""}};

constexpr CommandDefinition Rename(CommandCode code, std::span<const Need> needs,
                                   std::span<const TextParam> name,
                                   bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "rest300",
            .needs = needs,
            .run = run,
            .result = CommandResult::Renamed,
            .texts = name};
}

} // namespace object_name_params

inline constexpr CommandDefinition RenameNetworkCommand =
    object_name_params::Rename(NetNameCode, object_name_params::NetworkNeeds,
                               object_name_params::NetworkName, &RunRenameNetwork);
inline constexpr CommandDefinition RenamePartitionCommand =
    object_name_params::Rename(CluNameCode, object_name_params::PartitionNeeds,
                               object_name_params::PartitionName, &RunRenamePartition);
inline constexpr CommandDefinition RenamePermutationCommand =
    object_name_params::Rename(PerNameCode, object_name_params::PermutationNeeds,
                               object_name_params::PermutationName, &RunRenamePermutation);
inline constexpr CommandDefinition RenameClusterCommand =
    object_name_params::Rename(ClsNameCode, object_name_params::ClusterNeeds,
                               object_name_params::ClusterName, &RunRenameCluster);
inline constexpr CommandDefinition RenameHierarchyCommand =
    object_name_params::Rename(HieNameCode, object_name_params::HierarchyNeeds,
                               object_name_params::HierarchyName, &RunRenameHierarchy);
inline constexpr CommandDefinition RenameVectorCommand = object_name_params::Rename(
    VecNameCode, object_name_params::VectorNeeds, object_name_params::VectorName, &RunRenameVector);

} // namespace vanzo
