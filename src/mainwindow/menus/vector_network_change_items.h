// The menu items of Operations > Network + Vector that change the current
// network by the current vector (partitionops/vector_network_change_commands.h).
#pragma once

#include "mainwindow/menus/defined_command.h"
#include "partitionops/vector_network_change_commands.h"

namespace vanzo::vector_network_items {

// Vector # Network: Input multiplies the columns, Output the rows; a 2-mode
// network runs its own code with the same choice.
const MenuCommand& ByNetworkModes(TForm1& f, const MenuCommand& given);
inline constexpr MenuCommand VectorTimesNetworkInput = PicksItem(
    WithOwnNeeds(Fixed(VectorTimesNetworkCommand, 0), vector_network_params::NetworkAndVectorNeeds),
    &ByNetworkModes);
inline constexpr MenuCommand VectorTimesNetworkOutput = PicksItem(
    WithOwnNeeds(Fixed(VectorTimesNetworkCommand, 1), vector_network_params::NetworkAndVectorNeeds),
    &ByNetworkModes);
// Remove Lines > Inside Clusters with value: lower or higher than the
// vector's value of the cluster.
inline constexpr MenuCommand RemoveLowerLinesByVector = Fixed(RemoveLinesByVectorCommand, 1);
inline constexpr MenuCommand RemoveHigherLinesByVector = WithOwnNeeds(
    Fixed(RemoveLinesByVectorCommand, 0), vector_network_params::RemoveHigherLinesNeeds);
// Put Coordinate: the item fixes the coordinate; the radius items refuse a
// negative value first; Angle asks whether to stretch the angles.
constexpr MenuCommand PutCoordinateItem(VertexCoordinate what,
                                        std::span<const Need> menuNeeds = {}) {
    return {.definition = &PutCoordinateCommand,
            .menuNeeds = menuNeeds,
            .asked = 0,
            .fixed = {static_cast<double>(VertexCoordinateNumber(what))},
            .fixedCount = 1};
}
bool AskAngleStretched(Session& s, std::span<double> values);
inline constexpr MenuCommand PutX = PutCoordinateItem(VertexCoordinate::X);
inline constexpr MenuCommand PutY = PutCoordinateItem(VertexCoordinate::Y);
inline constexpr MenuCommand PutZ = PutCoordinateItem(VertexCoordinate::Z);
inline constexpr MenuCommand PutRadiusLowerHigher =
    PutCoordinateItem(VertexCoordinate::RadiusLowerHigher, vector_network_params::RadiusNeeds);
inline constexpr MenuCommand PutRadiusHigherLower =
    PutCoordinateItem(VertexCoordinate::RadiusHigherLower, vector_network_params::RadiusNeeds);
inline constexpr MenuCommand PutAngle =
    AsksValues(PutCoordinateItem(VertexCoordinate::Angle), &AskAngleStretched);

} // namespace vanzo::vector_network_items
