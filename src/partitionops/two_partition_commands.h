// The definitions of the Partitions menu's commands on the first partition
// with the second (and third), and their C macro rows (ADDP, MINP, MAXP,
// INTERSECTP, FUSEP, MERGEP, FUNCCOMPPARTPART, EXPP, COVERWITHP, EXTP,
// EXPPEXT); and of the Permutations menu's Fuse Permutations and Functional
// Composition (P FUSEPERM, P and C FUNCCOMPPERMPERM). The menu item takes the
// current object and those its second and third selectors name; the macro
// line those its arguments name. Each makes a new object, which becomes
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
// Both permutations.
bool HasTwoPermutations(const Session& s, std::span<clu1* const> objects);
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
bool RunCoverPartition(CommandRun& r, std::span<const double> values);
bool RunExtractSubpartition(CommandRun& r, std::span<const double>);
bool RunInsertSubpartition(CommandRun& r, std::span<const double>);
// The third of the objects is there (the current partition of Insert).
bool HasThirdObject(const Session& s, std::span<clu1* const> objects);

bool RunFusePermutations(CommandRun& r, std::span<const double>);
bool RunComposePermutations(CommandRun& r, std::span<const double>);
// The first (second) of the objects is a valid permutation.
bool HasValidFirstPermutation(const Session& s, std::span<clu1* const> objects);
bool HasValidSecondPermutation(const Session& s, std::span<clu1* const> objects);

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
// The cluster number of the second's vertices: any whole number, 0 proposed
// every time; a played macro asks it again.
inline constexpr CommandParam CoverParams[] = {
    {.kind = sizeof(vint) == 4 ? ParamKind::Whole32 : ParamKind::Whole,
     .prompt = "Input cluster number",
     .ranged = false,
     .lineArg = 2}};

// The clusters selected; the menu proposes the selection last entered for
// extracting a subnetwork by clusters.
inline constexpr SelectionParam ClustersSelection[] = {
    {"Select clusters", "Example: 1-3,6,10-15", 2, "r:ClusterSelection"}};
inline constexpr SelectionParam InsertSelection[] = {
    {"Select clusters", "Example: 1-3,6,10-15", 3, "r:ClusterSelection"}};
// Insert puts the current partition into the second by the third; the line
// names the second, the third, then the current one.
inline constexpr ObjectParam SecondThirdAndFirst[] = {{CommandObject::SecondPartition, 0},
                                                      {CommandObject::ThirdPartition, 1},
                                                      {CommandObject::Partition, 2}};
inline constexpr Need InsertNeeds[] = {
    {.holdsFor = &HasThirdObject},
    {.message = "Select three Partitions first. Second and Third must be of the same dimension.",
     .lineMessage = "Select two partitions of equal dimension first!",
     .holdsFor = &HasTwoPartitionsOfOneSize}};

inline constexpr ObjectParam TwoPermutations[] = {{CommandObject::Permutation, 0},
                                                  {CommandObject::SecondPermutation, 1}};
// A line always names both and takes them as they are; the menu item tests
// each after.
inline constexpr Need FusePermutationNeeds[] = {
    {.message = "Select two permutations first!", .holdsFor = &HasTwoPermutations}};
inline constexpr Need ComposePermutationNeeds[] = {
    {.message = "Two Permutations needed. Select them first.", .holdsFor = &HasTwoPermutations}};
inline constexpr Need MenuValidPermutationsNeeds[] = {
    {.message = "First Permutation is not a valid Permutation.",
     .holdsFor = &HasValidFirstPermutation},
    {.message = "Second Permutation is not a valid Permutation.",
     .holdsFor = &HasValidSecondPermutation}};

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

inline constexpr CommandDefinition CoverPartitionCommand{
    .code = CoverWithPCode,
    .grammar = "part part2 int",
    .needs = two_partition_params::SameSizeNeeds,
    .caption = "Cluster number",
    .params = two_partition_params::CoverParams,
    .run = &RunCoverPartition,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber,
    .objects = two_partition_params::FirstAndSecond,
    .asksWhenPlayed = true};

// Both numbers of the line name permutations.
inline constexpr CommandDefinition FusePermutationsCommand{
    .code = FusePermCode,
    .grammar = "perm perm",
    .needs = two_partition_params::FusePermutationNeeds,
    .run = &RunFusePermutations,
    .result = CommandResult::NewPermutation,
    .objects = two_partition_params::TwoPermutations};

inline constexpr CommandDefinition ExtractSubpartitionCommand{
    .code = ExtPCode,
    .grammar = "part part2 sel",
    .needs = two_partition_params::SameSizeNeeds,
    .run = &RunExtractSubpartition,
    .result = CommandResult::NewPartition,
    .objects = two_partition_params::FirstAndSecond,
    .selections = two_partition_params::ClustersSelection};

inline constexpr CommandDefinition InsertSubpartitionCommand{
    .code = ExpPExtCode,
    .grammar = "part part2 part3 sel",
    .needs = two_partition_params::InsertNeeds,
    .run = &RunInsertSubpartition,
    .result = CommandResult::NewPartition,
    .objects = two_partition_params::SecondThirdAndFirst,
    .selections = two_partition_params::InsertSelection};

// Of two permutations of one size a permutation, else a partition, logged
// with its own kind: a line of either kind runs it.
inline constexpr CommandDefinition ComposePermutationsCommand{
    .code = FunccomppermpermPCode,
    .grammar = "perm perm",
    .needs = two_partition_params::ComposePermutationNeeds,
    .run = &RunComposePermutations,
    .result = CommandResult::NewPermutationOrPartition,
    .objects = two_partition_params::TwoPermutations};
inline constexpr CommandDefinition ComposePermutationsToPartitionCommand{
    .code = FunccomppermpermCCode,
    .grammar = "perm perm",
    .needs = two_partition_params::ComposePermutationNeeds,
    .run = &RunComposePermutations,
    .result = CommandResult::NewPermutationOrPartition,
    .objects = two_partition_params::TwoPermutations};

} // namespace vanzo
