// The definition of the vector dissimilarities: Operations > Network +
// Cluster > Dissimilarity* > Vector based > Euclidean, Manhattan, Canberra
// and (1-Cosine)/2, and the DISSVEC macro row. Each line of the network gets
// the dissimilarity of its ends over the vectors the current cluster lists.
#pragma once

#include "analysis/dissimilarities.h"
#include "core/frame/command_definition.h"

#include <optional>
#include <string>

namespace vanzo {

// values: the measure (7..10), then the new-network choice.
bool RunVectorDissimilarities(CommandRun& r, std::span<const double> values);
// "Dissimilarity measure m not known." for a measure the vectors do not have.
std::optional<std::string> RefusedVectorMeasure(const Session& s, std::span<const double> before,
                                                double measure);

namespace dissimilarity_params {

inline constexpr std::string_view ObjectsNeeded =
    "Network, Vector(s), and Cluster with Vector numbers needed.";
inline constexpr Need VectorObjects{&HasVectorDissimilarityObjects, ObjectsNeeded};
inline constexpr Need VectorsOfNetworkSize{&ListedVectorsFitNetwork,
                                           "All Vectors must be of the same dimension as Network."};
inline constexpr Need VectorNeeds[] = {VectorObjects, VectorsOfNetworkSize};
// The menu items test the network's vertex records first, in the same words.
inline constexpr Need MenuVectorNeeds[] = {
    {&HasNetworkWithRecords, ObjectsNeeded}, VectorObjects, VectorsOfNetworkSize};

inline constexpr CommandParam VectorMeasure[] = {
    {.ranged = false, .lineArg = 2, .refuses = &RefusedVectorMeasure}};

} // namespace dissimilarity_params

// The measure is checked before the objects, as the line always did.
inline constexpr CommandDefinition VectorDissimilarityCommand{
    .code = VectorDissimilarityCode,
    .grammar = "net clu byte byte",
    .needs = dissimilarity_params::VectorNeeds,
    .params = dissimilarity_params::VectorMeasure,
    .run = &RunVectorDissimilarities,
    .result = CommandResult::Network,
    .newNetwork = NewNetworkChoice::AskedEveryTime,
    .newNetworkArg = 3,
    .lineRangesFirst = true};

} // namespace vanzo
