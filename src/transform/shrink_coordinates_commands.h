// The definitions of Networks > Shrink Cooordinates (First to Second) by a
// partition (SHRCOORC) and by a hierarchy (SHRCOORH): the first network is
// the shrunk one, the second the network it was shrunk from. The menu item
// takes the current network and the one the second selector shows; the line
// names both. Each makes a copy of the second network, with the coordinates
// of the first, the new current network.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/shrink_coordinates.h"

namespace vanzo {

// Both networks, and the current partition of the second network's size.
bool HasShrunkNetworkAndPartition(const Session& s, std::span<net1* const> networks);
// Both networks and a current hierarchy.
bool HasShrunkNetworkAndHierarchy(const Session& s, std::span<net1* const> networks);

bool RunShrinkCoordinatesByPartition(CommandRun& r, std::span<const double> values);
bool RunShrinkCoordinatesByHierarchy(CommandRun& r, std::span<const double> values);

namespace shrink_coordinates_params {

inline constexpr ObjectParam Networks[] = {{CommandObject::Network, 0},
                                           {CommandObject::SecondNetwork, 1}};

inline constexpr Need ByPartitionNeeds[] = {
    {.message = "Select shrunken Network, original Network and corresponding Partition "
                "first.\nDimension of Partition must match dimension of second Network.",
     .holdsForNetworks = &HasShrunkNetworkAndPartition}};
inline constexpr Need ByHierarchyNeeds[] = {
    {.message = "Select shrunken Network, original Network and corresponding Hierarchy first.",
     .holdsForNetworks = &HasShrunkNetworkAndHierarchy}};

// The cluster that was not shrunk: any whole number, 0 proposed every time.
inline constexpr CommandParam KeptParams[] = {
    {.kind = sizeof(vint) == 4 ? ParamKind::Whole32 : ParamKind::Whole,
     .prompt = "Select cluster which was not shrunk",
     .ranged = false,
     .lineArg = 3}};

} // namespace shrink_coordinates_params

inline constexpr CommandDefinition ShrinkCoordinatesByPartitionCommand{
    .code = ShrinkCoordinatesByPartitionCode,
    .grammar = "net net2 part int",
    .needs = shrink_coordinates_params::ByPartitionNeeds,
    .caption = "Do no shrink selected cluster",
    .params = shrink_coordinates_params::KeptParams,
    .run = &RunShrinkCoordinatesByPartition,
    .result = CommandResult::NewNetwork,
    .dialog = CommandDialog::OneWholeNumber,
    .networks = shrink_coordinates_params::Networks};

inline constexpr CommandDefinition ShrinkCoordinatesByHierarchyCommand{
    .code = ShrinkCoordinatesByHierarchyCode,
    .grammar = "net net2 hier",
    .needs = shrink_coordinates_params::ByHierarchyNeeds,
    .run = &RunShrinkCoordinatesByHierarchy,
    .result = CommandResult::NewNetwork,
    .networks = shrink_coordinates_params::Networks};

} // namespace vanzo
