// The definitions of Network > Create New Network > Transform > Reduction >
// Hierarchy and Operations > Network + Hierarchy > Expand Reduction, and the
// RED and INVRED macro rows. Both need vertex records: the menu items end
// without a word in the large editions, where a line does nothing.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/hierarchy_reduction.h"

namespace vanzo {

bool RunReduceByHierarchy(CommandRun& r, std::span<const double> values);
bool RunExpandReduction(CommandRun& r, std::span<const double> values);

// The edition keeps vertex records.
bool HasVertexRecords(const Session& s);
// A network and a hierarchy of at least its size; always in the large
// editions, whose line does nothing.
bool HasHierarchyCoveringNetwork(const Session& s);
// The current hierarchy was built, not read from a file (its title holds
// no ':').
bool HasBuiltHierarchy(const Session& s);

namespace hierarchy_reduction_params {

inline constexpr Need ReduceNeeds[] = {Needs::Network};
inline constexpr Need ExpandNeeds[] = {
    {&HasHierarchyCoveringNetwork, "", "Hierarchy smaller than the network."}};
inline constexpr Need MenuReduceNeeds[] = {{&HasVertexRecords, ""}};
inline constexpr Need MenuExpandNeeds[] = {
    {&HasVertexRecords, ""},
    {.holds = &HasBuiltHierarchy,
     .message = "Hierarchy must be built, not read from file.",
     .plain = true}};

} // namespace hierarchy_reduction_params

inline constexpr CommandDefinition ReduceByHierarchyCommand{
    .code = ReduceByHierarchyCode,
    .grammar = "net",
    .needs = hierarchy_reduction_params::ReduceNeeds,
    .run = &RunReduceByHierarchy,
    .result = CommandResult::NewHierarchyAndNetwork};
inline constexpr CommandDefinition ExpandReductionCommand{
    .code = ExpandReductionCode,
    .grammar = "net hier",
    .needs = hierarchy_reduction_params::ExpandNeeds,
    .run = &RunExpandReduction,
    .result = CommandResult::NewNetwork};

} // namespace vanzo
