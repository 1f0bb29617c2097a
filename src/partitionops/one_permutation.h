// New permutations (VertexIDs in the large editions) made from nothing or
// from the current permutation, and the partitions a permutation cuts: the
// identity, random one- and two-mode permutations, the inverse and the
// mirror, groups of consecutive positions and the orbits.
#pragma once

#include "core/base/edition.h"

namespace vanzo {

struct Session;
class Random;

// Position i gets start + i - 1. In the large editions the result is a
// VertexID object titled with its start value.
void CreateIdentityPermutation(Session& s, vint n, vint start);
void CreateRandomPermutation(Session& s, Random& random, vint n);
// Positions firstMode + 1..n get a random order of those vertices, then
// positions 1..firstMode one of theirs.
void CreateRandomTwoModePermutation(Session& s, Random& random, vint n, vint firstMode);
// Both need a valid current permutation (the callers check it).
void CreateInversePermutation(Session& s);
void CreateMirrorPermutation(Session& s);
// The positions cut in order into k groups of sizes that differ by at most one.
void PartitionFromPermutation(Session& s, vint k);
// The cycles of the permutation numbered by their smallest vertex; the count
// is the command's reported constant.
void PermutationOrbits(Session& s);

} // namespace vanzo
