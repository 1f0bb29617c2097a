// The choices of the Draw window's options. Their numbers (letters) are the
// values the window keeps and the settings file stores.
#pragma once

#include <cstdint>

namespace vanzo {

// Options > Mark Vertices Using. The settings file keeps the number; a
// number it gives that no item shows is kept as it is. While a command paints
// the window itself the mode is PaintHeld (or any number above): the window's
// own paint and resize events then redraw nothing.
enum class MarkMode : std::uint8_t {
    NoLabels = 0,
    Labels = 1,
    Numbers = 2,
    NoLabelsNoArrows = 4,
    PaintHeld = 10,
};

// Where the colour of the edges or of the arcs comes from.
enum class LineColorSource { Select = 1, InputFile = 2, RelationNumber = 3 };

// Options > Lines > Mark Lines: what is written at the lines (the number is
// the one the pictures' line label mode takes).
enum class LineMarks : std::uint8_t { No = 0, Labels = 1, Values = 2 };

// Options > Colors > Themes.
enum class DrawTheme { LightBackground, DarkBackground, BlackOnWhite, WhiteOnBlack };

// The colour tables of the Options window's colour page.
enum class ColorPage { Relations = 0, Vertices = 1, SymbolsFont = 2 };

// Options > Values of Lines: how the energy layouts read line values.
enum class LineValueKind : char { Forget = 'n', Similarities = 's', Dissimilarities = 'd' };

// Which second vector a drawing sizes the vertices by: none (one vector),
// the one the main window's second vector selector shows, or the one a
// replayed picture line set.
enum class SecondVectorSource : std::uint8_t { None, Selector, Line };

// Move > Grasp: the classes of the partition a drag of a cluster moves,
// beside the closest class.
enum class GraspedClasses : std::uint8_t { ClosestOnly, ClosestAndHigher, ClosestAndLower };

// FishEye > Cartesian, Polar: the lens the FishEye mode follows the pointer
// with, or none while the mode is off.
enum class FishEyeKind : std::uint8_t { Off, Cartesian, Polar };

// Options > Previous/Next > Optimize Layouts: the layout Next and Previous
// make after each step, or none.
enum class StepLayout : std::uint8_t { KamadaKawai, Fruchterman2D, Fruchterman3D, No };

// Options > Previous/Next > Apply to: the objects Next and Previous step
// through. A choice with a network steps the networks and, beside them, the
// partitions or vectors it names; a choice without one steps only those.
enum class SteppedObjects : std::uint8_t {
    Network,
    Partition,
    Vector,
    NetworkPartition,
    NetworkVector,
    PartitionVector,
    NetworkPartitionVector,
};

constexpr bool StepsNetworks(SteppedObjects o) {
    return o == SteppedObjects::Network || o == SteppedObjects::NetworkPartition ||
           o == SteppedObjects::NetworkVector || o == SteppedObjects::NetworkPartitionVector;
}
constexpr bool StepsPartitions(SteppedObjects o) {
    return o == SteppedObjects::Partition || o == SteppedObjects::NetworkPartition ||
           o == SteppedObjects::PartitionVector || o == SteppedObjects::NetworkPartitionVector;
}
constexpr bool StepsVectors(SteppedObjects o) {
    return o == SteppedObjects::Vector || o == SteppedObjects::NetworkVector ||
           o == SteppedObjects::PartitionVector || o == SteppedObjects::NetworkPartitionVector;
}

} // namespace vanzo
