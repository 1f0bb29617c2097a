// The definitions of the vectors of the current network: Network > Create
// Vector > Centrality > Weighted Degree and Line Values > Min, Max (each
// Input, Output, All), Get Coordinate > x, y, z, All and Get Loops, and
// Operations > Network + Vector > Neighbours > Sum, Min, Max (each Input,
// Output, All) and Harmonic Function (Input, Output, All), and their V
// macro rows (LINESUM, LINEMIN, LINEMAX, GETCOORD, GETALLCOORD, GETLOOPS,
// VECSUM, VECMIN, VECMAX, HARMFUNC), and + Cluster > Diffusion Partition
// and Info > Assortativity (C DIFFUS, V ASSORTVEC). The menu items give the
// direction or the axis of their own; the macro line carries it.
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
bool RunNeighboursSum(CommandRun& r, std::span<const double> values);
bool RunNeighboursMin(CommandRun& r, std::span<const double> values);
bool RunNeighboursMax(CommandRun& r, std::span<const double> values);
bool HasNetworkAndVectorOfItsSize(const Session& s);
bool RunHarmonicFunction(CommandRun& r, std::span<const double> values);
bool HasVectorPartitionAndPermutationOfItsSize(const Session& s);
bool HasValidPermutationOfItsSize(const Session& s);
// A network, a vector of its size and a cluster with members.
bool HasNetworkVectorOfItsSizeAndCluster(const Session& s);
// Stops with the plain message naming the first member that is no vertex.
bool RunDiffusionPartition(CommandRun& r, std::span<const double>);
// The two vectors of one dimension (none when there is no first).
bool HasVectorsOfOneDimension(const Session& s, std::span<vec* const> vectors);
// A network, and a first vector (and a second) of its size.
bool HasNetworkAndVectorsOfItsSize(const Session& s, std::span<vec* const> vectors);
bool RunAssortativityByVectors(CommandRun& r, std::span<const double>);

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

// The neighbours' values of the current vector: asked whether each vertex
// counts too, then the direction.
inline constexpr Need NeighboursNeeds[] = {
    {&HasNetworkAndVectorOfItsSize, "Network and Vector of equal size needed."}};
inline constexpr CommandParam NeighboursParams[] = {
    {.kind = ParamKind::YesNo,
     .prompt = "Include each vertex to its neighbourhood?",
     .ranged = false,
     .lineArg = 3},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 2}};

constexpr CommandDefinition Neighbours(CommandCode code,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net vec byte TRUEany",
            .needs = NeighboursNeeds,
            .caption = "Neighbours",
            .params = NeighboursParams,
            .run = run,
            .result = CommandResult::NewVector};
}

// The harmonic function asks two questions, then takes the direction.
inline constexpr Need HarmonicNeeds[] = {
    {&HasVectorPartitionAndPermutationOfItsSize,
     "Network, Vector, Partition and Permutation of equal size needed."},
    {&HasValidPermutationOfItsSize, "This is not a valid Permutation."}};
inline constexpr CommandParam HarmonicParams[] = {
    {.kind = ParamKind::YesNo,
     .prompt = "Execute iteration only once?",
     .ranged = false,
     .lineArg = 5},
    {.kind = ParamKind::YesNo,
     .prompt = "Modify new vector completely at the end of each iteration?",
     .ranged = false,
     .lineArg = 6},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 4}};

constexpr CommandDefinition LineValues(CommandCode code,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net byte",
            .needs = NetworkNeeded,
            .params = DirectionParams,
            .run = run,
            .result = CommandResult::NewVector};
}

// The diffusion partition from the current cluster.
inline constexpr Need DiffusionNeeds[] = {
    {&HasNetworkVectorOfItsSizeAndCluster,
     "Network, Vector (of equal size) and nonempty Cluster needed."}};

// The assortativity by the current vector and the second: the menu item
// takes the second selector's vector when it has the first's dimension,
// else the first; a line naming two of different dimensions fails without
// a word.
inline constexpr ObjectParam TwoVectors[] = {{CommandObject::Vector, 1},
                                             {CommandObject::SecondVectorOrFirst, 2}};
inline constexpr Need AssortativityNeeds[] = {
    {.holdsForVectors = &HasVectorsOfOneDimension},
    {.message = "Network and (two) Vector(s) of equal size needed.",
     .holdsForVectors = &HasNetworkAndVectorsOfItsSize}};

} // namespace network_vector_params

inline constexpr CommandDefinition LineValuesSumCommand =
    network_vector_params::LineValues(LineSumCode, &RunLineValuesSum);
inline constexpr CommandDefinition LineValuesMinCommand =
    network_vector_params::LineValues(LineMinCode, &RunLineValuesMin);
inline constexpr CommandDefinition LineValuesMaxCommand =
    network_vector_params::LineValues(LineMaxCode, &RunLineValuesMax);

inline constexpr CommandDefinition NeighboursSumCommand =
    network_vector_params::Neighbours(NeighboursSumCode, &RunNeighboursSum);
inline constexpr CommandDefinition NeighboursMinCommand =
    network_vector_params::Neighbours(NeighboursMinCode, &RunNeighboursMin);
inline constexpr CommandDefinition NeighboursMaxCommand =
    network_vector_params::Neighbours(NeighboursMaxCode, &RunNeighboursMax);

inline constexpr CommandDefinition HarmonicFunctionCommand{
    .code = HarmonicFunctionCode,
    .grammar = "net vec perm part byte TRUEany TRUEany",
    .needs = network_vector_params::HarmonicNeeds,
    .caption = "Harmonic Function",
    .params = network_vector_params::HarmonicParams,
    .run = &RunHarmonicFunction,
    .result = CommandResult::NewVector};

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

inline constexpr CommandDefinition DiffusionPartitionCommand{
    .code = DiffusionPartitionCode,
    .grammar = "net vec clu",
    .needs = network_vector_params::DiffusionNeeds,
    .run = &RunDiffusionPartition,
    .result = CommandResult::NewPartition};

inline constexpr CommandDefinition AssortativityByVectorsCommand{
    .code = AssortativityByVectorsCode,
    .grammar = "net vec vec2",
    .needs = network_vector_params::AssortativityNeeds,
    .run = &RunAssortativityByVectors,
    .vectors = network_vector_params::TwoVectors};

} // namespace vanzo
