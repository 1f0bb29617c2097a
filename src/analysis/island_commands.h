// The definitions of the islands: Network > Create Partition > Islands >
// Line Weights (ISLANDSLW) and Operations > Network + Vector > Islands >
// Vertex Weights (ISLANDSVW), each with its [Simple] item. Both ask the
// minimum and the maximum size of an island, the maximum from the minimum
// to the network's size. The simple form is the digit after the code word
// on a macro line (1 simple, 2 not) and fixed by each item. A line-island
// line carries the network mode (0 in place, 1 new, any other none); the
// menu item makes no network unless "Generate Network with Islands" is on,
// and then asks above the Limit for Large Network whether it is new.
#pragma once

#include "analysis/islands.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the minimum and maximum size, 1 for the simple form, and (line
// islands) the network mode.
bool RunLineIslands(CommandRun& r, std::span<const double> values);
bool RunVertexIslands(CommandRun& r, std::span<const double> values);

bool HasNetworkAndVectorOfEqualSize(const Session& s);

namespace island_params {

double NetworkSize(const Session& s, std::span<const double> before);
std::string MinimumRefusal(const Session& s, std::span<const double> before);
std::string MaximumRefusal(const Session& s, std::span<const double> before);
std::optional<std::string> MaximumBelowMinimum(const Session& s, std::span<const double> before,
                                               double maximum);

// The network mode of a line-island line: 0 in place, 1 new, any other
// number none (2).
inline constexpr double NoNetwork = 2;

inline constexpr CommandParam Minimum{.kind = ParamKind::Whole,
                                      .prompt = "Minimum Size of Island",
                                      .low = 1,
                                      .kept = "r:IslandMinimumSize",
                                      .highFor = &NetworkSize,
                                      .refusalFor = &MinimumRefusal};
inline constexpr CommandParam Maximum{.kind = ParamKind::Whole,
                                      .prompt = "Maximum Size of Island",
                                      .low = 1,
                                      .kept = "r:IslandMaximumSize",
                                      .highFor = &NetworkSize,
                                      .refusalFor = &MaximumRefusal,
                                      .refuses = &MaximumBelowMinimum};
inline constexpr CommandParam Simple{
    .kind = ParamKind::Flag, .ranged = false, .lineLetter = '1', .lineLetterAt = 9};

constexpr CommandParam At(CommandParam p, std::size_t lineArg) {
    p.lineArg = lineArg;
    return p;
}

inline constexpr CommandParam LineParams[] = {
    At(Minimum, 1),
    At(Maximum, 2),
    Simple,
    // The menu item reads the option Generate Network with Islands shows.
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 3, .kept = "r:IslandsNetwork"}};
inline constexpr CommandParam VertexParams[] = {At(Minimum, 2), At(Maximum, 3), Simple};

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need VectorNeeds[] = {
    {&HasNetworkAndVectorOfEqualSize, "Network and Vector of equal size needed."}};
// The menu item needs lines; a macro line runs on a network without them.
inline constexpr Need LinesNeeds[] = {{&HasNonEmptyNetwork, "Network needed."}};

} // namespace island_params

inline constexpr CommandDefinition LineIslandsCommand{
    .code = LineIslandsCode,
    .grammar = "net int int int",
    .needs = island_params::NetworkNeeds,
    .caption = "Islands - Line Weights",
    .params = island_params::LineParams,
    .run = &RunLineIslands,
    .result = CommandResult::NewPartitionAndVectorWithNetwork,
    .prefixLength = 9};

inline constexpr CommandDefinition VertexIslandsCommand{.code = VertexIslandsCode,
                                                        .grammar = "net vec int int",
                                                        .needs = island_params::VectorNeeds,
                                                        .caption = "Islands - Vertex Weights",
                                                        .params = island_params::VertexParams,
                                                        .run = &RunVertexIslands,
                                                        .result = CommandResult::NewPartition,
                                                        .prefixLength = 9};

} // namespace vanzo
