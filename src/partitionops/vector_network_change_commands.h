// The definitions of Operations > Network + Vector > Vector # Network >
// Input and Output: the lines multiplied by the current vector's values of
// their initial (Output: rows) or terminal (Input: columns) ends, in a new
// network. VECNET is the 1-mode network's code, VEC2MNET the 2-mode one's;
// the macro line carries the choice as the digit after the code ("1" for
// rows), the menu item runs the code of the current network's modes. The
// vector has the size of the ends it is read at.
// And of Operations > Network + Partition > Transform > Remove Lines >
// Inside Clusters with value > lower than and higher than Vector value
// (REMLINCLUV, the line's word LOWER or HIGHER after the code): the vector
// holds a value for each cluster number up to the partition's highest.
// And of Operations > Network + Vector > Transform > Put Coordinate (x, y,
// z, Radius, Angle: PUTCOORD, the coordinate a number the items fix): the
// vector's values become the vertices' coordinates; the radius takes no
// negative value. The new-network question comes first (Angle asks then
// whether to stretch the angles to 0-360).
#pragma once

#include "analysis/valued_core_commands.h"
#include "core/frame/command_definition.h"
#include "partitionops/vector_network_changes.h"

#include <optional>
#include <string>

namespace vanzo {

// values: 1 for rows.
bool RunVectorTimesNetwork(CommandRun& r, std::span<const double> values);
bool RunVectorTimesTwoModeNetwork(CommandRun& r, std::span<const double> values);
bool HasOneModeNetworkAndVector(const Session& s);
bool HasTwoModeNetworkAndVector(const Session& s);
// values: 1 for the lower values, then 1 for a new network.
bool RunRemoveLinesByVector(CommandRun& r, std::span<const double> values);
bool HasNetworkPartitionOfItsSizeAndVector(const Session& s);
// values: the coordinate (a VertexCoordinate's number), then 1 for a new
// network.
bool RunPutCoordinate(CommandRun& r, std::span<const double> values);
bool HasVectorOfNetworkSize(const Session& s);
bool HasNoNegativeVectorValue(const Session& s);
// The radius takes no negative value.
std::optional<std::string> RefuseNegativeRadius(const Session& s, std::span<const double>,
                                                double what);
bool HasVectorOfHighestCluster(const Session& s);

namespace vector_network_params {

inline constexpr std::string_view CompatibleSizes =
    "Network and Vector of compatible sizes needed.";
inline constexpr Need NetworkAndVectorNeeds[] = {{&HasNetworkAndVector, CompatibleSizes}};
inline constexpr Need OneModeNeeds[] = {{&HasOneModeNetworkAndVector, CompatibleSizes}};
inline constexpr Need TwoModeNeeds[] = {{&HasTwoModeNetworkAndVector, CompatibleSizes}};

constexpr CommandParam RowsDigitAt(std::size_t at) {
    return {.kind = ParamKind::Flag, .ranged = false, .lineLetter = '1', .lineLetterAt = at};
}
inline constexpr CommandParam OneModeRowsParams[] = {
    RowsDigitAt(VectorTimesNetworkCode.word.size())};
inline constexpr CommandParam TwoModeRowsParams[] = {
    RowsDigitAt(VectorTimesTwoModeCode.word.size())};

// The higher item's first message has always been its own.
inline constexpr Need RemoveLinesNeeds[] = {
    {&HasNetworkPartitionOfItsSizeAndVector, "Cannot execute operation."},
    {&HasVectorOfHighestCluster,
     "Dimension of Vector must be equal to the highest cluster number in Partition."}};
inline constexpr Need RemoveHigherLinesNeeds[] = {
    {&HasNetworkPartitionOfItsSizeAndVector, "Network, Partition and Vector needed."},
    RemoveLinesNeeds[1]};
inline constexpr CommandParam LowerLetterParams[] = {
    {.kind = ParamKind::Flag,
     .ranged = false,
     .lineLetter = 'L',
     .lineLetterAt = RemoveLinesByVectorCode.word.size()}};

// The menu's one message for both, the line's for each.
inline constexpr Need CoordinateNeeds[] = {
    {&HasNetworkWithRecords, "Network and Vector of equal size needed.",
     "Network with vertex coordinates needed."},
    {&HasVectorOfNetworkSize, "Network and Vector of equal size needed."}};
inline constexpr std::string_view NegativeRadius = "All values in vector must be positive.";
inline constexpr Need RadiusNeeds[] = {{&HasNoNegativeVectorValue, NegativeRadius}};
inline constexpr CommandParam CoordinateParams[] = {{.low = 1,
                                                     .high = 7,
                                                     .refusal = "Coordinate code must be 1..7.",
                                                     .lineArg = 2,
                                                     .refuses = &RefuseNegativeRadius}};

} // namespace vector_network_params

inline constexpr CommandDefinition VectorTimesNetworkCommand{
    .code = VectorTimesNetworkCode,
    .grammar = "vec net",
    .needs = vector_network_params::OneModeNeeds,
    .params = vector_network_params::OneModeRowsParams,
    .run = &RunVectorTimesNetwork,
    .result = CommandResult::NetworkAsNew,
    .prefixLength = VectorTimesNetworkCode.word.size()};
inline constexpr CommandDefinition VectorTimesTwoModeCommand{
    .code = VectorTimesTwoModeCode,
    .grammar = "vec net",
    .needs = vector_network_params::TwoModeNeeds,
    .params = vector_network_params::TwoModeRowsParams,
    .run = &RunVectorTimesTwoModeNetwork,
    .result = CommandResult::NetworkAsNew,
    .prefixLength = VectorTimesTwoModeCode.word.size()};
inline constexpr CommandDefinition PutCoordinateCommand{
    .code = PutCoordinateCode,
    .grammar = "vec net byte one",
    .needs = vector_network_params::CoordinateNeeds,
    .params = vector_network_params::CoordinateParams,
    .run = &RunPutCoordinate,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 3,
    .asksNewNetworkFirst = true};
inline constexpr CommandDefinition RemoveLinesByVectorCommand{
    .code = RemoveLinesByVectorCode,
    .grammar = "net part vec one",
    .needs = vector_network_params::RemoveLinesNeeds,
    .params = vector_network_params::LowerLetterParams,
    .run = &RunRemoveLinesByVector,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 3,
    .prefixLength = RemoveLinesByVectorCode.word.size()};

} // namespace vanzo
