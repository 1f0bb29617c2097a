// The definitions of Network > Create New Network > Transform > Reduction >
// Hierarchy and Operations > Network + Hierarchy > Expand Reduction, and the
// RED and INVRED macro rows. Both need vertex records: the menu items end
// without a word in the large editions, where a line does nothing. So do
// Hierarchy > Make Network's twins: the network of the hierarchy's tree
// (HIERNET), with its units labelled from the current network (HIERNETUL).
#pragma once

#include "core/frame/command_definition.h"
#include "transform/hierarchy_reduction.h"

namespace vanzo {

bool RunReduceByHierarchy(CommandRun& r, std::span<const double> values);
bool RunExpandReduction(CommandRun& r, std::span<const double> values);
// With the units too when the value is 1.
bool RunHierarchyNetwork(CommandRun& r, std::span<const double> values);
bool RunHierarchyNetworkLabels(CommandRun& r, std::span<const double> values);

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

inline constexpr Need HierarchyNeeds[] = {{&HasHierarchy, ""}};
inline constexpr Need HierarchyAndNetworkNeeds[] = {{&HasHierarchy, ""}, Needs::Network};
// Whether the units are in the network too (1): the menu item's question
// picks the twin and gives it (mainwindow/menus/hierarchy_menu.cpp).
inline constexpr CommandParam UnitsParams[] = {
    {.kind = ParamKind::Flag, .ranged = false, .lineArg = 1}};
inline constexpr CommandParam UnitsLabelledParams[] = {
    {.kind = ParamKind::Flag, .ranged = false, .lineArg = 2}};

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

inline constexpr CommandDefinition HierarchyNetworkCommand{
    .code = HierarchyNetworkCode,
    .grammar = "hier one",
    .needs = hierarchy_reduction_params::HierarchyNeeds,
    .params = hierarchy_reduction_params::UnitsParams,
    .run = &RunHierarchyNetwork,
    .result = CommandResult::NewNetwork};
inline constexpr CommandDefinition HierarchyNetworkLabelsCommand{
    .code = HierarchyNetworkLabelsCode,
    .grammar = "hier net one",
    .needs = hierarchy_reduction_params::HierarchyAndNetworkNeeds,
    .params = hierarchy_reduction_params::UnitsLabelledParams,
    .run = &RunHierarchyNetworkLabels,
    .result = CommandResult::NewNetwork};

} // namespace vanzo
