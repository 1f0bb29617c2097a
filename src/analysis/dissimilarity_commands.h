// The definitions of Operations > Network + Cluster > Dissimilarity*: the
// network-based measures d1 to d6 among the current cluster's vertices (DISS)
// or between the ends of each line (DISSIMLINE), and the vector-based ones,
// Euclidean, Manhattan, Canberra and (1-Cosine)/2 (DISSVEC), where each line
// of the network gets the dissimilarity of its ends over the vectors the
// current cluster lists.
#pragma once

#include "analysis/dissimilarities.h"
#include "core/frame/command_definition.h"

#include <optional>
#include <string>

namespace vanzo {

// values: p, the measure (1..6), the direction, then Undirected, Include
// Vertex, Report Matrix and Normalize (1 or 0). The direction becomes the
// session's direction mode.
bool RunNetworkDissimilarities(CommandRun& r, std::span<const double> values);
// values: p, the measure, the direction, Include Vertex, Normalize, then the
// new-network choice.
bool RunLineDissimilarities(CommandRun& r, std::span<const double> values);
// "Dissimilarity measure m not known." for a measure out of d1..d6.
std::optional<std::string> RefusedNetworkMeasure(const Session& s, std::span<const double> before,
                                                 double measure);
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

// The menu items of the network-based measures need vertex records; by the
// cluster also a cluster with a member (the line runs on any network, and
// on an empty cluster it does nothing).
inline constexpr std::string_view ClusterNeeded =
    "Network and Cluster with Vertices numbers needed.";
inline constexpr Need MenuClusterNeeds[] = {{&HasNetworkWithRecords, ClusterNeeded},
                                            {&HasNetworkAndNonEmptyCluster, ClusterNeeded}};
inline constexpr Need MenuLineNeeds[] = {{&HasNetworkWithRecords, ""}};

// d5 and d6 ask p, proposing 1 every time; any p runs from a line.
inline constexpr CommandParam WeightP(std::size_t lineArg) {
    return {.prompt = "Input p (0, 1, or 2)",
            .low = 0,
            .high = 2,
            .lineArg = lineArg,
            .proposed = 1,
            .lineUnranged = true};
}
inline constexpr CommandParam Flag(std::size_t lineArg, std::string_view kept) {
    return {.kind = ParamKind::Flag, .ranged = false, .lineArg = lineArg, .kept = kept};
}
inline constexpr std::string_view IncludeVertex = "r:DissimilarityIncludeVertex";
inline constexpr std::string_view Normalized = "r:DissimilarityNormalized";

// "net clu [measure direction undirected include report normalize p]"
inline constexpr CommandParam ClusterParams[] = {
    WeightP(8),
    {.ranged = false, .lineArg = 2, .refuses = &RefusedNetworkMeasure},
    {.ranged = false, .lineArg = 3},
    Flag(4, "r:DissimilarityUndirected"),
    Flag(5, IncludeVertex),
    Flag(6, "r:DissimilarityReportMatrix"),
    Flag(7, Normalized)};
// "net [measure direction include normalize p new]"
inline constexpr CommandParam LineParams[] = {
    WeightP(5),
    {.ranged = false, .lineArg = 1, .refuses = &RefusedNetworkMeasure},
    {.ranged = false, .lineArg = 2},
    Flag(3, IncludeVertex),
    Flag(4, Normalized)};

} // namespace dissimilarity_params

// The cluster's vertices: a new network of their dissimilarities. A line on
// an empty cluster does nothing and holds; the measure is checked before the
// objects, as the line always did.
inline constexpr CommandDefinition NetworkDissimilarityCommand{
    .code = NetworkDissimilarityCode,
    .grammar = "net clu byte byte TRUE TRUE TRUE TRUE int",
    .caption = "Parameter p",
    .params = dissimilarity_params::ClusterParams,
    .run = &RunNetworkDissimilarities,
    .result = CommandResult::NewNetwork,
    .dialog = CommandDialog::OneWholeNumber,
    .lineHoldsWhenFailed = true,
    .lineRangesFirst = true};

// Each line's value becomes the dissimilarity of its ends, in a new network
// or in place.
inline constexpr CommandDefinition LineDissimilarityCommand{
    .code = LineDissimilarityCode,
    .grammar = "net byte byte TRUE TRUE int int",
    .caption = "Parameter p",
    .params = dissimilarity_params::LineParams,
    .run = &RunLineDissimilarities,
    .result = CommandResult::Network,
    .dialog = CommandDialog::OneWholeNumber,
    .newNetwork = NewNetworkChoice::AskedEveryTime,
    .newNetworkArg = 6,
    .lineRangesFirst = true};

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
