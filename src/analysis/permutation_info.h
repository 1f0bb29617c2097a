// The Info reports of a permutation (its number of orbits) and of a VertexID
// object (its range of values).
#pragma once

#include "core/model/objects.h"

namespace vanzo {

struct Session;

struct PermutationInfo {
    bool valid = false; // a permutation of 1..n
    vint orbits = 0;    // its number of cycles, when valid
};

PermutationInfo ComputePermutationInfo(const clu1& permutation);

// " Number of Orbits: " for a valid permutation, logged "P <p> INFOPERM <p>
// (<n>)" and kept as reported constant 1 (and the session's reported
// constant); otherwise " This is not a valid permutation." and no log line.
void ReportPermutationInfo(Session& s, const clu1& permutation, const PermutationInfo& info);

// The command of Permutation > Info and INFOPERM.
void PermutationInfoCommand(Session& s, const clu1& permutation);

// Lowest and highest value over every element (missing values included);
// 0 and 0 for an empty object.
struct VertexIdInfo {
    vint lowest = 0, highest = 0;
};

VertexIdInfo ComputeVertexIdInfo(const clu1& ids);

// Dimension, lowest and highest value; log "P <p> INFOVERTEXID <p> (<n>)".
void ReportVertexIdInfo(Session& s, const clu1& ids, const VertexIdInfo& info);

// The command of Info on a VertexID object (large editions) and INFOVERTEXID.
void VertexIdInfoCommand(Session& s, const clu1& ids);

} // namespace vanzo
