// The Layers menu of the Draw window: vertices placed in layers by their
// cluster in the current partition (in y, or in z for a 3D picture), the
// order inside the layers optimised to shorten the lines (by exchanges, on a
// grid of slots in x, on a grid of cells in the xy plane), averaging over
// neighbours, and the tilings of the layers.
#pragma once

#include "core/base/edition.h"

namespace vanzo {

class LayoutWindow;

enum LayerDirection { Forward = 1, Backward = -1, Complete = 2 };

// False without a laid-out network and a partition of its size.
bool LayersLayout(LayoutWindow& w, bool random, bool inY);
// True when no line joins two vertices of one layer (a loop always does).
bool NoLineInsideLayers(LayoutWindow& w);
// The optimisations: true when anything changed.
bool OptimizeLayersInXByExchanges(LayoutWindow& w, int direction);
bool OptimizeLayersInXOnGrid(LayoutWindow& w, int direction, int r, bool alsoMoves);
bool OptimizeLayersInXY(LayoutWindow& w, int direction, int r);
// What an averaging moves: x, or x and y, over the asked layers forward or
// backward, or in the layer of one selected vertex.
enum class LayerAveraging { XForward, XBackward, XSelected, XYForward, XYBackward, XYSelected };
bool AverageLayerCoordinates(LayoutWindow& w, LayerAveraging mode);
void TileLayersInX(LayoutWindow& w, int r);
void TileLayersInXY(LayoutWindow& w, int r);

} // namespace vanzo
