// VOS mapping (visualization of similarities): the line values become
// similarities normalised by association strength, and the layout
// maximises the sum over pairs of 2d - s d^2 by Guttman-transform iterations
// with the pseudo-inverse of the similarity Laplacian, from several random
// starts; the best is normalised, turned to its principal axes and oriented.
// Dense n x n work (Eigen).
#pragma once

#include "core/base/edition.h"

namespace vanzo {

class LayoutWindow;

// False when it refused (with its message) or did not run; the log line
// only for a finished layout.
bool RunVosMapping(LayoutWindow& w, int dim, int restarts, int maxIterations);
// The menu's questions before the parameters' dialog: whether to go on when
// the network may not fit into the memory, or is large enough to be slow.
bool VosMappingGoesAhead(LayoutWindow& w);

} // namespace vanzo
