// The definitions of the commands that make a new partition or permutation
// of an asked dimension: Partition > Create Constant Partition, Create
// Identity Partition, Create Random Partition > 1-Mode and 2-Mode;
// Permutation > Create Random Permutation > 1-Mode and 2-Mode, Make
// Partition > Into Given Number of Clusters; VertexID > Expand VertexIDs to
// Partition; Cluster > Make Partition; and the macro word NULLC.
// A dimension is a whole number from 1 to the edition's largest ordinary
// value; a number of clusters from 1 to its mode's size. The menu proposes
// the current network's size where it has one; a played macro asks the
// line's numbers again in the questions of its own (a dimension named by
// its letter, "N", is not asked).
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_making_commands.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vanzo {

bool RunNullPartition(CommandRun& r, std::span<const double> values);
bool RunConstantPartition(CommandRun& r, std::span<const double> values);
bool RunIdentityPartition(CommandRun& r, std::span<const double> values);
bool RunRandomPartition(CommandRun& r, std::span<const double> values);
bool RunRandomTwoModePartition(CommandRun& r, std::span<const double> values);
bool RunRandomPermutation(CommandRun& r, std::span<const double> values);
bool RunExpandVertexIds(CommandRun& r, std::span<const double> values);
bool RunPartitionFromCluster(CommandRun& r, std::span<const double> values);
bool RunRandomTwoModePermutation(CommandRun& r, std::span<const double> values);
bool RunPartitionFromPermutation(CommandRun& r, std::span<const double> values);
// values: the dimension, the first value (VertexID).
bool RunIdentityPermutation(CommandRun& r, std::span<const double> values);

// The questions a line asks again: those of a played macro, and Expand
// VertexIDs's on a "?" dimension in every mode.
bool AskNullPartitionAgain(Session& s, std::span<double> values,
                           std::span<const std::string> tokens, std::span<std::string>);
bool AskConstantPartitionAgain(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>);
bool AskIdentityPartitionAgain(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>);
bool AskRandomPartitionAgain(Session& s, std::span<double> values, std::span<const std::string>,
                             std::span<std::string>);
bool AskRandomTwoModePartitionAgain(Session& s, std::span<double> values,
                                    std::span<const std::string>, std::span<std::string>);
bool AskRandomPermutationAgain(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>);
bool AskExpandVertexIdsAgain(Session& s, std::span<double> values,
                             std::span<const std::string> tokens, std::span<std::string>);
bool AskPartitionFromClusterAgain(Session& s, std::span<double> values,
                                  std::span<const std::string>, std::span<std::string>);
// RNDP2M's first token is the first mode's size: a number (in brackets as
// the log writes it), "N" the current network's first mode, "C" the
// current partition's dimension.
bool AskRandomTwoModePermutationAgain(Session& s, std::span<double> values,
                                      std::span<const std::string> tokens, std::span<std::string>);
bool AskIdentityPermutationAgain(Session& s, std::span<double> values,
                                 std::span<const std::string> tokens, std::span<std::string>);
// Create Identity Permutation's own box: the dimension alone, the network's
// size proposed every time, asked again without a word until it is in
// range; the first value stays 1.
bool AskIdentityPermutationDimension(Session& s, std::span<double> values);
bool AskPermutationClustersAgain(Session& s, std::span<double> values, std::span<const std::string>,
                                 std::span<std::string>);

namespace new_object_params {

// The sizes the menu proposes: the current network's (NetworkSizeIfAny);
// its first and second mode's when it has two; else that of the first
// current object there is (network, partition, vector, and the permutation
// with `OrPermutation`).
std::optional<std::int64_t> FirstModeSize(const Session& s);
std::optional<std::int64_t> SecondModeSize(const Session& s);
std::optional<std::int64_t> ObjectSize(const Session& s);
std::optional<std::int64_t> ObjectSizeOrPermutation(const Session& s);

// A number of clusters up to an earlier answer, the dimension of its mode
// (the edition's largest while that is not known).
double UpToDimension(const Session& s, std::span<const double> before);
double UpToRows(const Session& s, std::span<const double> before);
double UpToColumns(const Session& s, std::span<const double> before);
std::string ClustersRefusal(const Session& s, std::span<const double> before);
std::string RowClustersRefusal(const Session& s, std::span<const double> before);
std::string ColumnClustersRefusal(const Session& s, std::span<const double> before);

// A dimension from 1 to the edition's largest, refused with the range.
constexpr CommandParam Dimension(std::string_view prompt, std::size_t lineArg,
                                 std::string_view kept,
                                 std::optional<std::int64_t> (*proposedBy)(const Session&),
                                 std::string_view refusal = "Input Dimension of Partition "
                                                            "[1..{high}].") {
    return {.prompt = prompt,
            .low = 1,
            .refusal = refusal,
            .lineArg = lineArg,
            .kept = kept,
            .proposed = 1,
            .sizedHigh = &LargestObjectDimension,
            .proposedBy = proposedBy};
}
// A number of clusters from 1 to an earlier answer.
constexpr CommandParam Clusters(std::string_view prompt, std::size_t lineArg, std::string_view kept,
                                double (*upTo)(const Session&, std::span<const double>),
                                std::string (*refusal)(const Session&, std::span<const double>)) {
    return {.prompt = prompt,
            .low = 1,
            .lineArg = lineArg,
            .kept = kept,
            .highFor = upTo,
            .refusalFor = refusal};
}

inline constexpr Need PermutationNeeds[] = {{&HasPermutation, ""}};
inline constexpr Need ClusterNeeds[] = {{&HasCluster, ""}};

inline constexpr CommandParam NullParams[] = {Dimension("Dimension of Partition", 0, "", nullptr)};
inline constexpr CommandParam ConstantParams[] = {
    Dimension("Dimension", 1, "r:ConstantPartitionDimension", &NetworkSizeIfAny),
    {.prompt = "Constant",
     .low = 0,
     .refusal = "Input Constant [0..{high}].",
     .lineArg = 0,
     .kept = "r:ConstantPartitionValue",
     .sizedHigh = &LargestObjectDimension}};
inline constexpr CommandParam IdentityParams[] = {
    Dimension("Dimension of Partition", 0, "", &NetworkSizeIfAny)};
inline constexpr CommandParam RandomParams[] = {
    Dimension("Dimension", 1, "r:RandomPartitionDimension", &NetworkSizeIfAny),
    Clusters("Number of Clusters", 0, "r:RandomPartitionClusters", &UpToDimension,
             &ClustersRefusal)};
// In the dialog's order; the line writes both sizes first.
inline constexpr CommandParam RandomTwoModeParams[] = {
    Dimension("Number of Rows", 0, "r:RandomTwoModeRows", &FirstModeSize,
              "Input Number of Vertices in the First Mode [1..{high}]."),
    Clusters("Number of Row Clusters", 2, "r:RandomTwoModeRowClusters", &UpToRows,
             &RowClustersRefusal),
    Dimension("Number of Cols", 1, "r:RandomTwoModeColumns", &SecondModeSize,
              "Input Number of Vertices in the Second Mode [1..{high}]."),
    Clusters("Number of Col Clusters", 3, "r:RandomTwoModeColumnClusters", &UpToColumns,
             &ColumnClustersRefusal)};
inline constexpr CommandParam RandomPermutationParams[] = {
    Dimension("Dimension of Permutation", 0, "", &NetworkSizeIfAny,
              "Input Dimension of Permutation [1..{high}].")};
inline constexpr CommandParam ExpandParams[] = {
    Dimension("Dimension of Partition", 1, "", &ObjectSizeOrPermutation)};
inline constexpr CommandParam FromClusterParams[] = {
    Dimension("Input dimension of partition", 1, "", &ObjectSize)};

// The first mode of a 2-mode permutation: 1 to the dimension less 1.
double UpToDimensionLessOne(const Session& s, std::span<const double> before);
std::string FirstModeRefusal(const Session& s, std::span<const double> before);
// Proposed for a 2-mode permutation: the network's size and first mode.
std::optional<std::int64_t> NetworkSizeOrTen(const Session& s);
std::optional<std::int64_t> NetworkFirstModeOrSix(const Session& s);
inline constexpr CommandParam RandomTwoModePermutationParams[] = {
    Dimension("Dimension", 1, "", &NetworkSizeOrTen, "Input Dimension of Permutation [1..{high}]."),
    {.prompt = "Number of Vertices in the First Mode",
     .low = 1,
     .lineArg = 0,
     .highFor = &UpToDimensionLessOne,
     .refusalFor = &FirstModeRefusal,
     .proposedBy = &NetworkFirstModeOrSix}};

// A number of clusters from 1 to the current permutation's dimension (at
// least 1), 1 proposed every time.
std::int64_t PermutationDimensionOrOne(const Session& s);
inline constexpr CommandParam PermutationClustersParams[] = {
    {.prompt = "between 1 and {high}",
     .low = 1,
     .refusal = "Input Number of Clusters [1..{high}].",
     .lineArg = 1,
     .proposed = 1,
     .sizedHigh = &PermutationDimensionOrOne}};
inline constexpr Need ValidPermutationNeeds[] = {
    {&HasPermutation, ""}, {&HasValidPermutation, "This is not a valid Permutation."}};

// The last value of an identity permutation must still be an ordinary one:
// the first at most the edition's largest less the dimension's rest.
std::optional<std::string> LastVertexIdRefusal(const Session& s, std::span<const double> before,
                                               double value);
// Default VertexIDs' form; the line carries the first value before the
// dimension.
inline constexpr CommandParam IdentityPermutationParams[] = {
    Dimension("Dimension", 1, "", &NetworkSizeIfAny),
    {.prompt = "Start with",
     .low = 1,
     .refusal = "Input first VertexID [1..{high}].",
     .lineArg = 0,
     .proposed = 1,
     .refuses = &LastVertexIdRefusal,
     .sizedHigh = &LargestObjectDimension}};

} // namespace new_object_params

inline constexpr CommandDefinition NullPartitionCommand{.code = NullCCode,
                                                        .grammar = "dim",
                                                        .caption = "Create Null Partition",
                                                        .params = new_object_params::NullParams,
                                                        .run = &RunNullPartition,
                                                        .result = CommandResult::NewPartition,
                                                        .dialog = CommandDialog::OneWholeNumber,
                                                        .lineAsks = &AskNullPartitionAgain};
inline constexpr CommandDefinition ConstantPartitionCommand{.code = ConstantCCode,
                                                            .grammar = "int dim",
                                                            .caption = "Create Constant Partition",
                                                            .params =
                                                                new_object_params::ConstantParams,
                                                            .run = &RunConstantPartition,
                                                            .result = CommandResult::NewPartition,
                                                            .lineAsks = &AskConstantPartitionAgain};
inline constexpr CommandDefinition IdentityPartitionCommand{.code = IdPartCode,
                                                            .grammar = "dim",
                                                            .caption = "Create Identity Partition",
                                                            .params =
                                                                new_object_params::IdentityParams,
                                                            .run = &RunIdentityPartition,
                                                            .result = CommandResult::NewPartition,
                                                            .dialog = CommandDialog::OneWholeNumber,
                                                            .lineAsks = &AskIdentityPartitionAgain};
inline constexpr CommandDefinition RandomPartitionCommand{.code = RandomCCode,
                                                          .grammar = "int int",
                                                          .caption =
                                                              "Create Random 1-Mode Partition",
                                                          .params = new_object_params::RandomParams,
                                                          .run = &RunRandomPartition,
                                                          .result = CommandResult::NewPartition,
                                                          .lineAsks = &AskRandomPartitionAgain};
inline constexpr CommandDefinition RandomTwoModePartitionCommand{
    .code = RandomC2MCode,
    .grammar = "int int int int",
    .caption = "Create Random 2-Mode Partition",
    .params = new_object_params::RandomTwoModeParams,
    .run = &RunRandomTwoModePartition,
    .result = CommandResult::NewPartition,
    .lineAsks = &AskRandomTwoModePartitionAgain};
inline constexpr CommandDefinition RandomPermutationCommand{
    .code = RndpCode,
    .grammar = "dim",
    .caption = "Creating Random 1-Mode Permutation",
    .params = new_object_params::RandomPermutationParams,
    .run = &RunRandomPermutation,
    .result = CommandResult::NewPermutation,
    .dialog = CommandDialog::OneWholeNumber,
    .lineAsks = &AskRandomPermutationAgain};
inline constexpr CommandDefinition ExpandVertexIdsCommand{
    .code = ExpandId2PartCode,
    .grammar = "perm dim",
    .needs = new_object_params::PermutationNeeds,
    .caption = "Expand VertexIDs to Partition",
    .params = new_object_params::ExpandParams,
    .run = &RunExpandVertexIds,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber,
    .lineAsks = &AskExpandVertexIdsAgain};
inline constexpr CommandDefinition PartitionFromClusterCommand{
    .code = MParCode,
    .grammar = "clu int",
    .needs = new_object_params::ClusterNeeds,
    .caption = "Dimension of partition",
    .params = new_object_params::FromClusterParams,
    .run = &RunPartitionFromCluster,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber,
    .lineAsks = &AskPartitionFromClusterAgain};

inline constexpr CommandDefinition RandomTwoModePermutationCommand{
    .code = Rndp2MCode,
    .grammar = "word dim",
    .caption = "Create Random Permutation",
    .params = new_object_params::RandomTwoModePermutationParams,
    .run = &RunRandomTwoModePermutation,
    .result = CommandResult::NewPermutation,
    .lineAsks = &AskRandomTwoModePermutationAgain};
// Create Identity Permutation and Default VertexIDs: the identity
// permutation, a VertexID object in the large editions.
inline constexpr CommandDefinition IdentityPermutationCommand{
    .code = IdPermCode,
    .grammar = "int dim",
    .caption = "Default VertexIDs",
    .params = new_object_params::IdentityPermutationParams,
    .run = &RunIdentityPermutation,
    .result = CommandResult::NewPermutation,
    .lineAsks = &AskIdentityPermutationAgain};
inline constexpr CommandDefinition PartitionFromPermutationCommand{
    .code = MakePermParCode,
    .grammar = "perm int",
    .needs = new_object_params::ValidPermutationNeeds,
    .caption = "Number of Clusters",
    .params = new_object_params::PermutationClustersParams,
    .run = &RunPartitionFromPermutation,
    .result = CommandResult::NewPartition,
    .dialog = CommandDialog::OneWholeNumber,
    .lineAsks = &AskPermutationClustersAgain};

} // namespace vanzo
