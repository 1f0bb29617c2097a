// The Layers menu of the Draw window: vertices placed in layers by their
// cluster in the current partition (in y, or in z for a 3D picture), the
// order inside the layers optimised to shorten the lines (by exchanges, on a
// grid of slots in x, on a grid of cells in the xy plane), averaging over
// neighbours, and the tilings of the layers.
#pragma once

#include "core/base/edition.h"

namespace vanzo {

class TForm8;

enum LayerDirection { Forward = 1, Backward = -1, Complete = 2 };

// False without a laid-out network and a partition of its size.
bool LayersLayout(TForm8& w, bool random, bool inY);
// True when no line joins two vertices of one layer (a loop always does).
bool NoLineInsideLayers(TForm8& w);
// The optimisations: true when anything changed.
bool OptimizeLayersInXByExchanges(TForm8& w, int direction);
bool OptimizeLayersInXOnGrid(TForm8& w, int direction, int r, bool alsoMoves);
bool OptimizeLayersInXY(TForm8& w, int direction, int r);
// Modes 1 / -1 x forward / backward, 10 x of a selected vertex; 2, -2, 20
// the same for x and y.
bool AverageLayerCoordinates(TForm8& w, int mode);
void TileLayersInX(TForm8& w, int r);
void TileLayersInXY(TForm8& w, int r);

} // namespace vanzo
