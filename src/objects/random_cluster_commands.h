// The definition of Cluster > Create Random Cluster and its RANDOMCLS macro
// row: a cluster of distinct vertices drawn at random up to a maximum
// value. The form proposes the network's size as the maximum (else the last
// one) and the last number of vertices; the number is 1 to the maximum. A
// played line asks its maximum again when it gives it as a number (not as
// the letter of an object's size), and then the number, in questions of
// its own; the line is refused in the form's words.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_making_commands.h"

#include <string>

namespace vanzo {

bool RunRandomCluster(CommandRun& r, std::span<const double> values);
bool AskRandomClusterAgain(Session& s, std::span<double> values,
                           std::span<const std::string> tokens, std::span<std::string>);

namespace random_cluster_params {

// The number of vertices: 1 to the maximum accepted before it.
double UpToMaximum(const Session& s, std::span<const double> before);
std::string NumberRefusal(const Session& s, std::span<const double> before);
// The maximum as kept: the whole number.
std::string KeptMaximum(const Session& s, double maximum);

inline constexpr CommandParam Params[] = {
    {.prompt = "Maximum Value (Dimension of Network)",
     .low = 1,
     .refusal = "Input Maximum Value (Dimension of Network) [1..{high}].",
     .lineArg = 0,
     .kept = "r:RandomClusterMaximum",
     .keptText = &KeptMaximum,
     .sizedHigh = &LargestObjectDimension,
     .proposedBy = &NetworkSizeIfAny},
    {.prompt = "Number of Random Vertices",
     .low = 1,
     .lineArg = 1,
     .kept = "r:RandomClusterSize",
     .highFor = &UpToMaximum,
     .refusalFor = &NumberRefusal}};

} // namespace random_cluster_params

inline constexpr CommandDefinition RandomClusterCommand{.code = RandomClsCode,
                                                        .grammar = "dim int",
                                                        .caption = "Create Random Cluster",
                                                        .params = random_cluster_params::Params,
                                                        .run = &RunRandomCluster,
                                                        .result = CommandResult::NewCluster,
                                                        .lineAsks = &AskRandomClusterAgain};

} // namespace vanzo
