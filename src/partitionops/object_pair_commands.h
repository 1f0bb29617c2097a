// The definitions of the Operations menu's commands on the current partition
// with the current permutation, cluster or vector, and on the current vector
// with the current permutation: Partition + Permutation > Reorder Partition
// and the functional compositions, Partition + Cluster > Binarize Partition,
// Vector + Partition > Extract SubVector, Shrink Vector and Functional
// Composition, Vector +
// Permutation > Functional Composition. A line always names both objects;
// where the menu item alone checks the permutation, the line takes it as it is.
#pragma once

#include "core/base/edition.h"
#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "partitionops/one_object_commands.h"

namespace vanzo {

// The needs below hold these predicates by address, so their signature must stay as it is. They
// test presence alone, except the two OfOneSize ones, which also compare dimen: a partition of 10
// and a permutation of 12 pass the plain test and fail the other.
bool HasPartitionAndPermutation(const Session& s);
bool HasPartitionAndPermutationOfOneSize(const Session& s);
bool HasClusterAndPartition(const Session& s);
bool HasPartitionAndVector(const Session& s);
bool HasPartitionAndVectorOfOneSize(const Session& s);
bool HasPermutationAndVector(const Session& s);

bool RunReorderPartition(CommandRun& r, std::span<const double>);
bool RunComposePartitionPermutation(CommandRun& r, std::span<const double>);
bool RunComposePermutationPartition(CommandRun& r, std::span<const double>);
// Reads two values, so a caller must supply both; the other runners here ignore the span.
bool RunShrinkVector(CommandRun& r, std::span<const double> values);
bool RunExtractSubvector(CommandRun& r, std::span<const double>);

namespace pair_params {

// One predicate covers a missing object and unequal sizes, so both cases share the same texts.
inline constexpr Need ReorderNeeds[] = {
    {&HasPartitionAndPermutationOfOneSize, "Cannot Reorder.", "Cannot reorder partition!"}};
inline constexpr Need PartitionPermutationNeeds[] = {
    {&HasPartitionAndPermutation, "Partition and Permutation needed."}};
// The same test as for the other composition; only the wording follows the "perm part" order.
inline constexpr Need PermutationPartitionNeeds[] = {
    {&HasPartitionAndPermutation, "Permutation and Partition needed."}};
// Tested by the menu items after the definitions' needs.
inline constexpr Need MenuValidPermutationNeeds[] = {
    {&HasValidPermutation, "This is not a valid Permutation."}};
inline constexpr Need ClusterNeeds[] = {{&HasClusterAndPartition, "Cluster and Partition needed."}};
inline constexpr Need PartitionVectorNeeds[] = {
    {&HasPartitionAndVector, "Partition and Vector needed."}};
// Shared by the two commands on a vector and a partition. The predicate tests presence itself, so
// no separate need has to stand before it.
inline constexpr Need SizeOfVectorNeeds[] = {{&HasPartitionAndVectorOfOneSize,
                                              "Vector and Partition of equal size needed.",
                                              "Partition and Vector must be of same dimensions!"}};
// Here the permutation's validity belongs to the definition itself, while the partition
// compositions leave it to the menu's separate list.
inline constexpr Need PermutationVectorNeeds[] = {
    {&HasPermutationAndVector, "Permutation and Vector needed."},
    {&HasValidPermutation, "This is not a valid Permutation."}};

// The cluster kept as it is: any whole number, 0 proposed every time; the
// rule (1 sum, 2 mean, 3 min, 4 max, 5 median) is the item's.
inline constexpr CommandParam ShrinkParams[] = {
    {.kind = sizeof(vint) == 4 ? ParamKind::Whole32 : ParamKind::Whole,
     .prompt = "Select cluster that will not be shrunk",
     .ranged = false,
     .lineArg = 2},
    {.low = 1, .high = 5, .refusal = "Input Rule [1..5].", .lineArg = 3},
};

// The 2 matches the place of sel in "vec part sel", counted from zero; the runner reads this entry
// as selections[0].
inline constexpr SelectionParam ClustersSelection[] = {
    {"Select clusters", "Example: 1-3,6,10-15", 2, "r:ClusterSelection"}};

// Builds the definition of a command that asks nothing: caption, params, selections and dialog
// keep their defaults. The needs are a span, which does not own its entries, so pass an array of
// static storage such as those above.
constexpr CommandDefinition On(CommandCode code, std::string_view grammar,
                               std::span<const Need> needs,
                               bool (*run)(CommandRun&, std::span<const double>),
                               CommandResult result) {
    return {.code = code, .grammar = grammar, .needs = needs, .run = run, .result = result};
}

} // namespace pair_params

inline constexpr CommandDefinition ReorderPartitionCommand =
    pair_params::On(ReorPartCode, "part perm", pair_params::ReorderNeeds, &RunReorderPartition,
                    CommandResult::NewPartition);
// Needs only that both objects are present, so unequal dimensions are not refused here as they are
// for reordering.
inline constexpr CommandDefinition ComposePartitionPermutationCommand =
    pair_params::On(FunccomppartpermCCode, "part perm", pair_params::PartitionPermutationNeeds,
                    &RunComposePartitionPermutation, CommandResult::NewPartition);
// The operands swap places in the grammar, and the runner passes them on in that same order;
// change both together.
inline constexpr CommandDefinition ComposePermutationPartitionCommand =
    pair_params::On(FunccomppermpartCCode, "perm part", pair_params::PermutationPartitionNeeds,
                    &RunComposePermutationPartition, CommandResult::NewPartition);
// The operation is bound as a template argument, so this command has no runner of its own beside
// the others.
inline constexpr CommandDefinition BinarizeByClusterCommand =
    pair_params::On(BinClsCode, "part clu", pair_params::ClusterNeeds,
                    &RunOperation<&BinarizePartitionByCluster>, CommandResult::NewPartition);
inline constexpr CommandDefinition ComposePartitionVectorCommand =
    pair_params::On(FunccomppartvectVCode, "part vec", pair_params::PartitionVectorNeeds,
                    &RunOperation<&ComposePartitionWithVector>, CommandResult::NewVector);
inline constexpr CommandDefinition ComposePermutationVectorCommand =
    pair_params::On(FunccomppermvectVCode, "perm vec", pair_params::PermutationVectorNeeds,
                    &RunOperation<&ComposePermutationWithVector>, CommandResult::NewVector);

// Written out because it sets params, a caption and a dialog, which On leaves at their defaults.
// The two objects take places 0 and 1 of the line, so the numbers stand at 2 and 3: a line ending
// in 0 2 keeps cluster 0 and takes the mean of the others.
inline constexpr CommandDefinition ShrinkVectorCommand{.code = ShrVCode,
                                                       .grammar = "vec part int int",
                                                       .needs = pair_params::SizeOfVectorNeeds,
                                                       .caption = "Do no shrink selected cluster",
                                                       .params = pair_params::ShrinkParams,
                                                       .run = &RunShrinkVector,
                                                       .result = CommandResult::NewVector,
                                                       .dialog = CommandDialog::OneWholeNumber};

// Asks for a selection of clusters and not for numbers, so params stay unset.
inline constexpr CommandDefinition ExtractSubvectorCommand{.code = ExtVCode,
                                                           .grammar = "vec part sel",
                                                           .needs = pair_params::SizeOfVectorNeeds,
                                                           .run = &RunExtractSubvector,
                                                           .result = CommandResult::NewVector,
                                                           .selections =
                                                               pair_params::ClustersSelection};

} // namespace vanzo
