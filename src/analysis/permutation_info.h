// The Info reports of a permutation (its number of orbits) and of a VertexID
// object (its range of values).
#pragma once

#include "core/objects.h"

namespace vanzo {

struct Session;

// " Number of Orbits: " for a valid permutation, logged "P <p> INFOPERM <p>
// (<n>)" and kept as reported constant 1; otherwise " This is not a valid
// permutation." and no log line.
void ReportPermutationInfo(Session& s, const clu1& permutation);

// Dimension, lowest and highest value over every element (missing values
// included); log "P <p> INFOVERTEXID <p> (<n>)".
void ReportVertexIdInfo(Session& s, const clu1& ids);

} // namespace vanzo
