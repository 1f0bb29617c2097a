// The definitions of the Partitions menu's commands on the first partition
// with the second (and third), and their C macro rows (ADDP, MINP, MAXP,
// INTERSECTP, FUSEP, MERGEP, FUNCCOMPPARTPART, EXPP). The menu item takes the
// current partition and those its second and third selectors name; the macro
// line those its arguments name. Each makes a new partition, which becomes
// current. The menu and the line word a failed test each their own way.
#pragma once

#include "core/base/edition.h"
#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

// Both partitions, of equal dimensions.
bool HasTwoPartitionsOfOneSize(const Session& s, std::span<clu1* const> objects);
// Both partitions.
bool HasTwoPartitions(const Session& s, std::span<clu1* const> objects);
// All three partitions, of equal dimensions.
bool HasThreePartitionsOfOneSize(const Session& s, std::span<clu1* const> objects);
// Both partitions, the first not larger than the second.
bool HasSmallerFirstPartition(const Session& s, std::span<clu1* const> objects);

bool RunAddPartitions(CommandRun& r, std::span<const double>);
bool RunMinOfPartitions(CommandRun& r, std::span<const double>);
bool RunMaxOfPartitions(CommandRun& r, std::span<const double>);
bool RunIntersectPartitions(CommandRun& r, std::span<const double>);
bool RunFusePartitions(CommandRun& r, std::span<const double>);
bool RunMergePartitions(CommandRun& r, std::span<const double>);
bool RunComposePartitions(CommandRun& r, std::span<const double>);
bool RunExpandShrunkPartition(CommandRun& r, std::span<const double> values);

namespace two_partition_params {

inline constexpr ObjectParam FirstAndSecond[] = {{CommandObject::Partition, 0},
                                                 {CommandObject::SecondPartition, 1}};
inline constexpr ObjectParam FirstSecondAndThird[] = {{CommandObject::Partition, 0},
                                                      {CommandObject::SecondPartition, 1},
                                                      {CommandObject::ThirdPartition, 2}};

inline constexpr Need SameSizeNeeds[] = {
    {.message = "Select two partitions of same dimensions first!",
     .lineMessage = "Partitions must be of same dimensions!",
     .holdsFor = &HasTwoPartitionsOfOneSize}};
// A line always names both: it is never refused.
inline constexpr Need FuseNeeds[] = {
    {.message = "Select two partitions first!", .holdsFor = &HasTwoPartitions}};
inline constexpr Need ComposeNeeds[] = {
    {.message = "Two Partitions needed. Select them first.", .holdsFor = &HasTwoPartitions}};
inline constexpr Need MergeNeeds[] = {
    {.message = "Select three partitions of same dimensions first!",
     .lineMessage = "All three partitions must be of same dimensions!",
     .holdsFor = &HasThreePartitionsOfOneSize}};
inline constexpr Need ExpandNeeds[] = {
    {.message = "Select two partitions first - dimension of first must be lower or equal as "
                "dimension of second!",
     .lineMessage = "First partition must be of lower (or equal) dimension!",
     .holdsFor = &HasSmallerFirstPartition}};

// The cluster that was not shrunk: any whole number, 0 proposed every time.
inline constexpr CommandParam NotShrunkParam{.kind = sizeof(vint) == 4 ? ParamKind::Whole32
                                                                       : ParamKind::Whole,
                                             .prompt = "Select cluster which was not shrunk",
                                             .ranged = false,
                                             .lineArg = 2};
inline constexpr CommandParam ExpandParams[] = {NotShrunkParam};

constexpr CommandDefinition OnTwo(CommandCode code, std::span<const Need> needs,
                                  bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "part part2",
            .needs = needs,
            .run = run,
            .result = CommandResult::NewPartition,
            .objects = FirstAndSecond};
}

} // namespace two_partition_params

inline constexpr CommandDefinition AddPartitionsCommand =
    two_partition_params::OnTwo(AddpCCode, two_partition_params::SameSizeNeeds, &RunAddPartitions);
inline constexpr CommandDefinition MinOfPartitionsCommand = two_partition_params::OnTwo(
    MinpCCode, two_partition_params::SameSizeNeeds, &RunMinOfPartitions);
inline constexpr CommandDefinition MaxOfPartitionsCommand = two_partition_params::OnTwo(
    MaxpCCode, two_partition_params::SameSizeNeeds, &RunMaxOfPartitions);
inline constexpr CommandDefinition IntersectPartitionsCommand = two_partition_params::OnTwo(
    IntersectpCCode, two_partition_params::SameSizeNeeds, &RunIntersectPartitions);
inline constexpr CommandDefinition FusePartitionsCommand =
    two_partition_params::OnTwo(FusePCode, two_partition_params::FuseNeeds, &RunFusePartitions);

inline constexpr CommandDefinition MergePartitionsCommand{
    .code = MergePCode,
    .grammar = "part part2 part3",
    .needs = two_partition_params::MergeNeeds,
    .run = &RunMergePartitions,
    .result = CommandResult::NewPartition,
    .objects = two_partition_params::FirstSecondAndThird};

// The line names the first partition in both roles.
inline constexpr CommandDefinition ComposePartitionsCommand{
    .code = FunccomppartpartCCode,
    .grammar = "part part",
    .needs = two_partition_params::ComposeNeeds,
    .run = &RunComposePartitions,
    .result = CommandResult::NewPartition,
    .objects = two_partition_params::FirstAndSecond};

inline constexpr CommandDefinition ExpandShrunkPartitionCommand{
    .code = ExpPCode,
    .grammar = "part part2 int",
    .needs = two_partition_params::ExpandNeeds,
    .caption = "Do no shrink selected cluster",
    .params = two_partition_params::ExpandParams,
    .run = &RunExpandShrunkPartition,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber,
    .objects = two_partition_params::FirstAndSecond};

} // namespace vanzo
