// Petri net execution: the current network read as a Petri net whose places
// are the vertices 1..P of the current partition's dimension P (its values
// the marking) and whose transitions are the vertices above P.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode PetriRandomCode{'C', "PETRI"};
inline constexpr CommandCode PetriCompleteCode{'H', "PETRIH"};

// The most firings of a random execution, and the nodes of a complete one
// before it asks whether to go on.
inline constexpr std::int64_t PetriStepLimit = 1000000;
inline constexpr std::int64_t PetriNodeLimit = 100000;

// Fires enabled transitions in random order until none is enabled; the
// final marking is a new current partition. False when a line does not join
// a place and a transition (nothing is made).
bool RunPetriNetRandom(Session& s, Random& random);
// The tree of all firing sequences up to maxDepth (0: no limit) as a new
// current hierarchy of markings. False as above.
bool RunPetriNetComplete(Session& s, std::int64_t maxDepth);

} // namespace vanzo
