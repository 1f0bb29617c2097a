// Merging multiple lines when every vertex ring is in the order of the ring
// of all lines (as AddLine makes them, and as they stay until a ring is
// sorted). The lines are read once along the ring of all lines into arrays,
// grouped by (smaller end, larger end, relation) with a bucket pass over the
// smaller end, and the rings are relinked from the kept lines in that same
// order (backwards, so that each link is known when its line is written), so
// no vertex ring is followed line by line. On many lines per vertex the
// stretches of the ring of all lines, and the ranges of vertices, are done
// side by side.
#pragma once

#include "core/model/network.h"

namespace vanzo {

class VertexProgress;

// Merges as SimplifyLines does: the same lines stay, with the same values and
// ring orders, and every line gets mark 1. False when some vertex ring is not
// in the order of the ring of all lines; then only the marks have changed.
// changed tells whether a line went.
bool MergeMultipleLinesInOrder(net1& net, int mode, VertexProgress& progress, bool& changed);

} // namespace vanzo
