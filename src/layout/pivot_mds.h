// Pivot MDS: classical multidimensional scaling of graph distances,
// approximated from the breadth-first distances to k pivot vertices (random
// ones, or the members of the current cluster), with a power iteration on
// the pivots' k x k matrix; 2D or 3D. A network of several components is laid
// out component by component and the components are tiled.
#pragma once

#include <cstdint>

namespace vanzo {

class LayoutWindow;

// On the network laid out: pivots > 0 random pivots, 0 the current cluster's
// members. False when it refused (with its message) or did not run.
bool PivotMdsCommand(LayoutWindow& w, std::int64_t pivots, bool threeD);

// The menu commands: the pivots dialog, or the current cluster's members.
void PivotMdsRandomDialog(LayoutWindow& w, bool threeD);
void PivotMdsClusterDialog(LayoutWindow& w, bool threeD);

} // namespace vanzo
