// The menu items of the Network, Operations and Vector menus that run the
// definitions of the commands on the current network with its vectors and
// partitions (partitionops/network_*_commands.h).
#pragma once

#include "core/model/degree_counts.h"
#include "mainwindow/menus/defined_command.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/network_vector_commands.h"

namespace vanzo::network_vector_items {

// Partitions of the current network.
inline constexpr MenuCommand LabelsPartition = AsksAll(LabelsPartitionCommand);
inline constexpr MenuCommand ShapesPartition = AsksAll(ShapesPartitionCommand);
inline constexpr MenuCommand ModesPartition = AsksAll(ModesPartitionCommand);
inline constexpr MenuCommand BowTie = AsksAll(BowTieCommand);

// Weighted degrees and line values: the item's direction.
inline constexpr MenuCommand LineSumIn = Fixed(LineValuesSumCommand, InputMode);
inline constexpr MenuCommand LineSumOut = Fixed(LineValuesSumCommand, OutputMode);
inline constexpr MenuCommand LineSumAll = Fixed(LineValuesSumCommand, AllMode);
inline constexpr MenuCommand LineMinIn = Fixed(LineValuesMinCommand, InputMode);
inline constexpr MenuCommand LineMinOut = Fixed(LineValuesMinCommand, OutputMode);
inline constexpr MenuCommand LineMinAll = Fixed(LineValuesMinCommand, AllMode);
inline constexpr MenuCommand LineMaxIn = Fixed(LineValuesMaxCommand, InputMode);
inline constexpr MenuCommand LineMaxOut = Fixed(LineValuesMaxCommand, OutputMode);
inline constexpr MenuCommand LineMaxAll = Fixed(LineValuesMaxCommand, AllMode);

// Coordinates: the item's axis (1 x, 2 y, 3 z), or all; loops.
inline constexpr MenuCommand CoordinateX = Fixed(GetCoordinateCommand, 1);
inline constexpr MenuCommand CoordinateY = Fixed(GetCoordinateCommand, 2);
inline constexpr MenuCommand CoordinateZ = Fixed(GetCoordinateCommand, 3);
inline constexpr MenuCommand AllCoordinates = AsksAll(GetAllCoordinatesCommand);
inline constexpr MenuCommand Loops = AsksAll(GetLoopsCommand);

} // namespace vanzo::network_vector_items
