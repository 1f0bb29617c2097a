// The definitions of Operations > Network + Partition, Network + VertexID and
// Network + Hierarchy > Shrink Network and of their macro rows SHR, SHRID and
// SHRH. The Options window's "Type of Connection" decides what the items
// ask: with Min Number of Links (0) the minimum number of lines between
// clusters (in a form with the kept cluster; by a hierarchy in its own box;
// by VertexID it is 1), with a type 1..10 the rule is minus the type and
// only Degree Density (10) asks the density. Under a type the items first
// offer to make the network simple. The line carries the rule (its sign the
// line's "-"), the density after rule -10 only, and for SHR and SHRID the
// kept cluster and whether a partition is made.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/shrink.h"

namespace vanzo {

// values (SHR): the rule, the kept cluster, the density, the partition made.
bool RunShrinkByPartition(CommandRun& r, std::span<const double> values);
// values (SHRID): the rule, the density, the kept cluster, the partition made.
bool RunShrinkByVertexIds(CommandRun& r, std::span<const double> values);
// values (SHRH): the rule, the density.
bool RunShrinkByHierarchy(CommandRun& r, std::span<const double> values);

// The lines of SHR, SHRID and SHRH read into the values of their orders.
std::optional<std::string> ReadShrinkLine(std::string_view line, std::size_t& cursor,
                                          std::span<double> values);
std::optional<std::string> ReadShrinkByVertexIdsLine(std::string_view line, std::size_t& cursor,
                                                     std::span<double> values);
std::optional<std::string> ReadShrinkByHierarchyLine(std::string_view line, std::size_t& cursor,
                                                     std::span<double> values);

// The item's offer, under a connection type, to make the network simple
// first (multiple lines merged, loops removed too for Complete); it goes on
// whatever the answer.
bool OfferSimpleNetwork(Session& s);
// The one-field boxes of Network + Hierarchy and Network + VertexID: the
// minimum (connection type 0) or the density (type 10), asked again without
// a word until in range.
bool AskShrinkByHierarchy(Session& s, std::span<double> values, bool replayed);
bool AskShrinkByVertexIds(Session& s, std::span<double> values, bool replayed);

// What the connection type asks and gives.
bool MinimumAsked(const Session& s);
bool DensityAsked(const Session& s);
bool NeverAskedByVertexIds(const Session& s);
double RuleOfConnection(const Session& s, double minimum);
double RuleOfVertexIds(const Session& s, double);
double LargestKeptCluster(const Session& s, std::span<const double>);
bool HasNetworkAndVertexIdsOfItsSize(const Session& s);
bool HasNetworkWithVerticesAndHierarchy(const Session& s);

namespace shrink_params {

inline constexpr Need ByPartitionNeeds[] = {{&HasNetworkAndPartitionOfEqualSize, "Cannot Shrink."}};
inline constexpr Need ByVertexIdsNeeds[] = {{&HasNetworkAndVertexIdsOfItsSize, "Cannot Shrink."}};
// Without a hierarchy, or on a network without vertices, nothing happens.
inline constexpr Need ByHierarchyNeeds[] = {{&HasNetworkWithVerticesAndHierarchy, ""}};

// The rule: the minimum number of lines (1..32765) asked with type 0, minus
// the type otherwise; the line takes the rules -10..32765.
inline constexpr CommandParam Minimum{.prompt = "Minimum Number of Lines between Clusters",
                                      .low = 1,
                                      .high = LargestLineMark - 1,
                                      .refusal = "Input Minimum Number of Lines between Clusters "
                                                 "[1..32765].",
                                      .kept = "r:ShrinkMinimum",
                                      .lineUnranged = true,
                                      .proposedFor = &RuleOfConnection,
                                      .askedIn = &MinimumAsked};
inline constexpr CommandParam Kept{.prompt = "Cluster that will not be Shrunk",
                                   .low = 0,
                                   .refusal = "Select Cluster that will not be Shrunk.",
                                   .kept = "r:ShrinkKept",
                                   .highFor = &LargestKeptCluster};
inline constexpr CommandParam Density{.kind = ParamKind::Real,
                                      .prompt = "Minimun Density of Lines",
                                      .low = 0,
                                      .high = 1,
                                      .refusal = "Input Minimun Density of Lines [0..1].",
                                      .proposedDecimals = 6,
                                      .proposed = 0.5,
                                      .askedIn = &DensityAsked};
inline constexpr CommandParam MakesPartition{.kind = ParamKind::Flag, .ranged = false};

inline constexpr CommandParam ByPartitionParams[] = {Minimum, Kept, Density, MakesPartition};

// By VertexID nothing but the density is asked; the rule is 1 with type 0.
inline constexpr CommandParam ByVertexIdsParams[] = {
    {.ranged = false, .proposedFor = &RuleOfVertexIds, .askedIn = &NeverAskedByVertexIds},
    {.kind = ParamKind::Real,
     .prompt = "Minimun Density of Lines [0..1]",
     .low = 0,
     .high = 1,
     .refusal = "Input Minimun Density of Lines [0..1].",
     .proposedDecimals = 6,
     .proposed = 0.5,
     .askedIn = &DensityAsked},
    Kept,
    MakesPartition};

inline constexpr CommandParam ByHierarchyParams[] = {
    {.prompt = "Minimum Number of Lines between Clusters (<32766)",
     .low = 1,
     .high = LargestLineMark - 1,
     .refusal = "Input Minimum Number of Lines between Clusters [1..32765].",
     .kept = "r:ShrinkMinimum",
     .lineUnranged = true,
     .proposedFor = &RuleOfConnection,
     .askedIn = &MinimumAsked},
    ByVertexIdsParams[1]};

} // namespace shrink_params

inline constexpr CommandDefinition ShrinkByPartitionCommand{
    .code = ShrinkCode,
    .grammar = "net part",
    .needs = shrink_params::ByPartitionNeeds,
    .caption = "Shrinking according to Partition",
    .params = shrink_params::ByPartitionParams,
    .run = &RunShrinkByPartition,
    .result = CommandResult::NewNetworkAndPartition,
    .lineReads = &ReadShrinkLine};

inline constexpr CommandDefinition ShrinkByVertexIdsCommand{
    .code = ShrinkByIdCode,
    .grammar = "net",
    .needs = shrink_params::ByVertexIdsNeeds,
    .caption = "Shrinking according to VertexID",
    .params = shrink_params::ByVertexIdsParams,
    .run = &RunShrinkByVertexIds,
    .result = CommandResult::NewNetwork,
    .asks = &AskShrinkByVertexIds,
    .lineReads = &ReadShrinkByVertexIdsLine};

inline constexpr CommandDefinition ShrinkByHierarchyCommand{
    .code = ShrinkByHierarchyCode,
    .grammar = "net hier",
    .needs = shrink_params::ByHierarchyNeeds,
    .caption = "Shrinking according to Hierarchy",
    .params = shrink_params::ByHierarchyParams,
    .run = &RunShrinkByHierarchy,
    .result = CommandResult::NewNetwork,
    .asks = &AskShrinkByHierarchy,
    .lineReads = &ReadShrinkByHierarchyLine};

} // namespace vanzo
