// The definitions of the vectors of the current network that ask nothing:
// Network > Create Vector > Centrality > Weighted Degree and Line Values >
// Min, Max (each Input, Output, All), Get Coordinate > x, y, z, All and Get
// Loops, and their V macro rows (LINESUM, LINEMIN, LINEMAX, GETCOORD,
// GETALLCOORD, GETLOOPS). The menu items give the direction or the axis
// of their own; the macro line carries it.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/network_vectors.h"

namespace vanzo {

bool RunLineValuesSum(CommandRun& r, std::span<const double> values);
bool RunLineValuesMin(CommandRun& r, std::span<const double> values);
bool RunLineValuesMax(CommandRun& r, std::span<const double> values);
bool RunGetCoordinate(CommandRun& r, std::span<const double> values);
bool RunGetAllCoordinates(CommandRun& r, std::span<const double> values);
bool RunGetLoops(CommandRun& r, std::span<const double> values);

namespace network_vector_params {

inline constexpr Need NetworkNeeded[] = {{&HasNetwork, "Network needed."}};
inline constexpr Need NetworkNeeds[] = {Needs::Network};
// Coordinates are read from the vertex records; without them the menu item
// ends without a word.
inline constexpr Need CoordinatesNeeds[] = {
    {&HasNetworkWithRecords, "", "Network with vertex coordinates needed."}};

// The direction: 0 input, 1 output, 2 all, kept in the session's mode.
inline constexpr CommandParam DirectionParam{
    .kind = ParamKind::Whole, .ranged = false, .lineArg = 1};
inline constexpr CommandParam DirectionParams[] = {DirectionParam};
inline constexpr CommandParam AxisParams[] = {
    {.kind = ParamKind::Whole,
     .low = 1,
     .high = 3,
     .refusal = "Coordinate must be 1 (x), 2 (y) or 3 (z).",
     .lineArg = 1}};

constexpr CommandDefinition LineValues(CommandCode code,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net byte",
            .needs = NetworkNeeded,
            .params = DirectionParams,
            .run = run,
            .result = CommandResult::NewVector};
}

} // namespace network_vector_params

inline constexpr CommandDefinition LineValuesSumCommand =
    network_vector_params::LineValues(LineSumCode, &RunLineValuesSum);
inline constexpr CommandDefinition LineValuesMinCommand =
    network_vector_params::LineValues(LineMinCode, &RunLineValuesMin);
inline constexpr CommandDefinition LineValuesMaxCommand =
    network_vector_params::LineValues(LineMaxCode, &RunLineValuesMax);

inline constexpr CommandDefinition GetCoordinateCommand{.code = GetCoordinateCode,
                                                        .grammar = "net byte",
                                                        .needs =
                                                            network_vector_params::CoordinatesNeeds,
                                                        .params = network_vector_params::AxisParams,
                                                        .run = &RunGetCoordinate,
                                                        .result = CommandResult::NewVector};
// The line's number after the network is not used.
inline constexpr CommandDefinition GetAllCoordinatesCommand{
    .code = GetAllCoordinatesCode,
    .grammar = "net int",
    .needs = network_vector_params::CoordinatesNeeds,
    .run = &RunGetAllCoordinates,
    .result = CommandResult::VectorsRefilled};
inline constexpr CommandDefinition GetLoopsCommand{.code = GetLoopsCode,
                                                   .grammar = "net",
                                                   .needs = network_vector_params::NetworkNeeds,
                                                   .run = &RunGetLoops,
                                                   .result = CommandResult::NewVector};

} // namespace vanzo
