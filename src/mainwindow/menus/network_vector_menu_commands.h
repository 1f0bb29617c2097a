// The menu items of the Network, Operations and Vector menus that run the
// definitions of the commands on the current network with its vectors and
// partitions (partitionops/*_commands.h), and of Reorder Vector.
#pragma once

#include "core/model/degree_counts.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/menu_questions.h"
#include "objects/vector_value_commands.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/network_vector_commands.h"
#include "partitionops/scalar_line_value_commands.h"
#include "partitionops/seriation_commands.h"
#include "partitionops/vector_line_value_commands.h"

namespace vanzo::network_vector_items {

// Partitions of the current network.
inline constexpr MenuCommand LabelsPartition = AsksAll(LabelsPartitionCommand);
inline constexpr MenuCommand ShapesPartition = AsksAll(ShapesPartitionCommand);
inline constexpr MenuCommand ModesPartition = AsksAll(ModesPartitionCommand);
inline constexpr MenuCommand BowTie = AsksAll(BowTieCommand);
// The items of a direction set it before anything is tested.
inline constexpr MenuCommand PCliquesStrong = AsksAfterDirection(PCliquesCommand, 1, OutputMode);
inline constexpr MenuCommand PCliquesWeak = AsksAfterDirection(PCliquesCommand, 1, AllMode);
inline constexpr MenuCommand GreedyIn = AsksAfterDirection(GreedyPartitionCommand, 1, InputMode);
inline constexpr MenuCommand GreedyOut = AsksAfterDirection(GreedyPartitionCommand, 1, OutputMode);
inline constexpr MenuCommand GreedyAll = AsksAfterDirection(GreedyPartitionCommand, 1, AllMode);
inline constexpr MenuCommand InfluenceIn =
    AsksAfterDirection(InfluencePartitionCommand, 0, InputMode);
inline constexpr MenuCommand InfluenceOut =
    AsksAfterDirection(InfluencePartitionCommand, 0, OutputMode);
inline constexpr MenuCommand InfluenceAll =
    AsksAfterDirection(InfluencePartitionCommand, 0, AllMode);
inline constexpr MenuCommand RefineStrong =
    AsksAfterDirection(RefinePartitionCommand, 0, OutputMode);
inline constexpr MenuCommand RefineWeak = AsksAfterDirection(RefinePartitionCommand, 0, AllMode);
// Coloring of the network's vertices.
inline constexpr MenuCommand ColorVertices = AsksAll(ColorVerticesCommand);
inline constexpr MenuCommand CompleteColoring = AsksAll(CompleteColoringCommand);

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

// Neighbours: asked whether each vertex counts too, then the item's
// direction. The Output item of Sum has always said "Vecor".
inline constexpr Need NeighboursSumOutputNeeds[] = {
    {&HasNetworkAndVectorOfItsSize, "Network and Vecor of equal size needed."}};
inline constexpr MenuCommand NeighboursSumIn = AsksThenFixed(NeighboursSumCommand, 1, InputMode);
inline constexpr MenuCommand NeighboursSumOut =
    WithOwnNeeds(AsksThenFixed(NeighboursSumCommand, 1, OutputMode), NeighboursSumOutputNeeds);
inline constexpr MenuCommand NeighboursSumAll = AsksThenFixed(NeighboursSumCommand, 1, AllMode);
inline constexpr MenuCommand NeighboursMinIn = AsksThenFixed(NeighboursMinCommand, 1, InputMode);
inline constexpr MenuCommand NeighboursMinOut = AsksThenFixed(NeighboursMinCommand, 1, OutputMode);
inline constexpr MenuCommand NeighboursMinAll = AsksThenFixed(NeighboursMinCommand, 1, AllMode);
inline constexpr MenuCommand NeighboursMaxIn = AsksThenFixed(NeighboursMaxCommand, 1, InputMode);
inline constexpr MenuCommand NeighboursMaxOut = AsksThenFixed(NeighboursMaxCommand, 1, OutputMode);
inline constexpr MenuCommand NeighboursMaxAll = AsksThenFixed(NeighboursMaxCommand, 1, AllMode);

// The harmonic function: its two questions, then the item's direction.
inline constexpr MenuCommand HarmonicIn = AsksThenFixed(HarmonicFunctionCommand, 2, InputMode);
inline constexpr MenuCommand HarmonicOut = AsksThenFixed(HarmonicFunctionCommand, 2, OutputMode);
inline constexpr MenuCommand HarmonicAll = AsksThenFixed(HarmonicFunctionCommand, 2, AllMode);

// Coordinates: the item's axis (1 x, 2 y, 3 z), or all; loops.
inline constexpr MenuCommand CoordinateX = Fixed(GetCoordinateCommand, 1);
inline constexpr MenuCommand CoordinateY = Fixed(GetCoordinateCommand, 2);
inline constexpr MenuCommand CoordinateZ = Fixed(GetCoordinateCommand, 3);
inline constexpr MenuCommand AllCoordinates = AsksAll(GetAllCoordinatesCommand);
inline constexpr MenuCommand Loops = AsksAll(GetLoopsCommand);

// Line values with the scalar; Divide refuses a scalar of 0.
inline constexpr Need ScalarNotZero[] = {scalar_params::NotZero};
inline constexpr MenuCommand MultiplyByScalar = AsksAll(MultiplyByScalarCommand);
inline constexpr MenuCommand AddScalar = AsksAll(AddScalarCommand);
inline constexpr MenuCommand SubtractScalar = AsksAll(SubtractScalarCommand);
inline constexpr MenuCommand DivideByScalar = Asks(DivideByScalarCommand, ScalarNotZero, 0);
inline constexpr MenuCommand MinWithScalar = AsksAll(MinWithScalarCommand);
inline constexpr MenuCommand MaxWithScalar = AsksAll(MaxWithScalarCommand);

// A 2-mode network from the current vector.
inline constexpr MenuCommand VectorToRow = AsksAll(VectorToRowCommand);
inline constexpr MenuCommand VectorToColumn = AsksAll(VectorToColumnCommand);

// Seriation and clumping of the current permutation.
inline constexpr MenuCommand SeriationOneMode = AsksAll(SeriationOneModeCommand);
inline constexpr MenuCommand SeriationTwoMode = AsksAll(SeriationTwoModeCommand);
inline constexpr MenuCommand ClumpingOneMode = AsksAll(ClumpingOneModeCommand);
inline constexpr MenuCommand ClumpingTwoMode = AsksAll(ClumpingTwoModeCommand);

// R-Enumeration asks the steps, then whether it is weighted.
inline constexpr MenuCommand REnumeration =
    AsksWhichAfter(AsksAll(REnumerationCommand), &REnumerationPicked);

// + Cluster > Diffusion Partition; Info > Assortativity.
inline constexpr MenuCommand DiffusionPartition = AsksAll(DiffusionPartitionCommand);
inline constexpr MenuCommand AssortativityByVectors = AsksAll(AssortativityByVectorsCommand);

// Vector(s) -> Line Values: the item's operation.
inline constexpr MenuCommand VectorsAdd = Fixed(VectorsToLineValuesCommand, 1);
inline constexpr MenuCommand VectorsSubtract = Fixed(VectorsToLineValuesCommand, 2);
inline constexpr MenuCommand VectorsMultiply = Fixed(VectorsToLineValuesCommand, 3);
inline constexpr MenuCommand VectorsDivide = Fixed(VectorsToLineValuesCommand, 4);
inline constexpr MenuCommand VectorsMin = Fixed(VectorsToLineValuesCommand, 5);
inline constexpr MenuCommand VectorsMax = Fixed(VectorsToLineValuesCommand, 6);
inline constexpr MenuCommand VectorsInitial = Fixed(VectorsToLineValuesCommand, 7);
inline constexpr MenuCommand VectorsTerminal = Fixed(VectorsToLineValuesCommand, 8);

// Operations > Vector + Permutation > Reorder Vector: the item's own words.
inline constexpr MenuCommand ReorderVector =
    WithOwnNeeds(AsksAll(ReorderVectorCommand), vector_params::ReorderMenuNeeds);

} // namespace vanzo::network_vector_items
