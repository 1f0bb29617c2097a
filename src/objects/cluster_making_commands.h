// The definitions of the commands that make a cluster and ask at most a
// threshold: Cluster > Create Empty Cluster and Vector > Make Cluster >
// lower than and higher than, and their EMPTYCLS, VECCLSLOWER and
// VECCLSHIGHER macro rows. The two thresholds share one remembered value.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/cluster_commands.h"
#include "objects/vector_value_commands.h"

#include <string>

namespace vanzo {

bool RunClusterFromVectorLower(CommandRun& r, std::span<const double> values);
bool RunClusterFromVectorHigher(CommandRun& r, std::span<const double> values);
// The threshold as kept: 6 decimals, small values in scientific form.
std::string KeptClusterThreshold(const Session& s, double threshold);

namespace cluster_making_params {

// The dialog proposes the kept threshold with 6 decimals; the run gets the
// value as typed.
constexpr CommandParam Threshold(std::string_view prompt) {
    return {.kind = ParamKind::Real,
            .prompt = prompt,
            .ranged = false,
            .lineArg = 1,
            .kept = "r:ClusterThreshold",
            .proposedDecimals = 6,
            .runsTyped = true,
            .keptText = &KeptClusterThreshold};
}
inline constexpr CommandParam LowerParams[] = {
    Threshold("Select Vertices with Values lower than:")};
inline constexpr CommandParam HigherParams[] = {
    Threshold("Select Vertices with Values higher than:")};

constexpr CommandDefinition FromVector(CommandCode code, std::span<const CommandParam> params,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "vec kreal",
            .needs = vector_params::VectorNeeds,
            .caption = "Select Vertices from Vector to Cluster",
            .params = params,
            .run = run,
            .result = CommandResult::NewCluster,
            .dialog = CommandDialog::OneRealNumber};
}

} // namespace cluster_making_params

inline constexpr CommandDefinition EmptyClusterCommand{.code = EmptyClsCode,
                                                       .run = &RunOperation<&CreateEmptyCluster>,
                                                       .result = CommandResult::NewCluster};
inline constexpr CommandDefinition ClusterFromVectorLowerCommand =
    cluster_making_params::FromVector(VecClsLowerCode, cluster_making_params::LowerParams,
                                      &RunClusterFromVectorLower);
inline constexpr CommandDefinition ClusterFromVectorHigherCommand =
    cluster_making_params::FromVector(VecClsHigherCode, cluster_making_params::HigherParams,
                                      &RunClusterFromVectorHigher);

} // namespace vanzo
